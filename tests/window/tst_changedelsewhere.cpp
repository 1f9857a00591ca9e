#include "commands/memofilecommands.h"
#include "commands/recoverykeeper.h"
#include "memowindowfixture.h"
#include "messagebarclick.h"
#include "picture/picturefile.h"
#include "window/memotext.h"
#include "window/messagebar.h"
#include "window/picturepane.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <cstdio>
#include <fcntl.h>

using namespace Qt::Literals::StringLiterals;
using Answer = UserPrompts::Answer;
using SaveResult = MemoFileCommands::SaveResult;

namespace {

const QString followQuestion =
    u"メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"_s;
const QString overwriteQuestion = u"メモファイルはほかで変更されています。上書きしますか？"_s;

// How another program changes a file.
enum class Change { InPlace, Rename, DeleteAndCreate };

void changeFile(const QString &path, const QByteArray &bytes, Change how) {
    switch (how) {
    case Change::InPlace:
        QVERIFY(TestFiles::write(path, bytes));
        break;
    case Change::Rename: {
        // As a sync tool brings another computer's version: a new file
        // renamed over the old one.
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        QVERIFY(file.commit());
        break;
    }
    case Change::DeleteAndCreate: {
        QVERIFY(QFile::remove(path));
        // The deletion is seen on its own before the new file comes.
        QTest::qWait(300);
        QVERIFY(TestFiles::write(path, bytes));
        break;
    }
    }
}

// The file's modification time, in whole seconds.
void setModified(const QString &path, const QDateTime &time) {
    QVERIFY(TestFiles::setModified(path, time.addMSecs(-time.time().msec())));
}

QPlainTextEdit *mainMemo(MemoWindow &w) {
    return w.controls().mainMemo;
}

void typeAtEnd(QPlainTextEdit *memo, const QString &text) {
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, text);
}

// The memo loaded from "first" with " typed" added to it: the unsaved edits
// that a change made elsewhere is asked about.
MemoWindow &startWithUnsavedEdits(MemoWindowFixture &f) {
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    typeAtEnd(mainMemo(w), u" typed"_s);
    return w;
}

// The bar asks the question, and answers once it has been on screen for a
// moment.
bool barAsks(MemoWindow &w) {
    return bar(w)->isVisible() && bar(w)->text() == followQuestion &&
           barButton(w, u"はい(&Y)"_s)->isEnabled();
}

// How the user answers the bar: a click on a button or its mnemonic, typed
// into the memo that has the keyboard.
using BarAnswer = std::function<void(MemoWindow &)>;

BarAnswer clicked(const QString &caption) {
    return [caption](MemoWindow &w) { QTest::mouseClick(barButton(w, caption), Qt::LeftButton); };
}

BarAnswer mnemonic(Qt::Key key) {
    return
        [key](MemoWindow &) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };
}

// Waits for the question in the bar and answers it.
void answerBar(MemoWindow &w, const BarAnswer &answer) {
    QTRY_VERIFY(barAsks(w));
    answer(w);
    QTRY_VERIFY(bar(w)->isHidden());
}

} // namespace

class TestChangedElsewhere : public QObject {
    Q_OBJECT
private slots:
    void followsAChangeWithoutEdits_data();
    void followsAChangeWithoutEdits();
#ifdef Q_OS_UNIX
    // A file replaced while another program holds it open, as POSIX allows.
    void followsAFileReplacedWhileTheOldOneIsOpen();
#endif
    void followsWhileHiddenOrInPictureMode_data();
    void followsWhileHiddenOrInPictureMode();
    void ownSaveIsNoChange();
    void sameBytesAreNoChange();
    void asksOnceAboutUnsavedEdits_data();
    void asksOnceAboutUnsavedEdits();
    void typingGoesOnWhileAsked();
    void changesWhileAskedMakeOneQuestion();
    void questionWaitsInTheHiddenWindow();
    void questionFitsTheSmallestWindow_data();
    void questionFitsTheSmallestWindow();
    void saveWhileAskedAsksBeforeWritingOver_data();
    void saveWhileAskedAsksBeforeWritingOver();
    void endedWhileAsked();
    void nothingIsAskedOnceEnded();
    void deletedElsewhereKeepsTheMemo();
    void unreadableAfterAChangeIsNeverReplaced();
    void saveAsksAboutAChangeNotNoticed_data();
    void saveAsksAboutAChangeNotNoticed();
    void saveWritesOverAChangeTheUserDeclined();
    void recoveryCopyFollowsTheMemo();
    void saveWritesTheFormsOfTheFileFollowed();
    void followsAgainOnceItsFolderIsBack_data();
    void followsAgainOnceItsFolderIsBack();
    void pictureSaveAsksAboutAChangeElsewhere_data();
    void pictureSaveAsksAboutAChangeElsewhere();
    void pictureFileThatIsNoRegularFile_data();
    void pictureFileThatIsNoRegularFile();
};

