#include "vuq_simplify/hole_recognition/st_IsSFaceConnected2SFaceSet.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

int st_IsSFaceConnected2SFaceSet(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbIsConnected4One)
{
    return KXU_GUARD_RC("st_IsSFaceConnected2SFaceSet", 99, [&] {
        KXU_CHECK(pbIsConnected4One);
        *pbIsConnected4One = false;
        if (setSFace.empty())
            return 0;
        for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
             })) {
            for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
                 })) {
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzNeighbor = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                if (pzNeighbor != nullptr && setSFace.count(pzNeighbor) != 0) {
                    *pbIsConnected4One = true;
                    return 0;
                }
            }
        }
        return 0;
    });
}
