// Feeds outside bytes to the triangle readers. The first byte chooses:
// 0 the column table's archive form (not compact), 1 the triangle-set
// archive with section contents (compact), 2 the same not compact, 3 the
// column table compact.
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const uint8_t byChoice = static_cast<uint8_t>(pData[0] % 4);
    const bool bCompact = byChoice == 1 || byChoice == 3;
    if (byChoice == 0 || byChoice == 3) {
        mox::KxmEpAdditionalData zTable;
        QrvArchiveAccepts(pData + 1, nSize - 1, [&](mox::KxmArchive& ar) { ar >> zTable; }, bCompact);
        zTable.IsConsistent();
        return 0;
    }
    mox::KxmTriangleSet zSet(1);
    QrvArchiveAccepts(pData + 1, nSize - 1, [&](mox::KxmArchive& ar) { zSet.Serialize(ar, true); }, bCompact);
    zSet.IsValid();
    zSet.GetAllPolygonIndex(0, nullptr);
    return 0;
}
