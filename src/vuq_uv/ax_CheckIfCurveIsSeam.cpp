/*
 * Decides whether a UV curve is one of two partner uses of a seam in its loop, and whether a
 * loop's surface lets two such uses follow each other. The seam test drops degenerate edges first;
 * without geometry it then asks the edge's ring for a second use in the loop, and last it walks
 * the loop for a partner. The pole test answers from the pole flags of the face's surface. Both
 * tests check their arguments under a guard and preset the answer to 0, so a plain return 0
 * further in means "no".
 */
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const NAME_SEAM = "ax_CheckIfCurveIsSeam";
const char* const NAME_CONSECUTIVE = "ax_CheckIfConsecutiveSeamIsAllowed";
enum : int { AX_RC_EXCEPTION = 99 };
// A ring longer than this is broken.
const int RING_LIMIT = 1000000;

// Whether another UV curve of the edge's ring lies in the loop.
int EdgeUsedTwiceInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, bool* pb)
{
    *pb = false;
    // The walk starts behind pzUvc and stops on coming back to it or on null, so an edge with a
    // single use leaves the answer false.
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &p) != 0)
        return ax_Fail(NAME_SEAM, 50, "ax_GetUvcNextInEdge");
    for (int n = 0; p != nullptr && p != pzUvc; ++n) {
        if (n > RING_LIMIT)
            return ax_Fail(NAME_SEAM, 51, "ax_GetUvcNextInEdge");
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcLoop(p, &pzOther) != 0)
            return ax_Fail(NAME_SEAM, 52, "ax_GetUvcLoop");
        if (pzOther == pzLoop) {
            *pb = true;
            return 0;
        }
        if (ax_GetUvcNextInEdge(p, &p) != 0)
            return ax_Fail(NAME_SEAM, 53, "ax_GetUvcNextInEdge");
    }
    return 0;
}

// Relies on the caller having set *pbSeam to 0: the early successful returns leave it untouched,
// and only a qualifying partner writes 1.
int CurveIsSeam(AX_ELEMENT* pzUvc, int bConsecutive, int bByGeometry, int* pbSeam)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_SEAM, 3, "ax_GetUvcEdge");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_SEAM, 11, "ax_GetEdgeGeometryPtr");
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(NAME_SEAM, 12, "ax_IsEdgeDegenCurve");
    if (bDegen == 1)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME_SEAM, 31, "ax_GetUvcLoop");
    // Without geometry only the same edge can be a partner, so a missing second use settles the
    // answer before the loop is walked. With geometry a different edge may be the partner, and
    // this shortcut would miss it.
    if (bByGeometry == 0) {
        bool bTwice = false;
        if (const int iRc = EdgeUsedTwiceInLoop(pzUvc, pzLoop, &bTwice))
            return iRc;
        if (!bTwice)
            return 0;
    }
    // The neighbours are needed to tell a partner lying apart from one that directly precedes or
    // follows.
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0)
        return ax_Fail(NAME_SEAM, 21, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
        return ax_Fail(NAME_SEAM, 22, "ax_GetUvcNextInLoop");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (bByGeometry != 0 && ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_SEAM, 41, "ax_GetTol");
    // Starting at the successor and stopping at pzUvc keeps the curve from being found as its own
    // partner.
    AX_ELEMENT* w = pzNext;
    for (int n = 0; w != nullptr && w != pzUvc; ++n) {
        if (n > RING_LIMIT)
            return ax_Fail(NAME_SEAM, 32, "ax_GetUvcNextInLoop");
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcEdge(w, &pzOther) != 0)
            return ax_Fail(NAME_SEAM, 32, "ax_GetUvcEdge");
        // A shared edge is a partner in both modes and spares the curve comparison below.
        bool bPartner = pzOther == pzEdge;
        int bOtherDegen = 0;
        if (!bPartner && bByGeometry != 0 && pzOther != nullptr && ax_IsEdgeDegenCurve(pzOther, &bOtherDegen) != 0)
            return ax_Fail(NAME_SEAM, 42, "ax_IsEdgeDegenCurve");
        // A degenerate curve duplicates no curve of length (and has no
        // distance to measure).
        if (!bPartner && bByGeometry != 0 && pzOther != nullptr && bOtherDegen != 1) {
            NW_CURVE* pzOtherCurve = nullptr;
            int bDup = 0;
            if (ax_GetEdgeGeometryPtr(pzOther, &pzOtherCurve) != 0 || pzOtherCurve == nullptr)
                return ax_Fail(NAME_SEAM, 42, "ax_GetEdgeGeometryPtr");
            if (gm_CheckDuplicateNbs(adTol, adTol[2], pzCurve, pzOtherCurve, &bDup) != 0)
                return ax_Fail(NAME_SEAM, 43, "gm_CheckDuplicateNbs");
            bPartner = bDup == 1;
        }
        // In a loop of four curves where 1 and 3 are partners, each is neither neighbour of the
        // other, so both are seams. If 1 and 2 are partners they count only with bConsecutive set.
        // A neighbour that does not count leaves the walk going, since a later curve may still
        // qualify.
        if (bPartner && ((w != pzPrev && w != pzNext) || bConsecutive != 0)) {
            *pbSeam = 1;
            return 0;
        }
        if (ax_GetUvcNextInLoop(w, &w) != 0)
            return ax_Fail(NAME_SEAM, 32, "ax_GetUvcNextInLoop");
    }
    return 0;
}

} // namespace

