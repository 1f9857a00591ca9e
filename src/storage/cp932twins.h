#pragma once

#include "storage/cp932tables.h"

#include <array>
#include <cstdint>
#include <vector>

// CP932 has more than one code for some characters: NEC's row 13 and the IBM
// extensions, with NEC's selection of those (rows ED and EE), repeat
// characters of JIS X 0208 and of one another. ∵ is 81E6, 879A and FA5B; 髙
// is FBFC and EEE0. Each reads as the same character, and Windows writes it
// with one of them, its usual code (Cp932Tables::unitCodes()). The others
// are its twins, which a file made elsewhere may hold.
namespace Cp932Twins {

struct Twin {
    char16_t unit;
    uint16_t code; // lead << 8 | trail
    friend bool operator==(const Twin &, const Twin &) = default;
};

struct Table {
    // Every code of a character with twins, its usual one and its twins, in
    // the order of the codes.
    struct Code {
        Twin twin;
        bool usual;
    };
    std::vector<Code> codes;
    // Cp932Tables::pairUnits with noCharacter for each of those codes, so
    // that a decode which uses it takes another way for them.
    std::vector<char16_t> pairUnitsOfOneCode;
    // Bit r is set where the lead byte of row r (Cp932Tables::leadRows)
    // starts one of those codes.
    uint64_t rowsWithTwins = 0;
    // For each lead byte's row that has bit rowsWithTwins, the index in
    // codes of each trail byte's pair, or -1.
    std::array<int8_t, Cp932Tables::leadByteCount> rowIndex{};
    std::vector<std::array<int16_t, Cp932Tables::trailByteCount>> codeOfTrail;

    // The index in codes of a pair of a row with twins, or -1.
    int codeAt(int row, unsigned char trail) const {
        return codeOfTrail[rowIndex[row]][trail - Cp932Tables::firstTrailByte];
    }
};

// Made from the tables at the first call, which any thread may make.
const Table &table();

} // namespace Cp932Twins
