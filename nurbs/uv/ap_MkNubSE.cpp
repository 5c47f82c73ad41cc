/*
 * Builds a parameter curve through a table of (t, u, v) points, with end vectors derived from the
 * 3D curve's tangents. At each end the tangent is split along the surface derivatives, with pole
 * flags set first. The two directions are then clipped to the parameter range, scaled to usable
 * lengths and turned onto a boundary they follow, in that order, since each step works on the
 * previous result. A negative code from a step means no usable vector and leads to plain
 * interpolation, while a positive one is an error that ends the call.
 */
#include "nurbs/uv/ap_MkNubSE.h"

#include "nurbs/analysis/nfUVStep.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvMkCvPtVc.h"
#include "nurbs/uv/uvMkNubs.h"
#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

const double kPi = 3.14159265358979323846;
const double kOneDegree = 0.017453292519943295;

// Pole flags read as 1 for the low end of the range, 2 for the high end and 3 for both; other
// values, such as 0 or -1, match neither helper.
bool PoleAtLow(int32_t iFlag)
{
    return iFlag == 1 || iFlag == 3;
}
bool PoleAtHigh(int32_t iFlag)
{
    return iFlag == 2 || iFlag == 3;
}

double Len2(const double ad[2])
{
    return std::sqrt(ad[0] * ad[0] + ad[1] * ad[1]);
}

} // namespace

// A null point leaves the distance at 0, so the flag becomes 1 for any positive tolerance. The
// comparison is strict: a distance equal to dTol does not count as the same point. When the
// evaluation fails the flag is left untouched, and the evaluator's own code goes to the error
// stack while the caller gets 1.
extern "C" int ap_IsSamePoint(double dTol, const NF_SURFACE* pzSurface, double u, double v, const double* adPnt,
                              int32_t* piFlag)
{
    double S[3];
    const int iRc = nfSfVect(pzSurface, u, v, 0, S, nullptr, nullptr);
    if (iRc != 0) {
        erPush("ap_IsSamePoint", static_cast<uint32_t>(iRc), "nfSfVect");
        return 1;
    }
    double d = 0.0;
    if (adPnt != nullptr)
        d = std::sqrt((adPnt[0] - S[0]) * (adPnt[0] - S[0]) + (adPnt[1] - S[1]) * (adPnt[1] - S[1]) +
                      (adPnt[2] - S[2]) * (adPnt[2] - S[2]));
    if (piFlag != nullptr)
        *piFlag = dTol > d ? 1 : 0;
    return 0;
}

// The half of the range that holds u, and likewise v, decides which end is tested; the exact
// middle belongs to the high end. With u range [0, 1], u = 0.3 and flag 3, the point is compared
// with the pole at u = 0. The u and v tests are independent, so both flags can be set by one call.
extern "C" int ap_CheckSurfaceDegenPoint(double dTol, const NF_SURFACE* pzSurface, double u, double v,
                                         const double adPnt[3], int32_t* piVPole, int32_t* piUPole)
{
    static const char* const kName = "ap_CheckSurfaceDegenPoint";
    int32_t iVPole = 0, iUPole = 0;
    // Every exit goes through here, so the outputs are written even on failure, and a test that
    // was not reached reports 0.
    const auto Out = [&](int iRc) {
        if (piVPole != nullptr)
            *piVPole = iVPole;
        if (piUPole != nullptr)
            *piUPole = iUPole;
        return iRc;
    };
    if (pzSurface == nullptr)
        return Out(0);
    const int32_t iU = pzSurface->upolflg, iV = pzSurface->vpolflg;
    if ((iU == 0 || iU == -1) && (iV == 0 || iV == -1))
        return Out(0);
    double r[4];
    uv::SurfaceRange(pzSurface, r);
    // A degenerate boundary collapses to a single 3D point, so any parameter along it gives the
    // pole; the middle of the other range is used.
    const double um = 0.5 * (r[0] + r[1]), vm = 0.5 * (r[2] + r[3]);
    if (u < um && PoleAtLow(iU)) {
        if (ap_IsSamePoint(dTol, pzSurface, r[0], vm, adPnt, &iUPole) != 0) {
            erPush(kName, 1, "ap_IsSamePoint");
            return Out(1);
        }
    } else if (u >= um && PoleAtHigh(iU)) {
        if (ap_IsSamePoint(dTol, pzSurface, r[1], vm, adPnt, &iUPole) != 0) {
            erPush(kName, 2, "ap_IsSamePoint");
            return Out(2);
        }
    }
    // The early returns in this part still deliver the u flag found above.
    if (v < vm) {
        if (!PoleAtLow(iV))
            return Out(0);
        if (ap_IsSamePoint(dTol, pzSurface, um, r[2], adPnt, &iVPole) != 0) {
            erPush(kName, 3, "ap_IsSamePoint");
            return Out(3);
        }
    } else {
        if (!PoleAtHigh(iV))
            return Out(0);
        if (ap_IsSamePoint(dTol, pzSurface, um, r[3], adPnt, &iVPole) != 0) {
            erPush(kName, 4, "ap_IsSamePoint");
            return Out(4);
        }
    }
    return Out(0);
}

