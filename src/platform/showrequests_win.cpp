#include "platform/showrequests.h"
#include "platform/userobject_win.h"

#include <QWinEventNotifier>

// The event, set by a second start; the system resets it as the wait for
// it ends, so requests that come before the loop turns are one.
class ShowRequests::Listener {
public:
    Listener(HANDLE event, ShowRequests *owner)
        : m_event(event)
        , m_notifier(event) {
        QObject::connect(&m_notifier, &QWinEventNotifier::activated, owner,
                         &ShowRequests::showRequested);
    }
    ~Listener() {
        m_notifier.setEnabled(false);
        CloseHandle(m_event);
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

private:
    HANDLE m_event;
    QWinEventNotifier m_notifier;
};

ShowRequests::ShowRequests(QObject *parent)
    : QObject(parent) {}

ShowRequests::~ShowRequests() = default;

QString ShowRequests::defaultName() {
    return UserObject::sessionName(QStringLiteral("show"));
}

bool ShowRequests::listen(const QString &name) {
    m_listener.reset();
    UserObject::UserOnly userOnly;
    // Auto-reset: a request wakes the copy once.
    HANDLE event = CreateEventW(userOnly.attributes(), FALSE, FALSE, UserObject::nativeName(name));
    if (!event) {
        m_error = name + QStringLiteral(": ") + qt_error_string(int(GetLastError()));
        return false;
    }
    m_listener = std::make_unique<Listener>(event, this);
    return true;
}

QString ShowRequests::errorString() const {
    return m_error;
}

bool ShowRequests::request(const QString &name) {
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, UserObject::nativeName(name));
    if (!event)
        return false;
    const bool set = SetEvent(event);
    CloseHandle(event);
    return set;
}
