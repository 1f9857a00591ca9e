/*
 * Checks what each tested popup menu entry does to the two memos, the memo file, the focus and the
 * running program. Most tests start a window on a fixture whose prompts record questions, notices
 * and menu places and give back answers set beforehand, so no real box opens. Entries are reached
 * by a click on the menu button, by triggering their action or by their shortcut, and the recorded
 * values are then compared. One test uses the real prompts instead, to run a real menu with keys.
 * Answers, the menu choice and the prompt hook must be set before the action that opens the box.
 */
#include "app/messageboxprompts.h"
#include "commands/projectdetails.h"
#include "commands/timestamp.h"
#include "memowindowfixture.h"
#include "window/memotext.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using Answer = UserPrompts::Answer;

namespace {

// Rows count from 1, so row 4 is actions().at(3). Separators are actions too and take up a row.
// The row must exist, since at() does not check the index in a release build.
QAction *menuRow(const MemoWindow &w, int row) {
    return w.controls().popupMenu->actions().at(row - 1);
}

// True when text is before, a line break and a stamp of a moment between
// from and to (the clock may tick while the command runs).
bool endsWithStampOf(const QString &text, const QString &before, const QDateTime &from,
                     const QDateTime &to) {
    const QString head = before + u'\n';
    if (!text.startsWith(head))
        return false;
    const QString stamp = text.mid(head.size());
    // Starts at the whole second that from lies in, so that no second is stepped over. From 0.700
    // to 1.200 the loop tries 0.000 and 1.000; started at 0.700 it would next try 1.700, past the
    // end, and miss a stamp made at 1.100.
    for (QDateTime t = from.addMSecs(-from.time().msec()); t <= to; t = t.addSecs(1)) {
        if (stamp == TimeStamp::text(t, QLocale::system()))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once for each row. Every test builds its own memo pad, so none depends
// on what another left behind.
class TestPopupMenuCommands : public QObject {
    Q_OBJECT
private slots:
    void menuOpensAtThePointer_data();
    void menuOpensAtThePointer();
    void entriesReachTheirOperations_data();
    void entriesReachTheirOperations();
    void realMenuRunsTheChosenEntryOnce();
    void shortcutsActWhileTheMenuIsClosed_data();
    void shortcutsActWhileTheMenuIsClosed();
    void stampGoesIntoTheMainMemoFromTheSubMemo();
    void stampInPictureModeKeepsTheFocus();
    void stampInALongMemoIsInView();
    void clearing_data();
    void clearing();
    void aboutBox();
};

void TestPopupMenuCommands::menuOpensAtThePointer_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Menu clicked") << false;
    QTest::newRow("Menu pressed with Space, pointer elsewhere") << true;
}

void TestPopupMenuCommands::menuOpensAtThePointer() {
    QFETCH(bool, byKeyboard);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPushButton *menuButton = w.controls().menuButton;
    if (byKeyboard) {
        // With the keyboard there is no click to take a place from, so the pointer's own place is
        // what the menu must use.
        QCursor::setPos(QPoint(611, 433));
        menuButton->setFocus();
        QTest::keyClick(menuButton, Qt::Key_Space);
        QCOMPARE(f.prompts.menuPlaces, QList<QPoint>{QPoint(611, 433)});
    } else {
        // The pointer is moved to the very point that is clicked, as the recorded place is
        // compared with the pointer's position.
        QCursor::setPos(menuButton->mapToGlobal(QPoint(20, 10)));
        QTest::mouseClick(menuButton, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(f.prompts.menuPlaces, QList<QPoint>{QCursor::pos()});
    }
}

void TestPopupMenuCommands::entriesReachTheirOperations_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("noticeTitle");
    QTest::addColumn<QString>("memo"); // the main memo afterwards; "stamped" for a stamp
    QTest::addColumn<QByteArray>("memoFile");
    QTest::addColumn<bool>("ended");

    const QString no; // no question, no notice, or an empty memo
    // Expected wherever the entry must not write the memo file.
    const QByteArray none = "<missing>";
    QTest::newRow("mtime stamps") << 1 << no << no << u"stamped"_s << none << false;
    QTest::newRow("msave saves") << 2 << no << no << u"memo"_s << "memo"_ba << false;
    // No answer is queued for the two clearing rows. The main memo is still expected empty here,
    // so a question left unanswered by the test counts as agreed to.
    QTest::newRow("mdel 1 asks about the main memo")
        << 4 << u"メインメモ帳の内容を消去しますか？"_s << no << no << none << false;
    QTest::newRow("mdel 2 asks about the sub memo")
        << 5 << u"サブメモ帳の内容を消去しますか？"_s << no << u"memo"_s << none << false;
    QTest::newRow("send saves and ends") << 8 << no << no << u"memo"_s << "memo"_ba << true;
    QTest::newRow("qend ends without saving") << 9 << no << no << u"memo"_s << none << true;
    QTest::newRow("mab shows the About box")
        << 11 << no << u"ばーじょん"_s << u"memo"_s << none << false;
}

void TestPopupMenuCommands::entriesReachTheirOperations() {
    QFETCH(int, row);
    QFETCH(QString, question);
    QFETCH(QString, noticeTitle);
    QFETCH(QString, memo);
    QFETCH(QByteArray, memoFile);
    QFETCH(bool, ended);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    // The memo is filled but not saved, so the memo file tells an entry that saves from one that
    // does not.
    setMemoText(w.controls().mainMemo, u"memo"_s);
    QAction *entry = menuRow(w, row);
    QSignalSpy runs(entry, &QAction::triggered);
    f.prompts.menuChoice = entry;
    // Taken before the click, while the upper bound is read after it; the stamp's moment must lie
    // between the two.
    const QDateTime from = QDateTime::currentDateTime();
    QTest::mouseClick(w.controls().menuButton, Qt::LeftButton);

    QCOMPARE(runs.count(), 1);
    // An empty column means no question at all, so the expected list is empty and not a list
    // holding one empty string.
    QCOMPARE(f.prompts.questions, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(f.prompts.noticeTitles,
             noticeTitle.isEmpty() ? QStringList() : QStringList{noticeTitle});
    const QString text = memoText(w.controls().mainMemo);
    if (memo == u"stamped")
        QVERIFY2(endsWithStampOf(text, u"memo"_s, from, QDateTime::currentDateTime()),
                 qPrintable(text));
    else
        QCOMPARE(text, memo);
    QCOMPARE(f.memoFileBytes(), memoFile);
    // A count, not a flag: ending twice would fail here too.
    QCOMPARE(f.ended, ended ? 1 : 0);
}

// The real menu triggers the entry itself; the command must not run it again.
void TestPopupMenuCommands::realMenuRunsTheChosenEntryOnce() {
    // Locals are destroyed in reverse order, so the pad goes before the clipboard, the prompts and
    // the folder it was given.
    QTemporaryDir dir;
    MessageBoxPrompts prompts;
    QtClipboardTransport clipboard;
    MemoPad pad(AppFiles{dir.path()}, StoredSettings(dir.filePath(u"KWR.conf"_s)),
                dir.filePath(u"state"_s), clipboard, prompts);
    pad.start();
    MemoWindow &w = pad.window();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    setMemoText(w.controls().mainMemo, u"memo"_s);
    QSignalSpy runs(w.controls().stampTimeAction, &QAction::triggered);
    const QPoint pointer(300, 200);
    QCursor::setPos(pointer);
    QPoint menuCorner;
    // Queued before the click because click() does not return while the menu is open. The timer
    // fires inside the menu's own event loop and plays the user there.
    QTimer::singleShot(0, [&] {
        QWidget *menu = QApplication::activePopupWidget();
        // On failure this leaves only the lambda. The test goes on, and the later timer closes
        // whatever popup is open.
        QVERIFY(menu);
        menuCorner = menu->pos();
        // A freshly opened menu has no current entry, so Down selects the first one, the time
        // stamp, and Return triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Should the menu not take the keys, close it so that the test ends.
    QTimer::singleShot(5000, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    const QDateTime from = QDateTime::currentDateTime();
    w.controls().menuButton->click();

    // Qt shifts a menu that would not fit on the screen, so the pointer's place has to leave room
    // below and to the right.
    QCOMPARE(menuCorner, pointer);
    QCOMPARE(runs.count(), 1);
    const QString text = memoText(w.controls().mainMemo);
    QVERIFY2(endsWithStampOf(text, u"memo"_s, from, QDateTime::currentDateTime()),
             qPrintable(text));
}

void TestPopupMenuCommands::shortcutsActWhileTheMenuIsClosed_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("memoFile");
    QTest::newRow("Ctrl+S saves and ends") << int(Qt::Key_S) << "typed"_ba;
    QTest::newRow("Ctrl+Q ends without saving") << int(Qt::Key_Q) << "<missing>"_ba;
}

void TestPopupMenuCommands::shortcutsActWhileTheMenuIsClosed() {
    QFETCH(int, key);
    QFETCH(QByteArray, memoFile);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Typed and never saved, so the file holds the text only if the shortcut saved it.
    QTest::keyClicks(w.controls().mainMemo, u"typed"_s);
    QSignalSpy saves(w.controls().saveAndQuitAction, &QAction::triggered);
    QSignalSpy quits(w.controls().quitWithoutSavingAction, &QAction::triggered);
    QTest::keyClick(w.controls().mainMemo, Qt::Key(key), Qt::ControlModifier);
    // The sum shows that one action fired, and only once; the file's bytes then show which of the
    // two it was.
    QCOMPARE(saves.count() + quits.count(), 1);
    QCOMPARE(f.memoFileBytes(), memoFile);
    QCOMPARE(f.ended, 1);
    QVERIFY(f.prompts.menuPlaces.isEmpty());
}

void TestPopupMenuCommands::stampGoesIntoTheMainMemoFromTheSubMemo() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    setMemoText(w.controls().mainMemo, u"main"_s);
    // A hidden widget cannot take the focus, so the sub memo is shown first.
    w.controls().subMemo->show();
    w.controls().subMemo->setFocus();
    QTest::keyClicks(w.controls().subMemo, u"sub"_s);
    QCOMPARE(QApplication::focusWidget(), w.controls().subMemo);
    const QDateTime from = QDateTime::currentDateTime();
    w.controls().stampTimeAction->trigger();
    QCOMPARE(QApplication::focusWidget(), w.controls().mainMemo);
    QVERIFY(endsWithStampOf(memoText(w.controls().mainMemo), u"main"_s, from,
                            QDateTime::currentDateTime()));
    QCOMPARE(memoText(w.controls().subMemo), u"sub"_s);
    // Stamping changes the text only and does not save it.
    QVERIFY(f.memoFileBytes() == "<missing>");
}

// Picture mode hides the main memo, which cannot take the focus then.
void TestPopupMenuCommands::stampInPictureModeKeepsTheFocus() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    setMemoText(w.controls().mainMemo, u"main"_s);
    w.controls().mainMemo->hide();
    w.controls().modeToggle->setFocus();
    const QDateTime from = QDateTime::currentDateTime();
    w.controls().stampTimeAction->trigger();
    QVERIFY(endsWithStampOf(memoText(w.controls().mainMemo), u"main"_s, from,
                            QDateTime::currentDateTime()));
    QVERIFY(w.controls().mainMemo->isHidden());
    QCOMPARE(QApplication::focusWidget(), w.controls().modeToggle);
    // The caret waits after the stamp all the same.
    const QPlainTextEdit *memo = w.controls().mainMemo;
    // characterCount() includes the final paragraph separator, so the last caret position is one
    // less. For "main", a line break and a stamp of n characters the count is n + 6 and the caret
    // stands at n + 5.
    QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);
    // Nor does the main memo take the focus later, when text mode shows it.
    w.controls().mainMemo->show();
    // Qt remembers setFocus() on a hidden widget and grants it when the widget is shown, so a
    // request made while stamping would surface only here.
    QCOMPARE(QApplication::focusWidget(), w.controls().modeToggle);
}

// The stamp lands below the last line the user sees; the view follows it and
// the caret waits after it.
void TestPopupMenuCommands::stampInALongMemoIsInView() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPlainTextEdit *memo = w.controls().mainMemo;
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines.append(u"line %1"_s.arg(i));
    setMemoText(memo, lines.join(u'\n'));
    // The view starts at the top, so a scroll value above 0 later proves that the stamp moved it.
    QCOMPARE(memo->verticalScrollBar()->value(), 0);

    w.controls().stampTimeAction->trigger();
    // The caret at the very end, and the line it stands in wholly in view.
    QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);
    QVERIFY(memo->verticalScrollBar()->value() > 0);
    // cursorRect() is in viewport coordinates, so both rectangles can be compared directly.
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
    QTest::keyClicks(memo, u"Z"_s);
    QVERIFY(memoText(memo).endsWith(u'Z'));
}

