/*
 * Closes UV gaps in a loop by comparing the end of each UV curve with the start of its successor
 * and computing one of the two again where they meet in space but not in the parameter plane.
 * RecalcOneUvc is the callback for one such joint; WalkData carries the settings, the change flag
 * and the successor's record from call to call, so the calls must follow loop order. The successor
 * is tried first and the current curve second. A new curve is attached only if it moves the end at
 * the gap and leaves the other end where it was.
 */
#include "vuq_uv/uv_repair/st_RecalcUvcToFillGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/ax_AreCompletelySameNbc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"
#include "vuq_uv/uv_repair/st_RevocerUnstableResultAtFirstOfLoop.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/routines/intersection/gr_UvReference.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME = "st_RecalcUvcToFillGap";
const char* const NAME_ONE = "st_RecalcOneUvc";
const char* const NAME_CALC = "st_CalculateUvcWithStartParam";
enum : int { AX_RC_EXCEPTION = 99 };

// State of one walk. zNext may be taken over as the current record only while bNextValid is 1,
// that is, while it still describes the geometry of the curve visited next.
struct WalkData {
    const double* adTol = nullptr;
    double dLoopTol = 0.0;
    int nSeam = 0;
    const int32_t* aiSeam = nullptr;
    int bWantChanged = 0;
    int bChanged = 0;
    int bNextValid = 0;
    st_UvcRecalcData zCurrent;
    st_UvcRecalcData zNext;
};

double Dist3(const double* p, const double* q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}


// The record's end e (1 end, 0 start) is consistent when its 3D point lies
// on the surface at its UV point, or projects from there onto a foot within
// d of that surface point. adS receives the surface point.
int IsConsistentUvTerm(const double adTol[3], double d, NF_SURFACE* s, const st_UvcRecalcData& z, int e,
                       double adS[3], int* pbConsistent)
{
    *pbConsistent = 1;
    const double* adUv = e == 1 ? z.adUvEnd : z.adUvStart;
    const double* adP = e == 1 ? z.adEnd : z.adStart;
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], s, adS, nullptr, nullptr) != 0)
        return ax_Fail("st_IsConsistentUvTerm", 21, "ax_sfvect");
    // The projection below is for a 3D end that lies off the surface. With d = 0.001 and an end
    // 0.01 above the surface, this test fails, but the end is still consistent if its foot falls
    // within 0.001 of adS.
    if (Dist3(adP, adS) < d)
        return 0;
    st_uvr::UnitSurface zUnit;
    double adFoot[3];
    st_uvr::Uv uvFoot{};
    if (!zUnit.Init(adTol, s) || !zUnit.Project(adP, {adUv[0], adUv[1]}, adFoot, &uvFoot) || Dist3(adFoot, adS) > d)
        *pbConsistent = 0;
    return 0;
}

