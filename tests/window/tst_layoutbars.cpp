#include "barclick.h"
#include "memowindowfixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Part = QStyle::SubControl;
Q_DECLARE_METATYPE(QStyle::SubControl)

namespace {

// Pixel rectangles of the memos at size step 1, a client area of 247 x 184
// pixels (3705 x 2760 twips).
const QRect singleMain(48, 0, 198, 184);
const QRect sideMain(48, 0, 99, 184), sideSub(148, 0, 99, 184);
const QRect stackMain(48, 0, 198, 92), stackSub(48, 92, 198, 92);
// The sub memo where the window model puts it, before any split.
const QRect designSub(160, 0, 113, 185);

QByteArray stored(int size, int font) {
    return "[vl]\nsize=" + QByteArray::number(size) + "\nfont=" + QByteArray::number(font) + "\n";
}

// The main memo fit: right of the button column, the full client height.
QRect fittedMain(QSize outer) {
    return {48, 0, outer.width() - 6 - 49, outer.height() - 6};
}

} // namespace

class TestLayoutBars : public QObject {
    Q_OBJECT
private slots:
    void startupOutcomes_data();
    void startupOutcomes();
    void sizeBarClicks_data();
    void sizeBarClicks();
    void splitBarClicks_data();
    void splitBarClicks();
    void draggedThumbLaysOutOnRelease();
    void sizeStepKeepsTheSplitMode_data();
    void sizeStepKeepsTheSplitMode();
    void fontBarClicks_data();
    void fontBarClicks();
    void fontBarStaysWithinItsRange_data();
    void fontBarStaysWithinItsRange();
    void fontChangesOnlyTheSize();
    void heldValueRunsNothing_data();
    void heldValueRunsNothing();
    void pictureModeLaysOutAllTheSame();
};

void TestLayoutBars::startupOutcomes_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<int>("font");

    // Both handlers run at every start, also for the values the bars hold
    // when the window is made (size 2, font 9).
    QTest::newRow("nothing stored: step 1, font 9")
        << QByteArray() << QSize(253, 190) << QSizeF(3705, 2760) << singleMain << 9;
    QTest::newRow("size 2, font 9: step 2's size, not the design size")
        << stored(2, 9) << QSize(507, 380) << QSizeF(7515, 5610) << fittedMain({507, 380}) << 9;
    QTest::newRow("size 3, font 12")
        << stored(3, 12) << QSize(760, 570) << QSizeF(11310, 8460) << fittedMain({760, 570}) << 12;
    QTest::newRow("size 2, font 30")
        << stored(2, 30) << QSize(507, 380) << QSizeF(7515, 5610) << fittedMain({507, 380}) << 30;
}

void TestLayoutBars::startupOutcomes() {
    QFETCH(QByteArray, ini);
    QFETCH(QSize, outer);
    QFETCH(QSizeF, client);
    QFETCH(QRect, main);
    QFETCH(int, font);
    MemoWindowFixture f;
    if (!ini.isEmpty())
        f.storeSettings(ini);
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();

    QCOMPARE(w.size(), outer);
    QCOMPARE(QSizeF(w.clientWidthTwips(), w.clientHeightTwips()), client);
    QCOMPARE(m.mainMemo->geometry(), main);
    // Every start is in split mode 0: the sub memo hidden where it was made.
    QCOMPARE(m.splitBar->value(), 0);
    QVERIFY(m.subMemo->isHidden());
    QCOMPARE(m.subMemo->geometry(), designSub);
    // Set by the font handler, not the default font that may be as large.
    QVERIFY(m.mainMemo->testAttribute(Qt::WA_SetFont));
    QVERIFY(m.subMemo->testAttribute(Qt::WA_SetFont));
    QCOMPARE(m.mainMemo->font().pointSizeF(), double(font));
    QCOMPARE(m.subMemo->font().pointSizeF(), double(font));
}

void TestLayoutBars::sizeBarClicks_data() {
    QTest::addColumn<int>("storedSize");
    QTest::addColumn<Part>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("outer");

    QTest::newRow("right arrow 1 -> 2") << 1 << QStyle::SC_ScrollBarAddLine << 2 << QSize(507, 380);
    QTest::newRow("right arrow 3 -> 4")
        << 3 << QStyle::SC_ScrollBarAddLine << 4 << QSize(1013, 760);
    QTest::newRow("left arrow 4 -> 3") << 4 << QStyle::SC_ScrollBarSubLine << 3 << QSize(760, 570);
    QTest::newRow("trough right 1 -> 2")
        << 1 << QStyle::SC_ScrollBarAddPage << 2 << QSize(507, 380);
    QTest::newRow("trough left 3 -> 2") << 3 << QStyle::SC_ScrollBarSubPage << 2 << QSize(507, 380);
    QTest::newRow("trough left 2 -> 1") << 2 << QStyle::SC_ScrollBarSubPage << 1 << QSize(253, 190);
    QTest::newRow("right arrow 2 -> 3") << 2 << QStyle::SC_ScrollBarAddLine << 3 << QSize(760, 570);
}

