#include "commands/memofilecommands.h"
#include "commands/recoverykeeper.h"
#include "commands/wayout.h"
#include "memowindowfixture.h"
#include "storage/recoveryfile.h"
#include "window/memotext.h"
#include "window/messagebar.h"
#include "window/picturepane.h"
#include "window/topmost.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Answer = UserPrompts::Answer;

class TestStartupShutdown : public QObject {
    Q_OBJECT
private slots:
    void storedSettingsReachTheBars_data();
    void storedSettingsReachTheBars();
    void storedStepTwoGivesItsSize();
    void startShowsMemoAndHoldsPicture();
    void startWithoutFilesIsEmpty();
    void saveWritesMemoAndNothingElse();
    void saveWritesTheMemoInPictureMode();
    void endAnsweredYesSavesThenStores();
    void endAnsweredNoOnlyStores();
    void endBackedOutGoesOn();
    void saveAndQuitAndQuit_data();
    void saveAndQuitAndQuit();
    void failedSaveKeepsTheProgramOpen_data();
    void failedSaveKeepsTheProgramOpen();
    void outsideCloseStoresSettingsOnly();
    void everyWayOutEndsOnce_data();
    void everyWayOutEndsOnce();
    void closedWhileAPromptIsOpen_data();
    void closedWhileAPromptIsOpen();
    void eachBoxComesItsWay_data();
    void eachBoxComesItsWay();
    void unreadableMemoFileIsNeverReplaced();
    void startUpAsksFromTheEventLoop();
    void toldToEndDuringAStartUpBox_data();
    void toldToEndDuringAStartUpBox();
    void windowIsShownOnceAtItsStoredSize();
    void topMostModes_data();
    void topMostModes();
};

void TestStartupShutdown::storedSettingsReachTheBars_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("font");
    QTest::newRow("nothing stored") << QByteArray() << 1 << 9;
    QTest::newRow("size 2, font 9") << "[vl]\nsize=2\nfont=9\n"_ba << 2 << 9;
    QTest::newRow("size 3, font 12") << "[vl]\nsize=3\nfont=12\n"_ba << 3 << 12;
    QTest::newRow("out of range gives defaults") << "[vl]\nsize=7\nfont=31\n"_ba << 1 << 9;
    QTest::newRow("not numbers give defaults") << "[vl]\nsize=big\nfont=\n"_ba << 1 << 9;
}

void TestStartupShutdown::storedSettingsReachTheBars() {
    QFETCH(QByteArray, ini);
    QFETCH(int, size);
    QFETCH(int, font);
    MemoWindowFixture f;
    if (!ini.isEmpty())
        f.storeSettings(ini);
    MemoWindow &w = f.start();
    QCOMPARE(w.controls().sizeBar->value(), size);
    QCOMPARE(w.controls().fontBar->value(), font);
    QVERIFY(w.isVisible());
    QCOMPARE(w.pos(), QPoint(0, 0));
}

// The size bar holds 2 when the window is made; the stored 2 resizes all the
// same, from the design size to step 2's.
void TestStartupShutdown::storedStepTwoGivesItsSize() {
    MemoWindowFixture f;
    f.storeSettings("[vl]\nsize=2\nfont=9\n");
    MemoWindow &w = f.start();
    // Outer 7600 x 5700 twips in whole pixels, frame 3 pixels a side.
    QCOMPARE(w.size(), QSize(501 + 6, 374 + 6));
    QCOMPARE(w.clientWidthTwips(), 7515.0);
    QCOMPARE(w.clientHeightTwips(), 5610.0);
    // The main memo fills the client area right of the button column.
    QCOMPARE(w.controls().mainMemo->geometry(), QRect(48, 0, 452, 374));
}

void TestStartupShutdown::startShowsMemoAndHoldsPicture() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "\x83\x81\x83\x82\r\nline\r\n"_ba);
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(f.files.pictureFile(), "BMP"));

    MemoWindow &w = f.start();
    QCOMPARE(memoText(w.controls().mainMemo), u"メモ\nline\n"_s);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.controls().mainMemo);
    QVERIFY(w.controls().picturePane->isHidden());
    QCOMPARE(w.controls().picturePane->picture().size(), QSize(7, 5));
    QCOMPARE(w.controls().picturePane->picture().pixelColor(3, 2), QColor(Qt::red));
}

