#include "storage/memofile.h"

#include "storage/atomicwrite.h"
#include "storage/memocodec.h"

#include <QFile>
#include <QFileInfo>

namespace MemoFile {

Loaded load(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {{}, QStringLiteral("Not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {{}, file.errorString()};
    return {MemoCodec::decode(bytes), {}};
}

QString save(const QString &path, QStringView text) {
    return writeFileAtomically(path, MemoCodec::encode(text));
}

} // namespace MemoFile
