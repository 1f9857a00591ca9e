#include "storage/appfiles.h"

#include "storage/joinpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString memoName = QStringLiteral("_vl.txt");

// A link whose target is missing is a memo file too: Save writes its target.
bool somethingNamed(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Asks the folder itself, with a file that is gone again at once: only the
// system knows every rule that may refuse a new file (modes, ACLs, a
// read-only mount, Windows' protected folders).
bool takesNewFile(const QString &folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vlpad-probe-XXXXXX")));
    return probe.open();
}

} // namespace

MemoFolder chooseMemoFolder(const MemoFolderFacts &facts) {
    // A memo file beside the program stays its place, even one that cannot
    // be written: the user sees that memo, and a failed Save says why.
    if (facts.memoBesideProgram)
        return MemoFolder::BesideProgram;
    // Once kept in the user's folder, the memo stays there, also when the
    // program later runs from a folder the user may write.
    if (facts.memoInUserFolder)
        return MemoFolder::UserFolder;
    return facts.programFolderTakesNewFile ? MemoFolder::BesideProgram : MemoFolder::UserFolder;
}

QString AppFiles::memoFile() const {
    return joinPath(dir, memoName);
}

QString AppFiles::pictureFile() const {
    return joinPath(dir, QStringLiteral("_vl.bmp"));
}

AppFiles AppFiles::choose(const QString &programFolder, const QString &userFolder) {
    const MemoFolderFacts facts{
        .memoBesideProgram = somethingNamed(AppFiles{programFolder}.memoFile()),
        .memoInUserFolder = somethingNamed(AppFiles{userFolder}.memoFile()),
        .programFolderTakesNewFile = takesNewFile(programFolder),
    };
    switch (chooseMemoFolder(facts)) {
    case MemoFolder::BesideProgram:
        return {programFolder};
    case MemoFolder::UserFolder:
        // A folder that cannot be made shows as the first Save's notice.
        QDir().mkpath(userFolder);
        return {userFolder};
    }
    Q_UNREACHABLE();
}

QString AppFiles::programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString AppFiles::userFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/vlpad"));
}
