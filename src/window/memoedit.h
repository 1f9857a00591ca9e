#pragma once

#include <QPlainTextEdit>

// A memo's text box: Qt's plain text box, but a paste from a clipboard that
// offers nothing leaves it as it is. Qt 6.4 crashes there, and on X11 a
// clipboard offers nothing when it is empty or its owner does not answer.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};
