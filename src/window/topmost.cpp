#include "window/topmost.h"

#include <QWidget>

void setTopmost(QWidget *window, bool above) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != above)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, above); // this hides the window
    window->show();
    window->raise();
    window->activateWindow();
}
