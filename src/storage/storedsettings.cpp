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
    return QFileInfo(path).size() > largestSettingsFile;
}

int readSetting(const QString &path, const QString &key, int min, int max, int fallback) {
    if (oversized(path))
        return fallback;
    const QSettings ini(path, QSettings::IniFormat);
    const QVariant stored = ini.value(key);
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
    : m_path(std::move(iniPath)) {}

QString StoredSettings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KWR.conf");
}

int StoredSettings::size() const {
    return readSetting(m_path, sizeKey, sizeMin, sizeMax, sizeDefault);
}

int StoredSettings::font() const {
    return readSetting(m_path, fontKey, fontMin, fontMax, fontDefault);
}

bool StoredSettings::write(int size, int font) const {
    if (oversized(m_path))
        QFile::remove(m_path);
    QSettings ini(m_path, QSettings::IniFormat);
    // Groups of other programs are kept; a file that is no INI file at all
    // is not carried over into the new one.
    ini.childGroups();
    if (ini.status() == QSettings::FormatError)
        ini.clear();
    ini.setValue(sizeKey, QString::number(size));
    ini.setValue(fontKey, QString::number(font));
    ini.sync();
    return ini.status() != QSettings::AccessError;
}
