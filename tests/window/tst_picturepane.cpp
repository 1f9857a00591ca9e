/*
 * Drives a whole memo window through its picture mode and checks what the user would see and what
 * is left on disk. A picture reaches the pane in one of three ways: from the picture file read at
 * start or on a reload, from the clipboard through Clip, or straight through setPicture. The tests
 * then click the toggle, Clip, Save or the pane, and compare pixels, sizes, the file's bytes and
 * the prompts that the fixture recorded. A file meant for the start has to be written before
 * start() is called, and a click on Clip has to be followed by clipboardAnswered() before the pane
 * is looked at. The clipboard is shared by all tests, so each one that clicks Clip fills it first.
 */
#include "memowindowfixture.h"
#include "picturebombs.h"
#include "picturesamples.h"
#include "platform/clipboardtransport.h"
#include "window/memotext.h"
#include "window/picturepane.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// A picture whose every pixel tells where it lies, so a shift, a scaling or
// a lost row shows.
QImage pattern(int width, int height, bool withAlpha = false) {
    // RGB32 has no alpha, so the opaque pattern passes 255. Pixel (10, 2) becomes red 10, green 2,
    // blue 72 (10 * 7 + 2), and with alpha its alpha is 16 (10 + 2 * 3). Every channel wraps at
    // 256, so the pattern repeats after 256 columns or rows.
    QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgba(x % 256, y % 256, (x * 7 + y) % 256, withAlpha ? (x + y * 3) % 256 : 255));
    }
    return image;
}

// The smallest GIF: one red pixel. Qt reads GIF but cannot write it.
QByteArray redPixelGif() {
    static const char bytes[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                                ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The data holds zero bytes, so the length must be given: a QByteArray made from the bare
    // pointer would stop at the first of them. The 1 taken off is the terminating zero that the
    // compiler adds to the literal.
    return QByteArray(bytes, sizeof(bytes) - 1);
}

using Offer = QList<std::pair<QString, QByteArray>>;

void putOnClipboard(const Offer &offer) {
    // Not deleted here, because setMimeData() hands the object over to the clipboard. An empty
    // offer still replaces what an earlier test left there, by data without any format.
    auto *data = new QMimeData;
    for (const auto &[format, bytes] : offer)
        data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The clipboard answers Clip a turn of the event loop after the click, or
// later; once no question to it is open, Clip has done all it will.
bool clipboardAnswered(const QObject &window) {
    // The search goes through all descendants of the window, and qWaitFor returns false if a
    // question is still open after its default five seconds. The condition also holds when no
    // question was ever opened, so this makes sense only after the click on Clip.
    return QTest::qWaitFor([&] { return window.findChildren<ClipboardQuestion *>().isEmpty(); });
}

// QImage's == takes two pictures of different formats as unequal even where their pixels match.
// Both sides of a comparison go through here, as a picture that was encoded and read back may have
// another format than the one it was made in. ARGB32 keeps the alpha as well.
QImage straight(const QImage &image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Records, in order, each control of the mode switch being shown or hidden,
// and the toggle's caption at the first of them.
class ModeWrites : public QObject {
public:
    // One entry for each event, made of the object name and the change, as in "Picture1 shown".
    QStringList writes;
    QString captionAtFirstWrite;
    // Not owned. It must be set before a watched control is shown or hidden, as the filter reads
    // its text without a null check.
    QPushButton *toggle = nullptr;

    // Call this only once the test's own set-up is done, or the showing and hiding done there is
    // recorded too.
    void watch(const QList<QWidget *> &controls) {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        // These two events come when the control itself is shown or hidden within its parent.
        // Plain Show and Hide events would also come when the whole window appears or goes away.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            // The caption is taken whenever the list is empty, so clearing writes is enough to
            // record a second switch afresh.
            if (writes.isEmpty())
                captionAtFirstWrite = toggle->text();
            writes.append(watched->objectName() +
                          (event->type() == QEvent::ShowToParent ? u" shown"_s : u" hidden"_s));
        }
        // The event goes on to the control, so watching changes nothing in how the switch works.
        return false;
    }
};

#ifdef Q_OS_UNIX
// Lets no file of the process grow past a size, as a full disk would, for
// as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, which is what the code under test
        // has to handle. The signal stays ignored after the limit is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // The limits found at construction, put back by the destructor.
    rlimit m_old{};
};
#endif

} // namespace