void TestChangedElsewhere::followsAChangeWithoutEdits_data() {
    QTest::addColumn<Change>("how");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("written in place") << Change::InPlace << false;
    QTest::newRow("replaced by a rename") << Change::Rename << false;
    QTest::newRow("deleted and made again") << Change::DeleteAndCreate << false;
#ifdef Q_OS_UNIX
    // Symbolic links: on Windows QFile::link makes a shortcut file instead.
    QTest::newRow("a link's target written in place") << Change::InPlace << true;
    QTest::newRow("a link's target replaced by a rename") << Change::Rename << true;
    QTest::newRow("a link's target deleted and made again") << Change::DeleteAndCreate << true;
#endif
}

// The memo takes the file's text as one step that Ctrl+Z takes back, keeps
// its caret and its view, and goes on following: the watch is armed again
// after the file was replaced.
void TestChangedElsewhere::followsAChangeWithoutEdits() {
    QFETCH(Change, how);
    QFETCH(bool, throughLink);
    MemoWindowFixture f;
    QString file = f.files.memoFile();
    if (throughLink) {
        // A folder of its own, as a synced folder elsewhere on the disk.
        QVERIFY(QDir(f.dir.path()).mkdir(u"synced"_s));
        file = f.dir.filePath(u"synced/_vl.txt"_s);
        QVERIFY(QFile::link(file, f.files.memoFile()));
    }
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += u"line %1\n"_s.arg(i);
    f.writeFile(file, lines.toLatin1());
    MemoWindow &w = f.start();
    QPlainTextEdit *memo = mainMemo(w);
    QTextCursor caret = memo->textCursor();
    caret.setPosition(memo->document()->findBlockByNumber(120).position() + 2);
    memo->setTextCursor(caret);
    memo->verticalScrollBar()->setValue(100);
    const int caretAt = memo->textCursor().position();

    const QString changed = u"LINE 0\n"_s + lines.mid(7);
    changeFile(file, changed.toLatin1(), how);
    QTRY_COMPARE(memoText(memo), changed);
    QCOMPARE(memo->textCursor().position(), caretAt);
    QCOMPARE(memo->verticalScrollBar()->value(), 100);
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());

    changeFile(file, "once more", how);
    QTRY_COMPARE(memoText(memo), u"once more"_s);
    // The caret as far as the shorter text reaches.
    QCOMPARE(memo->textCursor().position(), 9);
    QVERIFY(QFileInfo(f.files.memoFile()).isSymLink() == throughLink);

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), changed);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), lines);
    QVERIFY(f.prompts.questions.isEmpty());
}

// The file replaced by a rename while another program still holds the old
// one open (the old file is not gone, only unlinked): later writes to the
// new file in place are followed too.
#ifdef Q_OS_UNIX
void TestChangedElsewhere::followsAFileReplacedWhileTheOldOneIsOpen() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    QFile held(f.files.memoFile());
    QVERIFY(held.open(QIODevice::ReadOnly));
    changeFile(f.files.memoFile(), "replaced", Change::Rename);
    QTRY_COMPARE(memoText(mainMemo(w)), u"replaced"_s);
    changeFile(f.files.memoFile(), "then written in place", Change::InPlace);
    QTRY_COMPARE(memoText(mainMemo(w)), u"then written in place"_s);
}
#endif

void TestChangedElsewhere::followsWhileHiddenOrInPictureMode_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("window hidden") << true;
    QTest::newRow("picture mode") << false;
}

