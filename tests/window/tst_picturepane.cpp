#include "app/memotext.h"
#include "memowindowfixture.h"
#include "picture/picturepane.h"
#include "picturebombs.h"
#include "picturesamples.h"
#include "platform/clipboardtransport.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A picture whose every pixel tells where it lies, so a shift, a scaling or
// a lost row shows.
QImage pattern(int width, int height, bool withAlpha = false) {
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
    return QByteArray(bytes, sizeof(bytes) - 1);
}

using Offer = QList<std::pair<QString, QByteArray>>;

void putOnClipboard(const Offer &offer) {
    auto *data = new QMimeData;
    for (const auto &[format, bytes] : offer)
        data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The clipboard answers Clip a turn of the event loop after the click, or
// later; once no question to it is open, Clip has done all it will.
bool clipboardAnswered(const QObject &window) {
    return QTest::qWaitFor([&] { return window.findChildren<ClipboardQuestion *>().isEmpty(); });
}

QImage straight(const QImage &image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Records, in order, each control of the mode switch being shown or hidden,
// and the toggle's caption at the first of them.
class ModeWrites : public QObject {
public:
    QStringList writes;
    QString captionAtFirstWrite;
    QPushButton *toggle = nullptr;

    void watch(const QList<QWidget *> &controls) {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            if (writes.isEmpty())
                captionAtFirstWrite = toggle->text();
            writes.append(watched->objectName() +
                          (event->type() == QEvent::ShowToParent ? u" shown"_s : u" hidden"_s));
        }
        return false;
    }
};

// Lets no file of the process grow past a size, as a full disk would, for
// as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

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

void TestPicturePane::modeSwitchBothWays() {
    QFETCH(bool, byKey);
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowModel &m = w.model();
    setMemoText(m.text1, u"一行目\n二行目"_s);
    m.text2->show();
    m.hscroll1->setValue(3);
    m.hscroll2->setValue(14);
    m.hscroll3->setValue(1);
    const QRect text2Place = m.text2->geometry();
    const QRect text1Place = m.text1->geometry();
    ModeWrites order;
    order.toggle = m.check1;
    order.watch({m.picture1, m.command6, m.command7, m.text1, m.hscroll3});
    const auto toggle = [&] {
        if (byKey) {
            m.check1->setFocus();
            QTest::keyClick(m.check1, Qt::Key_Space);
        } else {
            QTest::mouseClick(m.check1, Qt::LeftButton);
        }
    };

    toggle();
    QVERIFY(m.check1->isChecked());
    QCOMPARE(m.check1->text(), u"Bmp"_s);
    QCOMPARE(order.captionAtFirstWrite, u"Bmp"_s);
    QCOMPARE(order.writes,
             (QStringList{u"Picture1 shown"_s, u"Command6 shown"_s, u"Command7 shown"_s,
                          u"Text1 hidden"_s, u"HScroll3 hidden"_s}));
    QVERIFY(!m.text2->isHidden());
    QVERIFY(!m.hscroll1->isHidden());
    QVERIFY(!m.hscroll2->isHidden());

    order.writes.clear();
    toggle();
    QVERIFY(!m.check1->isChecked());
    QCOMPARE(m.check1->text(), u"Text"_s);
    QCOMPARE(order.captionAtFirstWrite, u"Text"_s);
    QCOMPARE(order.writes,
             (QStringList{u"Picture1 hidden"_s, u"Command6 hidden"_s, u"Command7 hidden"_s,
                          u"Text1 shown"_s, u"HScroll3 shown"_s}));

    // Nothing but visibility changed on the way there and back.
    QCOMPARE(memoText(m.text1), u"一行目\n二行目"_s);
    QCOMPARE(m.text1->geometry(), text1Place);
    QVERIFY(!m.text2->isHidden());
    QCOMPARE(m.text2->geometry(), text2Place);
    QCOMPARE(m.hscroll1->value(), 3);
    QCOMPARE(m.hscroll2->value(), 14);
    QCOMPARE(m.hscroll3->value(), 1);
    QCOMPARE(m.command6->isEnabled(), true);
    QVERIFY(f.prompts.notices.isEmpty());
    QCOMPARE(f.readFile(f.files.pictureFile()), "<missing>"_ba);
}

void TestPicturePane::paneShowsThePictureOneToOneCutOffByTheWindow() {
    MemoWindowFixture f;
    MemoWindow &w = f.start();
    const WindowModel &m = w.model();
    const QSize windowSize = w.size();
    const QImage picture = pattern(400, 300);
    putOnClipboard({{u"image/png"_s, encoded(picture, "PNG")}});
    QTest::mouseClick(m.check1, Qt::LeftButton);
    QTest::mouseClick(m.command6, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));

    QCOMPARE(m.picture1->geometry(), QRect(48, 0, 400, 300));
    QCOMPARE(w.size(), windowSize);
    const QImage client = w.clientArea()->grab().toImage();
    QVERIFY(client.width() < 48 + 400 && client.height() < 300);
    // Picture pixel (x, y) at client pixel (48 + x, y), up to the client's
    // last row and column: no scaling, no scroll bar. The pane's first column
    // lies under the button column but for the strip above Menu.
    const QList<QPoint> places = {{0, 0},
                                  {17, 5},
                                  {client.width() - 49, 0},
                                  {1, client.height() - 1},
                                  {client.width() - 49, client.height() - 1}};
    for (const QPoint &at : places)
        QCOMPARE(client.pixel(at + QPoint(48, 0)), picture.pixel(at));

    // The sub memo lies above the pane and covers it where they meet.
    m.text2->show();
    const QPoint insideBoth = m.text2->geometry().topLeft() + QPoint(20, 20);
    QWidget *top = w.clientArea()->childAt(insideBoth);
    QVERIFY(top == m.text2 || m.text2->isAncestorOf(top));
}

