#pragma once

class QStyle;

// The style of the button column: the buttons, the toggle and the three
// small bars. Each face is its back colour, solid, inside a raised bevel
// that turns sunken while the button is pressed or checked, and each bar
// shows its trough and a thumb. The application's style would paint the
// faces as pale gradients and give the short bars a thumb that fills the
// trough. It lives as long as the application.
QStyle *columnStyle();
