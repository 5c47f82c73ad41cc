/*
 * Grows a UV box around a loop by stepping a 3D distance away from it on the surface. The loop's
 * signed area and each UV curve's direction flag decide which side is outside; each curve is then
 * sampled, and at each usable sample the outward direction is turned into UV and followed by
 * bisection until the surface distance fits. The box starts inverted and is only ever widened
 * until the final clamp, so the order of the curves does not matter. The UV curves have to be made
 * precise before they are read.
 */
#include "vuq_uv/range_gap/ax_CalcUvMinMaxOfExpandedLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvmm.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const char* const NAME = "ax_CalculateUvMinMaxOfExpandedLoop";
enum : int { AX_RC_EXCEPTION = 99 };
// The box is ordered u-min, v-min, u-max, v-max, whereas the ranges read into r[4] are u-min,
// u-max, v-min, v-max; mixing the two swaps a u limit with a v limit.
enum : int { BOX_U0 = 0, BOX_V0 = 1, BOX_U1 = 2, BOX_V1 = 3 };
// Bisection steps of the distance searches, and their relative accuracy.
const int N_BISECTION = 31;
// A margin of 1.0 is thus met by a length from 0.95 to 1.05.
const double REL_ACCURACY = 0.05;

using V3 = std::array<double, 3>;

V3 Cross(const double* a, const double* b)
{
    V3 c;
    hx::Cross(a, b, c.data());
    return c;
}

// Moves both ends of each direction, so on the inverted start box a single point sets minimum and
// maximum alike.
void Widen(double* adBox, double u, double v)
{
    adBox[BOX_U0] = std::min(adBox[BOX_U0], u);
    adBox[BOX_V0] = std::min(adBox[BOX_V0], v);
    adBox[BOX_U1] = std::max(adBox[BOX_U1], u);
    adBox[BOX_V1] = std::max(adBox[BOX_V1], v);
}

struct Holder {
    void* p = nullptr;
    ~Holder() { ax_free(&p); }
};

struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

bool CloseEnough(double dLen, double dDist, double dFine)
{
    // For a tiny dDist, 5 % of it falls below the fine tolerance, which then decides.
    return std::fabs(dLen - dDist) <= std::max(dFine, REL_ACCURACY * dDist);
}

// The parameter between t and tEnd (either side of t) at curve length dDist
// from t; tEnd itself when the curve is shorter or nearly that long.
int ParamByLength(const double adTol[3], const NW_CURVE* pz, double dDist, double t, double tEnd, double* pdP)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The limits are sorted, so the same search serves an end above or below t.
    auto Length = [&](double p, double* pdLen) {
        return nwLenNbs2(&zTol, std::min(t, p), std::max(t, p), pz, pdLen);
    };
    double dLen = 0.0;
    if (Length(tEnd, &dLen) != 0)
        return 1;
    *pdP = tEnd;
    if (dDist > dLen || std::fabs(dLen - dDist) <= REL_ACCURACY * dDist)
        return 0;
    const double dToward = t < tEnd ? -1.0 : 1.0;
    double dStep = std::fabs(tEnd - t), p = tEnd;
    for (int i = 0; i < N_BISECTION; ++i) {
        dStep *= 0.5;
        // The first step always goes back from tEnd towards t, since the whole length is known to
        // be too long. At unit speed with t = 0, tEnd = 8 and dDist = 3, p goes 8, 4, 2, 3. If no
        // step comes close enough, the last p is the result.
        p += (i == 0 || dLen > dDist ? dToward : -dToward) * dStep;
        if (Length(p, &dLen) != 0)
            return 2;
        if (CloseEnough(dLen, dDist, adTol[0]))
            break;
    }
    *pdP = p;
    return 0;
}

