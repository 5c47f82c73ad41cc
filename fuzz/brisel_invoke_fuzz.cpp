// Feeds outside bytes to the methods of the query plug-in.
#include "FuzzPlugin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    return FuzzInvokePlugin(FUZZ_BRISEL_PATH, pData, nSize);
}
