#include "platform/terminationsignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <windows.h>

namespace {

// The one TerminationSignals, for the console's handler, which the system
// calls on a thread of its own.
std::atomic<TerminationSignals *> current = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    TerminationSignals *receiver = current.load();
    if (!receiver)
        return FALSE;
    auto emitReceived = [receiver] { emit receiver->received(); };
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        QMetaObject::invokeMethod(receiver, emitReceived, Qt::QueuedConnection);
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // The process ends when this returns (or a few seconds later): the
        // window is closed on the GUI thread first.
        QMetaObject::invokeMethod(receiver, emitReceived, Qt::BlockingQueuedConnection);
        return TRUE;
    default:
        return FALSE;
    }
}

// WM_ENDSESSION comes to every top-level window, Qt's hidden ones included;
// once the session ends, the system ends the process as soon as the message
// is answered, before the event loop turns again. So the window closes here,
// inside the message, and only once.
class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(TerminationSignals *receiver)
        : m_receiver(receiver) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam && !m_ended) {
            m_ended = true;
            emit m_receiver->received();
        }
        // Qt's own handling goes on (aboutToQuit, the end of the loop).
        return false;
    }

private:
    TerminationSignals *m_receiver;
    bool m_ended = false;
};

SessionEndFilter *sessionEndFilter = nullptr;

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent) {
    current = this;
    // Without a console, as when started from Explorer, there are no
    // console events; the handler costs nothing then.
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    sessionEndFilter = new SessionEndFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(sessionEndFilter);
}

TerminationSignals::~TerminationSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    current = nullptr;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(sessionEndFilter);
    delete sessionEndFilter;
    sessionEndFilter = nullptr;
}
