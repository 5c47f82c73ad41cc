/*
 * Walks from each SFace to its SLoops and their STEdges, and at every STEdge on a face-built SEdge
 * collects the strip that leads to another SFace of the set. Everything gathers in two local sets
 * that are merged into the caller's at the end. A failed topology query raises and ends the call,
 * while a failed strip collection is cleared and only that STEdge is passed over.
 */
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetFringeFacesBetweenSFaces(const st_ElementIdSet& setSFace, st_ElementIdSet* psetFringeFace,
                                   st_ElementIdSet* psetDegenSFace)
{
    static const char* const acName = "sp_GetFringeFacesBetweenSFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Collected apart so that a failure adds nothing.
        st_ElementIdSet setFace, setDegen;
        // A strip can be met from the SFaces at both of its ends; the sets keep its faces once.
        for (AX_ELEMENT* pzSFace : setSFace)
            for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
                 }))
                for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
                     })) {
                    AX_ELEMENT* pzSEdge = nullptr;
                    if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
                        AX_RAISE("ax_GetSTEdgeSEdge");
                    int eType = -1;
                    if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                        AX_RAISE("ax_GetSEdgeType");
                    // Other SEdge types are not built from faces, so they have no strip to follow.
                    if (!st_IsFaceBuiltSEdgeType(eType))
                        continue;
                    const int iRc = st_CollectFringeFacesBetweenFacesInGivenSet(pzSTEdge, setSFace, &setFace, &setDegen);
                    if (iRc != 0)
                        ax_ErrorClear(acName, iRc, "st_CollectFringeFacesBetweenFacesInGivenSet", __FILE__, __LINE__);
                }
        // Reached only when no query raised; the new entries join whatever the caller's set
        // already holds.
        if (psetFringeFace != nullptr)
            psetFringeFace->insert(setFace.begin(), setFace.end());
        if (psetDegenSFace != nullptr)
            psetDegenSFace->insert(setDegen.begin(), setDegen.end());
        return 0;
    });
}
