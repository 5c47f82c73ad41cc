#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"

#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/range_gap/ax_ModifyUvcIntoEffectiveRange.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <cmath>

namespace {

using na::CurveHolder;
using na::SurfaceHolder;

// The face worker's code when the UV curves could not be computed.
constexpr int kRecomputeFailed = 5;

// What the body entry hands each face: the mode, and whether the UV curves
// are computed already (else the face computes them from its edges).
struct StFaceData {
    int iMode;
    int bComputed;
};

// The sides of a parameter range, as the excess record holds them.
enum : int { ST_U_START = 0, ST_U_END = 1, ST_V_START = 2, ST_V_END = 3, ST_SIDES = 4 };
// Side codes of the extension: the start or the end of a direction.
enum : int { ST_EXT_START = 1, ST_EXT_END = 2 };

// The amounts tried for a side, as multiples of its excess, largest first.
const double kExtendFactor[] = {1.5, 1.0, 0.5, 0.25, 0.125, 0.0625};
// A side extended into a point is kept only where the surface bends less.
const double kMaxCollapsedCurvature = 100.0;
// Model tolerance 7: a span shorter in 3D counts as short.
const int ST_TOL_SHORT_SPAN = 7;
// Knot insertion tries at most this many rounds per UV curve.
const int ST_MAX_INSERT_ROUNDS = 3;
// A candidate must cut the excess at least by this factor.
const double kInsertGain = 0.9;
// ax_ModifyUvcIntoEffectiveRange refines a polygon that still sticks out.
const int ST_EFFECTIVE_RANGE_REFINE = 2;
const int ST_CANDIDATES = 3;

int64_t st_Pack(void* p)
{
    return reinterpret_cast<int64_t>(p);
}
template <class T>
T* st_Unpack(int64_t l)
{
    return reinterpret_cast<T*>(l);
}

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

struct StRange {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

// The largest excess of a control point over the range, with its index (the
// first point wins a tie); -1 when every point is within underflow.
int st_CheckUvcCpt(const double adTol[3], const NF_SURFACE* pzSurface, const NW_CURVE* pz2D, int* piIndex,
                   double* pdExcess)
{
    static const char* const acName = "st_CheckUvcCpt";
    if (piIndex == nullptr || pdExcess == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piIndex = -1;
    *pdExcess = 0.0;
    StRange r;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &r.u0, &r.u1, &r.v0, &r.v1))
        return st_StepFail(acName, 11, iRc, "gm_GetSurfParamRange");
    int n = 0;
    if (const int iRc = ac_GetNbcNumCpt(pz2D, &n))
        return st_StepFail(acName, 12, iRc, "ac_GetNbcNumCpt");
    double dMax = 0.0;
    int iMax = -1;
    for (int i = 0; i < n; ++i) {
        double p[3] = {0, 0, 0};
        if (const int iRc = ac_GetNbcCptOrd(adTol[1], pz2D, i, p))
            return st_StepFail(acName, 22, iRc, "ac_GetNbcCptOrd");
        const double d = std::max({r.u0 - p[0], p[0] - r.u1, r.v0 - p[1], p[1] - r.v1});
        if (d > dMax) {
            dMax = d;
            iMax = i;
        }
    }
    if (dMax >= adTol[1]) {
        *piIndex = iMax;
        *pdExcess = dMax;
    }
    return 0;
}

// A copy of the curve with the knot t inserted once, or none when t would
// cut off a span shorter in 3D than the allowed movement.
int st_InsKnot(const double adTol[3], double dAllowed, double t, double t0, double t1, const NW_CURVE* pz2D,
               const NF_SURFACE* pzSurface, NW_CURVE** ppzOut)
{
    static const char* const acName = "st_InsKnot";
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (t < t0 + adTol[1] || t > t1 - adTol[1])
        return ax_Fail(acName, 11, "invalid parameter");
    if (dAllowed > 0.0) {
        int bShort = 0;
        if (const int iRc = ax_CheckUvcShortSegmentFor1Seg(adTol, dAllowed, pz2D, pzSurface, t0, t, &bShort))
            return st_StepFail(acName, 21, iRc, "ax_CheckUvcShortSegmentFor1Seg");
        if (bShort)
            return 0;
        if (const int iRc = ax_CheckUvcShortSegmentFor1Seg(adTol, dAllowed, pz2D, pzSurface, t, t1, &bShort))
            return st_StepFail(acName, 22, iRc, "ax_CheckUvcShortSegmentFor1Seg");
        if (bShort)
            return 0;
    }
    const ZB_TOL zTol = st_ZbTol(adTol);
    if (const int iRc = nwInsNts(&zTol, t, 1, pz2D, ppzOut))
        return st_StepFail(acName, 31, iRc, "nwInsNts");
    return 0;
}

// A candidate that cannot be made stays empty; only its own records go.
void st_TryCandidate(const double adTol[3], double dAllowed, double t, double t0, double t1, const NW_CURVE* pz2D,
                     const NF_SURFACE* pzSurface, CurveHolder& zOut)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (st_InsKnot(adTol, dAllowed, t, t0, t1, pz2D, pzSurface, zOut.Out()) != 0) {
        zOut.Reset();
        erClearTo(nKeep);
    }
}

