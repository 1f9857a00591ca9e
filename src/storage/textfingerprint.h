#pragma once

#include <QHashFunctions>
#include <QString>

// A text known by its length and hash, so that a memo's text can be told
// from the memo file's without holding the file's text a second time.
struct TextFingerprint {
    qsizetype length = 0;
    size_t hash = 0;

    static TextFingerprint of(const QString &text) {
        return {text.size(), qHashBits(text.constData(), size_t(text.size()) * sizeof(QChar))};
    }
    friend bool operator==(const TextFingerprint &, const TextFingerprint &) = default;
};
