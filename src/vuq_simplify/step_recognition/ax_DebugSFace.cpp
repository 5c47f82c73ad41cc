/*
 * Debug checks that gather what hangs on an S-brep element and discard it, so that the result code
 * is the whole answer. Both functions run under a guard that turns a failed check or a raise into
 * 99. Both release the gathered arrays before they look at the gather's return code, so a failed
 * gather goes through the same release.
 */
#include "vuq_simplify/step_recognition/ax_DebugSFace.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// ax_free takes the address of a void*, and an int** does not convert to void**, hence the local
// copy. The caller's own pointer keeps its old value.
void st_FreeInts(int* ai)
{
    void* pv = ai;
    ax_free(&pv);
}

} // namespace

int ax_DebugSFace(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("ax_DebugSFace", 99, [&] {
        AX_CHECK(pzSFace != nullptr);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int* aeDir = nullptr;
        const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &aeDir);
        st_Take(0, apz);
        st_FreeInts(aeDir);
        if (iRc != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        return 0;
    });
}

int ax_DebugSTEdge(AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD_RC("ax_DebugSTEdge", 99, [&] {
        AX_CHECK(pzSTEdge != nullptr);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int* aeDir = nullptr;
        const int iRc = ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &n, &apz, &aeDir);
        st_FreeInts(aeDir);
        // After a failed gather n is not relied on: a count of 0 gives an empty vector.
        const std::vector<AX_ELEMENT*> vUvc = st_Take(iRc == 0 ? n : 0, apz);
        if (iRc != 0)
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcFace(pzUvc, &pzFace) != 0)
                AX_RAISE("ax_GetUvcEdge");
        }
        return 0;
    });
}
