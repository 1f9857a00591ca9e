/*
 * Checks where a window is put for a given set of monitors: it keeps its position if every one of
 * its pixels lies on some monitor, and otherwise goes to the primary monitor's top-left corner.
 * Each row gives a position, the monitors and the expected place, and one test body runs them all
 * with the same window size.
 */
#include "layout/monitorplace.h"

#include <QTest>

using Layout::Monitors;

// QTest columns and QFETCH carry values as metatypes, so this comes before the first use of
// Monitors in one.
Q_DECLARE_METATYPE(Monitors)

class TestMonitorPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void TestMonitorPlace::place_data() {
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QPoint>("place");

    // The memo pad's window at its smallest size step.
    const QRect one(0, 0, 1280, 800);
    const Monitors single{{one}, one};
    QTest::newRow("one monitor: at its corner") << QPoint(0, 0) << single << QPoint(0, 0);
    QTest::newRow("one monitor: at its bottom-right corner")
        << QPoint(1280 - 253, 800 - 190) << single << QPoint(1027, 610);
    // Columns 1028 to 1280 are covered, and the monitor's last is 1279.
    QTest::newRow("one monitor: one pixel past its right edge")
        << QPoint(1280 - 252, 100) << single << QPoint(0, 0);
    QTest::newRow("one monitor: one pixel above its top")
        << QPoint(100, -1) << single << QPoint(0, 0);
    QTest::newRow("one monitor: off it") << QPoint(2000, 300) << single << QPoint(0, 0);

    const QRect left(0, 0, 1280, 800), right(1280, 0, 1280, 800);
    // The primary is the right one, so a kept place cannot be mistaken for the fallback, (1280,
    // 0).
    const Monitors sideBySide{{left, right}, right};
    QTest::newRow("two monitors: on the other one")
        << QPoint(400, 300) << sideBySide << QPoint(400, 300);
    QTest::newRow("two monitors: across their seam, every pixel on one of them")
        << QPoint(1200, 100) << sideBySide << QPoint(1200, 100);
    const Monitors leftUnplugged{{right}, right};
    QTest::newRow("the other one unplugged: the window that was on it")
        << QPoint(400, 300) << leftUnplugged << QPoint(1280, 0);
    // 1052 + 253 = 1305, so only columns 1280 to 1304 are on a monitor; a partial overlap is not
    // enough.
    QTest::newRow("the other one unplugged: 25 of the window's 253 pixels on the primary")
        << QPoint(1280 - 228, 300) << leftUnplugged << QPoint(1280, 0);

    const Monitors gap{{left, QRect(1380, 0, 1280, 800)}, QRect(1380, 0, 1280, 800)};
    QTest::newRow("a gap between the monitors: across it")
        << QPoint(1200, 100) << gap << QPoint(1380, 0);
    QTest::newRow("a gap between the monitors: on the left one")
        << QPoint(1000, 100) << gap << QPoint(1000, 100);

    // A smaller monitor beside a larger one leaves a part of the bounding box
    // that no monitor shows.
    const QRect small(0, 0, 1280, 600), large(1280, 0, 1920, 1080);
    const Monitors unequal{{small, large}, large};
    // Rows 500 to 689 pass the smaller monitor's last row, 599, in columns 1200 to 1279.
    QTest::newRow("unequal monitors: across the seam, below the smaller one's bottom")
        << QPoint(1200, 500) << unequal << QPoint(1280, 0);
    QTest::newRow("unequal monitors: across the seam, beside the smaller one")
        << QPoint(1200, 300) << unequal << QPoint(1200, 300);

    const QRect negative(-1280, 0, 1280, 1024), primary(0, 0, 1920, 1080);
    const Monitors leftOfPrimary{{negative, primary}, primary};
    QTest::newRow("a monitor left of the primary: on it")
        << QPoint(-300, 100) << leftOfPrimary << QPoint(-300, 100);
    // Rows reach 1089, past 1023.
    QTest::newRow("a monitor left of the primary: below its bottom")
        << QPoint(-300, 900) << leftOfPrimary << QPoint(0, 0);

    const QRect tiny(0, 0, 200, 150);
    QTest::newRow("a monitor smaller than the window")
        << QPoint(0, 0) << Monitors{{tiny}, tiny} << QPoint(0, 0);
}

void TestMonitorPlace::place() {
    QFETCH(QPoint, window);
    QFETCH(Monitors, monitors);
    QFETCH(QPoint, place);
    // The rows' sums rest on this size, 253 x 190; change both together.
    QCOMPARE(Layout::placeOnMonitors(QRect(window, QSize(253, 190)), monitors), place);
}

QTEST_APPLESS_MAIN(TestMonitorPlace)
#include "tst_monitorplace.moc"
