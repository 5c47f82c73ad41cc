// The process-wide cache of point-cloud queries: per cloud the last
// containing leaf, the sizes of the last results and a density estimate.
#ifndef KXM_POINT_CLOUD_QUERY_CACHE_H
#define KXM_POINT_CLOUD_QUERY_CACHE_H

#include "mox_model/ooc/KxmEpPointCursor.h"

#include <cstdint>

namespace mox {

struct KxmPointCloudQueryEntry {
    KxmEpPointCursor zLastLeaf;
    uint32_t nLastLeafCount = 0;
    uint32_t nLastResultCount = 0;
    // sqrt(points found) per unit of search radius; negative: unknown.
    float fDensity = -1.0f;
};

// The entry of the cloud, made on first use.
KxmPointCloudQueryEntry& MogCloudQueryEntry(const KxmPointCloud* pzCloud);
// The cloud's entry goes.
void MogEraseCloudQueryCache(const KxmPointCloud* pzCloud);
// The cached leaf goes; the counts stay.
void MogForgetCloudQueryLeaf(const KxmPointCloud* pzCloud);

} // namespace mox

#endif