void TestPopupMenuCommands::clearing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("subShown");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("question");
    // This column and the next hold the memos' texts after the answer, not before.
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("sub");

    const QString mainQuestion = u"メインメモ帳の内容を消去しますか？"_s;
    const QString subQuestion = u"サブメモ帳の内容を消去しますか？"_s;
    const QString emptied;
    const QString main = u"main"_s;
    const QString sub = u"sub"_s;
    QTest::newRow("main memo, Yes") << 4 << true << Answer::Yes << mainQuestion << emptied << sub;
    QTest::newRow("main memo, No keeps it")
        << 4 << true << Answer::No << mainQuestion << main << sub;
    QTest::newRow("sub memo, Yes") << 5 << true << Answer::Yes << subQuestion << main << emptied;
    QTest::newRow("sub memo, No keeps it") << 5 << true << Answer::No << subQuestion << main << sub;
    // Escape or the box's close button: nothing cleared.
    QTest::newRow("main memo, backed out")
        << 4 << true << Answer::BackedOut << mainQuestion << main << sub;
    QTest::newRow("sub memo, backed out")
        << 5 << true << Answer::BackedOut << subQuestion << main << sub;
    QTest::newRow("hidden sub memo, Yes empties it all the same")
        << 5 << false << Answer::Yes << subQuestion << main << emptied;
    QTest::newRow("hidden sub memo, No keeps it")
        << 5 << false << Answer::No << subQuestion << main << sub;
}

