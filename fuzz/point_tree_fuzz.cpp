// Feeds outside bytes to the point-tree archive readers: the same bytes go
// to the point tree in both archive modes and to the point cloud, since the
// seeds of each reader carry no choice byte.
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmPointCloud.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const float s_afBox[6] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    for (bool bCompact : {true, false}) {
        mox::KxmEpMospt zTree(false, false, s_afBox, 0);
        QrvArchiveAccepts(pData, nSize, [&](mox::KxmArchive& ar) { ar >> zTree; }, bCompact);
        zTree.IsValid();
    }
    mox::KxmPointCloud zCloud;
    QrvArchiveAccepts(pData, nSize, [&](mox::KxmArchive& ar) { ar >> zCloud; }, true);
    zCloud.CheckValidity();
    return 0;
}