// Three copies of the curve with one knot more: at t, at the middle of the
// span holding t, and at the middle of the neighbouring span nearer to t.
int st_DivideSegment(const double adTol[3], double dAllowed, double t, const NW_CURVE* pz2D,
                     const NF_SURFACE* pzSurface, CurveHolder* azCandidate)
{
    static const char* const acName = "st_DivideSegment";
    if (azCandidate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < ST_CANDIDATES; ++i)
        azCandidate[i].Reset();
    const ZB_TOL zTol = st_ZbTol(adTol);
    int32_t iSpan = 0;
    if (const int iRc = nwGetIs(&zTol, t, &iSpan, pz2D))
        return st_StepFail(acName, 11, iRc, "nwGetIs");
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbcKnot(pz2D, iSpan, &t0))
        return st_StepFail(acName, 12, iRc, "ac_GetNbcKnot");
    if (const int iRc = ac_GetNbcKnot(pz2D, iSpan + 1, &t1))
        return st_StepFail(acName, 13, iRc, "ac_GetNbcKnot");
    st_TryCandidate(adTol, dAllowed, t, t0, t1, pz2D, pzSurface, azCandidate[0]);
    st_TryCandidate(adTol, dAllowed, 0.5 * (t0 + t1), t0, t1, pz2D, pzSurface, azCandidate[1]);
    // A missing neighbour is no failure: the third candidate stays empty.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const double tNext = t - t0 < t1 - t ? t0 - adTol[1] : t1 + adTol[1];
    int32_t iNext = 0;
    double s0 = 0.0, s1 = 0.0;
    if (nwGetIs(&zTol, tNext, &iNext, pz2D) != 0 || ac_GetNbcKnot(pz2D, iNext, &s0) != 0 ||
        ac_GetNbcKnot(pz2D, iNext + 1, &s1) != 0) {
        erClearTo(nKeep);
        return 0;
    }
    st_TryCandidate(adTol, dAllowed, 0.5 * (s0 + s1), s0, s1, pz2D, pzSurface, azCandidate[2]);
    return 0;
}

// The calculation tolerances, the 2D curve and the surface of a UV curve's
// face; null curve when the UV curve's geometry status is not 1.
int st_UvcAndFaceSurface(const char* acName, AX_ELEMENT* pzUvc, double adTol[3], NW_CURVE** ppz2D,
                         NF_SURFACE** ppzSurface)
{
    int iStatus = 0;
    *ppz2D = nullptr;
    *ppzSurface = nullptr;
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 11, iRc, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus != 1 || pz2D == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcFace");
    if (pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, ppzSurface))
        return st_StepFail(acName, 13, iRc, "ax_GetFaceSurfGeometryPtr");
    *ppz2D = pz2D;
    return 0;
}

