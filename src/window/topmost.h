#pragma once

class QWidget;

// Keeps window above all others (above) or lets others cover it again, then
// shows it, raised and with the focus.
void setTopmost(QWidget *window, bool above);