// Each slot ending in _data supplies the rows for the test it is named after, and that test runs
// once per row. Every test builds its own fixture and window, so no picture or notice is carried
// over from one row to the next.
class TestPicturePane : public QObject {
    Q_OBJECT
private slots:
    void modeSwitchBothWays_data();
    void modeSwitchBothWays();
    void paneShowsThePictureOneToOneCutOffByTheWindow();
    void clipTakesTheBestPicture_data();
    void clipTakesTheBestPicture();
    void saveThenReloadGivesTheSamePixels_data();
    void saveThenReloadGivesTheSamePixels();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveWithoutPictureWritesNothing_data();
    void saveWithoutPictureWritesNothing();
    void failedReloadKeepsThePicture_data();
    void failedReloadKeepsThePicture();
    void unreadablePictureAtStartIsSilent_data();
    void unreadablePictureAtStartIsSilent();
    void grefReadsAnyPictureKindInTextMode_data();
    void grefReadsAnyPictureKindInTextMode();
};

void TestPicturePane::modeSwitchBothWays_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse") << false;
    QTest::newRow("space key") << true;
}

// Gives the memos and bars settings of their own, switches to picture mode and back, and expects
// the five watched controls to change in a fixed order and all else to stay as it was.
void TestPicturePane::modeSwitchBothWays() {
    QFETCH(bool, byKey);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    setMemoText(m.mainMemo, u"一行目\n二行目"_s);
    m.subMemo->show();
    m.sizeBar->setValue(3);
    m.fontBar->setValue(14);
    m.splitBar->setValue(1);
    // Both places are taken after the split bar was set, so a difference at the end can come only
    // from the two switches.
    const QRect subMemoPlace = m.subMemo->geometry();
    const QRect mainMemoPlace = m.mainMemo->geometry();
    ModeWrites order;
    order.toggle = m.modeToggle;
    order.watch({m.picturePane, m.clipButton, m.pictureSaveButton, m.mainMemo, m.splitBar});
    const auto toggle = [&] {
        if (byKey) {
            m.modeToggle->setFocus();
            QTest::keyClick(m.modeToggle, Qt::Key_Space);
        } else {
            QTest::mouseClick(m.modeToggle, Qt::LeftButton);
        }
    };

    toggle();
    QVERIFY(m.modeToggle->isChecked());
    QCOMPARE(m.modeToggle->text(), u"Bmp"_s);
    // The caption has to change before the first control does: it already reads "Bmp" when the
    // picture pane is shown.
    QCOMPARE(order.captionAtFirstWrite, u"Bmp"_s);
    // The order counts, not just the result: the picture controls appear before the main memo and
    // its split bar go. The way back keeps the same order of controls.
    QCOMPARE(order.writes,
             (QStringList{u"Picture1 shown"_s, u"Command6 shown"_s, u"Command7 shown"_s,
                          u"Text1 hidden"_s, u"HScroll3 hidden"_s}));
    QVERIFY(!m.subMemo->isHidden());
    QVERIFY(!m.sizeBar->isHidden());
    QVERIFY(!m.fontBar->isHidden());

    order.writes.clear();
    toggle();
    QVERIFY(!m.modeToggle->isChecked());
    QCOMPARE(m.modeToggle->text(), u"Text"_s);
    QCOMPARE(order.captionAtFirstWrite, u"Text"_s);
    QCOMPARE(order.writes,
             (QStringList{u"Picture1 hidden"_s, u"Command6 hidden"_s, u"Command7 hidden"_s,
                          u"Text1 shown"_s, u"HScroll3 shown"_s}));

    // Nothing but visibility changed on the way there and back.
    QCOMPARE(memoText(m.mainMemo), u"一行目\n二行目"_s);
    QCOMPARE(m.mainMemo->geometry(), mainMemoPlace);
    QVERIFY(!m.subMemo->isHidden());
    QCOMPARE(m.subMemo->geometry(), subMemoPlace);
    QCOMPARE(m.sizeBar->value(), 3);
    QCOMPARE(m.fontBar->value(), 14);
    QCOMPARE(m.splitBar->value(), 1);
    QCOMPARE(m.clipButton->isEnabled(), true);
    QVERIFY(f.prompts.notices.isEmpty());
    // readFile() gives "<missing>" where there is no file, so this shows that switching modes
    // alone does not create one.
    QCOMPARE(f.readFile(f.files.pictureFile()), "<missing>"_ba);
}

