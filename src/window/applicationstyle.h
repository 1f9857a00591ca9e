#pragma once

class QStyle;

// The style of the memos, the menu and the boxes: Qt's Fusion, whose scroll
// bars are painted a band at a time.
QStyle *makeApplicationStyle();