void TestLayoutBars::sizeBarClicks() {
    QFETCH(int, storedSize);
    QFETCH(Part, part);
    QFETCH(int, value);
    QFETCH(QSize, outer);
    MemoWindowFixture f;
    f.storeSettings(stored(storedSize, 9));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();

    QVERIFY(clickBar(m.sizeBar, part));
    QCOMPARE(m.sizeBar->value(), value);
    QCOMPARE(w.size(), outer);
    QCOMPARE(m.mainMemo->geometry(), fittedMain(outer));
    QVERIFY(m.subMemo->isHidden());
}

void TestLayoutBars::splitBarClicks_data() {
    QTest::addColumn<QList<Part>>("clicks");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("sub");
    QTest::addColumn<bool>("subShown");

    QTest::newRow("right arrow: single -> side by side")
        << QList<Part>{QStyle::SC_ScrollBarAddLine} << 1 << sideMain << sideSub << true;
    QTest::newRow("trough right: side by side -> stacked")
        << QList<Part>{QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddPage} << 2 << stackMain
        << stackSub << true;
    QTest::newRow("left arrow: stacked -> side by side")
        << QList<Part>{QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarAddPage,
                       QStyle::SC_ScrollBarSubLine}
        << 1 << sideMain << sideSub << true;
    QTest::newRow("trough left: side by side -> single, sub memo hidden in place")
        << QList<Part>{QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage} << 0 << singleMain
        << sideSub << false;
    QTest::newRow("left arrow: side by side -> single, sub memo hidden in place")
        << QList<Part>{QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine} << 0 << singleMain
        << sideSub << false;
}

void TestLayoutBars::splitBarClicks() {
    QFETCH(QList<Part>, clicks);
    QFETCH(int, value);
    QFETCH(QRect, main);
    QFETCH(QRect, sub);
    QFETCH(bool, subShown);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();

    for (Part part : clicks)
        QVERIFY(clickBar(m.splitBar, part));
    QCOMPARE(m.splitBar->value(), value);
    QCOMPARE(m.mainMemo->geometry(), main);
    QCOMPARE(m.subMemo->geometry(), sub);
    QCOMPARE(m.subMemo->isHidden(), !subShown);
    QCOMPARE(w.size(), QSize(253, 190));
}

void TestLayoutBars::draggedThumbLaysOutOnRelease() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QScrollBar *bar = w.controls().splitBar;
    const QPoint grip = barPart(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint end(barPart(bar, QStyle::SC_ScrollBarGroove).right(), grip.y());

    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, end);
    QCOMPARE(bar->sliderPosition(), 2);
    QCOMPARE(bar->value(), 0);
    QVERIFY(w.controls().subMemo->isHidden());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(w.controls().mainMemo->geometry(), stackMain);
    QCOMPARE(w.controls().subMemo->geometry(), stackSub);
    QVERIFY(!w.controls().subMemo->isHidden());
}

void TestLayoutBars::sizeStepKeepsTheSplitMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("step");
    QTest::newRow("side by side, step 3") << 1 << 3;
    QTest::newRow("side by side, step 2") << 1 << 2;
    QTest::newRow("stacked, step 4") << 2 << 4;
    QTest::newRow("stacked, step 2") << 2 << 2;
}

void TestLayoutBars::sizeStepKeepsTheSplitMode() {
    QFETCH(int, mode);
    QFETCH(int, step);
    // The split first, then the size step ...
    MemoWindowFixture splitFirst;
    const WindowControls &a = splitFirst.start().controls();
    a.splitBar->setValue(mode);
    a.sizeBar->setValue(step);
    // ... ends as the size step first, then the split.
    MemoWindowFixture sizeFirst;
    const WindowControls &b = sizeFirst.start().controls();
    b.sizeBar->setValue(step);
    b.splitBar->setValue(mode);

    QCOMPARE(splitFirst.pad->window().size(), sizeFirst.pad->window().size());
    QCOMPARE(a.mainMemo->geometry(), b.mainMemo->geometry());
    QCOMPARE(a.subMemo->geometry(), b.subMemo->geometry());
    QVERIFY(!a.subMemo->isHidden());
    // At the new size the sub memo lies one pixel (15 twips) right of the
    // main memo, or right below it.
    const QRect main = a.mainMemo->geometry(), sub = a.subMemo->geometry();
    QCOMPARE(main.topLeft(), QPoint(48, 0));
    if (mode == 1)
        QCOMPARE(sub.left(), main.left() + main.width() + 1);
    else
        QCOMPARE(sub.top(), main.height());
}

void TestLayoutBars::fontBarClicks_data() {
    QTest::addColumn<int>("storedFont");
    QTest::addColumn<Part>("part");
    QTest::addColumn<int>("value");

    QTest::newRow("right arrow 9 -> 10") << 9 << QStyle::SC_ScrollBarAddLine << 10;
    QTest::newRow("left arrow 30 -> 29") << 30 << QStyle::SC_ScrollBarSubLine << 29;
    QTest::newRow("trough right 9 -> 12") << 9 << QStyle::SC_ScrollBarAddPage << 12;
    QTest::newRow("trough left 30 -> 27") << 30 << QStyle::SC_ScrollBarSubPage << 27;
}