void TestPicturePane::paneShowsThePictureOneToOneCutOffByTheWindow() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    const QSize windowSize = w.size();
    const QImage picture = pattern(400, 300);
    putOnClipboard({{u"image/png"_s, encoded(picture, "PNG")}});
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QTest::mouseClick(m.clipButton, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));

    // The pane takes the picture's full size, even though the window is smaller, and the window
    // does not grow to fit it.
    QCOMPARE(m.picturePane->geometry(), QRect(48, 0, 400, 300));
    QCOMPARE(w.size(), windowSize);
    // grab() paints the area together with its children. The image is measured in device pixels,
    // so the coordinates below fit at a device pixel ratio of 1.
    const QImage client = w.clientArea()->grab().toImage();
    // Without this the test could pass with nothing cut off: the picture has to reach past the
    // client area both to the right and below.
    QVERIFY(client.width() < 48 + 400 && client.height() < 300);
    // Picture pixel (x, y) at client pixel (48 + x, y), up to the client's
    // last row and column: no scaling, no scroll bar. The pane's first column
    // lies under the button column but for the strip above Menu.
    const QList<QPoint> places = {{0, 0},
                                  {17, 5},
                                  {client.width() - 49, 0},
                                  {1, client.height() - 1},
                                  {client.width() - 49, client.height() - 1}};
    // The pane starts at column 48, so picture column width - 49 falls on the last client column.
    // In a client 300 wide, picture column 251 lands on 299.
    for (const QPoint &at : places)
        QCOMPARE(client.pixel(at + QPoint(48, 0)), picture.pixel(at));

    // The sub memo lies above the pane and covers it where they meet.
    m.subMemo->show();
    const QPoint insideBoth = m.subMemo->geometry().topLeft() + QPoint(20, 20);
    // childAt() returns the innermost child, which for a text edit is usually its viewport, so an
    // answer that lies inside the sub memo counts too.
    QWidget *top = w.clientArea()->childAt(insideBoth);
    QVERIFY(top == m.subMemo || m.subMemo->isAncestorOf(top));
}

void TestPicturePane::clipTakesTheBestPicture_data() {
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QImage>("expected"); // null: the pane keeps its picture

    const QImage red = solid(5, 4, Qt::red);
    const QImage green = solid(3, 2, Qt::green);
    const QImage blue = solid(6, 6, Qt::blue);
    QTest::newRow("PNG") << Offer{{u"image/png"_s, encoded(red, "PNG")}} << red;
    QTest::newRow("BMP alone") << Offer{{u"image/bmp"_s, encoded(green, "BMP")}} << green;
    // The JPEG is offered first and differs in colour and size, so taking simply the first format
    // would fail the row.
    QTest::newRow("PNG rather than the offered JPEG")
        << Offer{{u"image/jpeg"_s, encoded(blue, "JPEG")}, {u"image/png"_s, encoded(red, "PNG")}}
        << red;
    QTest::newRow("text alone: nothing happens")
        << Offer{{u"text/plain"_s, "a picture"_ba}} << QImage();
    QTest::newRow("an empty clipboard: nothing happens") << Offer{} << QImage();
    QTest::newRow("a PNG that is not one: nothing happens")
        << Offer{{u"image/png"_s, "not a picture"_ba}} << QImage();
    QTest::newRow("a PNG claiming 14 GB is refused")
        << Offer{{u"image/png"_s, PictureBombs::png()}} << QImage();
    QTest::newRow("a BMP just over the limit is refused")
        << Offer{{u"image/bmp"_s, PictureBombs::bmp()}} << QImage();
}

