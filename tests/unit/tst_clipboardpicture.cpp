#include "picture/clipboardpicture.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestClipboardPicture : public QObject {
    Q_OBJECT
private slots:
    void bestFormat_data();
    void bestFormat();
};

void TestClipboardPicture::bestFormat_data() {
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QList<QByteArray>>("readable");
    QTest::addColumn<QString>("best");

    const QList<QByteArray> qtReads = {
        "image/bmp",     "image/gif",  "image/jpeg", "image/png",
        "image/svg+xml", "image/tiff", "image/webp", "image/x-portable-pixmap"};
    QTest::newRow("PNG before BMP and JPEG, whatever the offered order")
        << QStringList{u"image/jpeg"_s, u"image/bmp"_s, u"image/png"_s} << qtReads
        << u"image/png"_s;
    QTest::newRow("BMP when there is no PNG")
        << QStringList{u"TARGETS"_s, u"image/jpeg"_s, u"image/bmp"_s} << qtReads << u"image/bmp"_s;
    QTest::newRow("lossy JPEG only when nothing better is offered")
        << QStringList{u"image/jpeg"_s, u"image/svg+xml"_s} << qtReads << u"image/jpeg"_s;
    QTest::newRow("GIF before JPEG")
        << QStringList{u"image/jpeg"_s, u"image/gif"_s} << qtReads << u"image/gif"_s;
    QTest::newRow("a picture format Qt reads but not ranked is still taken")
        << QStringList{u"text/plain"_s, u"image/svg+xml"_s} << qtReads << u"image/svg+xml"_s;
    QTest::newRow("a preferred format Qt cannot read is passed over")
        << QStringList{u"image/png"_s, u"image/gif"_s}
        << QList<QByteArray>{"image/gif", "image/jpeg"} << u"image/gif"_s;
    QTest::newRow("a picture format Qt does not know is passed over")
        << QStringList{u"image/x-unknown"_s, u"image/jpeg"_s} << qtReads << u"image/jpeg"_s;
    QTest::newRow("text alone is no picture")
        << QStringList{u"text/plain"_s, u"UTF8_STRING"_s, u"text/html"_s} << qtReads << QString();
    QTest::newRow("a file list that names a picture is no picture")
        << QStringList{u"text/uri-list"_s, u"x-special/gnome-copied-files"_s} << qtReads
        << QString();
    QTest::newRow("an empty clipboard is no picture") << QStringList() << qtReads << QString();
}

void TestClipboardPicture::bestFormat() {
    QFETCH(QStringList, offered);
    QFETCH(QList<QByteArray>, readable);
    QFETCH(QString, best);
    QCOMPARE(ClipboardPicture::bestFormat(offered, readable), best);
}

QTEST_APPLESS_MAIN(TestClipboardPicture)
#include "tst_clipboardpicture.moc"