void TestPopupMenuCommands::clearing() {
    QFETCH(int, row);
    QFETCH(bool, subShown);
    QFETCH(Answer, answer);
    QFETCH(QString, question);
    QFETCH(QString, main);
    QFETCH(QString, sub);
    MemoWindowFixture f;
    // The file's text differs from both memos, so a save caused by clearing would show.
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"main"_s);
    setMemoText(w.controls().subMemo, u"sub"_s);
    w.controls().subMemo->setVisible(subShown);
    bool hiddenWhileAsked = false;
    bool cornerWatchRunning = false;
    // Sampled while the question is open, since the window is back by the time trigger() returns.
    // Both flags start false, so a prompt that never came fails as well.
    f.prompts.onPrompt = [&] {
        hiddenWhileAsked = !w.isVisible();
        cornerWatchRunning = f.cornerWatch().timer().isActive();
    };
    f.prompts.answers = {answer};
    menuRow(w, row)->trigger();

    QCOMPARE(f.prompts.questions, QStringList{question});
    QVERIFY(hiddenWhileAsked);
    QVERIFY(cornerWatchRunning);
    QVERIFY(w.isVisible());
    QCOMPARE(memoText(w.controls().mainMemo), main);
    QCOMPARE(memoText(w.controls().subMemo), sub);
    // isHidden() tells the sub memo's own state, whatever the window's, so clearing must neither
    // show nor hide it.
    QCOMPARE(w.controls().subMemo->isHidden(), !subShown);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
}

