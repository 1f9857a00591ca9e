#include "platform/qtclipboardtransport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

namespace {

// A question whose answer is known when it is asked.
template <typename Question, typename Answer> class AnsweredQuestion : public Question {
public:
    AnsweredQuestion(Answer known, QObject *parent)
        : Question(parent) {
        // Queued on the question itself: deleting it drops the answer.
        QMetaObject::invokeMethod(
            this, [this, known = std::move(known)] { this->answer(known); }, Qt::QueuedConnection);
    }
};

const QMimeData *clipboardData() {
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

QtClipboardTransport::QtClipboardTransport(QObject *parent)
    : ClipboardTransport(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardTransport::changed);
}

ClipboardFormatsQuestion *QtClipboardTransport::askFormats(QObject *parent) {
    const QMimeData *data = clipboardData();
    return new AnsweredQuestion<ClipboardFormatsQuestion, QStringList>(
        data ? data->formats() : QStringList(), parent);
}

ClipboardDataQuestion *QtClipboardTransport::askData(const QByteArray &format,
                                                     qsizetype largestBytes, QObject *parent) {
    const QMimeData *data = clipboardData();
    QByteArray bytes = data ? data->data(QString::fromLatin1(format)) : QByteArray();
    if (bytes.size() > largestBytes)
        bytes.clear();
    return new AnsweredQuestion<ClipboardDataQuestion, QByteArray>(std::move(bytes), parent);
}