// Control points of a UV curve pulled into the range by knot insertion, for
// a curve that itself lies inside while its polygon sticks out. Knot
// insertion keeps the curve's shape, so the UV curve only gains knots.
int st_ModifyUvcCptOutRangeByInsKnot(AX_ELEMENT* pzUvc, int64_t lAllowed)
{
    static const char* const acName = "st_ModifyUvcCptOutRangeByInsKnot";
    const double* pdAllowed = st_Unpack<const double>(lAllowed);
    if (pdAllowed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    NW_CURVE* pz2D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_UvcAndFaceSurface(acName, pzUvc, adTol, &pz2D, &pzSurface))
        return iRc;
    if (pz2D == nullptr)
        return 0;
    int iIndex = -1;
    double dExcess = 0.0;
    if (const int iRc = st_CheckUvcCpt(adTol, pzSurface, pz2D, &iIndex, &dExcess))
        return st_StepFail(acName, 16, iRc, "st_CheckUvcCpt");
    if (iIndex < 0)
        return 0;
    StRange r;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &r.u0, &r.u1, &r.v0, &r.v1))
        return st_StepFail(acName, 17, iRc, "gm_GetSurfParamRange");
    const ZB_TOL zTol = st_ZbTol(adTol);
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (const int iRc = nwBoxNbs(&zTol, pz2D, adMin, adMax))
        return st_StepFail(acName, 17, iRc, "nwBoxNbs");
    if (r.u0 - adTol[1] > adMin[0] || r.v0 - adTol[1] > adMin[1] || adMax[0] > r.u1 + adTol[1] ||
        adMax[1] > r.v1 + adTol[1])
        return 0;
    CurveHolder azCandidate[ST_CANDIDATES];
    for (int iRound = 0; iRound < ST_MAX_INSERT_ROUNDS; ++iRound) {
        double t = 0.0;
        if (const int iRc = gm_GetNbcGreville(pz2D, iIndex, &t))
            return st_StepFail(acName, 22, iRc, "gm_GetNbcGreville");
        if (const int iRc = st_DivideSegment(adTol, *pdAllowed, t, pz2D, pzSurface, azCandidate))
            return st_StepFail(acName, 23, iRc, "st_DivideSegment");
        int iChosen = -1, iChosenIndex = -1;
        double dChosen = 0.0;
        for (int i = 0; i < ST_CANDIDATES; ++i) {
            if (azCandidate[i].Get() == nullptr)
                continue;
            int iCand = -1;
            double dCand = 0.0;
            if (const int iRc = st_CheckUvcCpt(adTol, pzSurface, azCandidate[i].Get(), &iCand, &dCand)) {
                ax_Warn(acName, iRc, "st_CheckUvcCpt");
                continue;
            }
            if (iCand < 0) {
                iChosen = i;
                iChosenIndex = -1;
                break;
            }
            if (dCand < kInsertGain * dExcess && (iChosen < 0 || dCand < dChosen)) {
                iChosen = i;
                iChosenIndex = iCand;
                dChosen = dCand;
            }
        }
        if (iChosen < 0)
            return 0;
        if (const int iRc = ax_AttachUvcGeometry(pzUvc, azCandidate[iChosen].Get(), 1))
            return st_StepFail(acName, 27, iRc, "ax_AttachUvcGeometry");
        if (iChosenIndex < 0)
            return 0;
        int iStatus = 0;
        if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
            return st_StepFail(acName, 28, iRc, "ax_GetUvc2DCurveGeometryPtr");
        if (iStatus != 1 || pz2D == nullptr)
            return 29;
        iIndex = iChosenIndex;
        dExcess = dChosen;
    }
    return 0;
}

// The excess record: per side the largest amount by which a UV curve's
// control box passes the range, counted above underflow.
int st_SearchUvcCptOutRange(AX_ELEMENT* pzUvc, int64_t lExcess)
{
    static const char* const acName = "st_SearchUvcCptOutRange";
    double* adExcess = st_Unpack<double>(lExcess);
    if (adExcess == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    NW_CURVE* pz2D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = st_UvcAndFaceSurface(acName, pzUvc, adTol, &pz2D, &pzSurface))
        return iRc;
    if (pz2D == nullptr)
        return 0;
    StRange r;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &r.u0, &r.u1, &r.v0, &r.v1))
        return st_StepFail(acName, 14, iRc, "gm_GetSurfParamRange");
    const ZB_TOL zTol = st_ZbTol(adTol);
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (const int iRc = nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax))
        return st_StepFail(acName, 15, iRc, "nwBoxNbs2");
    const double adPass[ST_SIDES] = {r.u0 - adMin[0], adMax[0] - r.u1, r.v0 - adMin[1], adMax[1] - r.v1};
    for (int s = 0; s < ST_SIDES; ++s)
        if (adPass[s] > adTol[1])
            adExcess[s] = std::max(adExcess[s], adPass[s]);
    return 0;
}

