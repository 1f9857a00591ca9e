// The toolkit floor: a Qt Widgets window that is one QPlainTextEdit of the
// memo pad's size, optionally holding the text of a CP932 file.
//
//   bare-qt-window [FILE]
//
// The file is decoded the cheapest way there is: one iconv call from CP932
// straight into the string's UTF-16 buffer. setPlainText takes CR LF as one
// line break, so the text needs no other step.

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <iconv.h>

namespace {

QString readCp932(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    QString text(bytes.size(), Qt::Uninitialized);
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = bytes.size();
    char *out = reinterpret_cast<char *>(text.data());
    size_t outLeft = text.size() * sizeof(char16_t);
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1))
        qFatal("%s is not CP932", qPrintable(path));
    iconv_close(cd);
    text.truncate(text.size() - outLeft / sizeof(char16_t));
    return text;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QPlainTextEdit edit;
    edit.resize(279, 273);
    if (argc > 1)
        edit.setPlainText(readCp932(QString::fromLocal8Bit(argv[1])));
    edit.show();
    return app.exec();
}