void TestStartupShutdown::startWithoutFilesIsEmpty() {
    MemoWindowFixture f;
    f.writeFile(f.files.pictureFile(), "not a picture");
    MemoWindow &w = f.start();
    QCOMPARE(memoText(w.controls().mainMemo), QString());
    QVERIFY(w.controls().picturePane->picture().isNull());
    QVERIFY(f.prompts.notices.isEmpty());
}

void TestStartupShutdown::saveWritesMemoAndNothingElse() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"一行目\n二行目"_s);
    QTest::mouseClick(w.controls().saveButton, Qt::LeftButton);
    QCOMPARE(f.memoFileBytes(), "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA"_ba);
    QVERIFY(!QFile::exists(f.settingsPath));
    QVERIFY(w.isVisible());
    QCOMPARE(f.ended, 0);

    setMemoText(w.controls().mainMemo, u"menu"_s);
    w.controls().saveAction->trigger();
    QCOMPARE(f.memoFileBytes(), "menu"_ba);
}

void TestStartupShutdown::saveWritesTheMemoInPictureMode() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"hidden"_s);
    w.controls().mainMemo->hide();
    f.pad->memoFileCommands().saveMemo();
    QCOMPARE(f.memoFileBytes(), "hidden"_ba);
}

void TestStartupShutdown::endAnsweredYesSavesThenStores() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"kept"_s);
    bool hiddenDuringQuestion = false;
    f.prompts.onPrompt = [&] { hiddenDuringQuestion = !w.isVisible(); };
    f.prompts.answers = {Answer::Yes};
    QTest::mouseClick(w.controls().endButton, Qt::LeftButton);
    QCOMPARE(f.prompts.questions, QStringList{u"テキストを保存しますか？"_s});
    QVERIFY(hiddenDuringQuestion);
    QCOMPARE(f.memoFileBytes(), "kept"_ba);
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 1);
    QCOMPARE(f.ended, 1);
}

void TestStartupShutdown::endAnsweredNoOnlyStores() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "old");
    f.storeSettings("[vl]\nsize=3\nfont=12\n");
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"new"_s);
    w.controls().fontBar->setValue(20);
    f.prompts.answers = {Answer::No};
    f.pad->wayOut().endWithQuestion();
    QCOMPARE(f.memoFileBytes(), "old"_ba);
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 3);
    QCOMPARE(StoredSettings(f.settingsPath).read().font, 20);
    QCOMPARE(f.ended, 1);
}

// Escape or the box's close button in End's question: the program goes on,
// shown, with the memo as it was and its recovery copy still on disk; the
// memo file and the settings stay as they were.
void TestStartupShutdown::endBackedOutGoesOn() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.create();
    f.pad->recoveryKeeper().setQuietTime(20);
    f.pad->start();
    QPlainTextEdit *memo = w.controls().mainMemo;
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, u" typed"_s);
    const QString copy = f.recoveryFolder + u'/' +
                         RecoveryFile::fileName(QFileInfo(f.files.memoFile()).absoluteFilePath());
    QTRY_COMPARE(RecoveryFile::read(copy).text, u"on disk typed"_s);
    f.prompts.answers = {Answer::BackedOut};
    QTest::mouseClick(w.controls().endButton, Qt::LeftButton);
    QCOMPARE(f.prompts.questions, QStringList{u"テキストを保存しますか？"_s});
    QCOMPARE(f.ended, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(w.focusWidget(), memo);
    QCOMPARE(memoText(memo), u"on disk typed"_s);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
    QVERIFY(!QFile::exists(f.settingsPath));
    QTest::qWait(100);
    QCOMPARE(RecoveryFile::read(copy).text, u"on disk typed"_s);
    // The program goes on: typing is copied, and End asks again.
    QTest::keyClicks(memo, u"!"_s);
    QTRY_COMPARE(RecoveryFile::read(copy).text, u"on disk typed!"_s);
    f.prompts.answers = {Answer::No};
    QTest::mouseClick(w.controls().endButton, Qt::LeftButton);
    QCOMPARE(f.ended, 1);
}

void TestStartupShutdown::saveAndQuitAndQuit_data() {
    QTest::addColumn<bool>("saveFirst");
    QTest::newRow("send saves, then ends") << true;
    QTest::newRow("qend ends without saving") << false;
}

void TestStartupShutdown::saveAndQuitAndQuit() {
    QFETCH(bool, saveFirst);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "old");
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"new"_s);
    (saveFirst ? w.controls().saveAndQuitAction : w.controls().quitWithoutSavingAction)->trigger();
    QCOMPARE(f.memoFileBytes(), saveFirst ? "new"_ba : "old"_ba);
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 1);
    QVERIFY(QFile::exists(f.settingsPath));
    QCOMPARE(f.ended, 1);
}

