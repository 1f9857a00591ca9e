#include "storage/fileversion.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

namespace {

// Qt's hash of the bytes, which runs at memory speed: the digest is made at
// every load and save of a memo that may be tens of megabytes, and only ever
// compared within one run. Two versions are of the same length before their
// digests are compared.
size_t digestOf(QByteArrayView bytes) {
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

} // namespace

FileVersion::FileVersion(const FileStamp &stamp, QByteArrayView bytes)
    : m_stamp(stamp)
    , m_length(bytes.size())
    , m_digest(digestOf(bytes)) {}

std::optional<FileVersion> FileVersion::read(const QString &path, qint64 sizeLimit) {
    const WholeFile file = WholeFile::read(path, sizeLimit);
    switch (file.outcome) {
    case WholeFile::Outcome::Read:
    case WholeFile::Outcome::NoFile:
        return file.version;
    case WholeFile::Outcome::NotRegular:
    case WholeFile::Outcome::TooLarge:
    case WholeFile::Outcome::Failed:
        break;
    }
    return std::nullopt;
}

bool FileVersion::sameBytes(const FileVersion &other) const {
    return m_stamp.exists == other.m_stamp.exists && m_length == other.m_length &&
           m_digest == other.m_digest;
}

FileVersion::Change FileVersion::changeOnDisk(const QString &path, qint64 sizeLimit) const {
    const FileStamp now = FileStamp::of(path);
    if (!now.exists)
        return Change::None;
    const std::optional<FileVersion> current = read(path, sizeLimit);
    if (!current)
        return Change::Unreadable;
    if (!m_stamp.exists || now.size != m_stamp.size)
        return Change::Changed;
    return sameBytes(*current) ? Change::None : Change::Changed;
}

WholeFile WholeFile::read(const QString &path, qint64 sizeLimit) {
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.exists)
        return {};
    if (!QFileInfo(path).isFile())
        return {.outcome = Outcome::NotRegular};
    if (stamp.size > sizeLimit)
        return {.outcome = Outcome::TooLarge, .size = stamp.size};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.outcome = Outcome::Failed, .failure = file.errorString()};
    if (file.size() > sizeLimit)
        return {.outcome = Outcome::TooLarge, .size = file.size()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {.outcome = Outcome::Failed, .failure = file.errorString()};
    if (bytes.size() > sizeLimit)
        return {.outcome = Outcome::TooLarge, .size = bytes.size()};
    FileVersion version(stamp, bytes);
    return {.outcome = Outcome::Read, .bytes = std::move(bytes), .version = version};
}
