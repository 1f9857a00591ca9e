#include "platform/clipboardtransport.h"

ClipboardQuestion::ClipboardQuestion(QObject *parent)
    : QObject(parent) {}

ClipboardFormatsQuestion::ClipboardFormatsQuestion(QObject *parent)
    : ClipboardQuestion(parent) {}

void ClipboardFormatsQuestion::answer(const QStringList &formats) {
    emit finished(formats);
    deleteLater();
}

ClipboardDataQuestion::ClipboardDataQuestion(QObject *parent)
    : ClipboardQuestion(parent) {}

void ClipboardDataQuestion::answer(const QByteArray &data) {
    emit finished(data);
    deleteLater();
}
