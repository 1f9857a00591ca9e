#include "storage/appfiles.h"

#include "storage/joinpath.h"

#include <QCoreApplication>

QString AppFiles::memoFile() const {
    return joinPath(dir, QStringLiteral("_vl.txt"));
}

QString AppFiles::pictureFile() const {
    return joinPath(dir, QStringLiteral("_vl.bmp"));
}

AppFiles AppFiles::besideExecutable() {
    return {QCoreApplication::applicationDirPath()};
}
