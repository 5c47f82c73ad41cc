// Feeds outside bytes to the readers of the version-1 and version-2
// record files, in a kernel started once and reset after each input. Byte 0
// chooses what the rest is:
//   0  a whole file (header, model section, body blocks)
//   1  one body block, read into a new body
//   2  an attribute group of a body: a line with the count, then the group
//   3  the 102 group of bodies, assemblies and instances
//   4  a preview block of a body: a line with the count, then the block
//   5  one element group: a line with its code and count, then the group
#include "FuzzKernel.h"

#include "vuq_file/entry_point/RecordReaderTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

enum : uint8_t {
    MODE_FILE = 0,
    MODE_BODY_BLOCK = 1,
    MODE_ATTRIBUTES = 2,
    MODE_ASSEMBLIES = 3,
    MODE_PREVIEW = 4,
    MODE_GROUP = 5,
    MODE_COUNT = 6,
};

// The numbers of the first line.
bool st_Head(FILE* pzFile, int32_t ai[2], int* pn)
{
    vuq::KelRecordLineReader zIn(pzFile);
    return readtest::NextInts(zIn, ai, pn);
}

void st_Read(uint8_t byMode, FILE* pzFile)
{
    _AX_BODY* pzBody = nullptr;
    if (byMode != MODE_FILE && byMode != MODE_ASSEMBLIES && ax_addbdy(1, -1, 1, &pzBody) != 0)
        return;
    int32_t ai[2] = {0, 0};
    int n = 0;
    switch (byMode) {
    case MODE_FILE: {
        std::vector<_AX_BODY*> vBody;
        readtest::ReadRecordFile(pzFile, &vBody);
        break;
    }
    case MODE_BODY_BLOCK:
        readtest::ReadBodyBlock(pzFile, pzBody);
        break;
    case MODE_ATTRIBUTES:
        if (st_Head(pzFile, ai, &n) && n >= 1)
            ax_insatr(0, pzFile, ai[0], pzBody, 0);
        break;
    case MODE_ASSEMBLIES: {
        AX_ASSEMBLY_TABLE zTable;
        ax_InitializeAssemblyTable(0, &zTable);
        if (ax_ReadAllAssemblies(pzFile, &zTable) == 0)
            ax_ConstructAssemblies(&zTable);
        ax_TerminateAssemblyTable(&zTable);
        break;
    }
    case MODE_PREVIEW:
        if (st_Head(pzFile, ai, &n) && n >= 1)
            ax_ReadPreviewData(pzBody, 0, pzFile, ai[0]);
        break;
    default: {
        KelRednutTableScope zTables;
        if (st_Head(pzFile, ai, &n) && n == 2)
            readtest::ReadGroup(pzFile, ai[0], ai[1], pzBody);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    const uint8_t byMode = static_cast<uint8_t>(pData[0] % MODE_COUNT);
    {
        readtest::MemoryFile zFile(std::string(reinterpret_cast<const char*>(pData + 1), nSize - 1));
        if (zFile.File() != nullptr)
            st_Read(byMode, zFile.File());
    }
    pzKernel->Reset();
    return 0;
}
