#pragma once

#include "storage/fileversion.h"

#include <QString>

// A file that the program reads and writes whole, with the version of it
// that the program last read or wrote there: to tell whether someone else
// changed it since. Each such file has one owner, which keeps its
// KnownFile.
class KnownFile {
public:
    // The file at path, never read beyond sizeLimit bytes; no version known
    // yet.
    KnownFile(QString path, qint64 sizeLimit)
        : m_path(std::move(path))
        , m_sizeLimit(sizeLimit) {}

    const QString &path() const { return m_path; }
    const FileVersion &version() const { return m_version; }
    void setVersion(const FileVersion &version) { m_version = version; }

    // Changed on disk? Whether the file holds other bytes than the version
    // known here, its bytes read and compared where its stamp alone cannot
    // be trusted (a network folder whose times are coarse). No file now is
    // no change: there is nothing to overwrite. One larger than the limit
    // cannot be read.
    FileVersion::Change changedOnDisk() const {
        return m_version.changeOnDisk(m_path, m_sizeLimit);
    }
    // Whether the file may hold other bytes than the version known here, by
    // its stamp alone: enough where the system tells of every change.
    bool stampDiffers() const { return m_version.stampDiffers(m_path); }

private:
    QString m_path;
    qint64 m_sizeLimit;
    FileVersion m_version;
};