void TestPicturePane::clipTakesTheBestPicture_data() {
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QImage>("expected"); // null: the pane keeps its picture

    const QImage red = solid(5, 4, Qt::red);
    const QImage green = solid(3, 2, Qt::green);
    const QImage blue = solid(6, 6, Qt::blue);
    QTest::newRow("PNG") << Offer{{u"image/png"_s, encoded(red, "PNG")}} << red;
    QTest::newRow("BMP alone") << Offer{{u"image/bmp"_s, encoded(green, "BMP")}} << green;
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
    const QImage before = solid(2, 2, Qt::yellow);
    f.writeFile(f.files.pictureFile(), encoded(before, "BMP"));
    MemoWindow &w = f.start();
    const WindowModel &m = w.model();
    const QByteArray fileBefore = f.readFile(f.files.pictureFile());
    putOnClipboard(offer);
    QTest::mouseClick(m.check1, Qt::LeftButton);
    QTest::mouseClick(m.command6, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));

    const QImage shown = expected.isNull() ? before : expected;
    QCOMPARE(straight(m.picture1->picture()), straight(shown));
    QCOMPARE(m.picture1->size(), shown.size());
    QCOMPARE(f.readFile(f.files.pictureFile()), fileBefore);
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
    const WindowModel &m = w.model();
    const QImage picture = pattern(37, 23, withAlpha);
    putOnClipboard({{u"image/png"_s, encoded(picture, "PNG")}});
    QTest::mouseClick(m.check1, Qt::LeftButton);
    QTest::mouseClick(m.command6, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));
    QTest::mouseClick(m.command7, Qt::LeftButton);

    // The old file is replaced without a question.
    QVERIFY(f.prompts.questions.isEmpty());
    QVERIFY(f.prompts.notices.isEmpty());
    const QByteArray file = f.readFile(f.files.pictureFile());
    QCOMPARE(file.left(2), "BM"_ba);
    QCOMPARE(int(quint8(file[28])), bitsPerPixel);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"_vl.bmp"_s});

    // Another picture, then a click on it: the saved one comes back.
    putOnClipboard({{u"image/png"_s, encoded(solid(60, 50, Qt::cyan), "PNG")}});
    QTest::mouseClick(m.command6, Qt::LeftButton);
    QVERIFY(clipboardAnswered(w));
    QCOMPARE(m.picture1->size(), QSize(60, 50));
    QTest::mouseClick(m.picture1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m.picture1->size(), picture.size());
    QCOMPARE(straight(m.picture1->picture()), straight(picture));
    QVERIFY(m.check1->isChecked());
    QVERIFY(f.prompts.notices.isEmpty());
}

