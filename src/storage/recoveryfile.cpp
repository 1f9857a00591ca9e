#include "storage/recoveryfile.h"

#include "platform/system/privatefolder.h"
#include "platform/system/userplaces.h"
#include "storage/atomicwrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace RecoveryFile {

namespace {

// Little-endian UTF-16, as the copy is stored: FF FE first.
constexpr char byteOrderMark[] = {'\xFF', '\xFE'};
// Well below the 255 bytes a file name may take on Linux file systems.
constexpr qsizetype longestName = 200;

} // namespace

QString folder(const QString &stateHome) {
    return QDir::cleanPath(stateHome + QStringLiteral("/vlpad"));
}

QString defaultFolder() {
    return folder(UserPlaces::stateHome());
}

QString fileName(const QString &memoPath) {
    const QByteArray full = memoPath.toUtf8();
    QByteArray name = full.toPercentEncoding();
    if (name.size() > longestName) {
        const QByteArray hash =
            QCryptographicHash::hash(full, QCryptographicHash::Sha256).toHex().left(16);
        // Cut before a % escape, never inside one.
        qsizetype cut = longestName - hash.size() - 1;
        while (cut > 0 && name.lastIndexOf('%', cut - 1) > cut - 3)
            --cut;
        name = name.left(cut) + '-' + hash;
    }
    return QString::fromLatin1(name);
}

QString write(const QString &path, const QString &text) {
    // The folders above the copies' own where missing; the copies' folder is
    // private, and kept so.
    const QString folder = QFileInfo(path).path();
    const QString above = QFileInfo(folder).path();
    if (!QDir().mkpath(above))
        return QStringLiteral("Cannot make the folder %1").arg(above);
    if (const QString failure = makePrivateFolder(folder); !failure.isEmpty())
        return failure;
    QByteArray bytes(sizeof byteOrderMark + text.size() * 2, Qt::Uninitialized);
    std::memcpy(bytes.data(), byteOrderMark, sizeof byteOrderMark);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + sizeof byteOrderMark);
    return writePrivateFileAtomically(path, bytes);
}

Read read(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {true, {}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {true, {}, file.errorString()};
    if (!bytes.startsWith(QByteArrayView(byteOrderMark, sizeof byteOrderMark)) ||
        bytes.size() % 2 != 0)
        return {true, {}, QStringLiteral("Not a recovery copy")};
    QString text(bytes.size() / 2 - 1, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData() + sizeof byteOrderMark, text.size(), text.data());
    return {true, text, {}};
}

QString remove(const QString &path) {
    QFile file(path);
    if (!file.exists() || file.remove())
        return {};
    return file.errorString();
}

namespace {

// Moves the copy at path beside it, as path + suffix, or with a number
// after that where such a file is there already; gives where it now is.
QString moveBeside(const QString &path, QLatin1StringView suffix) {
    for (int number = 1; number < 100; ++number) {
        const QString aside =
            path + suffix + (number == 1 ? QString() : u'-' + QString::number(number));
        if (QFileInfo::exists(aside))
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

constexpr QLatin1StringView putOffSuffix(".later");

} // namespace

QString setAside(const QString &path) {
    return moveBeside(path, QLatin1StringView(".unreadable"));
}

QString putOff(const QString &path) {
    return moveBeside(path, putOffSuffix);
}

bool bringBackPutOff(const QString &path) {
    const QFileInfo copy(path);
    // The copy's name is percent-encoded, so it holds no wildcard of its own.
    const QFileInfoList putOff = copy.dir().entryInfoList(
        {copy.fileName() + putOffSuffix + u'*'}, QDir::Files | QDir::Hidden | QDir::CaseSensitive,
        QDir::Time | QDir::Reversed);
    return !putOff.isEmpty() && !copy.exists() && QFile::rename(putOff.first().filePath(), path);
}

} // namespace RecoveryFile