void TestChangedElsewhere::followsWhileHiddenOrInPictureMode() {
    QFETCH(bool, hidden);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    if (hidden)
        w.hide();
    else
        w.controls().modeToggle->setChecked(true);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_COMPARE(memoText(mainMemo(w)), u"changed elsewhere"_s);
    QCOMPARE(w.isVisible(), !hidden);
    QVERIFY(f.prompts.questions.isEmpty());
}

// The program's own Save replaces the file by a rename too: the watch sees
// it and takes it for no change. A change made afterwards shows that the
// notices of the save were looked at.
void TestChangedElsewhere::ownSaveIsNoChange() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    QPlainTextEdit *memo = mainMemo(w);
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), "first typed"_ba);
    QTest::qWait(300);
    typeAtEnd(memo, u" more"_s);
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), "first typed more"_ba);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::InPlace);
    QTRY_COMPARE(memoText(memo), u"changed elsewhere"_s);
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
}

// The same bytes written again, by a rename or in place, change nothing:
// no question about the edits and no step in the undo history.
void TestChangedElsewhere::sameBytesAreNoChange() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    QPlainTextEdit *memo = mainMemo(w);
    QVERIFY(!memo->document()->isUndoAvailable());
    changeFile(f.files.memoFile(), "first", Change::Rename);
    QTest::qWait(300);
    QVERIFY(!memo->document()->isUndoAvailable());
    typeAtEnd(memo, u" typed"_s);
    changeFile(f.files.memoFile(), "first", Change::InPlace);
    QTest::qWait(300);
    QCOMPARE(memoText(memo), u"first typed"_s);
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(f.memoFileBytes(), "first typed"_ba);
}

Q_DECLARE_METATYPE(BarAnswer)

void TestChangedElsewhere::asksOnceAboutUnsavedEdits_data() {
    QTest::addColumn<BarAnswer>("answer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("はい clicked: the file's text, the edits one Ctrl+Z away")
        << clicked(u"はい(&Y)"_s) << true;
    QTest::newRow("Alt+Y") << mnemonic(Qt::Key_Y) << true;
    QTest::newRow("いいえ clicked: the memo kept, Save writes it without asking")
        << clicked(u"いいえ(&N)"_s) << false;
    QTest::newRow("Alt+N") << mnemonic(Qt::Key_N) << false;
}

// With unsaved edits the question comes in the window's bar, once for a
// burst of writes, with the window shown and the keyboard left in the memo.
void TestChangedElsewhere::asksOnceAboutUnsavedEdits() {
    QFETCH(BarAnswer, answer);
    QFETCH(bool, taken);
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    QPlainTextEdit *memo = mainMemo(w);
    QSignalSpy opened(bar(w), &MessageBar::changed);
    // A burst of writes, as an editor that writes a file in pieces.
    for (const QByteArray &bytes : {"c"_ba, "ch"_ba, "changed elsewhere"_ba})
        changeFile(f.files.memoFile(), bytes, Change::InPlace);
    QTRY_VERIFY(barAsks(w));
    QVERIFY(w.isVisible());
    QVERIFY(memo->hasFocus());
    answerBar(w, answer);
    QCOMPARE(opened.count(), 2); // opened once, closed once
    QVERIFY(memo->hasFocus());
    if (taken) {
        QCOMPARE(memoText(memo), u"changed elsewhere"_s);
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memoText(memo), u"first typed"_s);
    } else {
        QCOMPARE(memoText(memo), u"first typed"_s);
        QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
        QCOMPARE(f.memoFileBytes(), "first typed"_ba);
    }
    QVERIFY(f.prompts.questions.isEmpty());

    // A change after the answer is asked about again.
    typeAtEnd(memo, u"!"_s);
    changeFile(f.files.memoFile(), "again", Change::Rename);
    QTRY_VERIFY(barAsks(w));
}