void TestPopupMenuCommands::aboutBox() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"main"_s);
    bool hiddenWhileShown = false;
    bool cornerWatchRunning = false;
    f.prompts.onPrompt = [&] {
        hiddenWhileShown = !w.isVisible();
        cornerWatchRunning = f.cornerWatch().timer().isActive();
    };
    w.controls().aboutAction->trigger();

    using namespace ProjectDetails;
    const QString expected = u"Vellon VER 1.01a\n"
                             u"\n"
                             u"制作\u3000 \u3000"_s +
                             authorName.toString() + u"  "_s + authorEmail.toString() +
                             u"\n最新版\u3000"_s + webAddress.toString() + u"\n"_s +
                             years.toString() + u"  "_s + maker.toString();
    QCOMPARE(f.prompts.notices, QStringList{expected});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"ばーじょん"_s});
    // Four line breaks give five lines, the second of them empty. A line break inside one of the
    // project details would raise the number, though the text above still matched.
    QCOMPARE(f.prompts.notices.first().split(u'\n').size(), 5);
    QVERIFY(hiddenWhileShown);
    QVERIFY(cornerWatchRunning);
    QVERIFY(w.isVisible());
    QCOMPARE(memoText(w.controls().mainMemo), u"main"_s);
    QVERIFY(f.prompts.questions.isEmpty());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file, not in a header.
QTEST_MAIN(TestPopupMenuCommands)
#include "tst_popupmenucommands.moc"
