#include "memowindowfixture.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The memo pad on a desktop of two monitors, the primary one right of the
// other, as Qt's offscreen platform is told to show them.
namespace {

const QRect primaryMonitor(1280, 0, 1280, 800);
const QRect otherMonitor(0, 0, 1280, 800);

} // namespace

class TestTwoMonitors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startsAtThePrimaryCorner();
    void cornerAreNotEdges_data();
    void cornerAreNotEdges();
    void windowOffTheMonitorsShowsAtTheCorner_data();
    void windowOffTheMonitorsShowsAtTheCorner();
};

void TestTwoMonitors::init() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), primaryMonitor);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCursor::setPos(1800, 400);
}

void TestTwoMonitors::startsAtThePrimaryCorner() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QTRY_COMPARE(w.pos(), primaryMonitor.topLeft());
}

void TestTwoMonitors::cornerAreNotEdges_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the primary monitor's corner") << QPoint(1285, 5) << true;
    QTest::newRow("the desktop's corner, on the other monitor") << QPoint(5, 5) << true;
    QTest::newRow("the other monitor's top edge") << QPoint(600, 3) << false;
    QTest::newRow("just left of the primary's corner") << QPoint(1275, 3) << false;
}

void TestTwoMonitors::cornerAreNotEdges() {
    QFETCH(QPoint, pointer);
    QFETCH(bool, shown);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    w.controls().awayButton->click();
    QVERIFY(!w.isVisible());
    f.quickenCornerWatch();

    QCursor::setPos(pointer);
    if (shown) {
        QTRY_VERIFY(w.isVisible());
    } else {
        QTest::qWait(200);
        QVERIFY(!w.isVisible());
    }
}

void TestTwoMonitors::windowOffTheMonitorsShowsAtTheCorner_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QPoint>("shownAt");
    QTest::newRow("on the other monitor, it stays") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("across the monitors' seam, it stays") << QPoint(1200, 200) << QPoint(1200, 200);
    QTest::newRow("below the desktop's bottom edge, it goes to the corner")
        << QPoint(300, 700) << primaryMonitor.topLeft();
    QTest::newRow("off every monitor, it goes to the corner")
        << QPoint(3000, 200) << primaryMonitor.topLeft();
}

// Where a window hidden there shows again, from the corner and from a
// second start.
void TestTwoMonitors::windowOffTheMonitorsShowsAtTheCorner() {
    QFETCH(QPoint, place);
    QFETCH(QPoint, shownAt);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const QSize size = w.size();
    f.quickenCornerWatch();
    w.controls().awayButton->click();
    w.move(place);
    QCursor::setPos(1285, 5);
    QTRY_VERIFY(w.isVisible());
    QTRY_COMPARE(w.pos(), shownAt);
    QCOMPARE(w.size(), size);

    QCursor::setPos(1800, 400);
    w.controls().awayButton->click();
    w.move(place);
    f.pad->bringBack();
    QVERIFY(w.isVisible());
    QTRY_COMPARE(w.pos(), shownAt);
}

int main(int argc, char **argv) {
    // Qt's offscreen platform reads the monitors it shows from a file, named
    // from the working folder: its options are parted by colons, as a
    // Windows path is after its drive.
    QTemporaryDir dir(QStringLiteral("tst_twomonitors-XXXXXX"));
    const QString config =
        QDir::current().relativeFilePath(dir.filePath(QStringLiteral("monitors.json")));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const auto screen = [](const char *name, const QRect &r) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5})")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    // The platform adds the screens in the order of their names, and the
    // first one added is the primary one.
    file.write(QStringLiteral(R"({"screens": [%1, %2]})")
                   .arg(screen("1 primary", primaryMonitor), screen("2 other", otherMonitor))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestTwoMonitors test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twomonitors.moc"