void TestPicturePane::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("a folder in the file's place") << false;
    QTest::newRow("the disk fills up halfway") << true;
}

void TestPicturePane::failedSaveKeepsTheOldFile() {
    QFETCH(bool, diskFull);
    MemoWindowFixture f;
    const QByteArray old = encoded(solid(4, 4, Qt::magenta), "BMP");
    if (diskFull)
        f.writeFile(f.files.pictureFile(), old);
    else
        QVERIFY(QDir(f.dir.path()).mkdir(u"_vl.bmp"_s));
    MemoWindow &w = f.start();
    const WindowModel &m = w.model();
    const QImage picture = pattern(200, 100);
    m.picture1->setPicture(picture);
    QTest::mouseClick(m.check1, Qt::LeftButton);
    {
        // The new file would be some 60 kB; the old one is smaller.
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(4096);
        QTest::mouseClick(m.command7, Qt::LeftButton);
    }

    QCOMPARE(f.prompts.notices.size(), 1);
    const QStringList notice = f.prompts.notices.first().split(u"\r\n"_s);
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
    QCOMPARE(m.picture1->picture(), picture);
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
    QTest::mouseClick(w.model().check1, Qt::LeftButton);
    QTest::mouseClick(w.model().command7, Qt::LeftButton);
    QCOMPARE(f.prompts.notices, QStringList{u"保存する画像がありません。"_s});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"Vellon"_s});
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
    const WindowModel &m = w.model();
    QFile::remove(f.files.pictureFile());
    if (!file.isEmpty())
        f.writeFile(f.files.pictureFile(), file);
    QTest::mouseClick(m.check1, Qt::LeftButton);
    QTest::mouseClick(m.picture1, Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(f.prompts.notices,
             QStringList{u"画像ファイルを読み込めませんでした。\r\n"_s + f.files.pictureFile()});
    QCOMPARE(f.prompts.noticeTitles, QStringList{u"Vellon"_s});
    QCOMPARE(straight(m.picture1->picture()), straight(kept));
    QCOMPARE(m.picture1->size(), kept.size());

    m.gref->trigger();
    QCOMPARE(f.prompts.notices.size(), 2);
    QCOMPARE(straight(m.picture1->picture()), straight(kept));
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
    QVERIFY(w.model().picture1->picture().isNull());
    QCOMPARE(w.model().picture1->geometry(), QRect(48, 0, 9, 9));
    QVERIFY(f.prompts.notices.isEmpty());
}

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
    const WindowModel &m = w.model();
    f.writeFile(f.files.pictureFile(), file);
    m.gref->trigger();

    QCOMPARE(m.picture1->size(), size);
    const QColor shown = m.picture1->picture().pixelColor(0, 0);
    // JPEG keeps colours only nearly.
    QVERIFY2(qAbs(shown.red() - colour.red()) <= 4 && qAbs(shown.green() - colour.green()) <= 4 &&
                 qAbs(shown.blue() - colour.blue()) <= 4,
             qPrintable(shown.name()));
    QVERIFY(m.picture1->isHidden());
    QVERIFY(!m.check1->isChecked());
    QCOMPARE(m.check1->text(), u"Text"_s);
    QVERIFY(!m.text1->isHidden());
    QVERIFY(f.prompts.notices.isEmpty());
}

QTEST_MAIN(TestPicturePane)
#include "tst_picturepane.moc"
