#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's text exactly as typed: toPlainText() would turn U+00A0 into a
// space and U+2028 into a line break. Lines are separated by '\n'.
QString memoText(const QPlainTextEdit *memo);
void setMemoText(QPlainTextEdit *memo, const QString &text);
