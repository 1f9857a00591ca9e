#include "commands/memofilerecord.h"

#include "window/memotext.h"

bool MemoFileRecord::memoEdited(const QPlainTextEdit *memo) const {
    return TextFingerprint::of(memoText(memo)) != m_text;
}
