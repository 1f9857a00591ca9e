#include "picture/clipboardpicture.h"
#include "platform/clipboardtransport_win.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>
#include <windows.h>

using namespace Qt::Literals::StringLiterals;

// The Windows clipboard against owners that tests/window/windowsclipboardowner
// plays, in another process as real owners are.

namespace {

// The transport gives an owner five seconds.
constexpr int answerLimitMilliseconds = 15000;

// A program that owns the clipboard for as long as it lives.
class Owner {
public:
    ~Owner() { stop(); }
    // Starts it and waits until its picture is on the clipboard.
    bool start(const QString &mode) {
        const DWORD before = GetClipboardSequenceNumber();
        m_process.start(QCoreApplication::applicationDirPath() + u"/"_s +
                            QStringLiteral(CLIPBOARD_OWNER),
                        {mode});
        return m_process.waitForStarted() && QTest::qWaitFor([&] {
                   return GetClipboardSequenceNumber() != before &&
                          IsClipboardFormatAvailable(CF_DIB);
               });
    }
    void stop() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// The answer to a question, once it comes; with how many times a timer of
// the event loop ticked meanwhile.
struct DataAnswer {
    std::optional<QByteArray> data;
    int ticks = 0;
};

DataAnswer askData(ClipboardTransport &transport, const QByteArray &format,
                   qsizetype largestBytes = ClipboardPicture::largestBytes) {
    DataAnswer answer;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++answer.ticks; });
    tick.start(50);
    QObject asker;
    ClipboardDataQuestion *question = transport.askData(format, largestBytes, &asker);
    QObject::connect(question, &ClipboardDataQuestion::finished,
                     [&](const QByteArray &data) { answer.data = data; });
    [[maybe_unused]] const bool answered =
        QTest::qWaitFor([&] { return answer.data.has_value(); }, answerLimitMilliseconds);
    return answer;
}

std::optional<QStringList> askFormats(ClipboardTransport &transport) {
    std::optional<QStringList> formats;
    QObject asker;
    ClipboardFormatsQuestion *question = transport.askFormats(&asker);
    QObject::connect(question, &ClipboardFormatsQuestion::finished,
                     [&](const QStringList &offered) { formats = offered; });
    [[maybe_unused]] const bool answered =
        QTest::qWaitFor([&] { return formats.has_value(); }, answerLimitMilliseconds);
    return formats;
}

// The owner's two pixels, blue and red.
bool isOwnersPicture(const QByteArray &bytes) {
    const QImage picture = ClipboardPicture::read(bytes);
    return picture.size() == QSize(2, 1) && picture.pixel(0, 0) == qRgb(0, 0, 255) &&
           picture.pixel(1, 0) == qRgb(255, 0, 0);
}

} // namespace

class TestWindowsClipboardTransport : public QObject {
    Q_OBJECT
private slots:
    void pictureIsTaken_data();
    void pictureIsTaken();
    void aPictureTooLargeIsRefused();
    void aNewOwnerIsTold();
    void aHungOwnerFreezesNothing();
};

void TestWindowsClipboardTransport::pictureIsTaken_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("put on the clipboard whole") << u"now"_s;
    QTest::newRow("made when asked for") << u"later"_s;
}

void TestWindowsClipboardTransport::pictureIsTaken() {
    QFETCH(QString, mode);
    WindowsClipboardTransport transport;
    Owner owner;
    QVERIFY(owner.start(mode));
    const auto formats = askFormats(transport);
    QVERIFY(formats);
    QVERIFY2(formats->contains(u"image/bmp"_s), qPrintable(formats->join(u' ')));
    QCOMPARE(ClipboardPicture::bestReadableFormat(*formats), u"image/bmp"_s);
    const DataAnswer answer = askData(transport, "image/bmp");
    QVERIFY(answer.data);
    QVERIFY2(isOwnersPicture(*answer.data), answer.data->toHex().constData());
}

void TestWindowsClipboardTransport::aPictureTooLargeIsRefused() {
    WindowsClipboardTransport transport;
    Owner owner;
    QVERIFY(owner.start(u"now"_s));
    const DataAnswer answer = askData(transport, "image/bmp", 20);
    QCOMPARE(answer.data, QByteArray());
}

void TestWindowsClipboardTransport::aNewOwnerIsTold() {
    WindowsClipboardTransport transport;
    QSignalSpy changed(&transport, &ClipboardTransport::changed);
    Owner owner;
    QVERIFY(owner.start(u"now"_s));
    QVERIFY(changed.wait() || !changed.isEmpty());
}

// Asked for what it offered, the owner never answers: the question gives up
// while the event loop runs on, a question meanwhile gets no answer either,
// and once the owner is gone the next one is answered again.
void TestWindowsClipboardTransport::aHungOwnerFreezesNothing() {
    WindowsClipboardTransport transport;
    Owner hung;
    QVERIFY(hung.start(u"hangs"_s));
    const DataAnswer givenUp = askData(transport, "image/bmp");
    QCOMPARE(givenUp.data, QByteArray());
    QVERIFY2(givenUp.ticks > 10, QByteArray::number(givenUp.ticks).constData());
    QCOMPARE(askData(transport, "image/bmp").data, QByteArray());

    hung.stop();
    Owner next;
    QVERIFY(next.start(u"now"_s));
    QVERIFY(QTest::qWaitFor([&] {
        const DataAnswer answer = askData(transport, "image/bmp");
        return answer.data && isOwnersPicture(*answer.data);
    }));
}

QTEST_MAIN(TestWindowsClipboardTransport)
#include "tst_windowsclipboardtransport.moc"
