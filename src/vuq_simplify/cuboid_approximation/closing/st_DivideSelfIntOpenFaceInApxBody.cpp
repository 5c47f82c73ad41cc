/*
 * Splits self-intersecting faces of a body in repeated passes until nothing new appears. The first
 * targets are picked by testing the faces of the body; later targets are found purely by face id,
 * as the ids above the largest one known before the pass. This rests on new faces being numbered
 * upwards in the current body, so the body is made current first and that is verified at each
 * reading of the largest id.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_DivideSelfIntOpenFaceInApxBody.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"

namespace {

// Bounds the loop if divisions keep making faces; reaching it is not reported as an error, and the
// result is still 0.
enum : int { ST_MAX_PASSES = 100 };

// The largest face id of the body being divided: the divisions number new
// faces above it, whichever body the caller had current.
int st_MaxFaceId(_AX_BODY* pzBody)
{
    _AX_BODY* pzCurrent = nullptr;
    // ax_mxfcid2 takes no body and answers for the current one. Should another body have become
    // current during a division, its ids would give a false range of targets, so this raises
    // instead.
    if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzBody)
        AX_RAISE("ax_mxfcid");
    int iMax = 0;
    if (ax_mxfcid2(&iMax) != 0)
        AX_RAISE("ax_mxfcid");
    return iMax;
}

} // namespace

int st_DivideSelfIntOpenFaceInApxBody(_AX_BODY* pzBody, int iMode)
{
    static const char* const acName = "sp_DivideSelfIntOpenFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        using vuq::closing::Logged;
        // Created before ax_SetCurrentBody, since it has to remember the caller's body and not
        // pzBody.
        vuq::KelKeepCurrentBody zKeepCurrent;
        if (ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        double t = 0.0;
        if (ax_GetTolByIndex(0, &t) != 0)
            AX_RAISE("ax_GetTolByIndex");
        AX_ELEMENT* const pzElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRcFace = ax_GetAllElement(pzElm, AX_LIST_BODY_FACE, &nFace, &apzFace);
        const std::vector<AX_ELEMENT*> vFace = vuq::closing::Take(nFace, apzFace);
        if (iRcFace != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<int32_t> viTarget;
        for (AX_ELEMENT* pzFace : vFace) {
            int bClosed = 0;
            int iRc = ax_ckfccl2(pzFace, 0, &bClosed);
            if (iRc != 0) {
                Logged(acName, iRc, "ax_ckfccl2", __LINE__);
                continue;
            }
            if (bClosed != 0)
                continue;
            int bIntersect = 0;
            // A failed check does not exclude the face: it is logged and the face is still a
            // target. A face is dropped here on a clear finding of intersecting loops, whereas a
            // failed closure test or id lookup drops it too.
            iRc = ck_CheckLoopsIntersectInFace(pzFace, t, 0, &bIntersect);
            if (iRc != 0)
                Logged(acName, iRc, "ck_CheckLoopsIntersectInFace", __LINE__);
            else if (bIntersect != 0)
                continue;
            int32_t iId = 0;
            iRc = ax_getidx(pzFace, &iId);
            if (iRc != 0) {
                Logged(acName, iRc, "ax_getidx", __LINE__);
                continue;
            }
            viTarget.push_back(iId);
        }
        // Read before the first division, so that the difference afterwards is exactly what the
        // pass added.
        int iMax = st_MaxFaceId(pzBody);
        for (int iPass = 0; iPass < ST_MAX_PASSES; ++iPass) {
            // An empty target list must not mean "every face" to the division.
            if (viTarget.empty())
                break;
            if (ax_DivideSelfIntFaceInBodyWithFilter(pzElm, iMode, static_cast<int>(viTarget.size()),
                                                     viTarget.data()) != 0)
                AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
            const int iNewMax = st_MaxFaceId(pzBody);
            if (iNewMax == iMax)
                break;
            viTarget.clear();
            // With iMax 40 and iNewMax 43 the next targets are 41, 42 and 43. Faces of earlier
            // passes are not tried again unless their id lies in the new range.
            for (int iId = iMax + 1; iId <= iNewMax; ++iId)
                viTarget.push_back(iId);
            iMax = iNewMax;
        }
        return 0;
    });
}
