// Feeds outside bytes to the methods of the B-rep dump plug-in.
#include "FuzzPlugin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    return FuzzInvokePlugin(FUZZ_PELLIX_PATH, pData, nSize);
}