void TestPicturePane::clipTakesTheBestPicture() {
    QFETCH(Offer, offer);
    QFETCH(QImage, expected);
    MemoWindowFixture f;
    // Differs in size and colour from every picture offered, so a kept picture cannot be mistaken
    // for a taken one.
    const QImage before = solid(2, 2, Qt::yellow);
    f.writeFile(f.files.pictureFile(), encoded(before, "BMP"));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    const QByteArray fileBefore = f.readFile(f.files.pictureFile());
    putOnClipboard(offer);
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QTest::mouseClick(m.clipButton, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));

    const QImage shown = expected.isNull() ? before : expected;
    QCOMPARE(straight(m.picturePane->picture()), straight(shown));
    QCOMPARE(m.picturePane->size(), shown.size());
    // Clip changes the pane alone; the file changes only on Save.
    QCOMPARE(f.readFile(f.files.pictureFile()), fileBefore);
    // This holds for the refused rows too: an offer that cannot be used is passed over without a
    // message.
    QVERIFY(f.prompts.notices.isEmpty());
}

void TestPicturePane::saveThenReloadGivesTheSamePixels_data() {
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("opaque picture, 24 bits") << false << 24;
    QTest::newRow("transparent picture, 32 bits") << true << 32;
}

void TestPicturePane::saveThenReloadGivesTheSamePixels() {
    QFETCH(bool, withAlpha);
    QFETCH(int, bitsPerPixel);
    MemoWindowFixture f;
    f.writeFile(f.files.pictureFile(), encoded(solid(9, 9, Qt::black), "BMP"));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    const QImage picture = pattern(37, 23, withAlpha);
    putOnClipboard({{u"image/png"_s, encoded(picture, "PNG")}});
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QTest::mouseClick(m.clipButton, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));
    QTest::mouseClick(m.pictureSaveButton, Qt::LeftButton);

    // The old file is replaced without a question.
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
    const QByteArray file = f.readFile(f.files.pictureFile());
    QCOMPARE(file.left(2), "BM"_ba);
    // The bit count stands 14 bytes into the BMP info header, which follows a file header of 14
    // bytes, hence 28. It is stored low byte first, so one byte is enough for 24 or 32.
    QCOMPARE(int(quint8(file[28])), bitsPerPixel);
    // Hidden files are listed as well, so a temporary file left by the save would show.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"_vl.bmp"_s});

    // Another picture, then a click on it: the saved one comes back.
    putOnClipboard({{u"image/png"_s, encoded(solid(60, 50, Qt::cyan), "PNG")}});
    QTest::mouseClick(m.clipButton, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));
    // Makes sure the cyan picture really replaced the saved one; otherwise the click below could
    // do nothing and the test would still pass.
    QCOMPARE(m.picturePane->size(), QSize(60, 50));
    QTest::mouseClick(m.picturePane, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m.picturePane->size(), picture.size());
    QCOMPARE(straight(m.picturePane->picture()), straight(picture));
    QVERIFY(m.modeToggle->isChecked());
    QVERIFY(f.prompts.notices.isEmpty());
}

void TestPicturePane::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("a folder in the file's place") << false;
#ifdef Q_OS_UNIX
    QTest::newRow("the disk fills up halfway") << true;
#endif
}

