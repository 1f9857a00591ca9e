#include "window/memoedit.h"

#include <QMimeData>

void MemoEdit::insertFromMimeData(const QMimeData *source) {
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}