// The corners (as gm_GetNbfCorner orders them) that bound a side.
void st_SideCorners(int iSide, int* piA, int* piB)
{
    static const int aaiCorner[ST_SIDES][2] = {{0, 2}, {1, 3}, {0, 1}, {2, 3}};
    *piA = aaiCorner[iSide][0];
    *piB = aaiCorner[iSide][1];
}

double st_Chord(const double aadCorner[4][3], int a, int b, double adUnit[3])
{
    double d = 0.0;
    for (int i = 0; i < 3; ++i) {
        adUnit[i] = aadCorner[b][i] - aadCorner[a][i];
        d += adUnit[i] * adUnit[i];
    }
    d = std::sqrt(d);
    for (int i = 0; i < 3; ++i)
        adUnit[i] = d > 0.0 ? adUnit[i] / d : 0.0;
    return d;
}

// An extended surface is sound when it does not meet itself, the extended
// side keeps the sense of the old one (no fold back), and a side that
// collapsed into a point bends moderately there.
int st_CheckSurface(const double adTol[3], double dTol0, const double aadOld[4][3], int iSide, NF_SURFACE* pzSurface,
                    int* pbOk)
{
    static const char* const acName = "st_CheckSurface";
    if (pbOk == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOk = 0;
    if (iSide < 0 || iSide >= ST_SIDES)
        return ax_Fail(acName, 31, "invalid index");
    int bSelfInt = 0;
    if (const int iRc = gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bSelfInt, nullptr))
        return st_StepFail(acName, 11, iRc, "gm_CheckSelfIntSurf2");
    if (bSelfInt != 0)
        return 0;
    StRange r;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &r.u0, &r.u1, &r.v0, &r.v1))
        return st_StepFail(acName, 20, iRc, "gm_GetSurfParamRange");
    double aadNew[4][3];
    if (const int iRc = gm_GetNbfCorner(pzSurface, aadNew))
        return st_StepFail(acName, 21, iRc, "gm_GetNbfCorner");
    int a = 0, b = 0;
    st_SideCorners(iSide, &a, &b);
    double adOld[3], adNew[3];
    const double dOld = st_Chord(aadOld, a, b, adOld);
    const double dNew = st_Chord(aadNew, a, b, adNew);
    // A side without direction cannot show a fold: not acceptable. Nothing
    // was recorded for it, so the error stack stays as it is.
    if (dOld < adTol[1] || dNew < adTol[1])
        return 0;
    if (adOld[0] * adNew[0] + adOld[1] * adNew[1] + adOld[2] * adNew[2] < 0.0)
        return 0;
    if (dNew < dTol0) {
        const double u = iSide == ST_U_START ? r.u0 : iSide == ST_U_END ? r.u1 : 0.5 * (r.u0 + r.u1);
        const double v = iSide == ST_V_START ? r.v0 : iSide == ST_V_END ? r.v1 : 0.5 * (r.v0 + r.v1);
        double dCurvature = -1.0;
        gr_CalcNbfMaxCurvatureFor1Point(adTol, pzSurface, u, v, &dCurvature);
        if (dCurvature < 0.0 || dCurvature > kMaxCollapsedCurvature)
            return 0;
    }
    *pbOk = 1;
    return 0;
}

