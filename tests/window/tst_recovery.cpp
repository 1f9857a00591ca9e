#include "commands/memofilecommands.h"
#include "commands/recoverykeeper.h"
#include "memowindowfixture.h"
#include "storage/recoveryfile.h"
#include "window/memotext.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = UserPrompts::Answer;

// The recovery copy of the main memo's unsaved text, on a memo pad of its own.
class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void typingLeavesACopyOnceItStops();
    void savedOrUndoneTextNeedsNoCopy();
    void quittingWithoutSavingRemovesTheCopy_data();
    void quittingWithoutSavingRemovesTheCopy();
    void closingWritesTheCopyAtOnce();
    void leftCopyIsOffered_data();
    void leftCopyIsOffered();
    void backedOutCopyIsOfferedAtTheNextStart();
    void copyLikeTheMemoFileIsRemovedUnasked();
    void unreadableCopyIsReportedAndKept();
    void startWithoutACopyMakesNothing();
};

namespace {

const QString question = u"保存されていないテキストが残っています。復元しますか？"_s;

struct RecoveryFixture : MemoWindowFixture {
    QString copyPath() const {
        return recoveryFolder + u'/' +
               RecoveryFile::fileName(QFileInfo(files.memoFile()).absoluteFilePath());
    }
    QString copyText() const { return RecoveryFile::read(copyPath()).text; }
    bool copyExists() const { return QFile::exists(copyPath()); }

    MemoWindow &startQuick() {
        create();
        pad->recoveryKeeper().setQuietTime(20);
        pad->start();
        // The offer of a left copy comes from the event loop.
        QCoreApplication::processEvents();
        return pad->window();
    }
    void type(const QString &text) {
        QPlainTextEdit *memo = pad->window().controls().mainMemo;
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(text);
    }
};

} // namespace

void TestRecovery::typingLeavesACopyOnceItStops() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    f.startQuick();
    f.type(u" typed"_s);
    // Not on every key: the copy comes once typing has stopped.
    QVERIFY(!f.copyExists());
    QTRY_COMPARE(f.copyText(), u"on disk typed"_s);
    f.type(u" more"_s);
    QTRY_COMPARE(f.copyText(), u"on disk typed more"_s);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
}

void TestRecovery::savedOrUndoneTextNeedsNoCopy() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.startQuick();
    f.type(u" typed"_s);
    QTRY_VERIFY(f.copyExists());
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QTRY_VERIFY(!f.copyExists());

    // Typed and taken back: the memo is what the file holds again.
    f.type(u"!"_s);
    QTRY_VERIFY(f.copyExists());
    QTest::keyClick(w.controls().mainMemo, Qt::Key_Backspace);
    QTRY_VERIFY(!f.copyExists());
}

void TestRecovery::quittingWithoutSavingRemovesTheCopy_data() {
    QTest::addColumn<bool>("viaEnd");
    QTest::newRow("テキストを保存せずに終了") << false;
    QTest::newRow("End answered No") << true;
}

void TestRecovery::quittingWithoutSavingRemovesTheCopy() {
    QFETCH(bool, viaEnd);
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.startQuick();
    f.type(u" typed"_s);
    QTRY_VERIFY(f.copyExists());
    f.type(u" and more"_s);
    f.prompts.answers = {Answer::No};
    if (viaEnd)
        QTest::mouseClick(w.controls().endButton, Qt::LeftButton);
    else
        w.controls().quitWithoutSavingAction->trigger();
    QCOMPARE(f.ended, 1);
    QVERIFY(!f.copyExists());
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
}

// A termination signal, the window manager's close or the session's end:
// whatever was typed is on disk when the window has gone.
void TestRecovery::closingWritesTheCopyAtOnce() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.create();
    f.pad->recoveryKeeper().setQuietTime(60000);
    f.pad->start();
    f.type(u" typed"_s);
    w.close();
    QCOMPARE(f.copyText(), u"on disk typed"_s);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
}

void TestRecovery::leftCopyIsOffered_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("copyKept");
    QTest::newRow("Yes restores it, unsaved") << Answer::Yes << u"recovered"_s << true;
    QTest::newRow("No removes it") << Answer::No << u"on disk"_s << false;
}

