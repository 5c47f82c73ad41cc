// Feeds outside bytes to the point-tree archive readers: the same bytes go
// to the point tree in both archive modes and to the point cloud, since the
// seeds of each reader carry no choice byte.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmPointCloud.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <functional>

namespace {

void LoadFrom(const uint8_t* pData, size_t nSize, bool bCompact, const std::function<void(mox::KxmArchive&)>& fn)
{
    try {
        mox::KxuMemFile zFile(1024, nullptr);
        if (nSize > 0)
            zFile.OnWrite(pData, nSize);
        zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(bCompact);
        fn(ar);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const float s_afBox[6] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    for (bool bCompact : {true, false}) {
        mox::KxmEpMospt zTree(false, false, s_afBox, 0);
        LoadFrom(pData, nSize, bCompact, [&](mox::KxmArchive& ar) { ar >> zTree; });
        zTree.IsValid();
    }
    mox::KxmPointCloud zCloud;
    LoadFrom(pData, nSize, true, [&](mox::KxmArchive& ar) { ar >> zCloud; });
    zCloud.CheckValidity();
    return 0;
}