void TestStartupShutdown::failedSaveKeepsTheProgramOpen_data() {
    QTest::addColumn<bool>("viaEnd");
    QTest::newRow("End answered Yes") << true;
    QTest::newRow("send") << false;
}

void TestStartupShutdown::failedSaveKeepsTheProgramOpen() {
    QFETCH(bool, viaEnd);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    // A folder where the memo file should be: nothing can replace it.
    QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
    setMemoText(w.controls().mainMemo, u"precious"_s);
    if (viaEnd)
        f.pad->wayOut().endWithQuestion();
    else
        w.controls().saveAndQuitAction->trigger();
    QCOMPARE(f.prompts.notices.size(), 1);
    const QStringList notice = f.prompts.notices.first().split(u'\n');
    QCOMPARE(notice.size(), 3);
    QCOMPARE(notice[0], u"テキストを保存できませんでした。"_s);
    QCOMPARE(notice[1], f.files.memoFile());
    QVERIFY(!notice[2].isEmpty());
    QCOMPARE(f.prompts.noticeTitles.first(), u"Vellon"_s);
    QCOMPARE(f.ended, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(memoText(w.controls().mainMemo), u"precious"_s);
}

void TestStartupShutdown::outsideCloseStoresSettingsOnly() {
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "old");
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"new"_s);
    w.controls().sizeBar->setValue(4);
    w.close();
    QCOMPARE(f.memoFileBytes(), "old"_ba);
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 4);
    QCOMPARE(f.ended, 1);
    w.close();
    QCOMPARE(f.ended, 1);
}

using Open = std::function<void(MemoWindowFixture &)>;
Q_DECLARE_METATYPE(Open)

void TestStartupShutdown::everyWayOutEndsOnce_data() {
    QTest::addColumn<Open>("act");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("copy"); // the recovery copy's text afterwards; empty: none
    const auto endAnswered = [](Answer answer) {
        return Open([answer](MemoWindowFixture &f) {
            f.prompts.answers = {answer};
            QTest::mouseClick(f.pad->window().controls().endButton, Qt::LeftButton);
        });
    };
    const QString none;
    const QString typed = u"typed more"_s;
    QTest::newRow("End, はい") << endAnswered(Answer::Yes) << true << none;
    QTest::newRow("End, いいえ") << endAnswered(Answer::No) << true << none;
    QTest::newRow("End, backed out: it goes on")
        << endAnswered(Answer::BackedOut) << false << typed;
    QTest::newRow("save and quit, the save failing: it goes on") << Open([](MemoWindowFixture &f) {
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
        f.pad->window().controls().saveAndQuitAction->trigger();
    }) << false << typed;
    QTest::newRow("quit without saving") << Open([](MemoWindowFixture &f) {
        f.pad->window().controls().quitWithoutSavingAction->trigger();
    }) << true << none;
    // What main() does for a termination signal, and for a loop ended from
    // outside (the session manager).
    QTest::newRow("a termination signal, or the loop ended from outside")
        << Open([](MemoWindowFixture &f) { f.pad->wayOut().end(WayOut::Memo::Keep); }) << true
        << typed;
    QTest::newRow("the window manager's close")
        << Open([](MemoWindowFixture &f) { f.pad->window().close(); }) << true << typed;
}

