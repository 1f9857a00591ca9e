#include "barclick.h"
#include "memowindowfixture.h"

#include "window/memotext.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Points of a button's face that its caption never covers: the top and the
// bottom row inside the bevel, at the left edge, the middle and the right edge.
QList<QPoint> faceEdges(QSize size) {
    const int left = 3, middle = size.width() / 2, right = size.width() - 4;
    const int top = 3, bottom = size.height() - 4;
    return {{left, top},    {middle, top},    {right, top},
            {left, bottom}, {middle, bottom}, {right, bottom}};
}

// The colour that most pixels of the area show.
QColor commonestColour(const QImage &image, QRect area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    return QColor(commonest);
}

int grey(QColor colour) {
    return qGray(colour.rgb());
}

} // namespace

// The window as it is created, before start-up changes anything.
class TestWindowControls : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_fixture = std::make_unique<MemoWindowFixture>();
        m_fixture->create();
    }
    void controls_data();
    void controls();
    void facesShowTheirColours_data() { controls_data(); }
    void facesShowTheirColours();
    void bars_data();
    void bars();
    void barsShowTroughAndThumb_data() { bars_data(); }
    void barsShowTroughAndThumb();
    void memosDoNotWrap();
    void stackingOrder();
    void tabOrder();
    void namedForScreenReaders();
    void menuRows();
    void timerTicksEverySecond();
    void windowHasNoCaptionAndAFixedSize();
    void pasteIntoAMemo_data();
    void pasteIntoAMemo();

private:
    QWidget *control(const QString &name) const {
        return m_fixture->pad->window().findChild<QWidget *>(name);
    }
    std::unique_ptr<MemoWindowFixture> m_fixture;
};

void TestWindowControls::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Command4 Menu")
        << "Command4"
        << "Menu" << QColor(255, 255, 192) << QRect(0, 270, 735, 375) << true;
    QTest::newRow("Command2 Save")
        << "Command2"
        << "Save" << QColor(192, 192, 255) << QRect(0, 630, 735, 345) << true;
    QTest::newRow("Command1 End") << "Command1"
                                  << "End" << QColor(255, 192, 255) << QRect(0, 960, 735, 375)
                                  << true;
    QTest::newRow("Command5 Away")
        << "Command5"
        << "Away" << QColor(192, 255, 255) << QRect(0, 1320, 735, 375) << true;
    QTest::newRow("Check1 Text") << "Check1"
                                 << "Text" << QColor(192, 255, 192) << QRect(0, 1680, 735, 375)
                                 << true;
    QTest::newRow("Command6 Clip")
        << "Command6"
        << "Clip" << QColor(255, 224, 192) << QRect(0, 2040, 735, 375) << false;
    QTest::newRow("Command7 G-Save")
        << "Command7"
        << "G-Save" << QColor(255, 224, 192) << QRect(0, 2400, 735, 375) << false;
}

void TestWindowControls::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    auto *button = qobject_cast<QPushButton *>(control(name));
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->palette().color(QPalette::Button), colour);
    // Each twip value is kept as the nearest whole pixel.
    QCOMPARE(button->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QCOMPARE(!button->isHidden(), shown);
    QCOMPARE(button->isCheckable(), name == u"Check1"_s);
}

// Each face shows its back colour, solid, raised, pressed and (the toggle)
// checked; pressed and checked turn the bevel's light left edge dark.
void TestWindowControls::facesShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    auto *button = qobject_cast<QPushButton *>(control(name));
    QVERIFY(button);
    const QPoint leftEdge(0, button->height() / 2);
    const QColor raisedEdge = button->grab().toImage().pixelColor(leftEdge);

    enum State { Raised, Pressed, Checked };
    for (State state : {Raised, Pressed, Checked}) {
        if (state == Checked && !button->isCheckable())
            continue;
        button->setDown(state == Pressed);
        button->setChecked(state == Checked);
        const QImage face = button->grab().toImage();
        for (QPoint at : faceEdges(face.size()))
            QVERIFY2(face.pixelColor(at) == colour,
                     qPrintable(u"state %1 at %2,%3"_s.arg(state).arg(at.x()).arg(at.y())));
        const QRect centre = face.rect().adjusted(6, 6, -6, -6);
        QCOMPARE(commonestColour(face, centre), colour);
        if (state == Raised)
            QVERIFY(grey(face.pixelColor(leftEdge)) > grey(colour) - 16);
        else
            QVERIFY(grey(face.pixelColor(leftEdge)) < grey(raisedEdge) - 64);
    }
}

