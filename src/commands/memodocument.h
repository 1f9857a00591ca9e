#pragma once

#include "storage/knownfile.h"
#include "storage/memocodec.h"
#include "storage/memofile.h"
#include "storage/textfingerprint.h"

#include <QString>
#include <optional>

// What the memo pad knows of the memo file, in one place: the version of it
// that the main memo was last in step with (loaded, saved or followed), or
// that the user chose to keep the memo over; the text the memo then held
// and the forms the file had its twin characters in; and why the file
// cannot be read, where it cannot. The load and Save, the watch of the file
// and the recovery copy ask it and tell it what they did.
class MemoDocument {
public:
    using Change = FileVersion::Change;

    explicit MemoDocument(QString path);

    const QString &path() const { return m_file.path(); }

    // The memo file as it is now, read whole. Where it is there and cannot
    // be read, why is kept until it has been read again; a file that is
    // gone meanwhile leaves that as it was, for the file it stood for was
    // never read.
    MemoFile::Loaded read();

    // The main memo holds file's text: loaded at start, or followed after a
    // change made elsewhere.
    void loaded(const MemoFile::Loaded &file);
    void followed(const MemoFile::Loaded &file);
    // Save wrote text, whole: the file is written.
    void saved(const FileVersion &written, const QString &text);
    // Save's write in place was cut short: the file is as the write left
    // it, which is no change made elsewhere, and it holds the memo no
    // longer.
    void cutShort(const FileVersion &written);
    // The user chose to keep the memo over the file as it is now, which Save
    // then writes over without asking.
    void keptOver(const FileVersion &now);

    // Changed on disk? What Save asks before it writes: its bytes are read,
    // as no notice of the system may have come.
    Change changedOnDisk() const { return m_file.changedOnDisk(); }
    // What the watch asks once the system told of a change: by the stamp
    // first, then, where that differs, by the file it has read, now. The
    // same bytes under another stamp are no change, and now is the version
    // known from then on.
    bool stampDiffers() const { return m_file.stampDiffers(); }
    bool changedTo(const FileVersion &now);

    // Why the file is there but cannot be read; empty where it can. Such a
    // file is not replaced by a save: what it holds was never shown.
    const QString &whyUnreadable() const { return m_unreadable; }
    const MemoCodec::TwinForms &twinForms() const { return m_twinForms; }
    // Whether memoText holds edits that are not in the file: it differs
    // from the text the memo held when it was last in step.
    bool memoEdited(const QString &memoText) const {
        return TextFingerprint::of(memoText) != m_text;
    }
    // The text that the file holds, as far as this run knows, which needs
    // no recovery copy; nothing where a write left the file incomplete.
    std::optional<TextFingerprint> textOnDisk() const {
        return m_textOnDisk ? std::optional(m_text) : std::nullopt;
    }

private:
    void inStep(const MemoFile::Loaded &file);

    KnownFile m_file;
    TextFingerprint m_text;
    MemoCodec::TwinForms m_twinForms;
    bool m_textOnDisk = true;
    QString m_unreadable;
};