int UpdateByIsoCurveLength(const double adTol[3], NF_SURFACE* s, const double* adUv, double dDist, double* adBox)
{
    const char* const NAME_ISO = "st_UpdateUvMinMaxByIsoCurveLength";
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_ISO, 3, "gm_GetSurfParamRange");
    for (int k = 0; k < 2; ++k) {
        CurveHolder zIso;
        // The first pass holds v and searches along u, the second holds u and searches along v;
        // r[2 * k + iEnd] picks the matching end of the range.
        if ((k == 0 ? nfUisoCv(s, adUv[1], &zIso.p) : nfVisoCv(s, adUv[0], &zIso.p)) != 0 || zIso.p == nullptr)
            return ax_Fail(NAME_ISO, k == 0 ? 4 : 7, k == 0 ? "nfUisoCv" : "nfVisoCv");
        for (int iEnd = 1; iEnd >= 0; --iEnd) {
            double p = 0.0;
            // Gives codes 5 and 6 for the upper and lower end in u, 8 and 9 in v.
            if (ParamByLength(adTol, zIso.p, dDist, adUv[k], r[2 * k + iEnd], &p) != 0)
                return ax_Fail(NAME_ISO, 3 * k + (iEnd == 1 ? 5 : 6),
                               iEnd == 1 ? "st_GetParamByLengthUpper" : "st_GetParamByLengthLower");
            if (k == 0)
                Widen(adBox, p, adUv[1]);
            else
                Widen(adBox, adUv[0], p);
        }
    }
    return 0;
}

// The point at distance dDist on the surface from (u, v) along the unit UV
// direction (a, b), no farther than the range's side.
int UpdateByOutwardVecInUv(const double adTol[3], double dDist, const double* adUv, const double* adAb,
                           NF_SURFACE* s, double* adBox)
{
    const char* const NAME_VEC = "st_UpdateUvMinMaxByOutwardVecInUv";
    // The caller normalises the direction, so 0.5 is only a coarse test that turns away a zero or
    // badly scaled vector.
    if (adAb == nullptr || std::hypot(adAb[0], adAb[1]) < 0.5)
        return ax_Fail(NAME_VEC, 11, "not unit vector");
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_VEC, 1, "gm_GetSurfParamRange");
    // f becomes the longest step that stays in the range. On the unit square from (0.7, 0.5) along
    // (0.6, 0.8), u allows 0.3 / 0.6 = 0.5 and v allows 0.5 / 0.8 = 0.625, so f = 0.5. A component
    // within adTol[1] of zero sets no limit, which also avoids dividing by it.
    double f = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 2; ++k)
        if (std::fabs(adAb[k]) > adTol[1])
            f = std::min(f, ((adAb[k] > 0.0 ? r[2 * k + 1] : r[2 * k]) - adUv[k]) / adAb[k]);
    if (!std::isfinite(f))
        return ax_Fail(NAME_VEC, 11, "not unit vector");
    auto Distance = [&](double g, double* pdD) {
        const double ad[4] = {adUv[0], adUv[1], adUv[0] + g * adAb[0], adUv[1] + g * adAb[1]};
        return gm_CalcShortestDistOnSurface(adTol, s, ad, 0, pdD);
    };
    double d = 0.0;
    if (Distance(f, &d) != 0)
        return ax_Fail(NAME_VEC, 2, "gm_CalcShortestDistOnSurface");
    // When even the range's side is nearer than dDist, or about that far, f is kept and the point
    // on the side is used.
    if (d >= dDist && std::fabs(d - dDist) > REL_ACCURACY * dDist) {
        double dStep = f;
        for (int i = 0; i < N_BISECTION; ++i) {
            dStep *= 0.5;
            // With 20 units of length per UV unit, f = 0.2 and dDist = 1, the distances run 4, 2,
            // 1 while f goes 0.2, 0.1, 0.05.
            f += (i == 0 || d > dDist ? -1.0 : 1.0) * dStep;
            if (Distance(f, &d) != 0)
                return ax_Fail(NAME_VEC, 3, "gm_CalcShortestDistOnSurface");
            if (CloseEnough(d, dDist, adTol[0]))
                break;
        }
    }
    Widen(adBox, adUv[0] + f * adAb[0], adUv[1] + f * adAb[1]);
    return 0;
}