// The face's surface extended where its outer loop's UV curves pass the
// range. The work goes on copies; the face takes the result only when some
// side was extended soundly, so a rejected extension leaves it as it was.
int st_ExtendSurfWithUvcCptOutRangeForFace(AX_ELEMENT* pzFace, int iMode, int bComputed, int* pbExtended)
{
    static const char* const acName = "st_ExtendSurfWithUvcCptOutRangeForFace";
    *pbExtended = 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    if (!bComputed) {
        if (const int iRc = ax_stfcpu(pzFace))
            return st_StepFail(acName, kRecomputeFailed, iRc, "ax_stfcpu");
    }
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    if (iMode == AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND) {
        double dAllowed = 0.0;
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_SHORT_SPAN, &dAllowed))
            return st_StepFail(acName, 12, iRc, "ax_GetModelTolerance");
        dAllowed = std::max(dAllowed, adTol[2]);
        if (const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ModifyUvcCptOutRangeByInsKnot,
                                                AX_WALK_GO_ON, st_Pack(&dAllowed)))
            return st_StepFail(acName, 12, iRc, "ax_DoForAllWithData");
    }
    double adExcess[ST_SIDES] = {-1.0, -1.0, -1.0, -1.0};
    if (const int iRc =
            ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_SearchUvcCptOutRange, AX_WALK_GO_ON, st_Pack(adExcess)))
        return st_StepFail(acName, 12, iRc, "ax_DoForAllWithData");
    if (*std::max_element(adExcess, adExcess + ST_SIDES) <= 0.0)
        return 0;
    SurfaceHolder zWork;
    if (const int iRc = ax_CopyFaceSurfGeometry(pzFace, zWork.Out()))
        return st_StepFail(acName, 20, iRc, "ax_CopyFaceSurfGeometry");
    // The unextended corners serve every side.
    double aadCorner[4][3];
    if (const int iRc = gm_GetNbfCorner(zWork.Get(), aadCorner))
        return st_StepFail(acName, 21, iRc, "gm_GetNbfCorner");
    bool bAccepted = false;
    for (int s = 0; s < ST_SIDES; ++s) {
        const double a = adExcess[s];
        if (a < adTol[1])
            continue;
        const bool bU = s == ST_U_START || s == ST_U_END;
        const int iFlag = s == ST_U_START || s == ST_V_START ? ST_EXT_START : ST_EXT_END;
        for (const double f : kExtendFactor) {
            const double h = f * a;
            SurfaceHolder zExtended;
            if (const int iRc = ftExtSrf(zWork.Get(), bU ? iFlag : 0, bU ? 0 : iFlag, bU ? h : 0.0, bU ? 0.0 : h,
                                         zExtended.Out(), nullptr, nullptr)) {
                ax_Warn(acName, iRc, "ftExtSrf");
                continue;
            }
            int bOk = 0;
            if (const int iRc = st_CheckSurface(adTol, dTol0, aadCorner, s, zExtended.Get(), &bOk)) {
                ax_Warn(acName, iRc, "st_CheckSurface");
                continue;
            }
            if (bOk) {
                zWork.Reset(zExtended.Release());
                bAccepted = true;
                break;
            }
        }
    }
    if (!bAccepted)
        return 0;
    if (const int iRc = ax_NormalizeSurface(zWork.Get()))
        return st_StepFail(acName, 24, iRc, "ax_NormalizeSurface");
    if (const int iRc = ax_ReplaceFaceBaseSurface(pzFace, zWork.Get()))
        return st_StepFail(acName, 25, iRc, "ax_ReplaceFaceBaseSurface");
    *pbExtended = 1;
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
        return st_StepFail(acName, 31, iRc, "ax_GetFaceTSur");
    if (const int iRc = ax_RemoveSmallPatch(adTol, pzTSur))
        return st_StepFail(acName, 32, iRc, "ax_RemoveSmallPatch");
    return 0;
}

// One UV curve moved into the effective range of its trimmed surface.
int st_ModifyUvcIntoEffectiveRange(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ModifyUvcIntoEffectiveRange";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 5, iRc, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
        return st_StepFail(acName, 12, iRc, "ax_GetTSurGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 13, iRc, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus != 1 || pz2D == nullptr || pzSurface == nullptr)
        return 0;
    int bModified = 0;
    CurveHolder zNew;
    if (const int iRc =
            ax_ModifyUvcIntoEffectiveRange(adTol, pz2D, pzSurface, ST_EFFECTIVE_RANGE_REFINE, &bModified, zNew.Out()))
        return st_StepFail(acName, 21, iRc, "ax_ModifyUvcIntoEffectiveRange");
    if (bModified && zNew.Get() != nullptr) {
        if (const int iRc = ax_AttachUvcGeometry(pzUvc, zNew.Get(), 1))
            return st_StepFail(acName, 22, iRc, "ax_AttachUvcGeometry");
    }
    return 0;
}

int st_ModifyUvcIntoEffectiveRangeForLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_ModifyUvcIntoEffectiveRange, AX_WALK_GO_ON);
}

