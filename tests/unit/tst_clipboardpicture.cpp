#include "window/clipboardpicture.h"

#include <QTest>

class TestClipboardPicture : public QObject {
    Q_OBJECT
private slots:
    void offers_data();
    void offers();
};

void TestClipboardPicture::offers_data() {
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("picture");

    QTest::newRow("a PNG from an image editor") << QStringList{"TARGETS", "image/png"} << true;
    QTest::newRow("a BMP") << QStringList{"image/bmp"} << true;
    QTest::newRow("Qt's own image format, as a Qt program offers it")
        << QStringList{"application/x-qt-image"} << true;
    QTest::newRow("a picture among text formats")
        << QStringList{"text/plain", "text/html", "image/png"} << true;
    QTest::newRow("plain text") << QStringList{"text/plain", "UTF8_STRING"} << false;
    QTest::newRow("a file list that names a picture is no picture")
        << QStringList{"text/uri-list", "x-special/gnome-copied-files"} << false;
    QTest::newRow("an image type no reader reads cannot be taken")
        << QStringList{"image/x-unknown"} << false;
    QTest::newRow("an empty clipboard") << QStringList{} << false;
}

void TestClipboardPicture::offers() {
    QFETCH(QStringList, formats);
    QFETCH(bool, picture);
    const QStringList readable = {"image/bmp", "image/jpeg", "image/png"};
    QCOMPARE(offersPicture(formats, readable), picture);
}

QTEST_APPLESS_MAIN(TestClipboardPicture)
#include "tst_clipboardpicture.moc"