// Works in place on each component separately. At a corner such as (10, 10) of a [0, 10] square,
// the vector (1, 1) becomes (0, 0), while at (0, 5) the vector (-1, 2) keeps its v part and
// becomes (0, 2).
extern "C" int ap_CheckVectorOutOfSurf(const double adUv0[2], double adVec0[2], const double adUv1[2],
                                       double adVec1[2], const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr || adUv0 == nullptr || adVec0 == nullptr || adUv1 == nullptr || adVec1 == nullptr)
        return Fail("ap_CheckVectorOutOfSurf", 1, "NULL input ( adVecUV )");
    double r[4];
    uv::SurfaceRange(pzSurface, r);
    const double e = zbGetPrmTol();
    for (int k = 0; k < 2; ++k) {
        const double* uv = k == 0 ? adUv0 : adUv1;
        double* w = k == 0 ? adVec0 : adVec1;
        // The range is stored as u low, u high, v low, v high, so component c has its limits at 2c
        // and 2c + 1.
        for (int c = 0; c < 2; ++c) {
            const double lo = r[2 * c], hi = r[2 * c + 1];
            if ((std::fabs(uv[c] - lo) < e && w[c] < 0.0) || (std::fabs(uv[c] - hi) < e && w[c] > 0.0))
                w[c] = 0.0;
        }
    }
    return 0;
}

// Positive returns are input errors, while -1 tells the caller to interpolate without end vectors.
// Only the chord mode can give -1; the t-step mode lets a zero direction through as a zero vector.
extern "C" int ap_AdjustTerminalVector(const double adW0[2], const double adW1[2], const UV_PASS_TABLE* pzTable,
                                       int32_t iMode, double adEndVec[4])
{
    static const char* const kName = "ap_AdjustTerminalVector";
    if (adEndVec == nullptr || adW0 == nullptr || adW1 == nullptr || pzTable == nullptr)
        return Fail(kName, 1, "NULL input ( adVecUV )");
    const int32_t N = pzTable->npnt;
    if (N < 2)
        return Fail(kName, 2, "illegal inputs ( npnt < 2 )");
    const UV_PASS_POINT* Q0 = uvPassPoint(pzTable, 0);
    const UV_PASS_POINT* QL = uvPassPoint(pzTable, N - 1);
    // With two points both steps are the same t interval.
    if (iMode == 1) {
        const double t0 = uvPassPoint(pzTable, 1)->t - Q0->t;
        const double t1 = QL->t - uvPassPoint(pzTable, N - 2)->t;
        adEndVec[0] = adW0[0] * t0;
        adEndVec[1] = adW0[1] * t0;
        adEndVec[2] = adW1[0] * t1;
        adEndVec[3] = adW1[1] * t1;
        return 0;
    }
    // Chords over the span the end vectors cover: to the third point (and
    // from the third-to-last) when there are at least 5, else end to end.
    const UV_PASS_POINT* Qk = uvPassPoint(pzTable, N >= 5 ? 2 : N - 1);
    const UV_PASS_POINT* Qj = uvPassPoint(pzTable, N >= 5 ? N - 3 : 0);
    const double C0[2] = {Qk->u - Q0->u, Qk->v - Q0->v};
    const double C1[2] = {QL->u - Qj->u, QL->v - Qj->v};
    const double dUndflw = zbGetUflTol(), dSmall = zbGetPrmTol();
    const double c0 = Len2(C0), c1 = Len2(C1), w0 = Len2(adW0), w1 = Len2(adW1);
    // Also protects the divisions by w0 and w1 below. A direction that clipping reduced to zero
    // ends here.
    if (c0 < dUndflw || c1 < dUndflw || w0 < dSmall || w1 < dSmall)
        return -1;
    const double M = std::max(w0, w1);
    const double e0[2] = {adW0[0] / w0, adW0[1] / w0}, e1[2] = {adW1[0] / w1, adW1[1] / w1};
    // The length is three times the chord's projection on the direction, held between 0.3 and 1
    // times the chord, then scaled by this direction's share of the longer one. For chord (4, 0)
    // and the longer direction, 60 degrees off gives min(4, 3 x 2) = 4, 80 degrees gives about
    // 2.08, and a direction against the chord gives 0.3 x 4 = 1.2. A direction half as long as the
    // other has its result halved.
    const double L0 = std::min(c0, 3.0 * std::max(e0[0] * C0[0] + e0[1] * C0[1], 0.1 * c0)) * w0 / M;
    const double L1 = std::min(c1, 3.0 * std::max(e1[0] * C1[0] + e1[1] * C1[1], 0.1 * c1)) * w1 / M;
    adEndVec[0] = L0 * e0[0];
    adEndVec[1] = L0 * e0[1];
    adEndVec[2] = L1 * e1[0];
    adEndVec[3] = L1 * e1[1];
    return 0;
}

