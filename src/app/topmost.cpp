#include "app/topmost.h"

#include <QWidget>

int SetTopMost(QWidget *window, qint16 mode) {
    if (mode != 0 && mode != 1)
        return 0;
    const bool above = mode == 1;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != above)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, above); // this hides the window
    window->show();
    window->raise();
    window->activateWindow();
    return 1;
}
