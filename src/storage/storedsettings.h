#pragma once

#include <QString>
#include <QStringView>

// The size step and the memo font size, kept between runs under application
// KWR, section vl, keys size and font, as plain decimal strings: in an INI
// file (group [vl]) on Linux, in the registry on Windows.
class StoredSettings {
public:
    static constexpr int sizeMin = 1, sizeMax = 4, sizeDefault = 1;
    static constexpr int fontMin = 9, fontMax = 30, fontDefault = 9;

    // The settings in the INI file at iniPath.
    explicit StoredSettings(QString iniPath);

    // The user's settings: KWR.conf in the user's configuration folder on
    // Linux; on Windows the registry's HKEY_CURRENT_USER\Software\KWR\vl.
    static StoredSettings forUser();
    // The settings in the registry key HKEY_CURRENT_USER\Software\<application>
    // (Windows only): its key vl with the string values size and font.
    static StoredSettings inRegistry(const QString &application);

    // KWR.conf in the user's configuration folder.
    static QString defaultPath();

    struct Values {
        int size = sizeDefault;
        int font = fontDefault;
        // Why the file was not read and both are the defaults: it is no
        // regular file, or too large to be ours. Empty where it was read
        // (a value missing or out of range is its default all the same) or
        // where there is none.
        QString whyDefaults;
    };
    // Never opens anything but a regular file, so a pipe or a device in the
    // file's place never makes it wait.
    Values read() const;
    // Stores the two values; returns why they could not be stored, or an
    // empty string. Replaces only a regular file, through a symbolic link
    // its target, and makes the file where none is; a folder, a pipe or a
    // device in its place stays as it is.
    QString write(int size, int font) const;

    // The INI file; empty for the registry.
    const QString &path() const { return m_path; }

private:
    StoredSettings(QString iniPath, QString registryKey);

    QString m_path;
    QString m_registryKey;
};

// A stored value as a number: fallback unless it is a decimal integer within
// [min, max].
int parseSetting(QStringView stored, int min, int max, int fallback);
