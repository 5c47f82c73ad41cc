// Feeds outside bytes to the polygon-set archive reader. The first byte
// chooses compact mode; the rest is the archive.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetReader.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    try {
        mox::KxuMemFile zFile(1024, nullptr);
        if (nSize > 1)
            zFile.OnWrite(pData + 1, nSize - 1);
        zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode((pData[0] & 1) != 0);
        mox::KxmDefaultPolygonSet zSet(2, 2);
        ar >> zSet;
        zSet.GetAllPolygonIndex(0, nullptr);
        zSet.GetAllExclusivePolygonIndex(6, 0, nullptr);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    return 0;
}
