// The face lists of a rib attribute as vectors, and the ribs related to an
// element: the reads that the wall division and the region exclusion make
// again and again.
#ifndef ST_RIB_FACE_LISTS_H
#define ST_RIB_FACE_LISTS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace regioncut {

struct RibFaceLists {
    std::vector<AX_ELEMENT*> vSpine;
    std::vector<AX_ELEMENT*> vSpineFringe;
    std::vector<AX_ELEMENT*> avSideWall[2];
    std::vector<AX_ELEMENT*> avSideWallFringe[2];
};

// A failed read raises "sp_GetInfoRibAttr2".
RibFaceLists ReadRibFaceLists(AX_ELEMENT* pzRib);
// A failed query raises "sp_GetRelatedRibAttr".
std::vector<AX_ELEMENT*> RelatedRibs(AX_ELEMENT* pzElement);
// A failed query raises "sp_GetRelatedBossAttr".
std::vector<AX_ELEMENT*> RelatedBosses(AX_ELEMENT* pzElement);

} // namespace regioncut

#endif