// Every way out ends the program one way: the size step and the font size
// stored, the recovery copy as what becomes of the memo says, the unsaved
// text on disk at once where it is kept. Once ended, nothing more: neither
// the end that main() asks for once the event loop is left nor a close
// stores or quits again, and a change made to the memo file asks nothing.
// Where the memo was not saved, the program goes on with nothing stored.
void TestStartupShutdown::everyWayOutEndsOnce() {
    QFETCH(Open, act);
    QFETCH(bool, ends);
    QFETCH(QString, copy);
    MemoWindowFixture f;
    MemoWindow &w = f.create();
    f.pad->recoveryKeeper().setQuietTime(20);
    f.pad->start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPlainTextEdit *memo = w.controls().mainMemo;
    const QString copyPath =
        f.recoveryFolder + u'/' +
        RecoveryFile::fileName(QFileInfo(f.files.memoFile()).absoluteFilePath());
    QTest::keyClicks(memo, u"typed"_s);
    QTRY_COMPARE(RecoveryFile::read(copyPath).text, u"typed"_s);
    // Not in the copy yet when the way out comes.
    QTest::keyClicks(memo, u" more"_s);
    w.controls().sizeBar->setValue(3);
    act(f);
    const qsizetype asked = f.prompts.questions.size() + f.prompts.notices.size();
    if (!ends) {
        QCOMPARE(f.ended, 0);
        QVERIFY(w.isVisible());
        QVERIFY(!QFile::exists(f.settingsPath));
        QTRY_COMPARE(RecoveryFile::read(copyPath).text, copy);
        return;
    }
    QCOMPARE(f.ended, 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 3);
    QCOMPARE(RecoveryFile::read(copyPath).text, copy);

    w.controls().sizeBar->setValue(4);
    f.pad->wayOut().end(WayOut::Memo::Keep);
    w.close();
    f.writeFile(f.files.memoFile(), "changed elsewhere");
    QTest::qWait(300);
    QCOMPARE(f.ended, 1);
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 3);
    QCOMPARE(RecoveryFile::read(copyPath).text, copy);
    QCOMPARE(memoText(memo), u"typed more"_s);
    QVERIFY(w.controls().messageBar->isHidden());
    QCOMPARE(f.prompts.questions.size() + f.prompts.notices.size(), asked);
}

using Trigger = std::function<void(const WindowControls &)>;
Q_DECLARE_METATYPE(Trigger)

void TestStartupShutdown::closedWhileAPromptIsOpen_data() {
    QTest::addColumn<Trigger>("open");
    QTest::newRow("End's question")
        << Trigger([](const WindowControls &c) { QTest::mouseClick(c.endButton, Qt::LeftButton); });
    QTest::newRow("clearing the main memo")
        << Trigger([](const WindowControls &c) { c.clearMainAction->trigger(); });
    QTest::newRow("clearing the sub memo")
        << Trigger([](const WindowControls &c) { c.clearSubAction->trigger(); });
    QTest::newRow("the About box")
        << Trigger([](const WindowControls &c) { c.aboutAction->trigger(); });
    QTest::newRow("the explained away")
        << Trigger([](const WindowControls &c) { c.explainedAwayAction->trigger(); });
}

// A termination signal closes the window while a question or notice is open.
// Even a prompt that then reports Yes acts on nothing: the memo file and
// both memos stay as they were, the settings are stored, the window stays
// hidden and its timer stopped.
void TestStartupShutdown::closedWhileAPromptIsOpen() {
    QFETCH(Trigger, open);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    MemoWindow &w = f.start();
    setMemoText(w.controls().mainMemo, u"typed"_s);
    setMemoText(w.controls().subMemo, u"scratch"_s);
    w.controls().sizeBar->setValue(3);
    f.prompts.onPrompt = [&] { w.close(); };
    f.prompts.answers = {Answer::Yes};
    open(w.controls());
    QCOMPARE(f.prompts.questions.size() + f.prompts.notices.size(), 1);
    QCOMPARE(f.memoFileBytes(), "on disk"_ba);
    QCOMPARE(memoText(w.controls().mainMemo), u"typed"_s);
    QCOMPARE(memoText(w.controls().subMemo), u"scratch"_s);
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 3);
    QCOMPARE(f.ended, 1);
    QVERIFY(!w.isVisible());
    QVERIFY(!f.cornerWatch().timer().isActive());
}

using Arrival = UserPrompts::Arrival;

