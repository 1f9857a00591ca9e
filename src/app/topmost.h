#pragma once

#include <QtGlobal>

class QWidget;

// Mode 1 keeps window above all others and shows it, mode 0 lets others
// cover it again; any other mode does nothing. Gives nonzero when it acted.
int SetTopMost(QWidget *window, qint16 mode);