void TestRecovery::leftCopyIsOffered() {
    QFETCH(Answer, answer);
    QFETCH(QString, memo);
    QFETCH(bool, copyKept);
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    QCOMPARE(RecoveryFile::write(f.copyPath(), u"recovered"_s), QString());
    f.prompts.answers = {answer};
    bool hiddenWhileAsked = false;
    f.prompts.onPrompt = [&] { hiddenWhileAsked = f.pad->window().isHidden(); };
    MemoWindow &w = f.startQuick();
    QCOMPARE(f.prompts.questions, QStringList{question});
    // As every question is asked: with the window hidden, shown again after.
    QVERIFY(hiddenWhileAsked);
    QVERIFY(w.isVisible());
    QCOMPARE(memoText(w.controls().mainMemo), memo);
    // The copy is removed on the writer's thread.
    QTRY_COMPARE(f.copyExists(), copyKept);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
    // Restored text is saved by Save, as typed text is.
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), memo.toUtf8());
    QTRY_VERIFY(!f.copyExists());
}

// Escape or the close button in the offer: the memo stays as loaded and the
// copy is kept, untouched by what is typed, saved or quit meanwhile, and
// offered again at the next start.
void TestRecovery::backedOutCopyIsOfferedAtTheNextStart() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    QCOMPARE(RecoveryFile::write(f.copyPath(), u"recovered"_s), QString());
    f.prompts.answers = {Answer::BackedOut};
    MemoWindow &w = f.startQuick();
    QCOMPARE(f.prompts.questions, QStringList{question});
    QVERIFY(w.isVisible());
    QCOMPARE(memoText(w.controls().mainMemo), u"on disk"_s);
    const QString putOff = f.copyPath() + u".later"_s;
    QCOMPARE(RecoveryFile::read(putOff).text, u"recovered"_s);

    f.type(u" typed"_s);
    QTRY_COMPARE(f.copyText(), u"on disk typed"_s);
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QTRY_VERIFY(!f.copyExists());
    f.type(u" and more"_s);
    w.controls().quitWithoutSavingAction->trigger();
    QCOMPARE(f.ended, 1);
    QCOMPARE(RecoveryFile::read(putOff).text, u"recovered"_s);

    f.pad.reset();
    f.prompts.toldToEnd = false;
    f.prompts.questions.clear();
    f.prompts.answers = {Answer::Yes};
    MemoWindow &again = f.startQuick();
    QCOMPARE(f.prompts.questions, QStringList{question});
    QCOMPARE(memoText(again.controls().mainMemo), u"recovered"_s);
    QVERIFY(!QFile::exists(putOff));
    QTest::mouseClick(again.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), "recovered"_ba);
    QTRY_VERIFY(!f.copyExists());
}

void TestRecovery::copyLikeTheMemoFileIsRemovedUnasked() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    QCOMPARE(RecoveryFile::write(f.copyPath(), u"on disk"_s), QString());
    f.startQuick();
    QVERIFY(f.prompts.questions.isEmpty());
    QTRY_VERIFY(!f.copyExists());
}

void TestRecovery::unreadableCopyIsReportedAndKept() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    QVERIFY(QDir().mkpath(f.recoveryFolder));
    f.writeFile(f.copyPath(), "not a copy");
    f.startQuick();
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(f.prompts.notices.size(), 1);
    // Kept beside, under a name of its own, and the notice says where.
    const QString kept = f.copyPath() + u".unreadable"_s;
    const QStringList notice = f.prompts.notices.first().split(u'\n');
    QCOMPARE(notice.value(0), u"保存されていないテキストを読み込めませんでした。"_s);
    QCOMPARE(notice.value(1), kept);
    QVERIFY(!notice.value(2).isEmpty());
    QCOMPARE(f.readFile(kept), "not a copy"_ba);
    // What is typed now has a copy again, and neither saving nor quitting
    // touches the one kept.
    f.type(u" typed"_s);
    QTRY_COMPARE(f.copyText(), u"on disk typed"_s);
    f.pad->memoFileCommands().saveMemo();
    f.pad->window().controls().quitWithoutSavingAction->trigger();
    QCOMPARE(f.readFile(kept), "not a copy"_ba);
    QCOMPARE(f.prompts.notices.size(), 1);
}

void TestRecovery::startWithoutACopyMakesNothing() {
    RecoveryFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.startQuick();
    QTest::qWait(100);
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
    QVERIFY(!QFile::exists(f.recoveryFolder));
    w.close();
    QVERIFY(!QFile::exists(f.recoveryFolder));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