// Makes the save fail in one of two ways, then expects one notice, an untouched target, no
// leftover file and the picture still in the pane.
void TestPicturePane::failedSaveKeepsTheOldFile() {
    QFETCH(bool, diskFull);
    MemoWindowFixture f;
    const QByteArray old = encoded(solid(4, 4, Qt::magenta), "BMP");
    if (diskFull)
        f.writeFile(f.files.pictureFile(), old);
    else
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.bmp"_s));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    // At 24 bits a row takes 600 bytes, so 100 rows make 60,000 bytes and the limit of 4096 is hit
    // partway through the pixels.
    const QImage picture = pattern(200, 100);
    m.picturePane->setPicture(picture);
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    {
        // The new file would be some 60 kB; the old one is smaller.
#ifdef Q_OS_UNIX
        std::optional<FileSizeLimit> limit;
        // The limit holds for every file the process writes, which may include the test's own log,
        // so it lives in a block around the one click. The optional leaves the folder row without
        // a limit.
        if (diskFull)
            limit.emplace(4096);
#endif
        QTest::mouseClick(m.pictureSaveButton, Qt::LeftButton);
    }

    QCOMPARE(f.prompts.notices.size(), 1);
    const QStringList notice = f.prompts.notices.first().split(u'\n');
    // The notice has three lines: what failed, the path and the reason. The reason depends on the
    // failure and the system, so it only has to be there.
    QCOMPARE(notice.size(), 3);
    QCOMPARE(notice[0], u"画像を保存できませんでした。"_s);
    QCOMPARE(notice[1], f.files.pictureFile());
    QVERIFY(!notice[2].isEmpty());
    QCOMPARE(f.prompts.noticeTitles.first(), u"Vellon"_s);
    if (diskFull)
        QCOMPARE(f.readFile(f.files.pictureFile()), old);
    else
        QVERIFY(QFileInfo(f.files.pictureFile()).isDir());
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
             diskFull ? QStringList{u"_vl.bmp"_s} : QStringList());
    // The unsaved picture stays in the pane, so the user can try again.
    QCOMPARE(m.picturePane->picture(), picture);
}

void TestPicturePane::saveWithoutPictureWritesNothing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::newRow("no picture file") << QByteArray();
    QTest::newRow("a picture file that could not be read stays") << "not a picture"_ba;
}

void TestPicturePane::saveWithoutPictureWritesNothing() {
    QFETCH(QByteArray, file);
    MemoWindowFixture f;
    if (!file.isEmpty())
        f.writeFile(f.files.pictureFile(), file);
    MemoWindow &w = f.start();
    QTest::mouseClick(w.controls().modeToggle, Qt::LeftButton);
    QTest::mouseClick(w.controls().pictureSaveButton, Qt::LeftButton);
    QCOMPARE(f.prompts.notices, QStringList{u"保存する画像がありません。"_s});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"Vellon"_s});
    // A file that could not be read at start must keep its bytes: Save with an empty pane may not
    // replace it.
    QCOMPARE(f.readFile(f.files.pictureFile()), file.isEmpty() ? "<missing>"_ba : file);
}

void TestPicturePane::failedReloadKeepsThePicture_data() {
    QTest::addColumn<QByteArray>("file"); // empty: removed
    QTest::newRow("the file is gone") << QByteArray();
    QTest::newRow("the file is no picture") << "not a picture"_ba;
    QTest::newRow("a PNG claiming 14 GB") << PictureBombs::png();
    QTest::newRow("a BMP just over the limit") << PictureBombs::bmp();
    QTest::newRow("a GIF claiming 17 GB") << PictureBombs::gif();
}