// What the user types while the question is open goes into the memo, every
// key of it: the keys that a box would take for an answer (Space, Return, y,
// n, Escape) answer nothing, and neither does a mnemonic that comes before
// the bar has been on screen for a moment.
void TestChangedElsewhere::typingGoesOnWhileAsked() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    QPlainTextEdit *memo = mainMemo(w);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_VERIFY(bar(w)->isVisible());
    QVERIFY(!barButton(w, u"はい(&Y)"_s)->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), u" yes no"_s);
    QTRY_VERIFY(barAsks(w));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Y, Qt::Key_N, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(barAsks(w));
    QCOMPARE(QApplication::focusWidget(), memo);
    // An early Alt+Y, which answers nothing, may type its letter as it
    // does without a bar.
    const QString typed = memoText(memo);
    QVERIFY(typed.startsWith(u"first typed"_s));
    QVERIFY2(typed.endsWith(u" yes no yn\n"_s), qPrintable(typed));
    for (QPushButton *button : bar(w)->findChildren<QPushButton *>())
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.memoFileBytes(), "changed elsewhere"_ba);
}

// Changes that come while the question is open are in its answer: はい
// takes the last of them, and no second question follows.
void TestChangedElsewhere::changesWhileAskedMakeOneQuestion() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    QPlainTextEdit *memo = mainMemo(w);
    changeFile(f.files.memoFile(), "changed", Change::Rename);
    QTRY_VERIFY(barAsks(w));
    QSignalSpy changed(bar(w), &MessageBar::changed);
    for (const QByteArray &bytes : {"second"_ba, "third"_ba, "last"_ba}) {
        changeFile(f.files.memoFile(), bytes, Change::Rename);
        QTest::qWait(250);
    }
    QVERIFY(changed.isEmpty());
    answerBar(w, clicked(u"はい(&Y)"_s));
    QCOMPARE(memoText(memo), u"last"_s);
    QTest::qWait(300);
    QVERIFY(bar(w)->isHidden());
}

// A change that comes while the window is hidden waits in it: the window
// stays away, and the question is there when the window comes back, in
// picture mode too.
void TestChangedElsewhere::questionWaitsInTheHiddenWindow() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    w.controls().modeToggle->setChecked(true);
    w.hideWindow();
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_VERIFY(bar(w)->isAsking());
    QTest::qWait(300);
    QVERIFY(!w.isVisible());
    f.pad->bringBack();
    QVERIFY(w.isVisible());
    answerBar(w, clicked(u"いいえ(&N)"_s));
    QCOMPARE(memoText(mainMemo(w)), u"first typed"_s);
}

void TestChangedElsewhere::questionFitsTheSmallestWindow_data() {
    QTest::addColumn<int>("split");
    QTest::newRow("one memo") << 0;
    QTest::newRow("side by side") << 1;
    QTest::newRow("one above the other") << 2;
}

// At the smallest size step the bar takes the bottom of the client area
// right of the button column, with its whole text and both buttons; the
// memos end above it, and take their places back once it is answered.
void TestChangedElsewhere::questionFitsTheSmallestWindow() {
    QFETCH(int, split);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    const WindowControls &c = w.controls();
    c.splitBar->setValue(split);
    QCOMPARE(c.sizeBar->value(), 1);
    const QRect mainBefore = c.mainMemo->geometry();
    const QRect subBefore = c.subMemo->geometry();
    typeAtEnd(c.mainMemo, u" typed"_s);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_VERIFY(barAsks(w));

    const QRect client = w.clientArea()->rect();
    const QRect place = bar(w)->geometry();
    QCOMPARE(place.left(), c.endButton->width());
    QCOMPARE(place.right(), client.right());
    QCOMPARE(place.bottom(), client.bottom());
    QVERIFY(place.height() < client.height() / 2);
    const auto *label = bar(w)->findChild<QLabel *>();
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    for (const QString &caption : {u"はい(&Y)"_s, u"いいえ(&N)"_s}) {
        const QRect button = barButton(w, caption)->geometry().translated(place.topLeft());
        QVERIFY2(place.contains(button), qPrintable(caption));
        QVERIFY(button.width() >= barButton(w, caption)->minimumSizeHint().width());
    }
    // The lower of two stacked memos may reach one pixel under it: the half
    // pixel that the split keeps of an odd height, as at the client area's
    // edge without the bar.
    for (QPlainTextEdit *memo : {c.mainMemo, c.subMemo}) {
        if (memo->isVisible())
            QVERIFY(memo->geometry().bottom() <= place.top());
    }
    answerBar(w, clicked(u"いいえ(&N)"_s));
    QCOMPARE(c.mainMemo->geometry(), mainBefore);
    QCOMPARE(c.subMemo->geometry(), subBefore);
}

