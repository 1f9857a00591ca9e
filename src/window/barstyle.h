#pragma once

class QStyle;

// The style of the three small bars of the button column. The application's
// style gives a thumb so long that it fills the short trough of a bar 49
// pixels wide, which would leave nothing to click for a large step; this one
// keeps the thumb short. It lives as long as the application.
QStyle *barStyle();
