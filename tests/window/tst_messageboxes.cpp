#include "app/messageboxprompts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;
using Answer = UserPrompts::Answer;
using BoxAction = std::function<void(QMessageBox *)>;
Q_DECLARE_METATYPE(BoxAction)

// The real message boxes, answered the ways a person or the system can end
// them.
class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void questionAnswers_data();
    void questionAnswers();
    void noticeIsUnansweredOnlyWhenToldToEnd_data();
    void noticeIsUnansweredOnlyWhenToldToEnd();
    void boxOnItsOwnTakesNoKeysTypedAhead_data();
    void boxOnItsOwnTakesNoKeysTypedAhead();
    void boxesHaveOnlyACloseButton();
    void questionWiderThanQtWrapsStaysOnOneLine();
};

namespace {

// Runs act on the message box once it is open and has the keyboard: its
// Alt shortcuts answer only from the active window, which a loaded machine
// makes it some time after it is shown.
void whenBoxOpens(const BoxAction &act) {
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

QPushButton *buttonCaptioned(QMessageBox *box, const QString &caption) {
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == caption)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

// Once the program is told to end, every event loop started after it ends at
// once, until the application's own loop has run: run it, so the next case
// gets a box that stays open.
void TestMessageBoxes::cleanup() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void TestMessageBoxes::questionAnswers_data() {
    QTest::addColumn<BoxAction>("act");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes clicked") << BoxAction([](QMessageBox *box) {
        QTest::mouseClick(buttonCaptioned(box, u"はい(&Y)"_s), Qt::LeftButton);
    }) << Answer::Yes;
    QTest::newRow("Return on the default button")
        << BoxAction([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }) << Answer::Yes;
    QTest::newRow("Alt+Y") << BoxAction([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Y, Qt::AltModifier);
    }) << Answer::Yes;
    QTest::newRow("y") << BoxAction([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Y); })
                       << Answer::Yes;
    QTest::newRow("No clicked") << BoxAction([](QMessageBox *box) {
        QTest::mouseClick(buttonCaptioned(box, u"いいえ(&N)"_s), Qt::LeftButton);
    }) << Answer::No;
    QTest::newRow("Alt+N") << BoxAction([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    }) << Answer::No;
    // Leaving the question is no answer: nothing is to follow from it.
    QTest::newRow("Escape") << BoxAction([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
    }) << Answer::BackedOut;
    QTest::newRow("closed by the window manager")
        << BoxAction([](QMessageBox *box) { box->close(); }) << Answer::BackedOut;
    // What a termination signal does: the program is told to end, which
    // ends the box's loop with no button clicked.
    QTest::newRow("program told to end while the box is open")
        << BoxAction([](QMessageBox *) { QCoreApplication::exit(0); }) << Answer::Unanswered;
}

// A question the user asked for answers at once.
void TestMessageBoxes::questionAnswers() {
    QFETCH(BoxAction, act);
    QFETCH(Answer, answer);
    MessageBoxPrompts prompts;
    whenBoxOpens(act);
    QCOMPARE(prompts.ask(u"テキストを保存しますか？"_s, UserPrompts::Arrival::AskedFor, nullptr),
             answer);
}

void TestMessageBoxes::noticeIsUnansweredOnlyWhenToldToEnd_data() {
    QTest::addColumn<BoxAction>("act");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("OK clicked") << BoxAction([](QMessageBox *box) {
        QTest::mouseClick(buttonCaptioned(box, u"OK"_s), Qt::LeftButton);
    }) << Answer::Yes;
    QTest::newRow("Escape") << BoxAction([](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
    }) << Answer::Yes;
    QTest::newRow("closed by the window manager")
        << BoxAction([](QMessageBox *box) { box->close(); }) << Answer::Yes;
    QTest::newRow("program told to end while the box is open")
        << BoxAction([](QMessageBox *) { QCoreApplication::exit(0); }) << Answer::Unanswered;
}