void TestChangedElsewhere::saveWhileAskedAsksBeforeWritingOver_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes: written over, the question is done") << Answer::Yes << true;
    QTest::newRow("No: the change stays, and so does the question") << Answer::No << false;
    QTest::newRow("backed out: the same") << Answer::BackedOut << false;
}

// Save while the question is open, not yet answered: the change is not yet
// seen, so Save asks before it writes over it.
void TestChangedElsewhere::saveWhileAskedAsksBeforeWritingOver() {
    QFETCH(Answer, answer);
    QFETCH(bool, written);
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_VERIFY(barAsks(w));
    f.prompts.answers = {answer};
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.prompts.questions, QStringList{overwriteQuestion});
    QCOMPARE(f.memoFileBytes(), written ? "first typed"_ba : "changed elsewhere"_ba);
    QCOMPARE(bar(w)->isAsking(), !written);
    QCOMPARE(memoText(mainMemo(w)), u"first typed"_s);
}

// A termination signal while the question is open: the memo and the file
// stay as they are, and the question goes with the window.
void TestChangedElsewhere::endedWhileAsked() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    QPlainTextEdit *memo = mainMemo(w);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTRY_VERIFY(barAsks(w));
    w.close();
    QCOMPARE(f.ended, 1);
    QVERIFY(!bar(w)->isAsking());
    QCOMPARE(memoText(memo), u"first typed"_s);
    QCOMPARE(f.memoFileBytes(), "changed elsewhere"_ba);
    QVERIFY(!w.isVisible());
}

// A change that comes once the program is ending asks nothing.
void TestChangedElsewhere::nothingIsAskedOnceEnded() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    w.controls().quitWithoutSavingAction->trigger();
    QCOMPARE(f.ended, 1);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    QTest::qWait(300);
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(memoText(mainMemo(w)), u"first typed"_s);
}

// Deleted elsewhere: nothing is asked, the memo keeps its text, and Save
// writes the file again.
void TestChangedElsewhere::deletedElsewhereKeepsTheMemo() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    QPlainTextEdit *memo = mainMemo(w);
    QVERIFY(QFile::remove(f.files.memoFile()));
    QTest::qWait(300);
    QCOMPARE(memoText(memo), u"first"_s);
    typeAtEnd(memo, u" typed"_s);
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), "first typed"_ba);
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
}

// A folder in the file's place: reported once in the bar, as at start, and
// Save refuses to replace it, also once the folder is gone; a readable file
// in its place is followed again, and the notice goes.
void TestChangedElsewhere::unreadableAfterAChangeIsNeverReplaced() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    QVERIFY(QFile::remove(f.files.memoFile()));
    QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
    QTRY_VERIFY(bar(w)->isVisible());
    QCOMPARE(bar(w)->text().split(u'\n').mid(0, 2),
             (QStringList{u"テキストファイルを読み込めませんでした。"_s, f.files.memoFile()}));
    QVERIFY(!bar(w)->isAsking());
    QVERIFY(mainMemo(w)->hasFocus());
    QVERIFY(QDir(f.dir.path()).rmdir(u"_vl.txt"_s));
    QTest::qWait(300);
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Failed);
    QCOMPARE(f.prompts.notices.size(), 1);
    QVERIFY(f.prompts.notices[0].startsWith(u"テキストを保存できませんでした。"_s));
    QVERIFY(!QFile::exists(f.files.memoFile()));

    f.writeFile(f.files.memoFile(), "readable again");
    QTRY_COMPARE(memoText(mainMemo(w)), u"readable again"_s);
    QVERIFY(bar(w)->isHidden());
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QVERIFY(f.prompts.questions.isEmpty());
}

void TestChangedElsewhere::saveAsksAboutAChangeNotNoticed_data() {
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<bool>("sameStamp");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("another size, Yes") << "changed elsewhere"_ba << false << Answer::Yes;
    QTest::newRow("another size, No") << "changed elsewhere"_ba << false << Answer::No;
    // A network folder's coarse time: size, time and inode as before.
    QTest::newRow("the same size and time, No") << "FIRST"_ba << true << Answer::No;
    QTest::newRow("told to end while asked")
        << "changed elsewhere"_ba << false << Answer::Unanswered;
}