void TestPicturePane::failedReloadKeepsThePicture() {
    QFETCH(QByteArray, file);
    MemoWindowFixture f;
    const QImage kept = pattern(30, 20);
    f.writeFile(f.files.pictureFile(), encoded(kept, "BMP"));
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    // The window has already read the good picture at start, so the file can now be removed or
    // replaced under it.
    QFile::remove(f.files.pictureFile());
    if (!file.isEmpty())
        f.writeFile(f.files.pictureFile(), file);
    QTest::mouseClick(m.modeToggle, Qt::LeftButton);
    QTest::mouseClick(m.picturePane, Qt::LeftButton, {}, QPoint(5, 5));

    // The whole list is compared, so a second notice for the same click would fail as well.
    QCOMPARE(f.prompts.notices,
             QStringList{u"画像ファイルを読み込めませんでした。\n"_s + f.files.pictureFile()});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"Vellon"_s});
    QCOMPARE(straight(m.picturePane->picture()), straight(kept));
    QCOMPARE(m.picturePane->size(), kept.size());

    // The menu action has to behave like the click on the pane: one more notice, and the picture
    // kept again.
    m.reloadPictureAction->trigger();
    QCOMPARE(f.prompts.notices.size(), 2);
    QCOMPARE(straight(m.picturePane->picture()), straight(kept));
}

void TestPicturePane::unreadablePictureAtStartIsSilent_data() {
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("a PNG claiming 14 GB") << PictureBombs::png();
    QTest::newRow("a BMP just over the limit") << PictureBombs::bmp();
    QTest::newRow("a GIF claiming 17 GB") << PictureBombs::gif();
}

void TestPicturePane::unreadablePictureAtStartIsSilent() {
    QFETCH(QByteArray, file);
    MemoWindowFixture f;
    if (!file.isEmpty())
        f.writeFile(f.files.pictureFile(), file);
    MemoWindow &w = f.start();
    QVERIFY(w.controls().picturePane->picture().isNull());
    // With no picture loaded the pane is 9 by 9 pixels, in the same place as a full one.
    QCOMPARE(w.controls().picturePane->geometry(), QRect(48, 0, 9, 9));
    // The same files that bring a notice on a reload bring none at start, when the user has not
    // asked for a picture.
    QVERIFY(f.prompts.notices.isEmpty());
}

// All rows are written under the one picture file name, so the kind has to be told from the
// content and not from the ending.
void TestPicturePane::grefReadsAnyPictureKindInTextMode_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    const QImage orange = solid(16, 8, QColor(255, 128, 0));
    QTest::newRow("BMP") << encoded(orange, "BMP") << orange.size() << QColor(255, 128, 0);
    QTest::newRow("PNG under the BMP's name")
        << encoded(orange, "PNG") << orange.size() << QColor(255, 128, 0);
    QTest::newRow("JPEG under the BMP's name")
        << encoded(orange, "JPEG") << orange.size() << QColor(255, 128, 0);
    QTest::newRow("GIF under the BMP's name") << redPixelGif() << QSize(1, 1) << QColor(Qt::red);
}

void TestPicturePane::grefReadsAnyPictureKindInTextMode() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowControls &m = w.controls();
    // Written after the start, so the pane is still empty and only the action can bring the
    // picture in.
    f.writeFile(f.files.pictureFile(), file);
    m.reloadPictureAction->trigger();

    QCOMPARE(m.picturePane->size(), size);
    const QColor shown = m.picturePane->picture().pixelColor(0, 0);
    // JPEG keeps colours only nearly.
    QVERIFY2(qAbs(shown.red() - colour.red()) <= 4 && qAbs(shown.green() - colour.green()) <= 4 &&
                 qAbs(shown.blue() - colour.blue()) <= 4,
             qPrintable(shown.name()));
    // Reading the picture does not switch modes: the pane has its new picture and size but stays
    // hidden behind the text.
    QVERIFY(m.picturePane->isHidden());
    QVERIFY(!m.modeToggle->isChecked());
    QCOMPARE(m.modeToggle->text(), u"Text"_s);
    QVERIFY(!m.mainMemo->isHidden());
    QVERIFY(f.prompts.notices.isEmpty());
}

// The Q_OBJECT class is defined in a .cpp file, so the code that moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestPicturePane)
#include "tst_picturepane.moc"
