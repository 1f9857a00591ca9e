#pragma once

#include <QObject>

// Turns the requests to end the program that come from outside the window
// into a Qt signal on the GUI thread, so the program ends the same way as
// when the window system closes its window. On Linux: SIGTERM, SIGINT and SIGHUP. On
// Windows: the end of the session (WM_ENDSESSION), after which the system
// ends the process, and the events of a console the program is attached to
// (Ctrl+C, Ctrl+Break, the console closed, log-off, shut-down).
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // Where the system ends the process once the request is answered (the
    // end of the session, a console closed), the request waits until the
    // slots connected here have returned; connect the program's way out
    // directly, so that the settings and the unsaved text are stored first.
    void received();
};
