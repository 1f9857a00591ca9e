#include "platform/processsetup.h"

#include <QByteArray>
#include <QtGlobal>
#include <csignal>

void ProcessSetup::beforeApplication() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}