// Where the system gives no notice (here: the change is made and saved over
// before the event loop runs), Save compares the file with what it last
// loaded and asks before writing over it.
void TestChangedElsewhere::saveAsksAboutAChangeNotNoticed() {
    QFETCH(QByteArray, changed);
    QFETCH(bool, sameStamp);
    QFETCH(Answer, answer);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    const QDateTime modified = QDateTime::currentDateTime().addSecs(-60);
    setModified(f.files.memoFile(), modified);
    MemoWindow &w = f.start();
    typeAtEnd(mainMemo(w), u" typed"_s);
    f.prompts.answers = {answer};
    if (answer == Answer::Unanswered)
        f.prompts.onPrompt = [&] { w.close(); };
    changeFile(f.files.memoFile(), changed, Change::InPlace);
    if (sameStamp)
        setModified(f.files.memoFile(), modified);
    const SaveResult expected = answer == Answer::Yes  ? SaveResult::Saved
                                : answer == Answer::No ? SaveResult::Failed
                                                       : SaveResult::FailedAndEnding;
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), expected);
    QCOMPARE(f.prompts.questions, QStringList{overwriteQuestion});
    QCOMPARE(f.memoFileBytes(), answer == Answer::Yes ? "first typed"_ba : changed);
    QCOMPARE(memoText(mainMemo(w)), u"first typed"_s);
    QVERIFY(f.prompts.notices.isEmpty());
}

// いいえ to the question keeps the memo; the next Save writes it without a
// second question, since the user has seen that change.
void TestChangedElsewhere::saveWritesOverAChangeTheUserDeclined() {
    MemoWindowFixture f;
    MemoWindow &w = startWithUnsavedEdits(f);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    answerBar(w, clicked(u"いいえ(&N)"_s));
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(f.memoFileBytes(), "first typed"_ba);
}

// The recovery copy follows the memo: once the memo holds the file's text,
// no copy is kept of it.
void TestChangedElsewhere::recoveryCopyFollowsTheMemo() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    f.pad->recoveryKeeper().setQuietTime(50);
    typeAtEnd(mainMemo(w), u" typed"_s);
    const auto copies = [&] {
        return QDir(f.recoveryFolder).entryList(QDir::Files | QDir::Hidden).size();
    };
    QTRY_COMPARE(copies(), 1);
    changeFile(f.files.memoFile(), "changed elsewhere", Change::Rename);
    answerBar(w, clicked(u"はい(&Y)"_s));
    QCOMPARE(memoText(mainMemo(w)), u"changed elsewhere"_s);
    QTRY_COMPARE(copies(), 0);
}

// CP932 codes that Windows writes otherwise are saved as the file had them:
// the one loaded, then the one followed, which another program wrote in
// Windows' codes.
void TestChangedElsewhere::saveWritesTheFormsOfTheFileFollowed() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "\xED\x40\xEE\xF9"_ba);
    MemoWindow &w = f.start();
    // As an input method puts it in.
    const auto putNotSignAtEnd = [memo = mainMemo(w)] {
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(u"\uFFE2"_s);
    };
    putNotSignAtEnd();
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QCOMPARE(f.memoFileBytes(), "\xED\x40\xEE\xF9\xEE\xF9"_ba);

    changeFile(f.files.memoFile(), "\xFA\x5C\x81\xCA\x81\xCA."_ba, Change::Rename);
    QTRY_COMPARE(memoText(mainMemo(w)), u"\u7E8A\uFFE2\uFFE2."_s);
    putNotSignAtEnd();
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QCOMPARE(f.memoFileBytes(), "\xFA\x5C\x81\xCA\x81\xCA.\x81\xCA"_ba);
    QVERIFY(f.prompts.questions.isEmpty());
}

void TestChangedElsewhere::followsAgainOnceItsFolderIsBack_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("the folder renamed away, changed there and back") << false;
    QTest::newRow("the folder deleted and made again") << true;
}

