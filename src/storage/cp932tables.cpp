#include "storage/cp932tables.h"

namespace Cp932Tables {

namespace {

// Trivially destructible, so that it outlives every static object: the
// program's last words at exit may still write a memo.
uint16_t codes[0x10000];

void makeCodes() {
    for (uint16_t &code : codes)
        code = noCode;
    for (int byte = 0; byte < 256; ++byte)
        if (const char16_t unit = singleByteUnits[byte];
            unit != noCharacter && codes[unit] == noCode)
            codes[unit] = uint16_t(0x0100 | byte);
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = firstTrailByte; trail <= lastTrailByte && isLeadByte(lead); ++trail) {
            const char16_t unit = pair(lead, trail);
            if (unit != noCharacter && codes[unit] == noCode)
                codes[unit] = uint16_t(lead << 8 | trail);
        }
    }
    for (int i = 0; i < encodeExceptionCount; ++i)
        codes[encodeExceptions[2 * i]] = encodeExceptions[2 * i + 1];
}

} // namespace

const uint16_t *unitCodes() {
    // A static's initialisation runs once, whichever thread comes first.
    [[maybe_unused]] static const bool made = (makeCodes(), true);
    return codes;
}

} // namespace Cp932Tables
