#include "memowindowfixture.h"
#include "window/memotext.h"
#include "window/picturepane.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A mouse event at a screen point, sent to target as the window system
// would: controls that ignore it pass it on to their parents.
void sendMouse(QWidget *target, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held,
                      modifiers);
    QApplication::sendEvent(target, &event);
}

// The screen point of a pixel of the client area.
QPoint onClient(const MemoWindow &w, QPoint pixel) {
    return w.clientArea()->mapToGlobal(pixel);
}

// Right and middle presses, then their releases; a left press, a move and a
// release; a left double click.
enum class Gesture { RightClick, MiddleClick, LeftDrag, DoubleClick };

void perform(QWidget *target, QPoint at, Gesture gesture) {
    switch (gesture) {
    case Gesture::RightClick:
    case Gesture::MiddleClick: {
        const auto button = gesture == Gesture::RightClick ? Qt::RightButton : Qt::MiddleButton;
        sendMouse(target, QEvent::MouseButtonPress, at, button, button);
        sendMouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        break;
    }
    case Gesture::LeftDrag:
        sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseMove, at + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, at + QPoint(40, 30), Qt::LeftButton,
                  Qt::NoButton);
        break;
    case Gesture::DoubleClick:
        sendMouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestWindowBehaviour : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pressOnBackgroundHides_data();
    void pressOnBackgroundHides();
    void controlsAreNotBackground_data();
    void controlsAreNotBackground();
    void leftDragFollowsThePointer();
    void quickClickLeavesPlaceAndFocus();
    void doubleClickGoesToTheCorner();
    void awayHidesAndKeepsTheWatch();
    void explainedAwayRestsTheWatchDuringItsNotice();
    void tickShowsHiddenWindowInTheCorner_data();
    void tickShowsHiddenWindowInTheCorner();
    void tickFollowsTheClipboard();
};

void TestWindowBehaviour::init() {
    QCursor::setPos(600, 400);
}

void TestWindowBehaviour::pressOnBackgroundHides_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none;
    QTest::newRow("right press on the strip above Menu")
        << QPoint(24, 9) << Qt::RightButton << none;
    QTest::newRow("middle press on the strip") << QPoint(24, 9) << Qt::MiddleButton << none;
    QTest::newRow("right press with shift held")
        << QPoint(24, 9) << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("middle press with control held")
        << QPoint(24, 9) << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("right press on the column below the bars")
        << QPoint(24, 230) << Qt::RightButton << none;
    QTest::newRow("right press on the gap right of the memo")
        << QPoint(272, 100) << Qt::RightButton << none;
}

void TestWindowBehaviour::pressOnBackgroundHides() {
    QFETCH(QPoint, pixel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"kept"_s);
    const QPoint at = onClient(w, pixel);

    sendMouse(w.clientArea(), QEvent::MouseButtonPress, at, button, button, modifiers);
    QVERIFY(!w.isVisible());
    // The release that follows reaches the hidden window; it must not bring
    // the window back.
    sendMouse(w.clientArea(), QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
    QApplication::processEvents();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.pos(), QPoint(0, 0));
    QCOMPARE(memoText(w.controls().mainMemo), u"kept"_s);
    QVERIFY(f.cornerWatch().timer().isActive());
    QCOMPARE(f.ended, 0);
}

void TestWindowBehaviour::controlsAreNotBackground_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Gesture>("gesture");

    // A push button ignores the right and middle buttons, the memo the right
    // one and the picture every press: each passes the press on to the client
    // area, which must still not take it for the background.
    QTest::newRow("right click on Menu") << u"Command4"_s << Gesture::RightClick;
    QTest::newRow("middle click on Away") << u"Command5"_s << Gesture::MiddleClick;
    QTest::newRow("right click on the disabled Clip") << u"Command6"_s << Gesture::RightClick;
    QTest::newRow("drag on the picture") << u"Picture1"_s << Gesture::LeftDrag;
    QTest::newRow("right click on the picture") << u"Picture1"_s << Gesture::RightClick;
    QTest::newRow("double click on the picture") << u"Picture1"_s << Gesture::DoubleClick;
    QTest::newRow("right click on the size bar") << u"HScroll1"_s << Gesture::RightClick;
    QTest::newRow("right click on the memo") << u"Text1"_s << Gesture::RightClick;
}