// The memo file's folder goes away and comes back: renamed away, where a
// change in it is told under its old name, or deleted, which ends the watch
// on it. The watch is set again once it is back, and later changes are
// followed.
void TestChangedElsewhere::followsAgainOnceItsFolderIsBack() {
    QFETCH(bool, deleted);
    MemoWindowFixture f;
    f.files.dir = f.dir.filePath(u"app"_s);
    QVERIFY(QDir().mkpath(f.files.dir));
    f.writeFile(f.files.memoFile(), "first");
    MemoWindow &w = f.start();
    const QSignalSpy barChanged(bar(w), &MessageBar::changed);
    const QString away = f.dir.filePath(u"away"_s);
    if (deleted) {
        QVERIFY(QDir(f.files.dir).removeRecursively());
    } else {
        QVERIFY(QDir().rename(f.files.dir, away));
        f.writeFile(away + u"/other.txt"_s, "another file");
    }
    // Seen on its own before the folder comes back.
    QTest::qWait(300);
    if (deleted)
        QVERIFY(QDir().mkpath(f.files.dir));
    else
        QVERIFY(QDir().rename(away, f.files.dir));
    QTest::qWait(300);
    changeFile(f.files.memoFile(), "changed once the folder is back", Change::InPlace);
    QTRY_COMPARE(memoText(mainMemo(w)), u"changed once the folder is back"_s);
    changeFile(f.files.memoFile(), "and again", Change::Rename);
    QTRY_COMPARE(memoText(mainMemo(w)), u"and again"_s);
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
    QVERIFY(barChanged.isEmpty());
}

void TestChangedElsewhere::pictureSaveAsksAboutAChangeElsewhere_data() {
    QTest::addColumn<bool>("fileAtStart");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("a picture file replaced, Yes") << true << Answer::Yes;
    QTest::newRow("a picture file replaced, No") << true << Answer::No;
    QTest::newRow("no picture file at start, one made, No") << false << Answer::No;
}

// G-Save writes over the picture file without a question while only the
// memo pad writes it, and asks once another program has changed it.
void TestChangedElsewhere::pictureSaveAsksAboutAChangeElsewhere() {
    QFETCH(bool, fileAtStart);
    QFETCH(Answer, answer);
    MemoWindowFixture f;
    const QString path = f.files.pictureFile();
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    if (fileAtStart)
        QVERIFY(PictureFile::save(path, red).isEmpty());
    MemoWindow &w = f.start();
    w.controls().modeToggle->setChecked(true);
    w.controls().picturePane->setPicture(red);
    QPushButton *pictureSave = w.controls().pictureSaveButton;
    if (fileAtStart) {
        QTest::mouseClick(pictureSave, Qt::LeftButton);
        QTest::mouseClick(pictureSave, Qt::LeftButton);
        QVERIFY(f.prompts.questions.isEmpty());
    }
    const QByteArray mine = f.readFile(path);
    QImage blue(5, 5, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path, "PNG"));
    const QByteArray theirs = f.readFile(path);
    f.prompts.answers = {answer};
    QTest::mouseClick(pictureSave, Qt::LeftButton);
    QCOMPARE(f.prompts.questions,
             QStringList{u"画像ファイルはほかで変更されています。上書きしますか？"_s});
    QCOMPARE(f.readFile(path), answer == Answer::Yes ? mine : theirs);
    QVERIFY(f.prompts.notices.isEmpty());
}

void TestChangedElsewhere::pictureFileThatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a device, which has no end") << u"device"_s;
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe, which waits for a writer") << u"pipe"_s;
#endif
}

// What is read whole to know the picture file by its bytes is a regular
// file only: start-up neither waits nor fills the memory, and a reload
// says that the file cannot be read.
void TestChangedElsewhere::pictureFileThatIsNoRegularFile() {
    QFETCH(QString, kind);
    MemoWindowFixture f;
    if (kind == u"device"_s)
        QVERIFY(QFile::link(u"/dev/zero"_s, f.files.pictureFile()));
#ifdef Q_OS_UNIX
    else
        QCOMPARE(::mkfifo(QFile::encodeName(f.files.pictureFile()).constData(), 0600), 0);
#endif
    MemoWindow &w = f.start();
    QVERIFY(w.controls().picturePane->picture().isNull());
    w.controls().reloadPictureAction->trigger();
    QCOMPARE(f.prompts.notices.size(), 1);
    QVERIFY(f.prompts.notices[0].startsWith(u"画像ファイルを読み込めませんでした。"_s));
}

QTEST_MAIN(TestChangedElsewhere)
#include "tst_changedelsewhere.moc"
