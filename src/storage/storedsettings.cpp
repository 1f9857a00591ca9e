#include "storage/storedsettings.h"

#include "platform/system/filefacts.h"
#include "platform/system/userplaces.h"
#include "storage/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

const QString sizeKey = QStringLiteral("vl/size");
const QString fontKey = QStringLiteral("vl/font");

// Two short values and perhaps a few of other programs: a larger file is no
// settings file of ours, and parsing it would hold up the start.
constexpr qint64 largestSettingsFile = 64 * 1024;

// Why what stands at path, which is there, is no settings file, in words.
QString noRegularFile(const QString &path) {
    QString kind;
    switch (fileKindOf(path)) {
    case FileKind::Folder:
        kind = QStringLiteral("a folder");
        break;
    case FileKind::Pipe:
        kind = QStringLiteral("a named pipe");
        break;
    case FileKind::Device:
        kind = QStringLiteral("a device");
        break;
    case FileKind::Socket:
        kind = QStringLiteral("a socket");
        break;
    case FileKind::None:
    case FileKind::Regular:
    case FileKind::Other:
        break;
    }
    const QString shown = QDir::toNativeSeparators(path);
    return kind.isEmpty() ? QStringLiteral("%1 is not a regular file").arg(shown)
                          : QStringLiteral("%1 is %2, not a regular file").arg(shown, kind);
}

// The INI file that the settings are read from and written to: the file at
// path, or the target of a symbolic link there, as the memo's Save follows
// it. Looked at without opening it: QSettings opens what it is given, and
// opening a named pipe waits for a writer for good. (Only a pipe put there
// between this look and QSettings' open could still make it wait.)
struct IniFile {
    QString path;
    // Why there is no such file to use: what stands there is no regular
    // file. Empty where the file is there or may be made.
    QString refusal;
};

IniFile iniFileAt(const QString &path) {
    const QString target = fileToReplace(path);
    const QFileInfo info(target);
    if (!info.exists() || info.isFile())
        return {target, {}};
    return {{}, noRegularFile(target)};
}

bool oversized(const QString &iniPath) {
    return QFileInfo(iniPath).size() > largestSettingsFile;
}

int valueOf(const QSettings &store, const QString &key, int min, int max, int fallback) {
    const QVariant stored = store.value(key);
    if (stored.typeId() != QMetaType::QString)
        return fallback;
    return parseSetting(stored.toString(), min, max, fallback);
}

} // namespace

int parseSetting(QStringView stored, int min, int max, int fallback) {
    const QStringView digits = stored.trimmed();
    if (digits.isEmpty() || digits.size() > 6)
        return fallback;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return fallback;
    const int value = digits.toInt();
    return value >= min && value <= max ? value : fallback;
}

StoredSettings::StoredSettings(QString iniPath)
    : StoredSettings(std::move(iniPath), QString()) {}

StoredSettings::StoredSettings(QString iniPath, QString registryKey)
    : m_path(std::move(iniPath))
    , m_registryKey(std::move(registryKey)) {}

StoredSettings StoredSettings::forUser() {
    return UserPlaces::settingsInRegistry() ? inRegistry(QStringLiteral("KWR"))
                                            : StoredSettings(defaultPath());
}

StoredSettings StoredSettings::inRegistry(const QString &application) {
    // Named by its path: QSettings's organisation and application names put
    // the values under a key of Qt's own choosing.
    return StoredSettings(QString(), QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application);
}

QString StoredSettings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KWR.conf");
}

StoredSettings::Values StoredSettings::read() const {
    std::unique_ptr<QSettings> store;
    if (m_path.isEmpty()) {
        store = std::make_unique<QSettings>(m_registryKey, QSettings::NativeFormat);
    } else {
        const IniFile ini = iniFileAt(m_path);
        if (!ini.refusal.isEmpty())
            return {.whyDefaults = ini.refusal};
        if (oversized(ini.path))
            return {.whyDefaults = QStringLiteral("%1 is larger than a settings file of ours")
                                       .arg(QDir::toNativeSeparators(ini.path))};
        store = std::make_unique<QSettings>(ini.path, QSettings::IniFormat);
    }
    return {valueOf(*store, sizeKey, sizeMin, sizeMax, sizeDefault),
            valueOf(*store, fontKey, fontMin, fontMax, fontDefault),
            {}};
}

QString StoredSettings::write(int size, int font) const {
    std::unique_ptr<QSettings> store;
    QString shown = m_registryKey;
    if (m_path.isEmpty()) {
        store = std::make_unique<QSettings>(m_registryKey, QSettings::NativeFormat);
    } else {
        const IniFile ini = iniFileAt(m_path);
        if (!ini.refusal.isEmpty())
            return ini.refusal;
        // Given the file itself, QSettings replaces it through a file of its
        // own beside it and a rename, and a symbolic link stays a link.
        if (oversized(ini.path))
            QFile::remove(ini.path);
        store = std::make_unique<QSettings>(ini.path, QSettings::IniFormat);
        shown = QDir::toNativeSeparators(ini.path);
    }
    // Groups of other programs are kept; a file that is no INI file at all
    // is not carried over into the new one.
    store->childGroups();
    if (store->status() == QSettings::FormatError)
        store->clear();
    store->setValue(sizeKey, QString::number(size));
    store->setValue(fontKey, QString::number(font));
    store->sync();
    if (store->status() == QSettings::AccessError)
        return QStringLiteral("%1 could not be written").arg(shown);
    return {};
}
