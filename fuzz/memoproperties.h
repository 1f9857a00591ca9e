#pragma once

#include <cstddef>
#include <cstdint>

// The properties every memo file's bytes must keep, for the fuzzer and for
// the regression test that replays its corpus. A broken property aborts.
//
// - decoding never fails and yields whole characters and stray bytes only;
// - saving what was loaded and loading it again gives the same memo, and
//   saving that again writes the same bytes;
// - a file, CP932 or UTF-8, stray bytes and all, is written back byte for
//   byte, but for its line ends, which become CR LF; so are the CP932 codes
//   that repeat a character of another code, but where the file holds one
//   character in two forms, which is then written in one throughout;
// - a character typed at the start or the end comes back where it was
//   typed, and changes no other byte of a file that keeps its encoding and
//   holds each character in one form; a
//   CP932 file becomes UTF-8 only where CP932 cannot hold the text;
// - the memo file loads exactly what the codec decodes, and is saved in its
//   own encoding.
void checkMemoBytes(const uint8_t *data, size_t size);