// Only the direction changes; the length h is kept, so the sizing done before remains valid. The
// boundary test uses the underflow tolerance, so a point merely near a boundary is not treated as
// lying on it.
extern "C" int ap_AlignVectorOnBoundary(const NF_SURFACE* pzSurface, const UV_PASS_POINT* pzPoint,
                                        const double adTangent[3], double adVec[2])
{
    static const char* const kName = "ap_AlignVectorOnBoundary";
    if (pzSurface == nullptr || pzPoint == nullptr || adTangent == nullptr || adVec == nullptr)
        return Fail(kName, 1, "NULL input");
    double r[4];
    uv::SurfaceRange(pzSurface, r);
    const double dUndflw = zbGetUflTol();
    const bool bULow = std::fabs(pzPoint->u - r[0]) < dUndflw, bUHigh = std::fabs(pzPoint->u - r[1]) < dUndflw;
    const bool bVLow = std::fabs(pzPoint->v - r[2]) < dUndflw, bVHigh = std::fabs(pzPoint->v - r[3]) < dUndflw;
    const bool bOnU = bULow || bUHigh, bOnV = bVLow || bVHigh;
    // Equal flags mean an interior point or a corner. At a corner two boundaries compete, so
    // neither is chosen.
    if (bOnU == bOnV)
        return 0;
    // A vanishing vector has no direction to turn.
    const double h = Len2(adVec);
    if (h * h < dUndflw)
        return 0;
    // Derivative along the boundary, at the boundary value itself.
    double S[3], D[3] = {0, 0, 0};
    const int iRc = bOnU ? nfSfVect(pzSurface, bULow ? r[0] : r[1], pzPoint->v, 2, S, nullptr, D)
                         : nfSfVect(pzSurface, pzPoint->u, bVLow ? r[2] : r[3], 1, S, D, nullptr);
    if (iRc != 0)
        return Fail(kName, 2, "Error in nfSfVect()");
    // On a collapsed boundary the derivative along it vanishes and gives no direction to compare
    // with.
    if (std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]) < zbGetPntTol())
        return 0;
    // Two angles are at work: alpha compares the 3D tangent with the boundary and decides whether
    // the curve follows it, while phi is the direction of the end vector in the (u, v) plane.
    const double alpha = hxVecAng(dUndflw, D, adTangent);
    const double phi = std::atan2(adVec[1], adVec[0]);
    // The tangent must follow the boundary within one degree, but the end vector may be up to 45
    // degrees off. On the v = 0 boundary of a plane, a vector of length 2 at 44 degrees becomes
    // (2, 0), while one at 46 degrees stays as it is.
    if (alpha < kOneDegree) {
        if (bOnU && phi > kPi / 4 && phi < 3 * kPi / 4) {
            adVec[0] = 0.0;
            adVec[1] = h;
        } else if (bOnV && phi > -kPi / 4 && phi < kPi / 4) {
            adVec[0] = h;
            adVec[1] = 0.0;
        }
    } else if (std::fabs(kPi - alpha) < kOneDegree) {
        // Against the boundary direction only the v boundary is turned; the
        // u boundary is left as it is.
        if (bOnV && (phi > kPi - kOneDegree || phi < -(kPi - kOneDegree))) {
            adVec[0] = -h;
            adVec[1] = 0.0;
        }
    }
    return 0;
}

