/*
 * Checks that a face has a single outer loop and puts its loops in order. The loops are classified
 * first, since that result decides whether the face is accepted and which loop moves to the front.
 * Only then are the loop directions adjusted, so a rejected face keeps its loop order.
 */
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

namespace {
// The face's normal is the plane's: its uses keep their directions.
constexpr int ST_LOOPDIR_KEEP_TFACE = 2;
} // namespace

int st_MakeFaceValid(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_MakeFaceValid", 99, [&] {
        AX_CHECK(pzFace);
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        int nOuter = 0, nInner = 0;
        AX_ELEMENT **apzOuter = nullptr, **apzInner = nullptr;
        const int iRc = ax_ClassifyLoopsInFace2(pzFace, 1, 1, &nOuter, &nInner, nullptr, &apzOuter, &apzInner, nullptr);
        // The outer loop is picked out before the arrays are freed, and both are freed before the
        // result is tested, so a failed classification does not leak them.
        AX_ELEMENT* pzOuter = iRc == 0 && nOuter == 1 && apzOuter != nullptr ? apzOuter[0] : nullptr;
        void* pv = apzOuter;
        ax_free(&pv);
        pv = apzInner;
        ax_free(&pv);
        if (iRc != 0)
            AX_RAISE("ax_ClassifyLoopsInFace");
        // A face of no or of several outer loops is no valid trimmed plane.
        if (pzOuter == nullptr)
            return -1;
        if (ax_SetFirstElement(pzFace, AX_LIST_FACE_LOOP, pzOuter) != 0)
            AX_RAISE("ax_SetFirstElement");
        if (ax_AdjustLoopDirection(pzFace, ST_LOOPDIR_KEEP_TFACE, nullptr) != 0)
            AX_RAISE("ax_AdjustLoopDirection");
        return 0;
    });
}