void TestStartupShutdown::eachBoxComesItsWay_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<bool>("overWindow"); // or with the window hidden
    // Starts the memo pad, then does what opens the box.
    const auto started = [](std::function<void(const WindowControls &, MemoWindowFixture &)> act) {
        return Open([act](MemoWindowFixture &f) { act(f.start().controls(), f); });
    };
    const auto entry = [started](QAction *WindowControls::*action) {
        return started(
            [action](const WindowControls &c, MemoWindowFixture &) { (c.*action)->trigger(); });
    };
    QTest::newRow("End's question") << started([](const WindowControls &c, MemoWindowFixture &) {
        QTest::mouseClick(c.endButton, Qt::LeftButton);
    }) << Arrival::AskedFor << false;
    QTest::newRow("clearing the main memo")
        << entry(&WindowControls::clearMainAction) << Arrival::AskedFor << false;
    QTest::newRow("clearing the sub memo")
        << entry(&WindowControls::clearSubAction) << Arrival::AskedFor << false;
    QTest::newRow("About") << entry(&WindowControls::aboutAction) << Arrival::AskedFor << false;
    QTest::newRow("the explained away")
        << entry(&WindowControls::explainedAwayAction) << Arrival::AskedFor << false;
    QTest::newRow("a memo file that cannot be read, at start") << Open([](MemoWindowFixture &f) {
        QVERIFY(QFile::remove(f.files.memoFile()));
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
        f.startAndSettle();
    }) << Arrival::OnItsOwn << true;
    QTest::newRow("a recovery copy left behind, at start") << Open([](MemoWindowFixture &f) {
        const QString copy =
            f.recoveryFolder + u'/' +
            RecoveryFile::fileName(QFileInfo(f.files.memoFile()).absoluteFilePath());
        QCOMPARE(RecoveryFile::write(copy, u"left behind"_s), QString());
        f.startAndSettle();
    }) << Arrival::OnItsOwn << false;
    QTest::newRow("Save over a change it has not shown")
        << started([](const WindowControls &c, MemoWindowFixture &f) {
               setMemoText(c.mainMemo, u"typed"_s);
               f.writeFile(f.files.memoFile(), "changed elsewhere, and longer");
               c.saveAction->trigger();
           })
        << Arrival::OnItsOwn << false;
    QTest::newRow("Save that fails") << started([](const WindowControls &c, MemoWindowFixture &f) {
        QVERIFY(QFile::remove(f.files.memoFile()));
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
        c.saveAction->trigger();
    }) << Arrival::OnItsOwn << true;
    QTest::newRow("G-Save without a picture")
        << started([](const WindowControls &c, MemoWindowFixture &) {
               c.modeToggle->setChecked(true);
               c.pictureSaveButton->click();
           })
        << Arrival::OnItsOwn << true;
    QTest::newRow("G-Save over a picture file changed elsewhere")
        << started([](const WindowControls &c, MemoWindowFixture &f) {
               c.modeToggle->setChecked(true);
               QImage picture(4, 3, QImage::Format_RGB32);
               picture.fill(Qt::red);
               c.picturePane->setPicture(picture);
               QVERIFY(picture.save(f.files.pictureFile(), "PNG"));
               c.pictureSaveButton->click();
           })
        << Arrival::OnItsOwn << true;
}

// A box the user has just asked for answers to the keyboard at once; one
// that comes on its own, at start or when Save or G-Save has something to
// ask or tell, takes no key typed before it could be seen. Each is shown
// its way: a question or notice about the memo with the window hidden, one
// that a file cannot be read or written, or about the picture, over the
// window.
void TestStartupShutdown::eachBoxComesItsWay() {
    QFETCH(Open, open);
    QFETCH(Arrival, arrival);
    QFETCH(bool, overWindow);
    MemoWindowFixture f;
    f.writeFile(f.files.memoFile(), "on disk");
    f.prompts.answers = {Answer::BackedOut};
    bool shownWhileOpen = false;
    f.prompts.onPrompt = [&] { shownWhileOpen = f.pad->window().isVisible(); };
    open(f);
    QCOMPARE(f.prompts.arrivals, QList<Arrival>{arrival});
    QCOMPARE(shownWhileOpen, overWindow);
    QCOMPARE(f.prompts.shownOver, QList<const QWidget *>{overWindow ? &f.pad->window() : nullptr});
}

void TestStartupShutdown::unreadableMemoFileIsNeverReplaced() {
    MemoWindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
    MemoWindow &w = f.startAndSettle();
    QCOMPARE(f.prompts.notices.size(), 1);
    QVERIFY(f.prompts.notices[0].startsWith(u"テキストファイルを読み込めませんでした。\n"_s +
                                            f.files.memoFile() + u'\n'));
    // Even once the folder is gone, the file it stood for was never read.
    QVERIFY(QDir(f.dir.path()).rmdir(u"_vl.txt"_s));
    setMemoText(w.controls().mainMemo, u"typed"_s);
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), MemoFileCommands::SaveResult::Failed);
    QVERIFY(!QFile::exists(f.files.memoFile()));
    QCOMPARE(f.prompts.notices.size(), 2);
}

