#include "platform/clipboardtransport_x11.h"
#include "platform/makeclipboardtransport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// The X server's clipboard against owners that a test program plays, on the
// suite's X server. The application reaches that server through -display
// alone, as main() below sets it up.

namespace {

// Owners that do not answer are given up after five seconds.
constexpr int ownerLimitMilliseconds = 15000;

QByteArray serverDisplay;

QByteArray sample(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

// A program that owns the clipboard for as long as it lives, serving it as
// tests/x11/clipboardowner.cpp tells.
class Owner {
public:
    ~Owner() {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Starts it and waits until it owns the clipboard.
    bool start(const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, QString::fromLocal8Bit(serverDisplay));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(CLIPBOARD_OWNER), arguments);
        return said("owner");
    }
    // Waits until it has said a line that starts so.
    bool said(const QByteArray &start) {
        return QTest::qWaitFor(
            [&] {
                m_said += m_process.readAllStandardOutput();
                const QList<QByteArray> lines = m_said.split('\n');
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const QByteArray &line) { return line.startsWith(start); });
            },
            ownerLimitMilliseconds);
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

class TestX11ClipboardTransport : public QObject {
    Q_OBJECT
private slots:
    void opensTheDisplayQtWasGiven();
    void ownerChangesAreReported();
    void formatsAreNamed();
    void dataComesWithinItsLimit_data();
    void dataComesWithinItsLimit();
    void anOwnerThatAnswersNothingIsGivenUp();
    void anOwnerThatNeverSendsItsDataIsGivenUp();
    void endlessPiecesAreGivenUp();

private:
    QTemporaryDir m_dir;
};

void TestX11ClipboardTransport::opensTheDisplayQtWasGiven() {
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
    std::unique_ptr<ClipboardTransport> transport = makeClipboardTransport();
    QVERIFY(qobject_cast<X11ClipboardTransport *>(transport.get()));
}

void TestX11ClipboardTransport::ownerChangesAreReported() {
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    QSignalSpy changed(transport.get(), &ClipboardTransport::changed);
    Owner first;
    QVERIFY(first.start({u"silent"_s}));
    QTRY_VERIFY(changed.count() > 0);
    changed.clear();
    // The first owner ends as the second takes the clipboard from it.
    Owner second;
    QVERIFY(second.start({u"silent"_s}));
    QTRY_VERIFY(changed.count() > 0);
}

void TestX11ClipboardTransport::formatsAreNamed() {
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    const QString file = m_dir.filePath(u"formats"_s);
    writeFile(file, sample(10));
    Owner owner;
    QVERIFY(owner.start({u"serve"_s, u"image/png"_s, file}));

    ClipboardFormatsQuestion *question = transport->askFormats(this);
    QSignalSpy answered(question, &ClipboardFormatsQuestion::finished);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered[0][0].toStringList(), (QStringList{u"TARGETS"_s, u"image/png"_s}));
}

void TestX11ClipboardTransport::dataComesWithinItsLimit_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("largestBytes");
    QTest::addColumn<bool>("comes");

    // The owner sends more than 64 kB in pieces.
    QTest::newRow("whole, as large as the limit") << u"serve"_s << 1000LL << 1000LL << true;
    QTest::newRow("whole, a byte over the limit") << u"serve"_s << 1000LL << 999LL << false;
    QTest::newRow("in pieces, as large as the limit") << u"serve"_s << 200000LL << 200000LL << true;
    QTest::newRow("in pieces, a byte over the limit")
        << u"serve"_s << 200000LL << 199999LL << false;
    QTest::newRow("whole, two seconds late") << u"late"_s << 1000LL << 1000LL << true;
}

void TestX11ClipboardTransport::dataComesWithinItsLimit() {
    QFETCH(QString, mode);
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, largestBytes);
    QFETCH(bool, comes);
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    const QByteArray bytes = sample(size);
    const QString file = m_dir.filePath(u"data"_s);
    writeFile(file, bytes);
    Owner owner;
    QVERIFY(owner.start({mode, u"image/png"_s, file}));

    QPointer<ClipboardDataQuestion> question = transport->askData("image/png", largestBytes, this);
    QSignalSpy answered(question.get(), &ClipboardDataQuestion::finished);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, ownerLimitMilliseconds);
    QCOMPARE(answered[0][0].toByteArray(), comes ? bytes : QByteArray());
    QTRY_VERIFY(!question);
}

void TestX11ClipboardTransport::anOwnerThatAnswersNothingIsGivenUp() {
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    Owner silent;
    QVERIFY(silent.start({u"silent"_s}));

    ClipboardFormatsQuestion *question = transport->askFormats(this);
    QSignalSpy answered(question, &ClipboardFormatsQuestion::finished);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, ownerLimitMilliseconds);
    QCOMPARE(answered[0][0].toStringList(), QStringList());
}

void TestX11ClipboardTransport::anOwnerThatNeverSendsItsDataIsGivenUp() {
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    Owner stalling;
    QVERIFY(stalling.start({u"stall"_s, u"image/png"_s}));

    ClipboardDataQuestion *question = transport->askData("image/png", 1000, this);
    QSignalSpy answered(question, &ClipboardDataQuestion::finished);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, ownerLimitMilliseconds);
    QCOMPARE(answered[0][0].toByteArray(), QByteArray());
}

void TestX11ClipboardTransport::endlessPiecesAreGivenUp() {
    const std::unique_ptr<X11ClipboardTransport> transport = X11ClipboardTransport::open();
    QVERIFY(transport);
    Owner flood;
    QVERIFY(flood.start({u"flood"_s, u"image/png"_s}));

    ClipboardDataQuestion *question = transport->askData("image/png", 1 << 20, this);
    QSignalSpy answered(question, &ClipboardDataQuestion::finished);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, ownerLimitMilliseconds);
    QVERIFY(answered[0][0].toByteArray().isEmpty());
    // The window it sent to is gone, so it stops.
    QVERIFY(flood.said("gone after"));
}

int main(int argc, char **argv) {
    // The suite runs this on its X server; without one it fails, not skips.
    serverDisplay = qgetenv("DISPLAY");
    if (serverDisplay.isEmpty()) {
        std::fprintf(stderr, "DISPLAY is not set: this test needs an X server\n");
        return 1;
    }
    // The display goes to Qt on the command line alone: the clipboard's own
    // connection has to go where Qt's went.
    qunsetenv("DISPLAY");
    char platformOption[] = "-platform", platform[] = "xcb", displayOption[] = "-display";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1,
                     {platformOption, platform, displayOption, serverDisplay.data()});
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(count, arguments.data());
    TestX11ClipboardTransport test;
    // Qt has taken its own options out of the arguments.
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_x11clipboardtransport.moc"
