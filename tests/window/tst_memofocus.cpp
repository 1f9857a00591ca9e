#include "barclick.h"
#include "memowindowfixture.h"
#include "window/memotext.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// While the memo pad is away the user works in another window, as a
// question box or another program would take the keyboard.
void workElsewhere() {
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
}

} // namespace

// The keyboard focus belongs to the memos: buttons and bars take it by Tab
// alone, and a window shown again gives it back to the memo that had it.
class TestMemoFocus : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndBarsTakeTheFocusByTabOnly();
    void clickLeavesTheFocusInTheMemo_data();
    void clickLeavesTheFocusInTheMemo();
    void awayAndBackKeepsTyping();
    void shownAgainTheFocusIsBackInTheMemo_data();
    void shownAgainTheFocusIsBackInTheMemo();
    void pictureModeAndBack_data();
    void pictureModeAndBack();
    void hiddenSubMemoHandsTheFocusToTheMainMemo();
};

void TestMemoFocus::buttonsAndBarsTakeTheFocusByTabOnly() {
    MemoWindowFixture f;
    const MemoWindow &w = f.create();
    const QStringList controls = {u"Command4"_s, u"Command2"_s, u"Command1"_s, u"Command5"_s,
                                  u"Check1"_s,   u"Command6"_s, u"Command7"_s, u"HScroll1"_s,
                                  u"HScroll2"_s, u"HScroll3"_s};
    for (const QString &name : controls) {
        auto *control = w.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(control->focusPolicy() == Qt::TabFocus, qPrintable(name));
    }
}

void TestMemoFocus::clickLeavesTheFocusInTheMemo_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inSubMemo");
    QTest::newRow("Save, main memo") << u"Command2"_s << false;
    QTest::newRow("Menu, main memo") << u"Command4"_s << false;
    QTest::newRow("size bar, main memo") << u"HScroll1"_s << false;
    QTest::newRow("font bar, sub memo") << u"HScroll2"_s << true;
    QTest::newRow("split bar, sub memo") << u"HScroll3"_s << true;
}

void TestMemoFocus::clickLeavesTheFocusInTheMemo() {
    QFETCH(QString, control);
    QFETCH(bool, inSubMemo);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const WindowControls &m = w.controls();
    m.splitBar->setValue(1);
    QPlainTextEdit *memo = inSubMemo ? m.subMemo : m.mainMemo;
    memo->setFocus();
    QTest::keyClicks(memo, u"ab"_s);

    auto *clicked = w.findChild<QWidget *>(control);
    if (auto *bar = qobject_cast<QScrollBar *>(clicked))
        QVERIFY(clickBar(bar, QStyle::SC_ScrollBarAddLine));
    else
        QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClicks(QApplication::focusWidget(), u"c"_s);
    QCOMPARE(memoText(memo), u"abc"_s);
}

// Away hides the window; the corner shows it again, and Space, the input
// method's conversion key, goes into the memo instead of pressing Away.
void TestMemoFocus::awayAndBackKeepsTyping() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.controls().awayButton, Qt::LeftButton);
    QVERIFY(w.isHidden());
    workElsewhere();
    w.showAgain();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.controls().mainMemo);
    QTest::keyClicks(QApplication::focusWidget(), u"x "_s);
    QCOMPARE(memoText(w.controls().mainMemo), u"x "_s);
    QVERIFY(w.isVisible());
}

void TestMemoFocus::shownAgainTheFocusIsBackInTheMemo_data() {
    QTest::addColumn<bool>("inSubMemo");
    QTest::newRow("main memo") << false;
    QTest::newRow("sub memo") << true;
}

// The keyboard moved the focus from the memo onto a bar before the window
// went away; shown again, the window gives it back to the memo.
void TestMemoFocus::shownAgainTheFocusIsBackInTheMemo() {
    QFETCH(bool, inSubMemo);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const WindowControls &m = w.controls();
    m.splitBar->setValue(2);
    QPlainTextEdit *memo = inSubMemo ? m.subMemo : m.mainMemo;
    memo->setFocus();
    m.splitBar->setFocus(Qt::TabFocusReason);

    w.hideWindow();
    workElsewhere();
    w.showAgain();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), memo);
}

void TestMemoFocus::pictureModeAndBack_data() {
    QTest::addColumn<int>("splitMode");
    QTest::addColumn<QString>("holder");
    QTest::newRow("sub memo hidden: the picture holds the focus") << 0 << u"Picture1"_s;
    QTest::newRow("sub memo shown: typing goes on there") << 1 << u"Text2"_s;
}

// Picture mode hides the main memo that had the focus. It goes to the sub
// memo where that is shown, or else to the picture, never to a button: the
// input method's Space would press it (the Text/Bmp toggle would flip the
// mode back, and the window lose the keys typed after). Text mode gives the
// focus back to the main memo, or leaves it in the sub memo.
void TestMemoFocus::pictureModeAndBack() {
    QFETCH(int, splitMode);
    QFETCH(QString, holder);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const WindowControls &m = w.controls();
    m.splitBar->setValue(splitMode);
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QVERIFY(m.mainMemo->isHidden());
    QCOMPARE(QApplication::focusWidget()->objectName(), holder);
    QTest::keyClicks(QApplication::focusWidget(), u"  x"_s);
    QVERIFY2(m.modeToggle->isChecked(), "a key typed in picture mode left it");
    QCOMPARE(memoText(m.mainMemo), QString());

    // Away and back in picture mode: the same control holds it.
    w.hideWindow();
    workElsewhere();
    w.showAgain();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget()->objectName(), holder);

    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QVERIFY(m.mainMemo->isVisible());
    QPlainTextEdit *typedIn = splitMode == 0 ? m.mainMemo : m.subMemo;
    QCOMPARE(QApplication::focusWidget(), typedIn);
    QTest::keyClicks(QApplication::focusWidget(), u"y"_s);
    QCOMPARE(memoText(typedIn), splitMode == 0 ? u"y"_s : u"  xy"_s);
}

// The split bar hides the sub memo that the user typed in: typing goes on in
// the main memo, not into the split bar.
void TestMemoFocus::hiddenSubMemoHandsTheFocusToTheMainMemo() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const WindowControls &m = w.controls();
    m.splitBar->setValue(1);
    m.subMemo->setFocus();
    QVERIFY(clickBar(m.splitBar, QStyle::SC_ScrollBarSubLine));
    QVERIFY(m.subMemo->isHidden());
    QCOMPARE(QApplication::focusWidget(), m.mainMemo);
    QTest::keyClicks(QApplication::focusWidget(), u"typed"_s);
    QCOMPARE(memoText(m.mainMemo), u"typed"_s);
}

QTEST_MAIN(TestMemoFocus)
#include "tst_memofocus.moc"
