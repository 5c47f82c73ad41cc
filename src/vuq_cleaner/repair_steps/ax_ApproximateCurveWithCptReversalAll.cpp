/*
 * Replaces the geometry of edge curves whose control polygon folds back. The model entry runs the
 * body entry for the loaded bodies, and that one walks the edges; the edge function tests the
 * curve, asks st_ApxNbcUsingLargeTol for a new one and stores it after a further test. The
 * reversal count taken by the first test decides where the search begins. In the search a positive
 * code is a failure, while -1 means no usable curve, which leaves the edge as it was.
 */
#include "vuq_cleaner/repair_steps/ax_ApproximateCurveWithCptReversalAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Above this many control points the reversals are counted, and a curve
// with many of them skips the try at the normal tolerance.
const int kCountAbove = 1000;

// The large tolerance to start from.
double st_LargeTolerance(int32_t nReversal, int nCpt, double dCoin, double dLarge)
{
    // With 1 reversal in 7 points, 1 exceeds 0.7; dCoin 0.01 and dLarge 0.05 then give 100 * 0.01
    // = 1.0. The cap of 1.0 applies to the scaled value alone, so a dLarge of 2.0 is returned
    // unchanged.
    if (nReversal > 0.1 * nCpt) {
        const double x = 100.0 * dCoin;
        return x > dLarge ? (x < 1.0 ? x : 1.0) : dLarge;
    }
    // Few or uncounted reversals: dCoin 0.01 and dLarge 0.05 give 0.05, but dCoin 0.1 would give
    // 0.5.
    return dCoin > dLarge ? 5.0 * dCoin : dLarge;
}

// A curve the step holds until it hands it on.
struct StHeldCurve {
    // Owned by this object. Copying is deleted because two holders of one pointer would free it
    // twice.
    NW_CURVE* p = nullptr;
    StHeldCurve() = default;
    StHeldCurve(const StHeldCurve&) = delete;
    StHeldCurve& operator=(const StHeldCurve&) = delete;
    ~StHeldCurve() { nwFreNbs(&p); }
    void Reset(NW_CURVE* q)
    {
        // The old curve is freed first, so q must not be the curve already held.
        nwFreNbs(&p);
        p = q;
    }
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

}  // namespace

int ax_ApproximateCurveWithCptReversalAll()
{
    // Going on after a failure keeps one body from stopping the repair of the others.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ApproximateCurveWithCptReversalInBody, AX_WALK_GO_ON);
}

int ax_ApproximateCurveWithCptReversalInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ApproximateCurveWithCptReversalInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_ApproximateCurveWithCptReversal, AX_WALK_GO_ON, 0, 100);
    });
}