extern "C" int ap_MkNubSE(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface, const UV_PASS_TABLE* pzTable,
                          int32_t nbsflg, NW_CURVE** ppzCurve)
{
    static const char* const kName = "ap_MkNubSE";
    // Cleared before the input check, so an early error leaves a null pointer rather than a stale
    // one.
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (ppzCurve == nullptr || pzTable == nullptr || pzTable->npnt < 2)
        return Fail(kName, AP_MKNUBSE_RC_INPUT, "NULL pointer ( pzNbUVC ) ");
    const int32_t N = pzTable->npnt;
    const UV_PASS_POINT* p0 = uvPassPoint(pzTable, 0);
    const UV_PASS_POINT* p1 = uvPassPoint(pzTable, N - 1);

    // The end vectors; false sends the part to the plain interpolation.
    const auto EndVectors = [&](double E[4], int* piRc) {
        *piRc = 0;
        const auto Stop = [&](int iCode, const char* acComment) {
            *piRc = Fail(kName, iCode, acComment);
            return false;
        };
        double C[3], D0[3], D1[3];
        if (nwCvVect(pzCurve, p0->t, 1, C, D0) != 0)
            return Stop(AP_MKNUBSE_RC_CURVE_FIRST, "Error in nwCvVect() ");
        if (nwCvVect(pzCurve, p1->t, 1, C, D1) != 0)
            return Stop(AP_MKNUBSE_RC_CURVE_LAST, "Error in nwCvVect() ");
        double S0[3], Su0[3], Sv0[3], S1[3], Su1[3], Sv1[3];
        if (nfSfVect(pzSurface, p0->u, p0->v, 3, S0, Su0, Sv0) != 0)
            return Stop(AP_MKNUBSE_RC_SURF_FIRST, "Error in nfSfVect() ");
        if (nfSfVect(pzSurface, p1->u, p1->v, 3, S1, Su1, Sv1) != 0)
            return Stop(AP_MKNUBSE_RC_SURF_LAST, "Error in nfSfVect() ");
        const double dPnt = zbGetPntTol();
        double w0[2], w1[2];
        int32_t iVPole = 0, iUPole = 0;
        // The surface point itself is tested, not the curve point, so a gap between curve and
        // surface does not hide a pole. At a pole the derivative along the collapsed boundary
        // vanishes, which is why the split needs the flags.
        if (ap_CheckSurfaceDegenPoint(dPnt, pzSurface, p0->u, p0->v, S0, &iVPole, &iUPole) != 0)
            return Stop(AP_MKNUBSE_RC_DEGEN_FIRST, "Error in ap_CheckSurfaceDegenPoint()");
        int iStep = nfUVStep2_2(D0, Su0, Sv0, iVPole, iUPole, &w0[0], &w0[1]);
        if (iStep < 0)
            return false;
        if (iStep > 0)
            return Stop(AP_MKNUBSE_RC_STEP_FIRST, "Error in nfUvStep() ");
        if (ap_CheckSurfaceDegenPoint(dPnt, pzSurface, p1->u, p1->v, S1, &iVPole, &iUPole) != 0)
            return Stop(AP_MKNUBSE_RC_DEGEN_LAST, "Error in ap_CheckSurfaceDegenPoint()");
        iStep = nfUVStep2_2(D1, Su1, Sv1, iVPole, iUPole, &w1[0], &w1[1]);
        if (iStep < 0)
            return false;
        if (iStep > 0)
            return Stop(AP_MKNUBSE_RC_STEP_LAST, "Error in nfUvStep() ");
        const double uv0[2] = {p0->u, p0->v}, uv1[2] = {p1->u, p1->v};
        // Clipping comes before sizing, so lengths are measured on what remains of each direction.
        if (ap_CheckVectorOutOfSurf(uv0, w0, uv1, w1, pzSurface) != 0)
            return Stop(AP_MKNUBSE_RC_OUT_OF_SURF, "Error in ap_CheckVectorOutOfSurf()");
        const int iAdjust = ap_AdjustTerminalVector(w0, w1, pzTable, nbsflg, E);
        if (iAdjust < 0)
            return false;
        if (iAdjust > 0)
            return Stop(AP_MKNUBSE_RC_ADJUST, "Error in ap_AdjustTerminalVector() ");
        // E holds the start vector in its first two entries and the end vector in the last two,
        // and the unscaled 3D tangents serve for the direction test.
        if (ap_AlignVectorOnBoundary(pzSurface, p0, D0, E) != 0)
            return Stop(AP_MKNUBSE_RC_ALIGN_FIRST, "Error in ap_AlignVectorOnBoundary()");
        if (ap_AlignVectorOnBoundary(pzSurface, p1, D1, E + 2) != 0)
            return Stop(AP_MKNUBSE_RC_ALIGN_LAST, "Error in ap_AlignVectorOnBoundary()");
        return true;
    };

    double E[4];
    int iRc = 0;
    if (EndVectors(E, &iRc)) {
        // A negative result is no error here: the error stack is cleared and the plain
        // interpolation below takes over. A positive one is passed on as a failure.
        const int iVec = uvMkCvPtVc(pzTable, E, 1, ppzCurve);
        if (iVec == 0)
            return 0;
        if (iVec > 0)
            return Fail(kName, AP_MKNUBSE_RC_VECTORS, "Error in uvMkCvPtVc()");
        erClear();
    } else if (iRc != 0) {
        return iRc;
    }
    if (uvMkNubs(pzTable, ppzCurve) != 0)
        return Fail(kName, AP_MKNUBSE_RC_FALLBACK, "Error in uvMkNubs()");
    return 0;
}
