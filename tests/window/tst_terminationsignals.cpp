#include "platform/terminationsignals.h"

#include <QSignalSpy>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The requests to end the program that come from outside its window, each
// turned into one received() on the GUI thread.
class TestTerminationSignals : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_UNIX
    void signalsAreReceived_data();
    void signalsAreReceived();
#endif
#ifdef Q_OS_WIN
    void theEndOfTheSessionIsReceivedOnce();
    void aCancelledEndOfTheSessionIsNot();
#endif
};

#ifdef Q_OS_UNIX
void TestTerminationSignals::signalsAreReceived_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestTerminationSignals::signalsAreReceived() {
    QFETCH(int, signal);
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    std::raise(signal);
    QVERIFY(received.wait());
    QCOMPARE(received.size(), 1);
}
#endif

#ifdef Q_OS_WIN
namespace {

// WM_ENDSESSION as the event loop gets it: the system sends it to every
// top-level window, Qt's own hidden ones included.
class Window {
public:
    Window()
        : m_window(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                   nullptr)) {}
    ~Window() { DestroyWindow(m_window); }
    void endSession(bool ending) { PostMessageW(m_window, WM_ENDSESSION, ending, 0); }

private:
    HWND m_window;
};

} // namespace

void TestTerminationSignals::theEndOfTheSessionIsReceivedOnce() {
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    Window first, second;
    first.endSession(true);
    second.endSession(true);
    QVERIFY(received.wait());
    QTest::qWait(200);
    QCOMPARE(received.size(), 1);
}

void TestTerminationSignals::aCancelledEndOfTheSessionIsNot() {
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    Window window;
    window.endSession(false);
    QVERIFY(!received.wait(500));
}
#endif

QTEST_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
