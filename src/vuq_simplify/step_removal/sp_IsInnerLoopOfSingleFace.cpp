/*
 * Walks from a loop's edges to their uv-curves on a group of faces, and from there to the loops
 * that hold those uv-curves. The first edge fixes the loop that the remaining edges must share,
 * and that loop is compared once with its face's first loop. An edge without a uv-curve in the
 * group, or one that leads to a different loop, ends the walk with false.
 */
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// The first uv-curve of the edge whose face is in the group; null for none.
AX_ELEMENT* st_UvcInsideGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace)
{
    // If both faces of an edge are in the group, the order given by ax_GetEdgeAllUvc decides which
    // uv-curve is taken; the other side is not tried.
    for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_GetEdgeAllUvc(pzEdge, pn, papz);
         })) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        if (pzFace != nullptr && setFace.count(pzFace) != 0)
            return pzUvc;
    }
    return nullptr;
}

} // namespace

bool sp_IsInnerLoopOfSingleFace(AX_ELEMENT* pzLoop, int nFace, AX_ELEMENT* const* apzFace)
{
    bool bInner = false;
    KXU_GUARD_CLEAR("sp_IsInnerLoopOfSingleFace", "", [&] {
        AX_CHECK(pzLoop != nullptr && (nFace <= 0 || apzFace != nullptr));
        // A negative count becomes 0, so the set is empty and the first edge already gives false.
        const st_ElementIdSet setFace(apzFace, apzFace + std::max(nFace, 0));
        const std::vector<AX_ELEMENT*> vEdge = st_Collect(
            "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); });
        // Every edge's uv-curve inside the group on one loop, which is not
        // its face's first loop.
        AX_ELEMENT* pzFaceLoop = nullptr;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* const pzUvc = st_UvcInsideGroup(pzEdge, setFace);
            if (pzUvc == nullptr)
                return;
            AX_ELEMENT* pzOnSide = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzOnSide) != 0 || pzOnSide == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            if (pzFaceLoop == nullptr) {
                AX_ELEMENT *pzFace = nullptr, *pzFirst = nullptr;
                if (ax_GetLoopFace(pzOnSide, &pzFace) != 0 || pzFace == nullptr)
                    AX_RAISE("ax_GetLoopFace");
                if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
                    AX_RAISE("ax_GetFaceFirstLoop");
                if (pzFirst == pzOnSide)
                    return;
                pzFaceLoop = pzOnSide;
            } else if (pzOnSide != pzFaceLoop) {
                return;
            }
        }
        // Reached only when no edge ended the walk; a loop without edges leaves pzFaceLoop null
        // and so gives false.
        bInner = pzFaceLoop != nullptr;
    });
    return bInner;
}
