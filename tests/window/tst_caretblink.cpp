#include "memowindowfixture.h"
#include "window/caretblink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Whether the memo's caret is drawn now: a dark pixel halfway down the
// caret's place on the white memo.
bool caretShown(QPlainTextEdit *memo) {
    const QImage view = memo->viewport()->grab().toImage();
    const QRect caret = memo->cursorRect();
    const QPoint at(caret.left(), caret.center().y());
    return qGray(view.pixel(at)) < 128;
}

// What the caret did over a while, looked at every 20 ms.
struct CaretSeen {
    bool shown = false;
    bool hidden = false;
};
CaretSeen watchCaret(QPlainTextEdit *memo, std::chrono::milliseconds span) {
    CaretSeen seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < span.count()) {
        (caretShown(memo) ? seen.shown : seen.hidden) = true;
        QTest::qWait(20);
    }
    return seen;
}

} // namespace

class TestCaretBlink : public QObject {
    Q_OBJECT
private slots:
    void init() { m_desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime(); }
    void cleanup() { QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime); }
    void blinksWhileTheUserWorks();
    void desktopWithoutBlinking();

private:
    int m_desktopFlashTime = 0;
};

// Still before the first key, blinking at once after a key or a click, still
// and shown again once the idle time has passed without input.
void TestCaretBlink::blinksWhileTheUserWorks() {
    QGuiApplication::styleHints()->setCursorFlashTime(200); // the desktop's
    CaretBlink blink(400ms);
    QCOMPARE(blink.desktopFlashTime(), 200);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPlainTextEdit *memo = w.controls().mainMemo;
    QCOMPARE(QApplication::focusWidget(), memo);

    CaretSeen seen = watchCaret(memo, 300ms);
    QVERIFY(seen.shown && !seen.hidden);

    QTest::keyClick(memo, Qt::Key_A);
    seen = watchCaret(memo, 300ms);
    QVERIFY(seen.shown && seen.hidden);

    QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    seen = watchCaret(memo, 300ms);
    QVERIFY(seen.shown && !seen.hidden);

    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(60, 40));
    seen = watchCaret(memo, 300ms);
    QVERIFY(seen.shown && seen.hidden);
}

void TestCaretBlink::desktopWithoutBlinking() {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    CaretBlink blink(400ms);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPlainTextEdit *memo = w.controls().mainMemo;
    QTest::keyClick(memo, Qt::Key_A);
    const CaretSeen seen = watchCaret(memo, 300ms);
    QVERIFY(seen.shown && !seen.hidden);
}

QTEST_MAIN(TestCaretBlink)
#include "tst_caretblink.moc"
