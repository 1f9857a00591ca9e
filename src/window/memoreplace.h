#pragma once

#include <QString>

class QPlainTextEdit;

// Puts text into memo in place of all it holds, as one step that undo takes
// back (the history before it is kept), with the caret, the selection and
// the view where they were as far as the new text reaches.
void replaceMemoText(QPlainTextEdit *memo, const QString &text);
