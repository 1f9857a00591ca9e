// Writes a memo file of Japanese text as the memo pad stores it: CP932 with
// CR LF line ends, lines of about 60 characters (50 to 70), mostly hiragana
// and kanji with some katakana, punctuation and ASCII. The same size gives the
// same bytes on every run. The file ends after the last line that fits.
//
//   memo-generator BYTES FILE

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A fixed linear congruential generator: the same memo on every machine.
struct Random {
    uint64_t state = 0x2545F4914F6CDD1DULL;
    uint32_t next(uint32_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(state >> 33) % bound;
    }
};

void put2(std::string &out, unsigned code) {
    out += char(code >> 8);
    out += char(code & 0xFF);
}

// Level 1 kanji of JIS X 0208: lead bytes 0x88 (trail from 0x9F) to 0x98
// (trail up to 0x72); trail bytes 0x40 to 0xFC without 0x7F.
void kanji(std::string &out, Random &r) {
    while (true) {
        const unsigned lead = 0x88 + r.next(0x98 - 0x88 + 1);
        const unsigned trail = 0x40 + r.next(0xFC - 0x40 + 1);
        if (trail == 0x7F || (lead == 0x88 && trail < 0x9F) || (lead == 0x98 && trail > 0x72))
            continue;
        put2(out, lead << 8 | trail);
        return;
    }
}

void hiragana(std::string &out, Random &r) {
    put2(out, 0x829F + r.next(0x82F1 - 0x829F + 1));
}

void katakana(std::string &out, Random &r) {
    unsigned code;
    do
        code = 0x8340 + r.next(0x8396 - 0x8340 + 1);
    while (code == 0x837F);
    put2(out, code);
}

// Characters in the line, counting each Japanese character and each ASCII one.
std::string line(Random &r) {
    static const unsigned punctuation[] = {0x8141, 0x8142, 0x8175, 0x8176}; // 、。「」
    static const char *const words[] = {"Qt", "2024", "OK", "PDF", "10:30", "memo", "ID", "x11"};
    std::string out;
    const int length = 50 + int(r.next(21));
    for (int n = 0; n < length;) {
        const uint32_t pick = r.next(100);
        if (pick < 45) {
            hiragana(out, r);
        } else if (pick < 75) {
            kanji(out, r);
        } else if (pick < 87) {
            katakana(out, r);
        } else if (pick < 93) {
            put2(out, punctuation[r.next(4)]);
        } else {
            const std::string word = words[r.next(8)];
            out += word;
            n += int(word.size());
            continue;
        }
        ++n;
    }
    return out + "\r\n";
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: memo-generator BYTES FILE\n");
        return 2;
    }
    const long size = std::atol(argv[1]);
    FILE *out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    Random r;
    long written = 0;
    while (true) {
        const std::string next = line(r);
        if (written + long(next.size()) > size)
            break;
        std::fwrite(next.data(), 1, next.size(), out);
        written += long(next.size());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
