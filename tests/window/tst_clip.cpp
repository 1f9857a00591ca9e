#include "picture/clipboardpicture.h"
#include "picture/clipboardpicturetaker.h"
#include "picture/clipboardwatch.h"
#include "picturesamples.h"
#include "platform/deferredclipboardtransport.h"
#include "scriptedclipboard.h"
#include "window/picturepane.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Offer = ScriptedClipboard::Offer;
using Owner = ScriptedClipboard::Owner;

namespace {

Offer pngOffer(const QImage &picture) {
    return {{u"text/plain"_s, "a picture"_ba}, {u"image/png"_s, encoded(picture, "PNG")}};
}

const Offer textOffer = {{u"text/plain"_s, "text"_ba}, {u"UTF8_STRING"_s, "text"_ba}};

QImage straight(const QImage &image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Clip over a scripted clipboard, wired as the picture commands wire it, the
// pane showing a picture of its own before.
struct ClipFixture {
    ScriptedClipboard clipboard;
    PicturePane pane;
    ClipboardPictureTaker taker{clipboard};
    QImage before = solid(2, 2, Qt::yellow);

    ClipFixture() {
        QObject::connect(&taker, &ClipboardPictureTaker::taken, &pane, &PicturePane::setPicture);
        pane.setPicture(before);
    }
    QImage shown() const { return straight(pane.picture()); }
};

} // namespace

class TestClip : public QObject {
    Q_OBJECT
private slots:
    // Clip's enabled state: whether the clipboard holds a picture to take.
    void watchFollowsTheOwnersOffer_data();
    void watchFollowsTheOwnersOffer();
    void watchCountsALateAnswerOnlyFromTheOwner();
    void watchGivesUpAnOwnerThatNeverAnswers();
    void clipboardOpenedAtTheFirstQuestion();
    // Clip itself.
    void clipTakesTheBestOfferedPicture_data();
    void clipTakesTheBestOfferedPicture();
    void clipWaitsForAnOwnerThatAnswersLate();
    void clipGivenUpLeavesThePane_data();
    void clipGivenUpLeavesThePane();
};

void TestClip::watchFollowsTheOwnersOffer_data() {
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<bool>("holdsPicture");

    const QImage red = solid(3, 3, Qt::red);
    QTest::newRow("PNG among text") << pngOffer(red) << true;
    QTest::newRow("BMP alone") << Offer{{u"image/bmp"_s, encoded(red, "BMP")}} << true;
    QTest::newRow("JPEG alone") << Offer{{u"image/jpeg"_s, encoded(red, "JPEG")}} << true;
    QTest::newRow("text alone") << textOffer << false;
    QTest::newRow("nothing offered") << Offer{} << false;
    QTest::newRow("a picture format Qt does not read")
        << Offer{{u"image/x-unknown-kind"_s, "pixels"_ba}} << false;
}

void TestClip::watchFollowsTheOwnersOffer() {
    QFETCH(Offer, offer);
    QFETCH(bool, holdsPicture);
    ScriptedClipboard clipboard;
    // The owner before offers the opposite, so the change shows either way.
    clipboard.takeOver(holdsPicture ? textOffer : pngOffer(solid(1, 1, Qt::blue)));
    ClipboardWatch watch(clipboard);
    watch.start();
    QVERIFY(!watch.holdsPicture());
    QTRY_COMPARE(watch.holdsPicture(), !holdsPicture);

    clipboard.takeOver(offer);
    // Until the new owner answers there is nothing to take.
    QVERIFY(!watch.holdsPicture());
    QTRY_COMPARE(clipboard.openQuestions(), 0);
    QCOMPARE(watch.holdsPicture(), holdsPicture);
    QVERIFY(clipboard.askedData.isEmpty());
}

void TestClip::watchCountsALateAnswerOnlyFromTheOwner() {
    ScriptedClipboard clipboard;
    clipboard.takeOver(pngOffer(solid(3, 3, Qt::red)), Owner::AnswersLate);
    ClipboardWatch watch(clipboard);
    // Nothing is asked before the watch starts.
    QCOMPARE(clipboard.openQuestions(), 0);
    watch.start();
    QCOMPARE(clipboard.openQuestions(), 1);
    QVERIFY(!watch.holdsPicture());
    clipboard.answerLate();
    QVERIFY(watch.holdsPicture());

    // The owner of a picture answers late, and before it does a program
    // that offers text takes the clipboard: the picture no longer counts.
    clipboard.takeOver(pngOffer(solid(3, 3, Qt::red)), Owner::AnswersLate);
    clipboard.takeOver(textOffer);
    QTRY_COMPARE(clipboard.openQuestions(), 0);
    clipboard.answerLate();
    QVERIFY(!watch.holdsPicture());
}

void TestClip::watchGivesUpAnOwnerThatNeverAnswers() {
    ScriptedClipboard clipboard;
    clipboard.takeOver(pngOffer(solid(3, 3, Qt::red)));
    ClipboardWatch watch(clipboard);
    watch.start();
    QTRY_VERIFY(watch.holdsPicture());

    clipboard.takeOver(pngOffer(solid(3, 3, Qt::red)), Owner::NeverAnswers);
    QVERIFY(!watch.holdsPicture());
    QCOMPARE(clipboard.openQuestions(), 1);

    // The next owner's question replaces the one left open.
    clipboard.takeOver(pngOffer(solid(3, 3, Qt::red)));
    QCOMPARE(clipboard.openQuestions(), 1);
    QTRY_VERIFY(watch.holdsPicture());
    QCOMPARE(clipboard.openQuestions(), 0);
}

// The clipboard is opened once, when the watch starts, and its changes
// reach the watch.
void TestClip::clipboardOpenedAtTheFirstQuestion() {
    int opened = 0;
    ScriptedClipboard *clipboard = nullptr;
    DeferredClipboardTransport deferred([&] {
        ++opened;
        auto made = std::make_unique<ScriptedClipboard>();
        made->takeOver(textOffer);
        clipboard = made.get();
        return made;
    });
    ClipboardWatch watch(deferred);
    QCOMPARE(opened, 0);
    watch.start();
    QCOMPARE(opened, 1);
    QTRY_COMPARE(clipboard->openQuestions(), 0);
    QVERIFY(!watch.holdsPicture());

    clipboard->takeOver(pngOffer(solid(3, 3, Qt::red)));
    QTRY_VERIFY(watch.holdsPicture());
    QCOMPARE(opened, 1);
}

void TestClip::clipTakesTheBestOfferedPicture_data() {
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<QList<QByteArray>>("askedData");
    QTest::addColumn<QImage>("expected"); // null: the pane keeps its picture

    const QImage red = solid(5, 4, Qt::red);
    const QImage green = solid(3, 2, Qt::green);
    const QImage blue = solid(6, 6, Qt::blue);
    const QList<QByteArray> png = {"image/png"};
    QTest::newRow("PNG rather than the JPEG and the text offered with it")
        << Offer{{u"text/plain"_s, "a picture"_ba},
                 {u"image/jpeg"_s, encoded(blue, "JPEG")},
                 {u"image/png"_s, encoded(red, "PNG")}}
        << Owner::Answers << png << red;
    QTest::newRow("BMP alone") << Offer{{u"image/bmp"_s, encoded(green, "BMP")}} << Owner::Answers
                               << QList<QByteArray>{"image/bmp"} << green;
    QTest::newRow("text alone: nothing is asked for")
        << textOffer << Owner::Answers << QList<QByteArray>() << QImage();
    QTest::newRow("nothing offered: nothing is asked for")
        << Offer{} << Owner::Answers << QList<QByteArray>() << QImage();
    QTest::newRow("a PNG that is not one")
        << Offer{{u"image/png"_s, "not a picture"_ba}} << Owner::Answers << png << QImage();
    QTest::newRow("an owner that sends more than a picture takes")
        << pngOffer(red) << Owner::SendsTooMuch << png << QImage();
}

void TestClip::clipTakesTheBestOfferedPicture() {
    QFETCH(Offer, offer);
    QFETCH(Owner, owner);
    QFETCH(QList<QByteArray>, askedData);
    QFETCH(QImage, expected);
    ClipFixture f;
    f.clipboard.takeOver(offer, owner);
    f.taker.take();
    QTRY_COMPARE(f.clipboard.openQuestions(), 0);

    QCOMPARE(f.shown(), straight(expected.isNull() ? f.before : expected));
    QCOMPARE(f.clipboard.askedData, askedData);
    for (qsizetype limit : f.clipboard.askedLimits)
        QCOMPARE(limit, ClipboardPicture::largestBytes);
}

void TestClip::clipWaitsForAnOwnerThatAnswersLate() {
    ClipFixture f;
    const QImage red = solid(5, 4, Qt::red);
    f.clipboard.takeOver(pngOffer(red), Owner::AnswersLate);
    f.taker.take();
    QCOMPARE(f.shown(), straight(f.before));
    f.clipboard.answerLate(); // the formats
    QCOMPARE(f.clipboard.askedData, QList<QByteArray>{"image/png"});
    QCOMPARE(f.shown(), straight(f.before));
    f.clipboard.answerLate(); // the picture
    QCOMPARE(f.shown(), straight(red));
}

void TestClip::clipGivenUpLeavesThePane_data() {
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<bool>("formatsAnswered"); // else the formats are still asked for
    QTest::addColumn<bool>("takenAgain");      // from a new owner; else cancelled, as a reload does

    QTest::newRow("cancelled while the formats are asked for")
        << Owner::AnswersLate << false << false;
    QTest::newRow("cancelled while the picture is asked for")
        << Owner::AnswersLate << true << false;
    QTest::newRow("taken again while the picture is asked for")
        << Owner::AnswersLate << true << true;
    QTest::newRow("taken again from an owner that never answered")
        << Owner::NeverAnswers << false << true;
}

void TestClip::clipGivenUpLeavesThePane() {
    QFETCH(Owner, owner);
    QFETCH(bool, formatsAnswered);
    QFETCH(bool, takenAgain);
    ClipFixture f;
    f.clipboard.takeOver(pngOffer(solid(5, 4, Qt::red)), owner);
    f.taker.take();
    if (formatsAnswered) {
        f.clipboard.answerLate();
        QCOMPARE(f.clipboard.askedData.size(), 1);
    }
    QCOMPARE(f.clipboard.openQuestions(), 1);

    const QImage green = solid(3, 2, Qt::green);
    if (takenAgain) {
        f.clipboard.takeOver(pngOffer(green));
        f.taker.take();
        QTRY_COMPARE(f.shown(), straight(green));
    } else {
        f.taker.cancel();
    }
    QCOMPARE(f.clipboard.openQuestions(), 0);
    // The first owner's answer, had it come, finds no one to take it.
    f.clipboard.answerLate();
    QCOMPARE(f.shown(), straight(takenAgain ? green : f.before));
}

QTEST_MAIN(TestClip)
#include "tst_clip.moc"
