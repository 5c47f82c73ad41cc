#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "mox_utility/base/KxuGuard.h"

int sp_GetUvcAtSpecifiedSideOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, int fSide,
                                        AX_ELEMENT** ppzRelatedUvc)
{
    return KXU_GUARD_RC("sp_GetUvcAtSpecifiedSideOfFaceGroup", 99, [&] {
        AX_CHECK(ppzRelatedUvc);
        *ppzRelatedUvc = nullptr;
        AX_CHECK(fSide==1 || fSide==2);
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllUvc(pzEdge, pn, papz);
             })) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzFace == nullptr)
                continue;
            if ((setFace.count(pzFace) != 0) == (fSide == 1)) {
                *ppzRelatedUvc = pzUvc;
                return 0;
            }
        }
        return -1;
    });
}
