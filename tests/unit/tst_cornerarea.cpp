#include "layout/cornerarea.h"

#include <QTest>

using Layout::Monitors;

Q_DECLARE_METATYPE(Monitors)

namespace {

// Desktops that users have, in the pixels of the window system.
const QRect one(0, 0, 1280, 800);
// The measured fault: the primary monitor right of another one.
const Monitors primaryRightOfAnother{{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)},
                                     QRect(1920, 0, 1920, 1080)};
// A monitor left of the primary, at negative coordinates.
const Monitors leftAtNegative{{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)},
                              QRect(0, 0, 1920, 1080)};
const Monitors aboveThePrimary{{QRect(0, -1080, 1920, 1080), QRect(0, 0, 1920, 1080)},
                               QRect(0, 0, 1920, 1080)};
const Monitors primaryBelowAnother{{QRect(0, 0, 1920, 1080), QRect(0, 1080, 1920, 1080)},
                                   QRect(0, 1080, 1920, 1080)};
// No monitor holds the bounding box's top-left corner (0, 0).
const Monitors lowerLeftMonitor{{QRect(0, 300, 1280, 800), QRect(1280, 0, 1920, 1080)},
                                QRect(1280, 0, 1920, 1080)};
// The bounding box starts at (0, -200), on no monitor; the primary's corner
// is the nearest one.
const Monitors higherRightMonitor{{QRect(0, 0, 1920, 1080), QRect(1920, -200, 1280, 1024)},
                                  QRect(0, 0, 1920, 1080)};
const Monitors gapBetween{{QRect(0, 0, 1280, 800), QRect(1380, 0, 1280, 800)},
                          QRect(1380, 0, 1280, 800)};

} // namespace

class TestCornerArea : public QObject {
    Q_OBJECT
private slots:
    void corner_data();
    void corner();
    void areas_data();
    void areas();
};

void TestCornerArea::corner_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<bool>("inCorner");

    const Monitors single{{one}, one};
    QTest::newRow("one monitor: (9, 9) is inside") << QPoint(9, 9) << single << true;
    QTest::newRow("one monitor: the corner pixel itself") << QPoint(0, 0) << single << true;
    QTest::newRow("one monitor: x 10 is outside, the bound is not inclusive")
        << QPoint(10, 0) << single << false;
    QTest::newRow("one monitor: y 10 is outside") << QPoint(0, 10) << single << false;
    QTest::newRow("one monitor: both axes must hold, not either")
        << QPoint(5, 400) << single << false;
    QTest::newRow("one monitor: far right on the top row") << QPoint(1279, 0) << single << false;
    const Monitors shifted{{QRect(1920, 0, 1280, 800)}, QRect(1920, 0, 1280, 800)};
    QTest::newRow("one monitor that starts at 1920: its corner")
        << QPoint(1925, 5) << shifted << true;
    QTest::newRow("one monitor that starts at 1920: left of it is no monitor")
        << QPoint(600, 3) << shifted << false;

    QTest::newRow("primary right of another: the primary's corner")
        << QPoint(1925, 5) << primaryRightOfAnother << true;
    QTest::newRow("primary right of another: the desktop's corner, on the other")
        << QPoint(5, 5) << primaryRightOfAnother << true;
    QTest::newRow("primary right of another: along the other's top edge")
        << QPoint(600, 3) << primaryRightOfAnother << false;
    QTest::newRow("primary right of another: just left of the primary's corner")
        << QPoint(1915, 5) << primaryRightOfAnother << false;
    QTest::newRow("primary right of another: 10 pixels into the primary")
        << QPoint(1930, 0) << primaryRightOfAnother << false;

    QTest::newRow("left monitor at negative x: along its top edge")
        << QPoint(-500, 5) << leftAtNegative << false;
    QTest::newRow("left monitor at negative x: its top-left corner")
        << QPoint(-1271, 9) << leftAtNegative << true;
    QTest::newRow("left monitor at negative x: the primary's corner")
        << QPoint(5, 5) << leftAtNegative << true;

    QTest::newRow("monitor above: along its left edge")
        << QPoint(3, -500) << aboveThePrimary << false;
    QTest::newRow("monitor above: its top-left corner")
        << QPoint(3, -1077) << aboveThePrimary << true;
    QTest::newRow("monitor above: just above the primary's corner")
        << QPoint(3, -3) << aboveThePrimary << false;
    QTest::newRow("primary below another: its corner")
        << QPoint(3, 1085) << primaryBelowAnother << true;
    QTest::newRow("primary below another: 10 pixels below its top")
        << QPoint(3, 1090) << primaryBelowAnother << false;
    QTest::newRow("primary below another: the upper one's left edge")
        << QPoint(3, 500) << primaryBelowAnother << false;

    QTest::newRow("lower left monitor: its corner, where a thrown pointer stops")
        << QPoint(5, 305) << lowerLeftMonitor << true;
    QTest::newRow("lower left monitor: its top edge")
        << QPoint(600, 303) << lowerLeftMonitor << false;
    QTest::newRow("lower left monitor: the bounding box's corner, on no monitor")
        << QPoint(5, 5) << lowerLeftMonitor << false;
    QTest::newRow("higher right monitor: its corner is no corner of the desktop")
        << QPoint(1925, -195) << higherRightMonitor << false;
    QTest::newRow("a gap between: the other monitor's corner is the desktop's")
        << QPoint(5, 5) << gapBetween << true;
    QTest::newRow("a gap between: the gap's top") << QPoint(1375, 5) << gapBetween << false;
}

void TestCornerArea::corner() {
    QFETCH(QPoint, pointer);
    QFETCH(Monitors, monitors);
    QFETCH(bool, inCorner);
    QCOMPARE(Layout::pointerInCorner(pointer, monitors), inCorner);
}

// The windows that watch the corners under XWayland cover these areas.
void TestCornerArea::areas_data() {
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QList<QRect>>("areas");

    QTest::newRow("one monitor") << Monitors{{one}, one} << QList{QRect(0, 0, 10, 10)};
    QTest::newRow("primary right of another")
        << primaryRightOfAnother << QList{QRect(1920, 0, 10, 10), QRect(0, 0, 10, 10)};
    QTest::newRow("lower left monitor")
        << lowerLeftMonitor << QList{QRect(1280, 0, 10, 10), QRect(0, 300, 10, 10)};
    QTest::newRow("a monitor right of the primary, higher")
        << higherRightMonitor << QList{QRect(0, 0, 10, 10)};
    // Of two monitor corners as near the top left, the higher one.
    const QRect primary(1400, 0, 1280, 800);
    QTest::newRow("two corners as near")
        << Monitors{{QRect(0, 100, 100, 700), QRect(100, 0, 1300, 800), primary}, primary}
        << QList{QRect(1400, 0, 10, 10), QRect(100, 0, 10, 10)};
}

void TestCornerArea::areas() {
    QFETCH(Monitors, monitors);
    QFETCH(QList<QRect>, areas);
    QCOMPARE(Layout::cornerAreas(monitors), areas);
}

QTEST_APPLESS_MAIN(TestCornerArea)
#include "tst_cornerarea.moc"