// Start-up is done, the window shown with its settings and the memo, before
// it tells anything: a box opened before the event loop runs would swallow
// the end the program is told of while it is open.
void TestStartupShutdown::startUpAsksFromTheEventLoop() {
    MemoWindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
    f.storeSettings("[vl]\nsize=3\nfont=12\n");
    bool readyWhenTold = false;
    f.prompts.onPrompt = [&] {
        const WindowControls &c = f.pad->window().controls();
        readyWhenTold = f.pad->window().isVisible() && c.sizeBar->value() == 3 &&
                        c.fontBar->value() == 12 && f.cornerWatch().timer().isActive();
    };
    f.start();
    QVERIFY(f.prompts.notices.isEmpty());
    QTRY_COMPARE(f.prompts.notices.size(), 1);
    QVERIFY(readyWhenTold);
}

void TestStartupShutdown::toldToEndDuringAStartUpBox_data() {
    QTest::addColumn<bool>("memoFileUnreadable");
    QTest::addColumn<bool>("copyLeft");
    QTest::newRow("the notice of a memo file that cannot be read") << true << false;
    QTest::newRow("the offer of a recovery copy") << false << true;
    QTest::newRow("the notice, with a recovery copy left too") << true << true;
}

// A termination signal while start-up tells or asks: the program ends at
// once, asks nothing more, stores the settings as they were read and leaves
// the memo file and the recovery copy as they were.
void TestStartupShutdown::toldToEndDuringAStartUpBox() {
    QFETCH(bool, memoFileUnreadable);
    QFETCH(bool, copyLeft);
    MemoWindowFixture f;
    if (memoFileUnreadable)
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.txt"_s));
    else
        f.writeFile(f.files.memoFile(), "on disk");
    const QString copy = f.recoveryFolder + u'/' +
                         RecoveryFile::fileName(QFileInfo(f.files.memoFile()).absoluteFilePath());
    if (copyLeft)
        QCOMPARE(RecoveryFile::write(copy, u"left behind"_s), QString());
    f.storeSettings("[vl]\nsize=4\nfont=20\n");
    f.prompts.onPrompt = [&] { f.pad->window().close(); };
    f.startAndSettle();
    QCOMPARE(f.prompts.notices.size() + f.prompts.questions.size(), 1);
    QCOMPARE(f.ended, 1);
    QVERIFY(!f.pad->window().isVisible());
    QVERIFY(!f.cornerWatch().timer().isActive());
    QCOMPARE(StoredSettings(f.settingsPath).read().size, 4);
    QCOMPARE(StoredSettings(f.settingsPath).read().font, 20);
    if (copyLeft)
        QCOMPARE(RecoveryFile::read(copy).text, u"left behind"_s);
    if (!memoFileUnreadable)
        QCOMPARE(f.memoFileBytes(), "on disk"_ba);
    // Nothing is asked once the program ends.
    QTest::qWait(50);
    QCOMPARE(f.prompts.notices.size() + f.prompts.questions.size(), 1);
}

// The window is shown once, at the stored size step's size with the stored
// font, and then stays as it is: no step from the design size to the stored
// one shows.
void TestStartupShutdown::windowIsShownOnceAtItsStoredSize() {
    MemoWindowFixture f;
    f.storeSettings("[vl]\nsize=3\nfont=12\n");
    MemoWindow &w = f.create();
    struct Watch : QObject {
        QList<QSize> sizesAtShow;
        int resizesAfterShow = 0;
        bool eventFilter(QObject *watched, QEvent *event) override {
            auto *window = static_cast<QWidget *>(watched);
            if (event->type() == QEvent::Show)
                sizesAtShow.append(window->size());
            else if (event->type() == QEvent::Resize && window->isVisible())
                ++resizesAfterShow;
            return false;
        }
    } watch;
    w.installEventFilter(&watch);
    f.pad->start();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(watch.sizesAtShow, QList<QSize>{w.size()});
    QCOMPARE(watch.resizesAfterShow, 0);
    QCOMPARE(w.controls().mainMemo->font().pointSize(), 12);
    w.removeEventFilter(&watch);
    // Step 3 is larger than the window as it is made.
    MemoWindowFixture design;
    QVERIFY(w.width() > design.create().width());
}

void TestStartupShutdown::topMostModes_data() {
    QTest::addColumn<bool>("above");
    QTest::newRow("kept above, and shown") << true;
    QTest::newRow("others may cover it, and shown") << false;
}

void TestStartupShutdown::topMostModes() {
    QFETCH(bool, above);
    MemoWindowFixture f;
    MemoWindow &w = f.create();
    setTopmost(&w, above);
    QCOMPARE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), above);
    QVERIFY(w.isVisible());
}

QTEST_MAIN(TestStartupShutdown)
#include "tst_startupshutdown.moc"
