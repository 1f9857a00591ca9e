#pragma once

#include <QString>
#include <QStringView>

// The size step and the memo font size, kept between runs in an INI file
// (group [vl], keys size and font, plain decimal strings).
class StoredSettings {
public:
    static constexpr int sizeMin = 1, sizeMax = 4, sizeDefault = 1;
    static constexpr int fontMin = 9, fontMax = 30, fontDefault = 9;

    explicit StoredSettings(QString iniPath);

    // KWR.conf in the user's configuration folder.
    static QString defaultPath();

    int size() const;
    int font() const;
    // Returns false where the file could not be written.
    bool write(int size, int font) const;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// A stored value as a number: fallback unless it is a decimal integer within
// [min, max].
int parseSetting(QStringView stored, int min, int max, int fallback);
