#include "storage/memofile.h"

#include "storage/atomicwrite.h"
#include "storage/memolimits.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The encoding of the memo file that a save replaces: a memo kept as UTF-8
// stays UTF-8, so that a file read and saved again is the same bytes.
MemoCodec::Encoding encodingOnDisk(const QString &path) {
    // Never opens a pipe or a device, which the save refuses anyway.
    if (!QFileInfo(path).isFile())
        return MemoCodec::Encoding::Cp932;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return MemoCodec::Encoding::Cp932;
    return MemoCodec::encodingOf(file.read(3));
}

} // namespace

namespace MemoFile {

Loaded load(const QString &path) {
    // Judged by its size before a byte of it is read: a file too large for
    // the editor never takes the memory it would need.
    WholeFile file = WholeFile::read(path, MemoLimits::fileBytes);
    switch (file.outcome) {
    case WholeFile::Outcome::Read:
        break;
    case WholeFile::Outcome::NoFile:
        return {};
    case WholeFile::Outcome::NotRegular:
        return {{}, QStringLiteral("Not a regular file"), {}};
    case WholeFile::Outcome::TooLarge:
        return {{}, MemoLimits::fileTooLarge(file.size), {}};
    case WholeFile::Outcome::Failed:
        return {{}, std::move(file.failure), {}};
    }
    MemoCodec::TwinForms twinForms;
    QString text = MemoCodec::decode(file.bytes, &twinForms);
    if (QString beyond = MemoLimits::linesBeyondLimits(text); !beyond.isEmpty())
        return {{}, std::move(beyond), {}};
    return {std::move(text), {}, file.version, std::move(twinForms)};
}

FileWrite save(const QString &path, QStringView text, const MemoCodec::TwinForms &twinForms,
               FileVersion *written) {
    // What would not be read again is not written: the memo stays in the
    // editor, where it can be cut down.
    if (QString beyond = MemoLimits::linesBeyondLimits(text); !beyond.isEmpty())
        return {std::move(beyond)};
    const QByteArray bytes = MemoCodec::encode(text, encodingOnDisk(path), twinForms);
    if (QString tooLarge = MemoLimits::textTooLarge(bytes.size()); !tooLarge.isEmpty())
        return {std::move(tooLarge)};
    FileWrite result = writeFileAtomically(path, bytes);
    if (written && result.succeeded())
        *written = FileVersion(FileStamp::of(path), bytes);
    else if (written && result.leftIncomplete)
        *written = FileVersion::read(path, MemoLimits::fileBytes).value_or(FileVersion());
    return result;
}

} // namespace MemoFile
