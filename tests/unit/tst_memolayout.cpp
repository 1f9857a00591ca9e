#include "layout/memoplaces.h"
#include "layout/windowsize.h"

#include <QTest>

namespace {

constexpr double buttonColumn = 735;

KeptRect kept(double left, double top, double width, double height) {
    return {Twips::toRect(left, top, width, height)};
}

// A kept place read back in twips.
QRect twips(const KeptRect &r) {
    return {int(r.left()), int(r.top()), int(r.width()), int(r.height())};
}

// The memos as the window is created: both at their design places, the sub
// memo hidden.
MemoPlaces designPlaces() {
    return {kept(720, 0, 1695, 2775), kept(2400, 0, 1695, 2775), false};
}

} // namespace

class TestMemoLayout : public QObject {
    Q_OBJECT
private slots:
    void sizeSteps_data();
    void sizeSteps();
    void designSizeIsKeptWhole();
    void splitPlaces_data();
    void splitPlaces();
};

void TestMemoLayout::sizeSteps_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QSize>("outerTwips");
    QTest::addColumn<QSize>("outerPixels");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<QRect>("mainMemo");

    // Widths of 3800 twips and its multiples are no whole pixels: the window
    // keeps the nearest one, and the client area is what is left inside the
    // frame, so it is what the main memo is fitted to.
    QTest::newRow("step 1: width rounds down to 253 px")
        << 1 << QSize(3800, 2850) << QSize(253, 190) << QSize(3705, 2760)
        << QRect(720, 0, 2970, 2760);
    QTest::newRow("step 2: width rounds up to 507 px")
        << 2 << QSize(7600, 5700) << QSize(507, 380) << QSize(7515, 5610)
        << QRect(720, 0, 6780, 5610);
    QTest::newRow("step 3: whole pixels") << 3 << QSize(11400, 8550) << QSize(760, 570)
                                          << QSize(11310, 8460) << QRect(720, 0, 10575, 8460);
    QTest::newRow("step 4: largest, no overflow")
        << 4 << QSize(15200, 11400) << QSize(1013, 760) << QSize(15105, 11310)
        << QRect(720, 0, 14370, 11310);
}

void TestMemoLayout::sizeSteps() {
    QFETCH(int, step);
    QFETCH(QSize, outerTwips);
    QFETCH(QSize, outerPixels);
    QFETCH(QSize, clientTwips);
    QFETCH(QRect, mainMemo);

    const QSizeF outer = Layout::outerSizeOfStep(step);
    QCOMPARE(outer, QSizeF(outerTwips));
    const QSize keptOuter = Layout::keptOuterSize(outer.width(), outer.height());
    QCOMPARE(keptOuter, outerPixels);
    const QRect client = Layout::clientRect(keptOuter);
    QCOMPARE(client.topLeft(), QPoint(3, 3));
    QCOMPARE(client.size() * 15, clientTwips);

    const ClientSize scale{client.width() * 15.0, client.height() * 15.0};
    const KeptRect fitted = Layout::fittedMainMemo(designPlaces().main, scale, buttonColumn);
    QCOMPARE(twips(fitted), mainMemo);
}

void TestMemoLayout::designSizeIsKeptWhole() {
    // The window is created with a client area of 4095 x 4005 twips.
    const QSize outer = Layout::keptOuterSize(4095 + 90, 4005 + 90);
    QCOMPARE(outer, QSize(279, 273));
    QCOMPARE(Layout::clientRect(outer).size() * 15, QSize(4095, 4005));
}

void TestMemoLayout::splitPlaces_data() {
    QTest::addColumn<QList<int>>("modes"); // the split bar's values in turn
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("sub");
    QTest::addColumn<bool>("subShown");

    const QSizeF step1(3705, 2760);
    const QRect single(720, 0, 2970, 2760);
    const QRect design(2400, 0, 1695, 2775);
    const QRect sideMain(720, 0, 1485, 2760), sideSub(2220, 0, 1485, 2760);
    const QRect stackMain(720, 0, 2970, 1380), stackSub(720, 1380, 2970, 1380);

    QTest::newRow("single: main memo fills the client right of the column")
        << QList<int>{0} << step1 << single << design << false;
    QTest::newRow("side by side: halves, 15 twips apart, sub ends at the client's edge")
        << QList<int>{1} << step1 << sideMain << sideSub << true;
    QTest::newRow("stacked: halves of the height with no gap")
        << QList<int>{2} << step1 << stackMain << stackSub << true;

    // 1492.5 twips is 99.5 pixels; the main memo keeps 100, and the sub memo
    // is as wide and placed after it, even though that runs past the client.
    QTest::newRow("side by side, width 3720: sub memo built from the kept width")
        << QList<int>{1} << QSizeF(3720, 2760) << QRect(720, 0, 1500, 2760)
        << QRect(2235, 0, 1500, 2760) << true;
    QTest::newRow("stacked, height 2775: sub memo built from the kept height")
        << QList<int>{2} << QSizeF(3705, 2775) << QRect(720, 0, 2970, 1395)
        << QRect(720, 1395, 2970, 1395) << true;

    QTest::newRow("1 -> 2 -> 1 does not depend on the mode before")
        << QList<int>{1, 2, 1} << step1 << sideMain << sideSub << true;
    QTest::newRow("2 -> 1 -> 2 does not depend on the mode before")
        << QList<int>{2, 1, 2} << step1 << stackMain << stackSub << true;
    QTest::newRow("1 -> 0 hides the sub memo where it was")
        << QList<int>{1, 0} << step1 << single << sideSub << false;
    QTest::newRow("2 -> 0 hides the sub memo where it was")
        << QList<int>{2, 0} << step1 << single << stackSub << false;
    QTest::newRow("a mode outside 0..2 changes nothing")
        << QList<int>{1, 3} << step1 << sideMain << sideSub << true;
}

void TestMemoLayout::splitPlaces() {
    QFETCH(QList<int>, modes);
    QFETCH(QSizeF, client);
    QFETCH(QRect, main);
    QFETCH(QRect, sub);
    QFETCH(bool, subShown);

    MemoPlaces places = designPlaces();
    for (int mode : modes)
        places = Layout::splitPlaces(places, mode, {client.width(), client.height()}, buttonColumn);
    QCOMPARE(twips(places.main), main);
    QCOMPARE(twips(places.sub), sub);
    QCOMPARE(places.subShown, subShown);
}

QTEST_MAIN(TestMemoLayout)
#include "tst_memolayout.moc"