int UpdateByOneUvc2d(const double adTol[3], double dDist, double dSense, NW_CURVE* pz2D, NF_SURFACE* s,
                     double* adBox)
{
    const char* const NAME_ONE = "st_UpdateUvMinMaxByOneUvc2d";
    if (pz2D->mord < 1)
        return ax_Fail(NAME_ONE, 31, "ac_GetNbcOrd");
    Holder zParam;
    int n = 0;
    double* adParam = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pz2D, 2 * pz2D->mord, &n, &adParam) != 0 || adParam == nullptr)
        return ax_Fail(NAME_ONE, 1, "gm_SamplePointsOnCurve");
    // The holder takes the array before anything else can return, so each later exit frees it.
    zParam.p = adParam;
    bool bOffsetFailed = false;
    for (int i = 0; i < n; ++i) {
        double adUv[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, adParam[i], pz2D, adUv, adD, nullptr) != 0)
            return ax_Fail(NAME_ONE, 2, "ax_gtptvc");
        // The iso-curve points are an addition to the offsets, so their failure is only a warning.
        if (i == 0 && UpdateByIsoCurveLength(adTol, s, adUv, dDist, adBox) != 0)
            ax_Warn(NAME_ONE, 0, "st_UpdateUvMinMaxByIsoCurveLength");
        double adP[3], adSu[3], adSv[3], adN[3];
        // A negative code skips this sample alone; a positive one ends the curve.
        const int iRc = gm_GetVectorsOnSrf2(adTol, s, adUv, 1, adP, adSu, adSv, adN);
        if (iRc < 0)
            continue;
        if (iRc > 0)
            return ax_Fail(NAME_ONE, 3, "gm_GetVectorsOnSrf2");
        double adT[3];
        // Chain rule: the UV derivative carried onto the surface, reversed where dSense is -1 so
        // that the enclosed region lies to the left.
        for (int k = 0; k < 3; ++k)
            adT[k] = dSense * (adSu[k] * adD[0] + adSv[k] * adD[1]);
        // Tangent cross normal points to the right of travel: (1, 0, 0) x (0, 0, 1) = (0, -1, 0),
        // which is outward on the bottom side of a counterclockwise loop.
        V3 w = Cross(adT, adN);
        const double dW = std::sqrt(hx::Dot(w.data(), w.data()));
        if (dW < adTol[1])
            continue;
        for (double& x : w)
            x /= dW;
        // Solves w = a * Su + b * Sv. Sv x N is perpendicular to Sv, so the dot product with it
        // leaves only a; Su x N likewise leaves b, with opposite sign. With Su = (20, 0, 0), Sv =
        // (0, 20, 0) and w = (0, -1, 0), h is 400 and (a, b) = (0, -0.05).
        const V3 svn = Cross(adSv, adN), sun = Cross(adSu, adN);
        const double h = hx::Dot(adSu, svn.data());
        // h vanishes where Su and Sv are parallel or one of them is zero; no UV direction can be
        // solved for there.
        if (std::fabs(h) < adTol[1])
            continue;
        double adAb[2] = {hx::Dot(svn.data(), w.data()) / h, -hx::Dot(sun.data(), w.data()) / h};
        const double dAb = std::hypot(adAb[0], adAb[1]);
        if (dAb < adTol[1])
            continue;
        adAb[0] /= dAb;
        adAb[1] /= dAb;
        if (UpdateByOutwardVecInUv(adTol, dDist, adUv, adAb, s, adBox) != 0) {
            ax_Warn(NAME_ONE, 0, "st_UpdateUvMinMaxByOutwardVecInUv");
            bOffsetFailed = true;
        }
    }
    // A failed offset does not stop the loop, so the remaining samples still widen the box before
    // the code is returned.
    return bOffsetFailed ? 21 : 0;
}