// Recomputes the UV curve from the fixed point F at its end that the
// direction s names; -1 gap too large, -2 the other end moved, -3 the end
// at F did not move (no change in all three).
int CalculateUvcWithStartParam(const double adTol[3], double t, AX_ELEMENT* pzUvc, NF_SURFACE* s,
                               const st_UvcRecalcData& z, int iDir, const double adF[2], int bWantChanged,
                               int* pbReplaced, int* pbChanged)
{
    st_uv::CurvePtr zOld;
    // A copy is needed because the comparison comes after the attach has replaced the curve in the
    // model.
    if (bWantChanged != 0) {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        if (ax_CopyUvc2DCurveGeometry(pzUvc, &iStatus, &pz) != 0)
            return ax_Fail(NAME_CALC, 1, "ax_CopyUvc2DCurveGeometry");
        zOld.reset(pz);
    }
    const st_uvr::RefForNextGuard zGuard;
    // The fixed point is not an argument of ax_mkuvc2; it is handed over through this reference,
    // which must therefore be set before the call.
    uvSetRefUvPoint(adF[0], adF[1]);
    uvSetRefSurface(s);
    const GrgGeometryRoutines zCtx(ax_GetModel());
    NW_CURVE* pzNew = nullptr;
    double dGap = 0.0;
    if (ax_mkuvc2(&zCtx, adTol, t, 1, iDir, 0, z.pz3D, s, &pzNew, &dGap, nullptr, nullptr) != 0 || pzNew == nullptr) {
        nwFreNbs(&pzNew);
        return ax_Fail(NAME_CALC, 2, "ax_mkuvc2");
    }
    const st_uv::CurvePtr zNew(pzNew);
    if (dGap > t)
        return -1;
    st_uvr::Uv a{}, b{};
    if (!st_uvr::ControlEndOf(pzNew, false, &a) || !st_uvr::ControlEndOf(pzNew, true, &b))
        return ax_Fail(NAME_CALC, 5, "gm_GetNbcTerminals");
    // The new curve's ends come in the geometry's order, the record's in loop order, so they are
    // brought into line before they are compared.
    if (z.iDir == -1)
        std::swap(a, b);
    int bStart = 0, bEnd = 0;
    if (st_IsCoincidentUv(adTol, t, s, a.data(), z.adUvStart, nullptr, nullptr, &bStart) != 0 ||
        st_IsCoincidentUv(adTol, t, s, b.data(), z.adUvEnd, nullptr, nullptr, &bEnd) != 0)
        return ax_Fail(NAME_CALC, 6, "st_IsCoincidentUv");
    // Direction 1 fixes the geometry's start and -1 its end. When it equals the curve's own
    // direction, the fixed point is therefore the start in loop order: with both -1, it is the
    // geometry's end, where the loop enters the curve.
    const bool bFixedAtStart = iDir == z.iDir;
    // An end that stayed put means the gap is still open. The next test refuses a curve whose far
    // end moved, as that would only shift the gap to the neighbouring joint. Both refusals come
    // before the attach and leave the model as it was.
    if ((bFixedAtStart ? bStart : bEnd) != 0)
        return -3;
    if ((bFixedAtStart ? bEnd : bStart) == 0)
        return -2;
    if (st_AttachUvcGeometryWithoutBndFlag(pzUvc, pzNew) != 0)
        return ax_Fail(NAME_CALC, 10, "st_AttachUvcGeometryWithoutBndFlag");
    *pbReplaced = 1;
    if (bWantChanged != 0) {
        int32_t bSame = 0;
        // Without an old curve bSame stays 0, so the new one counts as a change.
        if (zOld != nullptr && ax_AreCompletelySameNbc(adTol[1], zOld.get(), pzNew, &bSame) != 0)
            return ax_Fail(NAME_CALC, 21, "ax_AreCompletelySameNbc");
        if (bSame == 0)
            *pbChanged = 1;
    }
    return 0;
}

int RecalcOneUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    WalkData& w = *reinterpret_cast<WalkData*>(lData);
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(NAME_ONE, 1, "ax_GetUvcNextInLoop");
    // A loop of a single UV curve has no neighbour to be matched to, so it is left alone.
    if (pzNext == pzUvc)
        return 0;
    NF_SURFACE* s = nullptr;
    double r[4];
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_ONE, 2, "ax_GetUvcSurfaceGeometryPtr");
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_ONE, 3, "gm_GetSurfParamRange");
    auto Clamp = [&r](st_UvcRecalcData* pz) {
        st_ValidateUvIntoRange(r, pz->adUvStart, pz->adUvStart);
        st_ValidateUvIntoRange(r, pz->adUvEnd, pz->adUvEnd);
    };
    // The successor's record from the last call saves reading this curve again, and it is already
    // clamped.
    if (w.bNextValid != 0) {
        w.zCurrent = w.zNext;
        w.bNextValid = 0;
    } else {
        const int iRc = st_UvcRecalcData::InitData(&w.zCurrent, pzUvc, w.adTol, w.dLoopTol, w.nSeam, w.aiSeam);
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(NAME_ONE, 3, "InitData");
        Clamp(&w.zCurrent);
    }
    const int iRc = st_UvcRecalcData::InitData(&w.zNext, pzNext, w.adTol, w.dLoopTol, w.nSeam, w.aiSeam);
    // A degenerate successor, or one without precise geometry, has no usable end here. The joint
    // is skipped with 0 so that the walk goes on, and bNextValid stays 0, so the next call reads
    // its own record.
    if (iRc < 0)
        return 0;
    if (iRc > 0)
        return ax_Fail(NAME_ONE, 3, "InitData");
    Clamp(&w.zNext);
    w.bNextValid = 1;
    const double t = w.dLoopTol;
    // Edges that are apart in space have a real gap, which moving a UV curve cannot close.
    if (Dist3(w.zCurrent.adEnd, w.zNext.adStart) > t)
        return 0;
    double adSa[3], adSb[3];
    int bA = 0, bB = 0;
    // The successor is checked only if the current end is consistent; otherwise bB stays 0 and the
    // joint is left alone. The surface points found here are reused by the coincidence test.
    if (IsConsistentUvTerm(w.adTol, t, s, w.zCurrent, 1, adSa, &bA) != 0 ||
        (bA != 0 && IsConsistentUvTerm(w.adTol, t, s, w.zNext, 0, adSb, &bB) != 0))
        return ax_Fail(NAME_ONE, 6, "st_IsConsistentUvTerm");
    if (bA == 0 || bB == 0)
        return 0;
    int bCoincident = 0;
    if (st_IsCoincidentUv(w.adTol, t, s, w.zCurrent.adUvEnd, w.zNext.adUvStart, adSa, adSb, &bCoincident) != 0)
        return ax_Fail(NAME_ONE, 11, "st_IsCoincidentUv");
    if (bCoincident != 0)
        return 0;
    if (w.zNext.bOnSeam == 0) {
        int bReplaced = 0;
        const int i = CalculateUvcWithStartParam(w.adTol, t, pzNext, s, w.zNext, w.zNext.iDir, w.zCurrent.adUvEnd,
                                                 w.bWantChanged, &bReplaced, &w.bChanged);
        if (i == 0) {
            // zNext still holds the ends of the replaced curve, so the next call has to read the
            // record again.
            if (bReplaced != 0)
                w.bNextValid = 0;
            return 0;
        }
        // A positive code is a failure, but only worth a warning; a negative one is a silent
        // refusal. Both fall through to the attempt on the current curve.
        if (i > 0)
            ax_Warn(NAME_ONE, i, NAME_CALC);
    }
    // Second choice: the current curve is computed from its loop end, so its direction is reversed
    // for the call. For direction 1 that end is the geometry's end, hence -1.
    if (w.zCurrent.bOnSeam == 0) {
        int bReplaced = 0;
        const int i = CalculateUvcWithStartParam(w.adTol, t, pzUvc, s, w.zCurrent, w.zCurrent.iDir == -1 ? 1 : -1,
                                                 w.zNext.adUvStart, w.bWantChanged, &bReplaced, &w.bChanged);
        if (i > 0)
            ax_Warn(NAME_ONE, i, NAME_CALC);
    }
    return 0;
}

} // namespace

void st_ValidateUvIntoRange(const double adRange[4], const double adUv[2], double adOut[2])
{
    // With the range (0, 2, -1, 1), the point (2.5, -3) becomes (2, -1). adOut may be the same
    // array as adUv, and each minimum must not exceed its maximum, as std::clamp requires.
    adOut[0] = std::clamp(adUv[0], adRange[0], adRange[1]);
    adOut[1] = std::clamp(adUv[1], adRange[2], adRange[3]);
}