int st_ApxNbcUsingLargeTol(const double adTol[3], NW_CURVE* pzCurve, int32_t nReversal, NW_CURVE** ppzResult,
                           int* pbLarge)
{
    static const char* const acName = "st_ApxNbcUsingLargeTol";
    if (adTol == nullptr || pzCurve == nullptr || ppzResult == nullptr || pbLarge == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *ppzResult = nullptr;
    *pbLarge = 0;
    StHeldCurve zBest;
    // Zero means not counted, as for a curve of up to 1000 points, and not that the polygon is
    // free of folds.
    if (nReversal == 0) {
        if (mcApNb36(adTol, pzCurve, &zBest.p) != 0)
            return ax_Fail(acName, 11, "mcApNb36");
        int bReversed = 0;
        if (const int iRc = gm_IsNbcWithCptReversal(zBest.p, &bReversed))
            return st_StepFail(acName, 12, iRc, "gm_IsNbcWithCptReversal");
        if (!bReversed) {
            *ppzResult = zBest.Release();
            return 0;
        }
    }
    double dLarge = 0.0, dCoin = 0.0;
    if (const int iRc = ax_GetTolByIndex(8, &dLarge))
        return st_StepFail(acName, 21, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(0, &dCoin))
        return st_StepFail(acName, 22, iRc, "ax_GetTolByIndex");
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return ax_Fail(acName, 23, "ac_GetNbcNumCpt");
    double dTrial = st_LargeTolerance(nReversal, nCpt, dCoin, dLarge);
    // The search only goes downward, so a start below the normal tolerance, such as 1.0 against
    // 1.5, leaves nothing to try.
    if (adTol[2] > dTrial)
        return -1;
    // The try at the normal tolerance reversed: it is no candidate.
    zBest.Reset(nullptr);
    // Each round keeps the tightest curve so far. From 0.05 with adTol[2] at 0.01 the trials are
    // 0.05, 0.025 and 0.0125; the next, 0.00625, is too small, so the curve from 0.0125 is the
    // result.
    for (;;) {
        const double adTrial[3] = {adTol[0], adTol[1], dTrial};
        StHeldCurve zTrial;
        const int iRc = mcApNb36(adTrial, pzCurve, &zTrial.p);
        if (iRc > 0)
            return st_StepFail(acName, 24, iRc, "mcApNb36");
        // A negative code ends the search without being a failure, so its error records are
        // cleared and the curve from the round before still counts.
        if (iRc < 0) {
            erClear();
            break;
        }
        int bReversed = 0;
        if (const int iTest = gm_IsNbcWithCptReversal(zTrial.p, &bReversed))
            return st_StepFail(acName, 25, iTest, "gm_IsNbcWithCptReversal");
        // A fold at this tolerance stops the halving; if it is the first trial, zBest is still
        // null and the result is -1.
        if (bReversed)
            break;
        // Frees the looser curve of the round before and takes over the new one, leaving zTrial
        // empty.
        zBest.Reset(zTrial.Release());
        *pbLarge = 1;
        dTrial *= 0.5;
        if (dTrial < adTol[2])
            break;
    }
    if (zBest.p == nullptr)
        return -1;
    *ppzResult = zBest.Release();
    return 0;
}

int st_ApproximateCurveWithCptReversal(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ApproximateCurveWithCptReversal";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        AX_ELEMENT* pzCurve = nullptr;
        if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
            return st_StepFail(acName, 11, iRc, "ax_GetEdgeCurve");
        if (pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
            return st_StepFail(acName, 12, iRc, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        NW_CURVE* pzGeom = nullptr;
        if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom))
            return st_StepFail(acName, 13, iRc, "ax_GetCurveGeometryPtr");
        if (pzGeom == nullptr)
            return ax_Fail(acName, 13, "ax_GetCurveGeometryPtr");
        int nCpt = 0;
        if (const int iRc = ac_GetNbcNumCpt(pzGeom, &nCpt))
            return st_StepFail(acName, 14, iRc, "ac_GetNbcNumCpt");
        int bReversed = 0;
        int32_t nReversal = 0;
        // A null counter leaves nReversal at 0, which makes the search below try the normal
        // tolerance first.
        if (const int iRc =
                gm_IsNbcWithCptReversal2(pzGeom, &bReversed, nCpt > kCountAbove ? &nReversal : nullptr))
            return st_StepFail(acName, 21, iRc, "gm_IsNbcWithCptReversal2");
        if (!bReversed)
            return 0;
        // Asked only once a fold is found, so a forbid-change edge that needs no repair returns 0.
        if (const int iRc = ax_StepEdgeForbidden(acName, 15, pzEdge))
            return iRc;
        StHeldCurve zNew;
        int bLarge = 0;
        const int iApx = st_ApxNbcUsingLargeTol(adTol, pzGeom, nReversal, &zNew.p, &bLarge);
        if (iApx > 0)
            return st_StepFail(acName, 22, iApx, "st_ApxNbcUsingLargeTol");
        if (iApx < 0 || zNew.p == nullptr)
            return 0;
        // Last test before the model changes; it reuses bReversed, which is still 1 from the old
        // curve.
        if (const int iRc = gm_IsNbcWithCptReversal(zNew.p, &bReversed))
            return st_StepFail(acName, 23, iRc, "gm_IsNbcWithCptReversal");
        if (bReversed)
            return 0;
        // The continuity check applies only to a curve made at the normal tolerance; one from the
        // enlarged tolerance is stored without it, whatever the switch says.
        const int bCheck = bLarge ? 0 : (st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY) == 1 ? 1 : 0);
        // zNew is not released here, so it still frees its curve when the lambda ends, on success
        // and on failure.
        if (const int iRc = ax_ReplaceCurveGeometry2(pzCurve, zNew.p, bCheck))
            return st_StepFail(acName, 24, iRc, "ax_ReplaceCurveGeometry2");
        return 0;
    });
}
