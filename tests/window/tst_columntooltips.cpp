#include "memowindowfixture.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget *control(const MemoWindow &w, const QString &name) {
    auto *found = w.findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

int wakeUpDelay(const QWidget *control) {
    return control->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, control);
}

// What Qt sends once the pointer has rested on a control for the delay.
void restedOn(QWidget *control) {
    const QPoint centre = control->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QCoreApplication::sendEvent(control, &event);
}

void typeWithInputMethod(QWidget *memo, const QString &text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(memo, &event);
}

} // namespace

// Each bar and button of the column says what it is for in a tooltip, which
// never covers the memo while the user types.
class TestColumnToolTips : public QObject {
    Q_OBJECT
private slots:
    void init() { QToolTip::hideText(); }
    void eachControlSaysWhatItIs_data();
    void eachControlSaysWhatItIs();
    void opensAfterTheUsualDelay();
    void typingHidesAShownToolTip_data();
    void typingHidesAShownToolTip();
    void noneOpensWhileTheKeyboardIsBusy();
};

void TestColumnToolTips::eachControlSaysWhatItIs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pictureMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("Menu") << u"Command4"_s << false << u"メニューを開く"_s;
    QTest::newRow("Save") << u"Command2"_s << false << u"メインメモをファイルに保存する"_s;
    QTest::newRow("End") << u"Command1"_s << false << u"保存するか尋ねてから終了する"_s;
    QTest::newRow("Away") << u"Command5"_s << false
                          << u"ウィンドウを隠す。画面の左上隅にポインタを置くと戻る"_s;
    QTest::newRow("Text/Bmp") << u"Check1"_s << false << u"メインメモと画像の表示を切り替える"_s;
    QTest::newRow("font bar") << u"HScroll2"_s << false
                              << u"メモの文字の大きさを9から30ポイントで選ぶ"_s;
    QTest::newRow("size bar") << u"HScroll1"_s << false << u"ウィンドウの大きさを4段階から選ぶ"_s;
    QTest::newRow("split bar") << u"HScroll3"_s << false << u"サブメモを隠すか、右か下に置く"_s;
    QTest::newRow("Clip") << u"Command6"_s << true << u"クリップボードの画像を取り込む"_s;
    QTest::newRow("G-Save") << u"Command7"_s << true << u"画像をファイルに保存する"_s;
}

// The text is the control's accessible description, said once for both.
void TestColumnToolTips::eachControlSaysWhatItIs() {
    QFETCH(QString, name);
    QFETCH(bool, pictureMode);
    QFETCH(QString, text);
    MemoWindowFixture f;
    const MemoWindow &w = f.startAndSettle();
    if (pictureMode)
        QTest::mouseClick(control(w, u"Check1"_s), Qt::LeftButton);
    QWidget *c = control(w, name);
    QVERIFY(c->isVisible());
    QCOMPARE(c->accessibleDescription(), text);
    restedOn(c);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
}

// The pointer brought over a bar: nothing at once, the tooltip after the
// style's delay.
void TestColumnToolTips::opensAfterTheUsualDelay() {
    MemoWindowFixture f;
    MemoWindow &w = f.startAndSettle();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *fontBar = control(w, u"HScroll2"_s);
    QElapsedTimer sinceMove;
    QTest::mouseMove(fontBar, fontBar->rect().center());
    sinceMove.start();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(sinceMove.elapsed() >= wakeUpDelay(fontBar) * 95 / 100,
             qPrintable(u"shown after %1 ms"_s.arg(sinceMove.elapsed())));
    QCOMPARE(QToolTip::text(), fontBar->accessibleDescription());
}

void TestColumnToolTips::typingHidesAShownToolTip_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("inputMethod");
    QTest::newRow("key, main memo") << u"Text1"_s << false;
    QTest::newRow("input method, main memo") << u"Text1"_s << true;
    QTest::newRow("key, sub memo") << u"Text2"_s << false;
}

void TestColumnToolTips::typingHidesAShownToolTip() {
    QFETCH(QString, memo);
    QFETCH(bool, inputMethod);
    MemoWindowFixture f;
    const MemoWindow &w = f.startAndSettle();
    if (memo == u"Text2"_s)
        f.pad->window().controls().splitBar->setValue(1);
    auto *edit = qobject_cast<QPlainTextEdit *>(control(w, memo));
    QVERIFY(edit->isVisible());
    restedOn(control(w, u"Command2"_s));
    QTRY_VERIFY(QToolTip::isVisible());
    if (inputMethod)
        typeWithInputMethod(edit, u"あ"_s);
    else
        QTest::keyClick(edit, Qt::Key_A);
    QTRY_VERIFY(!QToolTip::isVisible());
    // The key itself went into the memo.
    QCOMPARE(edit->toPlainText(), inputMethod ? u"あ"_s : u"a"_s);
}

// The pointer rests on a bar while the user types: a key since the pointer
// stopped means no tooltip. Once the pointer stays still past the delay with
// no key, it shows again.
void TestColumnToolTips::noneOpensWhileTheKeyboardIsBusy() {
    MemoWindowFixture f;
    const MemoWindow &w = f.startAndSettle();
    QWidget *sizeBar = control(w, u"HScroll1"_s);
    QWidget *mainMemo = control(w, u"Text1"_s);
    QTest::keyClick(mainMemo, Qt::Key_A);
    restedOn(sizeBar);
    QVERIFY(!QToolTip::isVisible());
    typeWithInputMethod(mainMemo, u"漢字"_s);
    restedOn(sizeBar);
    QVERIFY(!QToolTip::isVisible());

    QTest::qWait(wakeUpDelay(sizeBar) + 100);
    restedOn(sizeBar);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), sizeBar->accessibleDescription());
}

QTEST_MAIN(TestColumnToolTips)
#include "tst_columntooltips.moc"