void TestWindowControls::bars_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("largeChange");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::newRow("HScroll2 font") << "HScroll2" << 9 << 30 << 3 << 9 << 136;
    QTest::newRow("HScroll1 size") << "HScroll1" << 1 << 4 << 1 << 2 << 152;
    QTest::newRow("HScroll3 split") << "HScroll3" << 0 << 2 << 1 << 0 << 168;
}

void TestWindowControls::bars() {
    QFETCH(QString, name);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, largeChange);
    QFETCH(int, value);
    QFETCH(int, top);
    auto *bar = qobject_cast<QScrollBar *>(control(name));
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), min);
    QCOMPARE(bar->maximum(), max);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), largeChange);
    QCOMPARE(bar->value(), value);
    QVERIFY(!bar->hasTracking());
    QCOMPARE(bar->geometry(), QRect(0, top, 49, 17)); // 250 twips is 16.7 pixels
    QVERIFY(!bar->isHidden());
}

// A thumb a user can see and grab, in a trough of another shade.
void TestWindowControls::barsShowTroughAndThumb() {
    QFETCH(QString, name);
    auto *bar = qobject_cast<QScrollBar *>(control(name));
    QVERIFY(bar);
    const QRect thumb = barPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect trough =
        barPart(bar, QStyle::SC_ScrollBarAddPage) | barPart(bar, QStyle::SC_ScrollBarSubPage);
    QVERIFY(thumb.width() >= 8);
    QVERIFY(trough.width() > thumb.width());
    const QImage image = bar->grab().toImage();
    const QColor thumbFace = image.pixelColor(thumb.center());
    const QColor troughFace = commonestColour(image, barPart(bar, QStyle::SC_ScrollBarAddPage));
    QVERIFY2(std::abs(grey(thumbFace) - grey(troughFace)) >= 24,
             qPrintable(u"thumb %1, trough %2"_s.arg(thumbFace.name(), troughFace.name())));
}

void TestWindowControls::memosDoNotWrap() {
    for (const auto &[name, colour, shown] :
         {std::tuple{u"Text1"_s, QColor(255, 255, 255), true},
          std::tuple{u"Text2"_s, QColor(224, 224, 224), false}}) {
        auto *memo = qobject_cast<QPlainTextEdit *>(control(name));
        QVERIFY(memo);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->palette().color(QPalette::Base), colour);
        QCOMPARE(!memo->isHidden(), shown);
        QVERIFY(memo->toPlainText().isEmpty());
    }
    QCOMPARE(control(u"Text1"_s)->geometry().topLeft(), QPoint(48, 0));
    QVERIFY(control(u"Picture1"_s)->isHidden());
    QCOMPARE(control(u"Picture1"_s)->geometry(), QRect(48, 0, 9, 9));
}

void TestWindowControls::stackingOrder() {
    // Topmost first; children() lists siblings from the bottom up.
    const QStringList topmostFirst = {u"Text2"_s,    u"Command7"_s, u"Picture1"_s, u"Command6"_s,
                                      u"Check1"_s,   u"Command5"_s, u"Command1"_s, u"HScroll2"_s,
                                      u"HScroll1"_s, u"Text1"_s,    u"Command2"_s, u"HScroll3"_s,
                                      u"Command4"_s};
    QStringList bottomUp;
    for (QObject *child : m_fixture->pad->window().clientArea()->children())
        if (child->isWidgetType() && topmostFirst.contains(child->objectName()))
            bottomUp.prepend(child->objectName());
    QCOMPARE(bottomUp, topmostFirst);
}

void TestWindowControls::tabOrder() {
    const QStringList order = {u"Text1"_s,    u"HScroll1"_s, u"HScroll2"_s, u"Command1"_s,
                               u"Command2"_s, u"Check1"_s,   u"Command5"_s, u"Command6"_s,
                               u"Picture1"_s, u"Command7"_s, u"Text2"_s,    u"HScroll3"_s,
                               u"Command4"_s};
    // The chain also runs through the memos' inner widgets; keep the controls.
    QStringList chain;
    QWidget *w = control(order.first());
    do {
        if (order.contains(w->objectName()))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != control(order.first()) && chain.size() < order.size());
    QCOMPARE(chain, order);
}

