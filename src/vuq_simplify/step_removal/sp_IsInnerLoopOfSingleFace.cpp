#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

bool sp_IsInnerLoopOfSingleFace(AX_ELEMENT* pzLoop, int nFace, AX_ELEMENT* const* apzFace)
{
    bool bInner = false;
    KXU_GUARD_CLEAR("sp_IsInnerLoopOfSingleFace", "", [&] {
        AX_CHECK(pzLoop != nullptr && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + std::max(nFace, 0));
        const std::vector<AX_ELEMENT*> vEdge = st_Collect(
            "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); });
        AX_ELEMENT* pzFaceLoop = nullptr;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzOnSide = nullptr;
            for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetEdgeAllUvc(pzEdge, pn, papz);
                 })) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                if (pzFace == nullptr || std::find(vFace.begin(), vFace.end(), pzFace) == vFace.end())
                    continue;
                if (ax_GetUvcLoop(pzUvc, &pzOnSide) != 0)
                    AX_RAISE("ax_GetUvcLoop");
                break;
            }
            if (pzOnSide == nullptr || (pzFaceLoop != nullptr && pzOnSide != pzFaceLoop))
                return;
            pzFaceLoop = pzOnSide;
        }
        if (pzFaceLoop == nullptr)
            return;
        AX_ELEMENT *pzFace = nullptr, *pzFirst = nullptr;
        if (ax_GetLoopFace(pzFaceLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        bInner = pzFirst != pzFaceLoop;
    });
    return bInner;
}
