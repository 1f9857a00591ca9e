#include "storage/cp932twins.h"

#include <iterator>

namespace Cp932Twins {

namespace {

void add(Table &t, int lead, int trail, char16_t unit, bool usual) {
    const int row = Cp932Tables::leadRows[lead];
    if (t.rowIndex[row] < 0) {
        t.rowIndex[row] = int8_t(t.codeOfTrail.size());
        t.codeOfTrail.emplace_back().fill(-1);
        t.rowsWithTwins |= uint64_t(1) << row;
    }
    t.codeOfTrail[t.rowIndex[row]][trail - Cp932Tables::firstTrailByte] = int16_t(t.codes.size());
    t.codes.push_back({{unit, uint16_t(lead << 8 | trail)}, usual});
    t.pairUnitsOfOneCode[row * Cp932Tables::trailByteCount +
                         (trail - Cp932Tables::firstTrailByte)] = Cp932Tables::noCharacter;
}

} // namespace

const Table &table() {
    static const Table made = [] {
        static_assert(Cp932Tables::leadByteCount <= 64, "a row per bit of rowsWithTwins");
        Table t;
        t.rowIndex.fill(-1);
        t.pairUnitsOfOneCode.assign(std::begin(Cp932Tables::pairUnits),
                                    std::end(Cp932Tables::pairUnits));
        const uint16_t *codes = Cp932Tables::unitCodes();
        // The characters with twins: those that a pair reads as whose usual
        // code is another pair. (Every usual code of such a character is a
        // pair; one that were a single byte could not be told from the
        // pairs, and its character keeps its usual code.)
        std::vector<bool> hasTwins(0x10000);
        for (int lead = 0; lead < 256; ++lead) {
            for (int trail = Cp932Tables::firstTrailByte;
                 trail <= Cp932Tables::lastTrailByte && Cp932Tables::isLeadByte(lead); ++trail) {
                const char16_t unit = Cp932Tables::pair(lead, trail);
                if (unit != Cp932Tables::noCharacter && codes[unit] != (lead << 8 | trail) &&
                    codes[unit] > 0x01FF)
                    hasTwins[unit] = true;
            }
        }
        for (int lead = 0; lead < 256; ++lead) {
            for (int trail = Cp932Tables::firstTrailByte;
                 trail <= Cp932Tables::lastTrailByte && Cp932Tables::isLeadByte(lead); ++trail) {
                const char16_t unit = Cp932Tables::pair(lead, trail);
                if (unit != Cp932Tables::noCharacter && hasTwins[unit])
                    add(t, lead, trail, unit, codes[unit] == (lead << 8 | trail));
            }
        }
        return t;
    }();
    return made;
}

} // namespace Cp932Twins
