// Small readers shared by the removal helpers of bosses and ribs: kernel
// collectors taken over as vectors, a failure raising the collector's name.
// Private to boss_rib/removal.
#ifndef ST_REMOVAL_SUPPORT_H
#define ST_REMOVAL_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <algorithm>
#include <vector>

namespace bossrib {

using Elements = std::vector<AX_ELEMENT*>;

// The faces of the edge, one per use.
inline Elements EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

inline Elements FaceLoops(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

inline Elements LoopUvcs(AX_ELEMENT* pzLoop)
{
    return st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
}

inline AX_ELEMENT* UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

inline AX_ELEMENT* UvcFace(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

inline AX_ELEMENT* UvcLoop(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        AX_RAISE("ax_GetUvcLoop");
    return pzLoop;
}

inline bool Contains(const Elements& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

} // namespace bossrib

#endif