int ax_CheckIfCurveIsSeam(AX_ELEMENT* pzUvc, int bConsecutiveAllowed, int bByGeometry, int* pbSeam)
{
    return KXU_GUARD_RC(NAME_SEAM, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzUvc == nullptr || pbSeam == nullptr)
            return ax_Fail(NAME_SEAM, 1, "Invalid arguments.");
        *pbSeam = 0;
        return CurveIsSeam(pzUvc, bConsecutiveAllowed, bByGeometry, pbSeam);
    });
}

int ax_CheckIfConsecutiveSeamIsAllowed(AX_ELEMENT* pzLoop, int iMode, int* pbAllowed)
{
    return KXU_GUARD_RC(NAME_CONSECUTIVE, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzLoop == nullptr || pbAllowed == nullptr)
            return ax_Fail(NAME_CONSECUTIVE, 2, "Invalid arguments.");
        *pbAllowed = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME_CONSECUTIVE, 1, "ax_GetTol");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
            return ax_Fail(NAME_CONSECUTIVE, 11, "ax_GetLoopFace");
        // A loop without a face has no surface and so no pole; this is an answer, not an error.
        if (pzFace == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_CONSECUTIVE, 12, "ax_GetFaceSurfGeometryPtr");
        int iUPole = 0, iVPole = 0;
        // In mode 1 the surface record is only read: its undecided flags
        // are decided on a copy.
        int iRc = 0;
        // Mode 0 tests the surface itself. Mode 1 reads the flags and pays for a copy only when
        // one of them is negative, that is undecided.
        if (iMode == 0) {
            iRc = gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole);
        } else if ((iRc = ac_GetNbfPoleFlags(pzSurface, &iUPole, &iVPole)) == 0 && (iUPole < 0 || iVPole < 0)) {
            NF_SURFACE* pzCopy = nullptr;
            // A failed copy gives 1 and skips the test, so it ends in the same error 21 below.
            iRc = nfCpyNbf(pzSurface, &pzCopy) != 0 ? 1 : gm_CheckNbfPole(adTol, pzCopy, &iUPole, &iVPole);
            // Only the two flags leave this block; the copy is released whether the test worked or
            // not.
            nfFreNbf(&pzCopy);
        }
        if (iRc != 0)
            return ax_Fail(NAME_CONSECUTIVE, 21, "gm_CheckNbfPole2");
        *pbAllowed = iUPole != 0 || iVPole != 0 ? 1 : 0;
        return 0;
    });
}

int ax_CheckIfConsecutiveSeamIsAllowed(AX_ELEMENT* pzLoop, int* pbAllowed)
{
    _AX_MODEL* pzModel = ax_GetModel();
    // Either condition selects the mode that leaves the surface record unchanged.
    const int iMode =
        ax_GetFlagCallingProcess(pzModel) == 1 || ax_GetModelFlagToKeepCurrentUv(pzModel) != 0 ? 1 : 0;
    return ax_CheckIfConsecutiveSeamIsAllowed(pzLoop, iMode, pbAllowed);
}
