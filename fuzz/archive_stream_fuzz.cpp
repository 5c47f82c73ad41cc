// Feeds outside bytes to the archive's primitive readers and sized blocks.
// The first byte chooses compact mode and byte order; then each byte read
// from the archive chooses the next primitive.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <string>

namespace {

void ReadOne(mox::KxmArchive& ar, int iDepth)
{
    std::string str;
    switch (ar.ReadByte() % 8) {
    case 0:
        ar.ReadCompactUInt32();
        break;
    case 1:
        ar.ReadCompactUInt16();
        break;
    case 2:
        ar.ReadCompactSize();
        break;
    case 3:
        ar >> str;
        break;
    case 4:
        ar.ReadDouble();
        break;
    case 5: {
        mox::KxmArchiveSizedBlock zBlock(ar);
        if (iDepth < 8)
            ReadOne(ar, iDepth + 1);
        zBlock.End();
        break;
    }
    case 6: {
        mox::KxmArchiveSizedBlock64 zBlock(ar);
        if (iDepth < 8)
            ReadOne(ar, iDepth + 1);
        zBlock.End();
        break;
    }
    default: {
        mox::KxuMemFile zOut(1024, nullptr);
        ar.LoadBytesToFile(&zOut, ar.ReadCompactSize());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData + 1, nSize - 1);
    zFile.OnSeek(0, 0);
    try {
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode((pData[0] & 1) != 0);
        ar.SetReadLittleEndian((pData[0] & 2) == 0);
        for (int i = 0; i < 10000; ++i)
            ReadOne(ar, 0);
    } catch (const KxuException&) {
        // Rejected input is the expected outcome.
    }
    return 0;
}
