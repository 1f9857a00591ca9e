#include "memoproperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    checkMemoBytes(data, size);
    return 0;
}