void TestLayoutBars::fontBarClicks() {
    QFETCH(int, storedFont);
    QFETCH(Part, part);
    QFETCH(int, value);
    MemoWindowFixture f;
    f.storeSettings(stored(1, storedFont));
    const WindowControls &m = f.start().controls();

    QVERIFY(clickBar(m.fontBar, part));
    QCOMPARE(m.fontBar->value(), value);
    QCOMPARE(m.mainMemo->font().pointSizeF(), double(value));
    QCOMPARE(m.subMemo->font().pointSizeF(), m.mainMemo->font().pointSizeF());
}

void TestLayoutBars::fontBarStaysWithinItsRange_data() {
    QTest::addColumn<int>("storedFont");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    // So near an end the trough beside the thumb is too narrow to click; the
    // keyboard's page keys take the same large step.
    QTest::newRow("large step up from 28 stops at 30")
        << 28 << int(QAbstractSlider::SliderPageStepAdd) << 30;
    QTest::newRow("large step down from 10 stops at 9")
        << 10 << int(QAbstractSlider::SliderPageStepSub) << 9;
}

void TestLayoutBars::fontBarStaysWithinItsRange() {
    QFETCH(int, storedFont);
    QFETCH(int, action);
    QFETCH(int, value);
    MemoWindowFixture f;
    f.storeSettings(stored(1, storedFont));
    const WindowControls &m = f.start().controls();

    m.fontBar->triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(m.fontBar->value(), value);
    QCOMPARE(m.mainMemo->font().pointSizeF(), double(value));
    QCOMPARE(m.subMemo->font().pointSizeF(), double(value));
}

void TestLayoutBars::fontChangesOnlyTheSize() {
    MemoWindowFixture f;
    const WindowControls &m = f.start().controls();
    QFont mainFont(u"DejaVu Serif"_s, 11);
    mainFont.setItalic(true);
    m.mainMemo->setFont(mainFont);
    QFont subFont(u"DejaVu Sans Mono"_s, 14);
    subFont.setBold(true);
    m.subMemo->setFont(subFont);

    QVERIFY(clickBar(m.fontBar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(m.fontBar->value(), 12);
    QCOMPARE(m.mainMemo->font().family(), u"DejaVu Serif"_s);
    QVERIFY(m.mainMemo->font().italic());
    QCOMPARE(m.mainMemo->font().pointSizeF(), 12.0);
    // The sub memo keeps its own face and takes the main memo's size.
    QCOMPARE(m.subMemo->font().family(), u"DejaVu Sans Mono"_s);
    QVERIFY(m.subMemo->font().bold());
    QVERIFY(!m.subMemo->font().italic());
    QCOMPARE(m.subMemo->font().pointSizeF(), 12.0);
}

void TestLayoutBars::heldValueRunsNothing_data() {
    QTest::addColumn<QString>("bar");
    QTest::newRow("size bar") << u"HScroll1"_s;
    QTest::newRow("font bar") << u"HScroll2"_s;
    QTest::newRow("split bar") << u"HScroll3"_s;
}

void TestLayoutBars::heldValueRunsNothing() {
    QFETCH(QString, bar);
    MemoWindowFixture f;
    f.storeSettings(stored(3, 20));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    // Places and sizes that any of the handlers would undo.
    const QRect odd(48, 0, 10, 10);
    m.mainMemo->setGeometry(odd);
    QFont font = m.mainMemo->font();
    font.setPointSize(15);
    m.mainMemo->setFont(font);

    auto *scrollBar = w.findChild<QScrollBar *>(bar);
    scrollBar->setValue(scrollBar->value());
    QCOMPARE(m.mainMemo->geometry(), odd);
    QCOMPARE(m.mainMemo->font().pointSize(), 15);
    QVERIFY(m.subMemo->isHidden());
}

void TestLayoutBars::pictureModeLaysOutAllTheSame() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    m.splitBar->setValue(1);
    // As in picture mode: the main memo and the split bar hidden, the toggle
    // down; the sub memo hidden too, to show that the layout alone shows it.
    m.modeToggle->setChecked(true);
    m.mainMemo->hide();
    m.splitBar->hide();
    m.subMemo->hide();

    m.sizeBar->setValue(3);
    QCOMPARE(w.size(), QSize(760, 570));
    // Client 754 x 564 pixels: the main memo gets (705 / 2) pixels, kept whole.
    QCOMPARE(m.mainMemo->geometry(), QRect(48, 0, 353, 564));
    QCOMPARE(m.subMemo->geometry(), QRect(48 + 353 + 1, 0, 353, 564));
    QVERIFY(m.mainMemo->isHidden());
    QVERIFY(!m.subMemo->isHidden());

    m.fontBar->setValue(16);
    QCOMPARE(m.mainMemo->font().pointSizeF(), 16.0);
    QCOMPARE(m.subMemo->font().pointSizeF(), 16.0);
}

QTEST_MAIN(TestLayoutBars)
#include "tst_layoutbars.moc"
