#include "storage/memofile.h"

#include "storage/memocodec.h"
#include "storage/wholefile.h"

#include <QFile>

namespace MemoFile {

QString load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return MemoCodec::decode(file.readAll());
}

QString save(const QString &path, QStringView text) {
    return WholeFile::replace(path, MemoCodec::encode(text));
}

} // namespace MemoFile
