#pragma once

#include "storage/fileversion.h"
#include "storage/memocodec.h"
#include "storage/textfingerprint.h"

#include <QString>

class QPlainTextEdit;

// What the memo pad last knew of the memo file: the version of it that the
// main memo was last in step with (loaded, saved or followed) or that the
// user chose to keep the memo over, and the text the memo then held. Save
// and the watch of the file share it.
class MemoFileRecord {
public:
    // The main memo holds text, which is what the file holds; a save writes
    // its characters of more than one CP932 code in twinForms, the forms
    // that the file loaded or followed had them in.
    void inStep(const FileVersion &file, const QString &text, MemoCodec::TwinForms twinForms) {
        m_file = file;
        m_text = TextFingerprint::of(text);
        m_twinForms = std::move(twinForms);
    }
    // The file is now this version and the memo stays as it is: the same
    // bytes under another stamp, or a version the user chose to keep the
    // memo over, which Save then writes over without asking.
    void fileIs(const FileVersion &file) { m_file = file; }

    const FileVersion &file() const { return m_file; }
    const MemoCodec::TwinForms &twinForms() const { return m_twinForms; }
    // Whether memo holds edits that are not in the file.
    bool memoEdited(const QPlainTextEdit *memo) const;

    // Why the file is there but could not be read, if it could not; such a
    // file is not replaced by a save, since what it holds was never shown.
    QString unreadable;

private:
    FileVersion m_file;
    TextFingerprint m_text;
    MemoCodec::TwinForms m_twinForms;
};
