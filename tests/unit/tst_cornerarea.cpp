#include "layout/cornerarea.h"

#include <QTest>

class TestCornerArea : public QObject {
    Q_OBJECT
private slots:
    void corner_data();
    void corner();
    void cornerOnScreen();
};

void TestCornerArea::corner_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("primaryTopLeft");
    QTest::addColumn<bool>("inCorner");

    const QPoint origin(0, 0);
    QTest::newRow("(9, 9) is inside") << QPoint(9, 9) << origin << true;
    QTest::newRow("the corner pixel itself") << QPoint(0, 0) << origin << true;
    QTest::newRow("x 10 is outside: the bound is not inclusive")
        << QPoint(10, 0) << origin << false;
    QTest::newRow("y 10 is outside: the bound is not inclusive")
        << QPoint(0, 10) << origin << false;
    QTest::newRow("both axes must hold, not either") << QPoint(5, 400) << origin << false;
    QTest::newRow("a screen to the left counts: the test is signed")
        << QPoint(-500, 5) << origin << true;
    QTest::newRow("a screen left of and above counts") << QPoint(-500, -300) << origin << true;
    QTest::newRow("far right on the same row is outside") << QPoint(1279, 0) << origin << false;

    // The primary screen right of another one: its corner is where it starts.
    const QPoint shifted(1920, 0);
    QTest::newRow("corner of a primary screen that starts at 1920")
        << QPoint(1925, 5) << shifted << true;
    QTest::newRow("the virtual desktop's origin is left of that corner, so it counts")
        << QPoint(0, 0) << shifted << true;
    QTest::newRow("10 pixels into a shifted primary is outside")
        << QPoint(1930, 0) << shifted << false;
    QTest::newRow("a primary screen below another one")
        << QPoint(3, 1085) << QPoint(0, 1080) << true;
    QTest::newRow("10 pixels below a lowered primary's top is outside")
        << QPoint(3, 1090) << QPoint(0, 1080) << false;
}

void TestCornerArea::corner() {
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, primaryTopLeft);
    QFETCH(bool, inCorner);
    QCOMPARE(Layout::pointerInCorner(pointer, primaryTopLeft), inCorner);
}

// The window that watches the corner under XWayland covers the corner's
// points on the primary screen, not one pixel more or less.
void TestCornerArea::cornerOnScreen() {
    for (const QPoint topLeft : {QPoint(0, 0), QPoint(1920, 0), QPoint(0, 1080)}) {
        const QRect area = Layout::cornerOnScreen(topLeft);
        for (int x = topLeft.x(); x < topLeft.x() + 12; ++x) {
            for (int y = topLeft.y(); y < topLeft.y() + 12; ++y) {
                const QPoint point(x, y);
                QCOMPARE(area.contains(point), Layout::pointerInCorner(point, topLeft));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestCornerArea)
#include "tst_cornerarea.moc"