void TestWindowControls::namedForScreenReaders() {
    const auto japanese = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x9fff; });
    };
    const auto said = [](QObject *object, QAccessible::Text what) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(what) : QString();
    };
    MemoWindow &window = m_fixture->pad->window();
    QVERIFY(!said(&window, QAccessible::Name).isEmpty());

    // Every control on the client area, so that none added later is missed.
    const QList<QWidget *> controls =
        window.clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    QStringList names;
    for (QWidget *control : controls) {
        const QString name = said(control, QAccessible::Name);
        const QString which = control->objectName() + u" named '"_s + name + u'\'';
        QVERIFY2(!name.isEmpty(), qPrintable(which));
        QVERIFY2(!names.contains(name), qPrintable(which + u" like another control"_s));
        names.append(name);
        // A button's caption names it; what no caption says is said in Japanese.
        if (!qobject_cast<QPushButton *>(control))
            QVERIFY2(japanese(name), qPrintable(which));
        QVERIFY2(japanese(said(control, QAccessible::Description)),
                 qPrintable(which + u" has no Japanese description"_s));
    }
}

void TestWindowControls::menuRows() {
    auto *menu = m_fixture->pad->window().findChild<QMenu *>(u"mmenu"_s);
    QVERIFY(menu);
    QCOMPARE(menu->title(), u"Menu"_s);
    QStringList rows;
    for (QAction *action : menu->actions()) {
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isChecked());
        QString row =
            action->objectName() + u' ' + (action->isSeparator() ? u"-"_s : action->text());
        if (!action->shortcut().isEmpty())
            row += u" ["_s + action->shortcut().toString() + u"]"_s;
        rows.append(row);
    }
    QCOMPARE(rows, (QStringList{
                       u"mtime 現在時刻の入力"_s, u"msave テキストを保存(Saveボタン)"_s,
                       u"maway 一時待避(Awayボタン)"_s, u"mdel テキストを消去（メイン）"_s,
                       u"mdel テキストを消去（サブ）"_s, u"gref ファイルから画像を読み直す"_s,
                       u"sen0 -"_s, u"send テキストを保存して終了 [Ctrl+S]"_s,
                       u"qend テキストを保存せずに終了 [Ctrl+Q]"_s, u"sen1 -"_s, u"mab About"_s}));
    QCOMPARE(m_fixture->pad->window().controls().clearMainAction->data().toInt(), 1);
    QCOMPARE(m_fixture->pad->window().controls().clearSubAction->data().toInt(), 2);
}

void TestWindowControls::timerTicksEverySecond() {
    auto *timer = m_fixture->pad->window().findChild<QTimer *>(u"Timer1"_s);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
}

void TestWindowControls::windowHasNoCaptionAndAFixedSize() {
    MemoWindow &w = m_fixture->pad->window();
    QCOMPARE(w.objectName(), u"vlpad"_s);
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.clientArea()->geometry(), QRect(3, 3, w.width() - 6, w.height() - 6));
    // The icon comes once the window has painted its first frame.
    QVERIFY(w.windowIcon().isNull());
    MemoWindow &shown = m_fixture->start();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QTRY_VERIFY(!shown.windowIcon().isNull());
}

void TestWindowControls::pasteIntoAMemo_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("format"); // empty: nothing on the clipboard
    QTest::addColumn<QString>("expected");

    const QKeySequence ctrlV(u"Ctrl+V"_s);
    const QKeySequence shiftInsert(u"Shift+Ins"_s);
    QTest::newRow("text into the main memo")
        << u"Text1"_s << ctrlV << u"text/plain"_s << u"memo pasted"_s;
    QTest::newRow("text into the sub memo")
        << u"Text2"_s << shiftInsert << u"text/plain"_s << u"memo pasted"_s;
    QTest::newRow("an empty clipboard leaves the main memo")
        << u"Text1"_s << ctrlV << QString() << u"memo "_s;
    QTest::newRow("an empty clipboard leaves the sub memo")
        << u"Text2"_s << shiftInsert << QString() << u"memo "_s;
    QTest::newRow("a picture alone leaves the memo")
        << u"Text1"_s << ctrlV << u"image/png"_s << u"memo "_s;
}

// Qt 6.4 ends the program at a paste from a clipboard that offers nothing,
// as an empty one or one whose owner does not answer does.
void TestWindowControls::pasteIntoAMemo() {
    QFETCH(QString, memo);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    auto *edit = qobject_cast<QPlainTextEdit *>(control(memo));
    QVERIFY(edit);
    setMemoText(edit, u"memo "_s);
    edit->moveCursor(QTextCursor::End);
    auto *offer = new QMimeData;
    if (!format.isEmpty())
        offer->setData(format, "pasted"_ba);
    QGuiApplication::clipboard()->setMimeData(offer);
    QTest::keySequence(edit, keys);
    QCOMPARE(memoText(edit), expected);
}

QTEST_MAIN(TestWindowControls)
#include "tst_windowcontrols.moc"