void TestWindowBehaviour::controlsAreNotBackground() {
    QFETCH(QString, control);
    QFETCH(Gesture, gesture);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    // Clip and the picture as picture mode shows them, with a picture that
    // leaves the picture pane small.
    w.controls().clipButton->show();
    w.controls().clipButton->setEnabled(false);
    w.controls().clipButton->raise();
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    w.controls().picturePane->setPicture(picture);
    w.controls().picturePane->show();
    w.controls().picturePane->raise();
    w.move(100, 80);
    QTRY_COMPARE(w.pos(), QPoint(100, 80));

    auto *target = w.findChild<QWidget *>(control);
    QVERIFY(target);
    QWidget *receiver = control == u"Text1"_s ? w.controls().mainMemo->viewport() : target;
    perform(receiver, target->mapToGlobal(QPoint(10, 10)), gesture);
    QApplication::processEvents();
    QVERIFY(w.isVisible());
    QCOMPARE(w.pos(), QPoint(100, 80));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestWindowBehaviour::leftDragFollowsThePointer() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QWidget *client = w.clientArea();
    const QPoint press = onClient(w, QPoint(24, 9));

    sendMouse(client, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w.cursor().shape(), Qt::SizeAllCursor);
    sendMouse(client, QEvent::MouseMove, press + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(w.pos(), QPoint(30, 40));
    // Each step goes by the way from the press, not by the last step.
    sendMouse(client, QEvent::MouseMove, press + QPoint(200, 150), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(w.pos(), QPoint(200, 150));
    QCOMPARE(w.cursor().shape(), Qt::SizeAllCursor);
    sendMouse(client, QEvent::MouseButtonRelease, press + QPoint(200, 150), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w.isVisible());

    // After the release the pointer moves on alone.
    sendMouse(client, QEvent::MouseMove, press + QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    QCOMPARE(w.pos(), QPoint(200, 150));
}

void TestWindowBehaviour::quickClickLeavesPlaceAndFocus() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.move(50, 60);
    QTRY_COMPARE(w.pos(), QPoint(50, 60));
    const QPoint at = onClient(w, QPoint(24, 9));

    sendMouse(w.clientArea(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w.clientArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    QCOMPARE(w.pos(), QPoint(50, 60));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QApplication::focusWidget(), w.controls().mainMemo);
    QTest::keyClicks(QApplication::focusWidget(), u"ab"_s);
    QCOMPARE(memoText(w.controls().mainMemo), u"ab"_s);
}

void TestWindowBehaviour::doubleClickGoesToTheCorner() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    w.move(300, 200);
    QTRY_COMPARE(w.pos(), QPoint(300, 200));
    const QSize size = w.size();
    const QPoint at = onClient(w, QPoint(24, 9));

    // The first click of the two starts and ends a move that goes nowhere.
    sendMouse(w.clientArea(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w.clientArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    sendMouse(w.clientArea(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    QTRY_COMPARE(w.pos(), QPoint(0, 0));
    sendMouse(w.clientArea(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    QCOMPARE(w.pos(), QPoint(0, 0));
    QCOMPARE(w.size(), size);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w.isVisible());
}

void TestWindowBehaviour::awayHidesAndKeepsTheWatch() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    w.move(40, 30);
    QTRY_COMPARE(w.pos(), QPoint(40, 30));
    QTest::mouseClick(w.controls().awayButton, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(f.cornerWatch().timer().isActive());
    QVERIFY(f.prompts.notices.isEmpty());
    QCOMPARE(w.pos(), QPoint(40, 30));
    QCOMPARE(f.ended, 0);
}

void TestWindowBehaviour::explainedAwayRestsTheWatchDuringItsNotice() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const QTimer *watch = &f.cornerWatch().timer();
    bool hiddenDuringNotice = false;
    bool watchRestedDuringNotice = false;
    f.prompts.onPrompt = [&] {
        hiddenDuringNotice = !w.isVisible();
        watchRestedDuringNotice = !watch->isActive();
        // Whatever showed the window while the notice was open, closing the
        // notice puts it away again.
        w.show();
    };
    // A watch that was not restarted would tick within 600 ms of the notice.
    QTest::qWait(400);
    w.controls().explainedAwayAction->trigger();

    QCOMPARE(f.prompts.notices,
             QStringList{u"フォームを一時待避します。\n"
                         u"Awayボタンを押しても同等の動作をします。\n"
                         u"Menuボタンの上の部分を右クリックしても同様です。\n"
                         u"元に戻したい場合は、画面の左上にマウスカーソルを運んで下さい。"_s});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"Vellon"_s});
    QVERIFY(hiddenDuringNotice);
    QVERIFY(watchRestedDuringNotice);
    QVERIFY(!w.isVisible());
    QVERIFY(watch->isActive());
    QCOMPARE(watch->interval(), 1000);
    QVERIFY2(watch->remainingTime() > 900, qPrintable(QString::number(watch->remainingTime())));
    QCOMPARE(f.ended, 0);
}

void TestWindowBehaviour::tickShowsHiddenWindowInTheCorner_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("pointer at (5, 5) shows") << QPoint(5, 5) << true;
    QTest::newRow("pointer at (10, 0) leaves it hidden") << QPoint(10, 0) << false;
}

void TestWindowBehaviour::tickShowsHiddenWindowInTheCorner() {
    QFETCH(QPoint, pointer);
    QFETCH(bool, shown);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    w.move(120, 90);
    QTRY_COMPARE(w.pos(), QPoint(120, 90));
    const QSize size = w.size();
    w.controls().awayButton->click();
    QVERIFY(!w.isVisible());
    f.quickenCornerWatch();

    QCursor::setPos(pointer);
    if (shown) {
        QTRY_VERIFY(w.isVisible());
        QCOMPARE(w.pos(), QPoint(120, 90));
        QCOMPARE(w.size(), size);
    } else {
        QTest::qWait(200);
        QVERIFY(!w.isVisible());
    }
}

void TestWindowBehaviour::tickFollowsTheClipboard() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QPushButton *clip = w.controls().clipButton;
    QClipboard *clipboard = QGuiApplication::clipboard();
    f.quickenCornerWatch();
    // Hidden and in text mode, the watch keeps Clip's state all the same.
    w.controls().awayButton->click();
    QVERIFY(clip->isHidden());

    clipboard->setText(u"text"_s);
    QTRY_VERIFY(!clip->isEnabled());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // As a picture comes from another program on X11: in a picture format.
    const auto offerPicture = [&] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        auto *data = new QMimeData;
        data->setData(u"image/png"_s, png);
        clipboard->setMimeData(data);
    };
    offerPicture();
    QTRY_VERIFY(clip->isEnabled());
    clipboard->setText(u"text again"_s);
    QTRY_VERIFY(!clip->isEnabled());
    clipboard->clear();
    offerPicture();
    QTRY_VERIFY(clip->isEnabled());
    clipboard->clear();
    QTRY_VERIFY(!clip->isEnabled());
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_windowbehaviour.moc"
