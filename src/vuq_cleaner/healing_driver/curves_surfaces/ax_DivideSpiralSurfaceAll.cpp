/*
 * Splits faces lying on spiral pipes by cutting them at parameters along the pipe. A face passes
 * through two stages: tests that only decide whether it qualifies (spiral base surface, then
 * closed surface or self-intersecting loop, as the flags allow), and then the work itself, which
 * trims the face, examines the surface afresh, checks the circle across the pipe and breaks the
 * face. The direction along the pipe, found by the spiral test, steers the circle check, the
 * choice of cuts and the breaking alike. The body and model entry points carry the flags down to
 * the single-face step.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_DivideSpiralSurfaceAll.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_SpiralTolerance.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include <vector>

namespace {

const char* const s_acName = "st_DivideSpiralSurface";

enum : int { ST_SPIRAL_CLOSED = 1, ST_SPIRAL_SELF_INTERSECTING = 2 };

// More than 0.9 pi: the circle across the pipe is nearly whole.
constexpr double ST_MIN_CIRCLE_ANGLE = 2.827433388230814;

// Whether the face's base surface is a spiral pipe; *piAlong the parameter
// (0 u, 1 v) that runs along the pipe, across its circles.
int st_BaseSurfIsSpiral(AX_ELEMENT* pzFace, NF_SURFACE** ppzNbf, int* pbSpiral, int* piAlong)
{
    double adTol[3] = {0, 0, 0};
    if (const int iRc = st_SpiralTolerance(s_acName, adTol))
        return iRc;
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return st_StepFail(s_acName, 11, iRc, "ax_GetFaceTSur");
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzNbf); iRc != 0 || pzNbf == nullptr)
        return st_StepFail(s_acName, 12, iRc, "ax_GetTSurGeometryPtr");
    // Starts at -1 so that an unset direction is not mistaken for u. *piAlong still comes out as 0
    // in that case, so it means something only when *pbSpiral is set.
    int iCircles = -1;
    double dRadius = 0.0;
    if (const int iRc = gm_CheckNbfIsSpiralPipe(adTol, pzNbf, pbSpiral, &iCircles, &dRadius, nullptr))
        return st_StepFail(s_acName, 13, iRc, "gm_CheckNbfIsSpiralPipe");
    // The circles run along the family direction; the pipe winds along the
    // other parameter.
    *piAlong = iCircles == 0 ? 1 : 0;
    *ppzNbf = pzNbf;
    return 0;
}

// Whether the circle across the pipe at its start is nearly whole.
int st_CheckToDivide(const double adTol[3], NF_SURFACE* pzNbf, int iAlong, double adRange[2], int* pbDivide)
{
    *pbDivide = 0;
    // The parameter range is also handed back through adRange, because the caller places its cuts
    // within it.
    if (ac_GetNbfStartParam(pzNbf, iAlong, &adRange[0]) != 0 || ac_GetNbfEndParam(pzNbf, iAlong, &adRange[1]) != 0)
        return ax_Fail(s_acName, 41, "ac_GetNbfStartParam");
    StNbcOwner zIso;
    // ax_nbsuvv: 1 u fixed, 2 v fixed.
    if (const int iRc = ax_nbsuvv(adTol, iAlong == 0 ? 1 : 2, adRange[0], pzNbf, &zIso.p))
        return st_StepFail(s_acName, 42, iRc, "nfNbsUvv");
    int32_t bCircle = 0;
    double adC[3], adU[3], adV[3], dRadius = 0.0, dAngle = 0.0;
    // Both conditions must hold: the curve is a circle and its arc exceeds 0.9 pi, which is 162
    // degrees. An arc of 170 degrees lets the division go on, one of 90 degrees does not.
    if (const int iRc = gm_CrvIsCircle(adTol, zIso.p, &bCircle, adC, adU, adV, &dRadius, &dAngle))
        return st_StepFail(s_acName, 43, iRc, "gm_CrvIsCircle");
    *pbDivide = bCircle == 1 && dAngle > ST_MIN_CIRCLE_ANGLE;
    return 0;
}

int st_DivideSpiralSurfaceWithData(AX_ELEMENT* pzFace, int64_t lFlags)
{
    // Adapter for the face walk: the flags arrive by value in the integer argument, while the
    // single-face step wants a pointer, so a local supplies one for the length of the call.
    const int iFlags = static_cast<int>(lFlags);
    return st_DivideSpiralSurface(pzFace, &iFlags);
}

int st_DivideSpiralSurfaceOfBody(AX_ELEMENT* pzBody, int64_t lFlags)
{
    return ax_DivideSpiralSurfaceInBody(pzBody, static_cast<int>(lFlags));
}

}  // namespace

int st_DivideSpiralSurface(AX_ELEMENT* pzFace, const int* piFlags)
{
    if (pzFace == nullptr || piFlags == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(s_acName, 2, iRc, "ax_GetTol");
    NF_SURFACE* pzNbf = nullptr;
    int bSpiral = 0, iAlong = 0;
    if (const int iRc = st_BaseSurfIsSpiral(pzFace, &pzNbf, &bSpiral, &iAlong))
        return iRc;
    if (!bSpiral)
        return 0;
    bool bDivide = false;
    // The two flags are alternatives, not joint conditions. With flags 3 a closed base surface
    // qualifies at once and the loop is not tested; an open one still gets the loop test. With
    // flags 1 an open surface ends here, and with flags 0 no face gets past this stage.
    if ((*piFlags & ST_SPIRAL_CLOSED) != 0) {
        int bClosed = 0;
        if (const int iRc = ax_CheckFaceBaseSurfIsClosed(pzFace, &bClosed))
            return st_StepFail(s_acName, 21, iRc, "ax_CheckFaceBaseSurfIsClosed");
        bDivide = bClosed != 0;
    }
    if (!bDivide) {
        if ((*piFlags & ST_SPIRAL_SELF_INTERSECTING) == 0)
            return 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop); iRc != 0 || pzLoop == nullptr)
            return st_StepFail(s_acName, 22, iRc, "ax_GetFaceFirstOuterLoop");
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(s_acName, 23, iRc, "ax_GetTolByIndex");
        unsigned bFound = 0;
        if (const int iRc = ck_CheckLoopSelfIntersect(pzLoop, dTol0, &bFound))
            return st_StepFail(s_acName, 24, iRc, "ck_CheckLoopSelfIntersect");
        if (!bFound)
            return 0;
    }
    // Up to this point the face has only been examined; from here on it is worked on. The circle
    // test comes after the trimming, so a face that fails it has already gone through these two
    // steps.
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(s_acName, 31, iRc, "ax_stfcpu");
    // Takes the address of the face pointer, so the later steps must use whatever face it leaves
    // there. A null face counts as a failure even with return code 0.
    if (const int iRc = ax_TrimOneFace(&pzFace); iRc != 0 || pzFace == nullptr)
        return st_StepFail(s_acName, 32, iRc, "ax_TrimOneFace");
    // The trimming may have replaced the surface.
    if (const int iRc = st_BaseSurfIsSpiral(pzFace, &pzNbf, &bSpiral, &iAlong))
        return iRc;
    double adRange[2] = {0, 0};
    int bCircle = 0;
    if (const int iRc = st_CheckToDivide(adTol, pzNbf, iAlong, adRange, &bCircle))
        return iRc;
    if (!bCircle)
        return 0;
    // Closure is asked again, now for each direction, since the earlier answer concerned the
    // surface before trimming. Only the direction along the pipe matters for the cuts.
    int iClosedU = 0, iClosedV = 0;
    if (const int iRc = ax_ckfccl3(pzFace, 0, &iClosedU, &iClosedV))
        return st_StepFail(s_acName, 33, iRc, "ax_ckfccl3");
    const double s = adRange[0], e = adRange[1];
    std::vector<double> vAt;
    // For a range of 0 to 8 a closed direction is cut at 2, 4 and 6, an open one only at 4. The
    // cuts are offsets from the start, so ranges that do not begin at 0 work as well.
    if ((iAlong == 0 ? iClosedU : iClosedV) != 0)
        vAt = {s + (e - s) * 0.25, s + (e - s) * 0.5, s + (e - s) * 0.75};
    else
        vAt = {(s + e) * 0.5};
    const int n = static_cast<int>(vAt.size());
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zPieces;
    // The u cuts come first in the argument list and the v cuts second. The cuts go to the
    // along-pipe direction and the other one gets an empty list, so the face is divided across the
    // pipe only.
    const int iRc = iAlong == 0 ? ax_BreakFace2(pzFace, n, vAt.data(), 0, nullptr, &nFace, zPieces.Out())
                                : ax_BreakFace2(pzFace, 0, nullptr, n, vAt.data(), &nFace, zPieces.Out());
    if (iRc)
        return st_StepFail(s_acName, 34, iRc, "ax_BreakFace2");
    return 0;
}

int ax_DivideSpiralSurfaceInBody(AX_ELEMENT* pzBody, int iFlags)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_DivideSpiralSurfaceInBody", 1, "NULL pointer");
    // The flags are small enough to travel by value in the walk's integer argument, so no local
    // has to outlive the walk.
    return ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideSpiralSurfaceWithData, AX_WALK_GO_ON,
                                             iFlags, 0, 100);
}

int ax_DivideSpiralSurfaceAll(int iFlags)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_DivideSpiralSurfaceOfBody, AX_WALK_GO_ON, iFlags);
}