int CalcUvMinMaxOfExpandedLoop(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, double* adBox)
{
    if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
        return ax_Fail(NAME, 21, "ax_SetPreciseUVCurveToLoop");
    Holder zUvc;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetAllUvcInLoop(pzLoop, &nUvc, &ppzUvc) != 0)
        return ax_Fail(NAME, 1, "ax_GetAllUvcInLoop");
    zUvc.p = ppzUvc;
    // Returned without an error record, and the box keeps its inverted infinite values.
    if (nUvc < 1 || ppzUvc == nullptr)
        return 31;
    // The surface of the first UV curve serves for the whole loop.
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(ppzUvc[0], &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvcSurfaceGeometryPtr");
    double dArea = 0.0;
    if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) != 0)
        return ax_Fail(NAME, 11, "st_LoopIsOuter");
    const bool bOuter = dArea > 0.0;
    for (int i = 0; i < nUvc; ++i) {
        int iStatus = 0, bDegen = 0, iDir = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(ppzUvc[i], &iStatus, &pz2D) != 0 || pz2D == nullptr)
            return ax_Fail(NAME, 3, "ax_GetUvc2DCurveGeometryPtr");
        if (ax_CheckUvcDegen(ppzUvc[i], &bDegen) != 0)
            return ax_Fail(NAME, 14, "ax_CheckUvcDegen");
        // Skipped before the direction flag is read, so a degenerate curve with flag 0 is no
        // error.
        if (bDegen == 1)
            continue;
        if (ax_GetUvcDirectionFlag(ppzUvc[i], &iDir) != 0 || iDir == 0)
            return ax_Fail(NAME, 4, "ax_GetUvcDirectionFlag");
        // The sense is 1 for a counterclockwise loop using the curve forwards or a clockwise loop
        // using it backwards. In both cases the curve itself runs with the enclosed region on its
        // left.
        const double dSense = bOuter == (iDir == 1) ? 1.0 : -1.0;
        if (UpdateByOneUvc2d(adTol, dDist, dSense, pz2D, s, adBox) != 0)
            return ax_Fail(NAME, 5, "st_UpdateUvMinMaxByOneUvc2d");
    }
    double adLoop[4];
    if (ax_CalculateUVMinMaxOfLoop2(adTol, pzLoop, 0, adLoop) != 0)
        return ax_Fail(NAME, 42, "ax_CalculateUVMinMaxOfLoop2");
    // Covers parts of the loop whose samples were skipped and gave no offset.
    Widen(adBox, adLoop[BOX_U0], adLoop[BOX_V0]);
    Widen(adBox, adLoop[BOX_U1], adLoop[BOX_V1]);
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME, 32, "st_AdjustInSurfRange");
    // The offsets already stop at the range's sides; the loop's own box has not been limited until
    // here.
    adBox[BOX_U0] = std::max(adBox[BOX_U0], r[0]);
    adBox[BOX_U1] = std::min(adBox[BOX_U1], r[1]);
    adBox[BOX_V0] = std::max(adBox[BOX_V0], r[2]);
    adBox[BOX_V1] = std::min(adBox[BOX_V1], r[3]);
    return 0;
}

} // namespace

int ax_CalcUvMinMaxOfExpandedLoop(const double adTol[3], AX_ELEMENT* pzLoop, double dDist, double adBox[4])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adBox == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // Set ahead of the input check, so a null tolerance or loop also returns a box that reads
        // as empty.
        const double dInf = std::numeric_limits<double>::infinity();
        adBox[BOX_U0] = adBox[BOX_V0] = dInf;
        adBox[BOX_U1] = adBox[BOX_V1] = -dInf;
        if (adTol == nullptr || pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return CalcUvMinMaxOfExpandedLoop(adTol, pzLoop, dDist, adBox);
    });
}
