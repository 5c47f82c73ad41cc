// Feeds outside bytes to the neutral-file reader as the model's input
// stream (ax_ReadQox: the header, assemblies, model attributes and body
// data of a record file; a package header is told apart and refused without
// a file name), in a kernel started once and reset after each input.
#include "FuzzKernel.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_file/entry_point/ax_rednut.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
    // fmemopen wants room for at least one byte.
    FILE* pzFile = strBytes.empty() ? std::tmpfile() : fmemopen(&strBytes[0], strBytes.size(), "r");
    if (pzFile != nullptr && ax_SetModelFilePtrToRead2(pzKernel->Model(), pzFile) == 0)
        ax_ReadQox();
    else if (pzFile != nullptr)
        std::fclose(pzFile);
    pzKernel->Reset();
    return 0;
}
