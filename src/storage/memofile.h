#pragma once

#include "storage/atomicwrite.h"
#include "storage/fileversion.h"
#include "storage/memocodec.h"

#include <QString>
#include <QStringView>

// Reading and writing the memo file whole.
namespace MemoFile {

struct Loaded {
    QString text;
    // Why a file that is there could not be read; empty when it was read or
    // there is none. Such a file must not be replaced by a save: what it
    // holds was never shown.
    QString failure;
    // The file that was read, to tell later whether it changed.
    FileVersion version;
    // How it wrote its characters of more than one CP932 code, for the save.
    MemoCodec::TwinForms twinForms = {};
};

// The memo in the file at path; an empty memo where there is no file. Never
// waits on a pipe or a device in the file's place, and refuses a file that
// is larger than MemoLimits allow before reading it, or that holds more
// lines or a longer one than the editor holds.
Loaded load(const QString &path);

// Writes text to path through a temporary file and a rename, so the file is
// always either the old memo or the new one; where the folder refuses a new
// file but the memo file may be written, in place. A file that is UTF-8 stays
// UTF-8; any other is CP932 where that holds the text. A symbolic link keeps pointing
// where it did and its target is replaced. Refuses to replace anything but a
// regular file, and a memo that load() would refuse. Characters of more than
// one CP932 code are written in twinForms, as the file that was loaded had
// them. On success written, if given, is the file now; so it is after a
// write in place that was left incomplete, where the file can be read.
FileWrite save(const QString &path, QStringView text, const MemoCodec::TwinForms &twinForms = {},
               FileVersion *written = nullptr);

} // namespace MemoFile