void TestMessageBoxes::noticeIsUnansweredOnlyWhenToldToEnd() {
    QFETCH(BoxAction, act);
    QFETCH(Answer, answer);
    MessageBoxPrompts prompts;
    whenBoxOpens(act);
    QCOMPARE(prompts.tell(u"テキストファイルを読み込めませんでした。"_s, u"Vellon"_s,
                          UserPrompts::Arrival::AskedFor, nullptr),
             answer);
}

void TestMessageBoxes::boxOnItsOwnTakesNoKeysTypedAhead_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("a question, then Space on はい") << true << Answer::Yes;
    QTest::newRow("a notice, then Space on OK") << false << Answer::Yes;
}

// A box that comes on its own takes none of the keys that were on their way
// to the memo: whatever reaches it before it has been on screen for a moment
// (Return, Space, the mnemonics with and without Alt, Escape) answers
// nothing. Then its default button answers, as in any box.
void TestMessageBoxes::boxOnItsOwnTakesNoKeysTypedAhead() {
    QFETCH(bool, question);
    QFETCH(Answer, answer);
    MessageBoxPrompts prompts;
    bool typedAhead = false;
    bool openAfterwards = false;
    whenBoxOpens([&](QMessageBox *box) {
        // The keys are delivered at once, so they all reach the box before
        // it answers.
        typedAhead = !box->defaultButton()->isEnabled();
        for (const auto &[key, modifiers] :
             QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Return, {}},
                                                              {Qt::Key_Space, {}},
                                                              {Qt::Key_Y, {}},
                                                              {Qt::Key_Y, Qt::AltModifier},
                                                              {Qt::Key_N, {}},
                                                              {Qt::Key_O, {}},
                                                              {Qt::Key_Escape, {}}})
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key,
                            modifiers);
        QTest::qWait(100);
        openAfterwards = box->isVisible();
        QTRY_VERIFY(box->defaultButton()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    const Answer given =
        question ? prompts.ask(u"?"_s, UserPrompts::Arrival::OnItsOwn, nullptr)
                 : prompts.tell(u"!"_s, u"Vellon"_s, UserPrompts::Arrival::OnItsOwn, nullptr);
    QVERIFY(typedAhead);
    QVERIFY(openAfterwards);
    QCOMPARE(given, answer);
}

void TestMessageBoxes::boxesHaveOnlyACloseButton() {
    MessageBoxPrompts prompts;
    Qt::WindowFlags questionFlags;
    Qt::WindowFlags noticeFlags;
    whenBoxOpens([&](QMessageBox *box) {
        questionFlags = box->windowFlags();
        box->close();
    });
    prompts.ask(u"?"_s, UserPrompts::Arrival::AskedFor, nullptr);
    whenBoxOpens([&](QMessageBox *box) {
        noticeFlags = box->windowFlags();
        box->close();
    });
    prompts.tell(u"!"_s, u"Vellon"_s, UserPrompts::Arrival::OnItsOwn, nullptr);
    for (const Qt::WindowFlags flags : {questionFlags, noticeFlags}) {
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    }
}

// Qt alone wraps a text wider than 500 pixels at 500, which left the last
// two characters of this question alone on a line.
void TestMessageBoxes::questionWiderThanQtWrapsStaysOnOneLine() {
    const QString question =
        u"メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"_s;
    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSize(12);
    QApplication::setFont(larger);
    int boxWidth = 0;
    int textWidth = 0;
    int labelHeight = 0;
    int lineSpacing = 0;
    whenBoxOpens([&](QMessageBox *box) {
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        boxWidth = box->width();
        textWidth = label->fontMetrics().horizontalAdvance(question);
        labelHeight = label->height();
        lineSpacing = label->fontMetrics().lineSpacing();
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBoxPrompts prompts;
    prompts.ask(question, UserPrompts::Arrival::AskedFor, nullptr);
    QApplication::setFont(font);
    QVERIFY2(textWidth > 500, "the question is too narrow to show the fault");
    QVERIFY2(labelHeight < 2 * lineSpacing,
             qPrintable(u"the question is wrapped: %1 pixels high"_s.arg(labelHeight)));
    QVERIFY(boxWidth > textWidth);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
