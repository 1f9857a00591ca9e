#pragma once

#include <cstddef>
#include <cstdint>

// The properties every memo file's bytes must keep, for the fuzzer and for
// the regression test that replays its corpus. A broken property aborts.
//
// - decoding never fails and never yields an unpaired surrogate;
// - saving what was loaded and loading it again gives the same memo, and
//   saving that again writes the same bytes;
// - a file that decodes without a replacement character is written back
//   byte for byte, but for its line ends, which become CR LF, and for the
//   codes that repeat a character of another code;
// - the memo file loads exactly what the codec decodes.
void checkMemoBytes(const uint8_t *data, size_t size);
