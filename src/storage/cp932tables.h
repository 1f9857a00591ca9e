#pragma once

#include <cstdint>

// CP932 as glibc converts it, carried in the program so that every build
// reads and writes the same bytes for the same text, whatever converter its
// system has (Windows' own code page 932 lacks rows that glibc's has, such as
// the wave dash typed as U+301C). Made by tools/generate-cp932-tables.sh.
// Only glibc's answers are here; what Windows adds goes on top in the codec.
namespace Cp932Tables {

constexpr char16_t noCharacter = 0xFFFF;
constexpr uint16_t noCode = 0xFFFF;

constexpr int leadByteCount = 60;
constexpr unsigned char firstTrailByte = 0x40, lastTrailByte = 0xFC;
constexpr int trailByteCount = lastTrailByte - firstTrailByte + 1;
constexpr int encodeExceptionCount = 382;

// The character of each byte alone, or noCharacter.
extern const char16_t singleByteUnits[256];
// Each byte's row in pairUnits where glibc reads it as the first of a
// pair, else -1.
extern const int8_t leadRows[256];
// The character of each pair, or noCharacter: a row per lead byte, in byte
// order, of the trail bytes firstTrailByte to lastTrailByte.
extern const char16_t pairUnits[leadByteCount * trailByteCount];
// (unit, code) where glibc writes a unit otherwise than as the first byte or
// pair in byte order that reads as it: a character with two forms, or one
// that is written but never read (U+301C, written as the pair of U+FF5E).
extern const uint16_t encodeExceptions[encodeExceptionCount * 2];

inline bool isLeadByte(unsigned char byte) {
    return leadRows[byte] >= 0;
}

// The character of the pair, or noCharacter.
inline char16_t pair(unsigned char lead, unsigned char trail) {
    const int row = leadRows[lead];
    if (row < 0 || trail < firstTrailByte || trail > lastTrailByte)
        return noCharacter;
    return pairUnits[row * trailByteCount + (trail - firstTrailByte)];
}

// For each UTF-16 unit, how glibc writes it in CP932: 0x01bb for the single
// byte bb, lead << 8 | trail for a pair, or noCode. Made at the first call,
// which any thread may make.
const uint16_t *unitCodes();

} // namespace Cp932Tables