int st_ModifyUvcIntoEffectiveRangeForFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ModifyUvcIntoEffectiveRangeForFace";
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_ModifyUvcIntoEffectiveRangeForLoop, AX_WALK_GO_ON);
}

// The face worker: the extension (a second pass on the extended surface,
// whose UV curves are computed again), then the range move of every UV
// curve of the face.
int st_ExtendSurfWithUvcCptOutRange(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_ExtendSurfWithUvcCptOutRange";
    const StFaceData* pzData = st_Unpack<const StFaceData>(lData);
    if (pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pzData->iMode != AX_UVC_RANGE_EXTEND && pzData->iMode != AX_UVC_RANGE_INSERT_KNOTS_AND_EXTEND)
        return 0;
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    int bExtended = 0;
    if (const int iRc = st_ExtendSurfWithUvcCptOutRangeForFace(pzFace, pzData->iMode, pzData->bComputed, &bExtended))
        return st_StepFail(acName, iRc, iRc, "st_ExtendSurfWithUvcCptOutRangeForFace");
    if (bExtended) {
        if (const int iRc = st_ExtendSurfWithUvcCptOutRangeForFace(pzFace, pzData->iMode, 0, &bExtended)) {
            // UV curves not computed again on the extended surface still lie
            // in the old one's parameter space: without 2D geometry they are
            // computed from their edges later instead of being wrong.
            if (iRc == kRecomputeFailed && ax_RemoveFaceUvGeometry(pzFace) != 0)
                ax_Warn(acName, iRc, "ax_RemoveFaceUvGeometry");
            return st_StepFail(acName, iRc, iRc, "st_ExtendSurfWithUvcCptOutRangeForFace");
        }
    }
    if (const int iRc = st_ModifyUvcIntoEffectiveRangeForFace(pzFace))
        return st_StepFail(acName, iRc, iRc, "st_ModifyUvcIntoEffectiveRangeForFace");
    return 0;
}

}  // namespace

int ax_ExtendSurfWithUvcCptOutRange(AX_ELEMENT* pzFace, int iMode)
{
    static const char* const acName = "ax_ExtendSurfWithUvcCptOutRange";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    StFaceData zData{iMode, 0};
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_ExtendSurfWithUvcCptOutRange(pzFace, st_Pack(&zData)); });
}

int ax_ExtendSurfWithUvcCptOutRangeInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_ExtendSurfWithUvcCptOutRangeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (iMode != 0) {
            if (const int iRc = ax_CreateUVCurveInBody(reinterpret_cast<_AX_BODY*>(pzBody)))
                return st_StepFail(acName, iRc, iRc, "ax_CreateUVCurveInBody");
        }
        StFaceData zData{iMode, 1};
        if (const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_ExtendSurfWithUvcCptOutRange,
                                                  AX_WALK_GO_ON, st_Pack(&zData), AX_STEP_PROGRESS_FROM,
                                                  AX_STEP_PROGRESS_TO))
            return st_StepFail(acName, iRc, iRc, "ax_DoForAllWithDataPB (st_ExtendSurfWithUvcCptOutRange)");
        return 0;
    });
}

int ax_ExtendSurfWithUvcCptOutRangeAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_ExtendSurfWithUvcCptOutRangeInBody>(iMode);
}

int ax_ModifyUvcIntoEffectiveRangeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ModifyUvcIntoEffectiveRangeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_ModifyUvcIntoEffectiveRangeForFace,
                                          AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
            return st_StepFail(acName, iRc, iRc, "ax_DoForAllPB (st_ModifyUvcIntoEffectiveRangeForFace)");
        return 0;
    });
}

int ax_ModifyUvcIntoEffectiveRangeAll()
{
    return st_ForEachLoadedBody(ax_ModifyUvcIntoEffectiveRangeInBody);
}
