#include "storage/storedsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString sizeKey = QStringLiteral("vl/size");
const QString fontKey = QStringLiteral("vl/font");

// Two short values and perhaps a few of other programs: a larger file is no
// settings file of ours, and parsing it would hold up the start.
constexpr qint64 largestSettingsFile = 64 * 1024;

bool oversized(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).size() > largestSettingsFile;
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
#ifdef Q_OS_WIN
    return inRegistry(QStringLiteral("KWR"));
#else
    return StoredSettings(defaultPath());
#endif
}

StoredSettings StoredSettings::inRegistry(const QString &application) {
    // Named by its path: QSettings's organisation and application names put
    // the values under a key of Qt's own choosing.
    return StoredSettings(QString(), QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application);
}

std::unique_ptr<QSettings> StoredSettings::open() const {
    if (!m_path.isEmpty())
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    return std::make_unique<QSettings>(m_registryKey, QSettings::NativeFormat);
}

int StoredSettings::read(const QString &key, int min, int max, int fallback) const {
    if (oversized(m_path))
        return fallback;
    const QVariant stored = open()->value(key);
    if (stored.typeId() != QMetaType::QString)
        return fallback;
    return parseSetting(stored.toString(), min, max, fallback);
}

QString StoredSettings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KWR.conf");
}

int StoredSettings::size() const {
    return read(sizeKey, sizeMin, sizeMax, sizeDefault);
}

int StoredSettings::font() const {
    return read(fontKey, fontMin, fontMax, fontDefault);
}

bool StoredSettings::write(int size, int font) const {
    if (oversized(m_path))
        QFile::remove(m_path);
    const std::unique_ptr<QSettings> store = open();
    // Groups of other programs are kept; a file that is no INI file at all
    // is not carried over into the new one.
    store->childGroups();
    if (store->status() == QSettings::FormatError)
        store->clear();
    store->setValue(sizeKey, QString::number(size));
    store->setValue(fontKey, QString::number(font));
    store->sync();
    return store->status() != QSettings::AccessError;
}