int st_UvcRecalcData::InitData(st_UvcRecalcData* pz, AX_ELEMENT* pzUvc, const double adTol[3], double,
                               int nSeam, const int32_t* aiSeam)
{
    static const char* const NAME_INIT = "st_UvcRecalcData::InitData";
    int iDegen = 0, iStatus = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME_INIT, 2, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return -1;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz->pz2D) != 0)
        return ax_Fail(NAME_INIT, 3, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus != 1 || pz->pz2D == nullptr)
        return -2;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz->pz3D) != 0 || pz->pz3D == nullptr)
        return ax_Fail(NAME_INIT, 4, "ax_GetUvc3DCurveGeometryPtr");
    if (ax_GetUvcDirectionFlag(pzUvc, &pz->iDir) != 0)
        return ax_Fail(NAME_INIT, 5, "ax_GetUvcDirectionFlag");
    if (gm_GetNbcTerminals(adTol, pz->pz3D, 0, pz->adStart, pz->adEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME_INIT, 6, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pz->pz2D, 0, pz->adUvStart, pz->adUvEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME_INIT, 7, "gm_GetNbcTerminals");
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_INIT, 11, "ax_GetUvcSurfaceGeometryPtr");
    uvAdjustParamBySurfParamRange(s, &pz->adUvStart[0], &pz->adUvStart[1]);
    uvAdjustParamBySurfParamRange(s, &pz->adUvEnd[0], &pz->adUvEnd[1]);
    // Geometry running from A to B is recorded as starting at B and ending at A. The 3D and UV
    // ends are exchanged together, so adStart still belongs to adUvStart.
    if (pz->iDir == -1) {
        std::swap_ranges(pz->adStart, pz->adStart + 3, pz->adEnd);
        std::swap_ranges(pz->adUvStart, pz->adUvStart + 3, pz->adUvEnd);
    }
    AX_ELEMENT* pzEdge = nullptr;
    int32_t iId = -1;
    int bFound = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_INIT, 18, "ax_GetUvcEdge");
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME_INIT, 19, "ax_getidx");
    // Seam membership goes by the edge's id in the caller's list, not by geometry: a seam edge
    // missing from aiSeam is treated like the others and may be computed again.
    ax_CheckSeamID(iId, nSeam, aiSeam, &bFound);
    pz->bOnSeam = bFound != 0 ? 1 : 0;
    return 0;
}

int st_AttachUvcGeometryWithoutBndFlag(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D)
{
    if (ax_AttachUvcGeometry(pzUvc, pz2D, 1) != 0)
        return ax_Fail("st_AttachUvcGeometryWithoutBndFlag", 99, "ax_AttachUvcGeometry");
    // The old flag belonged to the replaced curve. If this call fails, the new curve is already
    // attached, so 99 does not mean that nothing changed.
    if (ax_SetUvcBndFlag(pzUvc, -1) != 0)
        return ax_Fail("st_AttachUvcGeometryWithoutBndFlag", 99, "ax_SetUvcBndFlag");
    return 0;
}

int st_RecalcUvcToFillGap(const double adTol[3], double dLoopTol, AX_ELEMENT* pzLoop, int nSeam,
                          const int32_t* aiSeam, int* pbChanged)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        WalkData w;
        w.adTol = adTol;
        w.dLoopTol = dLoopTol;
        w.nSeam = nSeam;
        w.aiSeam = aiSeam;
        w.bWantChanged = pbChanged != nullptr ? 1 : 0;
        // The callback gets the address of w as an integer and casts it back, so w must live until
        // the walk has returned.
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, RecalcOneUvc, 1, reinterpret_cast<int64_t>(&w)) != 0)
            return ax_Fail(NAME, 1, "ax_DoForAllWithData");
        // The flag is only raised, never reset, so the caller has to set it to 0 beforehand.
        if (pbChanged != nullptr && w.bChanged != 0)
            *pbChanged = 1;
        // Runs after the walk, on the curves as the walk left them.
        if (st_RevocerUnstableResultAtFirstOfLoop(pzLoop, nSeam, aiSeam) != 0)
            return ax_Fail(NAME, 2, "st_RevocerUnstableResultAtFirstOfLoop");
        return 0;
    });
}
