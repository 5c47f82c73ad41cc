/*
 * Finds where the profile of a surface of revolution or a cone passes over its own axis, and
 * rebuilds the surface from the part that can be kept. An axis record with a side vector is set up
 * first, and later steps measure signed distance against it. The check entry point stops at that
 * verdict. The cleaning one trims doubled stretches, cuts ends lying beyond the axis, builds a new
 * analytic form and recomputes the NURBS from it on a copy. Steps return 0 or a code, and
 * exceptions end at the entry points as 99.
 */
#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"

#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "gr_geometry/routines/evaluation/gr_mcRmvSeg.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// Tags for the error log. st_ModifyProfileCurve takes one as an argument because it serves both
// entry points.
const char* const s_acCheck = "gm_CheckProfileCrossesAxis";
const char* const s_acClean = "gm_CleanRevSurfWithPoint";

// The axis with the face side: f(P) = (P - A) . W is positive on it.
struct st_Axis {
    // A may slide along the axis, from the given origin to the foot of the farthest point. Side
    // gives the same value either way, since W is at right angles to N.
    double A[3];
    double N[3];
    // Of unit length once a side function has filled it, so Side returns a true signed distance.
    double W[3];
    // With A = (0,0,0) and W = (1,0,0), the point (-2,5,1) gives -2: two units beyond the axis as
    // seen from the face.
    double Side(const double P[3]) const
    {
        return (P[0] - A[0]) * W[0] + (P[1] - A[1]) * W[1] + (P[2] - A[2]) * W[2];
    }
};

// Coincidence and fitting scaled down for the profile checks.
struct st_CheckTol {
    // The middle value stays as it is because it serves as the near-zero threshold. An input of
    // {0.01, 1e-10, 0.02} becomes {0.001, 1e-10, 0.002}.
    double adTol[3];
    ZB_TOL z;
    explicit st_CheckTol(const double a[3])
        : adTol{a[0] / 10.0, a[1], a[2] / 10.0}, z{a[0] / 10.0, a[1], a[2] / 10.0}
    {
    }
};

// Control points as x, y, z triples, with the weight divided out of the stored four values: (2, 4,
// 6, 2) becomes (1, 2, 3). A failed read or a zero weight gives an empty vector, which callers
// must test before indexing.
std::vector<double> st_Cartesian(const NW_CURVE* pz)
{
    int32_t n = 0, nKnot = 0, iOrd = 0;
    nwGetInt(pz, &iOrd, &n, &nKnot);
    std::vector<double> a(4 * static_cast<size_t>(n)), k(static_cast<size_t>(nKnot)), out;
    if (nwGetDbl(pz, a.data(), k.data()) != 0)
        return out;
    for (int i = 0; i < n; ++i) {
        const double w = a[4 * i + 3];
        if (w == 0.0)
            return std::vector<double>();
        out.insert(out.end(), {a[4 * i] / w, a[4 * i + 1] / w, a[4 * i + 2] / w});
    }
    return out;
}

// A on the axis and W towards the control point farthest from it (the
// first on ties). 0; 11 reading; 33 no control point; 34 all on the axis.
int st_GetFaceSideVector(const double adTol[3], const NW_CURVE* pzCurve, st_Axis* pzAxis)
{
    const std::vector<double> a = st_Cartesian(pzCurve);
    if (a.empty())
        return 33;
    // Starts below zero so that the first point is taken even when it lies on the axis at distance
    // 0.
    double dBest = -1.0;
    for (size_t i = 0; i < a.size() / 3; ++i) {
        double F[3], d = 0.0;
        // A is both input and, further down, output of this loop. Moving it to a foot point keeps
        // it on the same line, so later projections are not disturbed.
        if (hxVecPtL(adTol[1], &a[3 * i], pzAxis->A, pzAxis->N, F, &d) != 0)
            return 11;
        if (d > dBest) {
            dBest = d;
            for (int k = 0; k < 3; ++k)
                pzAxis->W[k] = a[3 * i + k] - F[k];
            std::copy(F, F + 3, pzAxis->A);
        }
    }
    double u[3];
    // Normalising fails when even the farthest point has no usable distance from the axis, and
    // then no side can be told.
    if (hxVecUnt(adTol[1], pzAxis->W, u) != 0)
        return 34;
    std::copy(u, u + 3, pzAxis->W);
    return 0;
}

// Evaluates the curve at t, leaving the point in adP and its signed distance in *pdF. On failure
// *pdF is not written.
int st_Side(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, double t, double* pdF,
            double adP[3])
{
    if (nwGtPtVc(&zTol.z, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
        return 1;
    *pdF = zAxis.Side(adP);
    return 0;
}

// The crossing of the axis plane between two samples of opposite sides, by
// weighted bisection pushed on when one end keeps winning. 0; 2 same
// sides; 21, 22 an evaluation after moving the start or the end.
int st_GetCrossingParameter(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, double ta,
                            double fa, double tb, double fb, double* pdT)
{
    if (fa * fb > 0.0)
        return 2;
    // Serves both as a parameter step and as a side distance. The floor keeps the loop from
    // chasing differences below double precision when the caller's value is tiny.
    const double eps = std::max(zTol.adTol[1], 1e-12);
    // Each pass halves at least the losing side's weight; the cap only
    // guards against a curve whose side value is not continuous.
    for (int iPass = 0; iPass < 200; ++iPass) {
        // Straight-line estimate of the zero. With ta = 0, fa = -1, tb = 1, fb = 3 it gives (3*0 +
        // 1*1) / 4 = 0.25, nearer the end whose value is smaller.
        const double m = (std::fabs(fb) * ta + std::fabs(fa) * tb) / (std::fabs(fa) + std::fabs(fb));
        double P[3], r = 0.0;
        if (st_Side(zTol, pzCurve, zAxis, m, &r, P) != 0)
            return 21;
        double F[3], d = 0.0;
        hxVecPtL(zTol.adTol[1], P, zAxis.A, zAxis.N, F, &d);
        // Closeness to the axis itself also ends the search, so a curve that touches the axis at a
        // flat angle need not reach a side value below eps.
        if (std::fabs(r) < eps || std::fabs(m - tb) < eps || std::fabs(m - ta) < eps || d < zTol.adTol[0]) {
            *pdT = m;
            return 0;
        }
        // Tells which end m replaces. The bracket keeps opposite signs because m takes over from
        // the end on its own side.
        const bool bStartSide = (r < 0.0) == (fa < 0.0);
        double mm = m, rr = r;
        for (int k = 0; k < 3; ++k) {
            // Steps ten times as far from the winning end, up to three times, as long as the sign
            // holds and the step stays between ta and tb. With ta = 0, tb = 1 and m = 0.01 it
            // tries 0.1; if that is still on the start side, the next try, 1.0, is out of range
            // and ta becomes 0.1.
            const double v = bStartSide ? ta + 10.0 * (mm - ta) : tb + 10.0 * (mm - tb);
            if (v > tb - eps || v < ta + eps)
                break;
            double fv = 0.0;
            if (st_Side(zTol, pzCurve, zAxis, v, &fv, P) != 0)
                return bStartSide ? 21 : 22;
            if ((fv < 0.0) != ((bStartSide ? fa : fb) < 0.0))
                break;
            mm = v, rr = fv;
        }
        if (bStartSide)
            ta = mm, fa = rr;
        else
            tb = mm, fb = rr;
    }
    *pdT = 0.5 * (ta + tb);
    return 0;
}

// An end beyond the axis: where the curve comes over to the face side. The
// walk runs from the start (iEnd 0) or from the end. *pbCrosses 1 with
// *pdT. 0; 14 "Internal error" (no knots, or no sample on the face side);
// the crossing's code otherwise.
int st_CheckEnd(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, int iEnd, int* pbCrosses,
                double* pdT)
{
    *pbCrosses = 0;
    const std::vector<double> a = st_Cartesian(pzCurve);
    if (a.empty())
        return 14;
    // Uses the first or last control point in place of an evaluated end, so the profile is
    // expected to begin and finish on its outer control points.
    const double f0 = zAxis.Side(iEnd == 0 ? &a[0] : &a[a.size() - 3]);
    // An end on the axis, within the near-zero threshold, is a normal closed profile and not a
    // crossing.
    if (f0 >= -zTol.adTol[1])
        return 0;
    int nKnot = 0;
    double* pdKnot = nullptr;
    if (gm_GetNbcKnots(zTol.adTol[1], pzCurve, &nKnot, &pdKnot) != 0)
        return 14;
    // Copied and released at once, so the returns below have nothing to free.
    std::vector<double> k(pdKnot, pdKnot + nKnot);
    ax_free(reinterpret_cast<void**>(&pdKnot));
    if (nKnot < 2)
        return 14;
    // Reversed, k[0] is the end under test in both cases, and one loop can walk inwards from
    // either end.
    if (iEnd != 0)
        std::reverse(k.begin(), k.end());
    double tPrev = k[0], fPrev = f0;
    for (int i = 1; i < nKnot; ++i) {
        for (int j = 1; j <= 8; ++j) {
            // Eight samples for each pair of neighbouring knots: between 0 and 1 they are 0.125,
            // 0.25 and so on. The last takes the knot value itself, so rounding cannot push it
            // past the curve's range.
            const double t = j == 8 ? k[i] : k[i - 1] + j / 8.0 * (k[i] - k[i - 1]);
            double P[3], f = 0.0;
            if (st_Side(zTol, pzCurve, zAxis, t, &f, P) != 0)
                return 14;
            // Still beyond the axis or on it: remember the sample, so that the first positive one
            // closes a bracket of a single step around the crossing.
            if (f <= 0.0) {
                tPrev = t, fPrev = f;
                continue;
            }
            double tc = 0.0;
            // Walking from the end, parameters fall and t is less than tPrev. The arguments are
            // swapped to hand over the smaller one first.
            const int iRc = iEnd == 0 ? st_GetCrossingParameter(zTol, pzCurve, zAxis, tPrev, fPrev, t, f, &tc)
                                      : st_GetCrossingParameter(zTol, pzCurve, zAxis, t, f, tPrev, fPrev, &tc);
            if (iRc != 0)
                return iRc;
            // A crossing practically at the end would leave an empty piece after the split, so it
            // is reported as none.
            const bool bInside = iEnd == 0 ? tc >= k[0] + zTol.adTol[1] : tc <= k[0] - zTol.adTol[1];
            if (bInside)
                *pbCrosses = 1, *pdT = tc;
            return 0;
        }
    }
    return 14;
}

// A crossing in the middle: an inner control point on or beyond the axis,
// and the curve meets the axis farther than model tolerance 0 from both
// ends. 0; 21 the intersection; 22 the axis segment; 23 model tolerance;
// 24 the control points' box.
int st_CheckMid(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, int* pbCrosses)
{
    *pbCrosses = 0;
    const std::vector<double> a = st_Cartesian(pzCurve);
    const size_t n = a.size() / 3;
    // Zero can stand for "none" because the search starts at index 1. The two outer points are
    // left to st_CheckEnd.
    size_t iHit = 0;
    for (size_t i = 1; i + 1 < n && iHit == 0; ++i) {
        double F[3], d = 0.0;
        hxVecPtL(zTol.adTol[1], &a[3 * i], zAxis.A, zAxis.N, F, &d);
        if (d < zTol.adTol[2] || zAxis.Side(&a[3 * i]) < 0.0)
            iHit = i;
    }
    // Spares the costly intersection. With positive weights a curve stays within the hull of its
    // control points, so it does not pass the axis when they are clear of it.
    if (iHit == 0)
        return 0;
    // The axis segment reaches past the control points' box, A included.
    double adBox[6];
    if (gm_Get3DBoxOfCurveCpt(zTol.adTol[1], 0.0, pzCurve, adBox) != 0)
        return 24;
    double lo[3], hi[3];
    for (int k = 0; k < 3; ++k)
        lo[k] = std::min(adBox[k], zAxis.A[k]), hi[k] = std::max(adBox[3 + k], zAxis.A[k]);
    // D is the diagonal of the box, A included, plus a margin. No point of the box is farther than
    // that from A, so the segment from A - D*N to A + D*N spans the box along the axis, given a
    // unit N. A 3 by 4 by 0 box gives D = 5 plus the margin.
    const double D = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                               (hi[2] - lo[2]) * (hi[2] - lo[2])) +
                     zTol.adTol[0];
    double O[3], V[3];
    for (int k = 0; k < 3; ++k)
        O[k] = zAxis.A[k] - D * zAxis.N[k], V[k] = 2.0 * D * zAxis.N[k];
    NW_LINE* pzLine = nullptr;
    if (ac_CreateLine2(O, V, 0, 0.0, 1.0, &pzLine) != 0)
        return 22;
    na::CurveHolder zAxisCurve;
    const int iLine = gm_CnvLineToNURB(pzLine, zAxisCurve.Out());
    nwFreGeo(reinterpret_cast<void**>(&pzLine));
    if (iLine != 0)
        return 22;
    double dL0 = 0.0;
    if (ax_GetTolByIndex(0, &dL0) != 0)
        return 23;
    // Matches the three pairs that adPairs has room for. The loop below caps the count again
    // before it reads the array.
    int nFound = 3;
    double adPairs[6] = {0, 0, 0, 0, 0, 0};
    const int iRc = gm_ItNbNb(zTol.adTol, dL0, pzCurve, zAxisCurve.Get(), &nFound, adPairs);
    // A negative code is not treated as a failure; the hits are still looked at.
    if (iRc > 0)
        return 21;
    const double* p0 = &a[0];
    const double* p1 = &a[3 * (n - 1)];
    for (int i = 0; i < std::min(nFound, 3); ++i) {
        double P[3];
        // The first value of a pair is the parameter on the profile, the second belongs to the
        // axis segment.
        if (nwGtPtVc(&zTol.z, 0, adPairs[2 * i], pzCurve, P, nullptr, nullptr) != 0)
            return 21;
        const double d0 = std::sqrt((P[0] - p0[0]) * (P[0] - p0[0]) + (P[1] - p0[1]) * (P[1] - p0[1]) +
                                    (P[2] - p0[2]) * (P[2] - p0[2]));
        const double d1 = std::sqrt((P[0] - p1[0]) * (P[0] - p1[0]) + (P[1] - p1[1]) * (P[1] - p1[1]) +
                                    (P[2] - p1[2]) * (P[2] - p1[2]));
        // A profile may properly start or finish on its axis, as a half circle turned into a
        // sphere does. Hits within dL0 of either end are therefore ignored: with dL0 = 0.001, one
        // lying 0.0005 from the start does not count.
        if (d0 > dL0 && d1 > dL0) {
            *pbCrosses = 1;
            return 0;
        }
    }
    return 0;
}

// State 0 no crossing, 1 a crossing (check mode: any; modify mode: in the
// middle), 2 an end crossing cut off, the cut curve in *ppzCut. 0 or the
// failing check's code (logged under acName).
int st_ModifyProfileCurve(const char* acName, const double adTol[3], const NW_CURVE* pzCurve, const st_Axis& zAxis,
                          bool bModify, int* piState, NW_CURVE** ppzCut)
{
    *piState = 0;
    const st_CheckTol zTol(adTol);
    na::CurveHolder zCut;
    const NW_CURVE* pzWork = pzCurve;
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        int bCross = 0;
        double t = 0.0;
        // From the second pass on, pzWork may be the piece left by cutting the start, so the end
        // is tested on that piece.
        if (const int iRc = st_CheckEnd(zTol, pzWork, zAxis, iEnd, &bCross, &t))
            return ax_Fail(acName, iRc, iEnd == 0 ? "st_CheckStart" : "st_CheckEnd");
        if (bCross == 0)
            continue;
        *piState = 1;
        if (!bModify)
            return 0;
        na::CurveHolder zFirst, zSecond;
        // The split leaves the part before t in zFirst and the part after it in zSecond. The start
        // lies beyond the axis on pass 0, so the second part is kept; on pass 1 it is the first
        // part.
        if (nwBrkNb2(&zTol.z, t, pzWork, zFirst.Out(), zSecond.Out()) != 0)
            return ax_Fail(acName, 15, "nwBrkNb2");
        // Resetting zCut drops the earlier piece that pzWork may still point at. The split has
        // finished with it by now, and pzWork is set anew straight after.
        zCut.Reset(iEnd == 0 ? zSecond.Release() : zFirst.Release());
        pzWork = zCut.Get();
    }
    int bMid = 0;
    if (const int iRc = st_CheckMid(zTol, pzWork, zAxis, &bMid))
        return ax_Fail(acName, iRc, "st_CheckMid");
    // Outranks a cut end: the state stays 1, and any cut piece is dropped with its holder.
    if (bMid != 0) {
        *piState = 1;
        return 0;
    }
    if (bModify && *piState == 1 && ppzCut != nullptr) {
        *ppzCut = zCut.Release();
        *piState = 2;
    }
    return 0;
}


// Takes the caller's tolerances at full size, whereas st_CheckTol reduces them for the profile
// checks.
ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The plane through A with normal N, its u axis across N and the first
// coordinate axis not along N. 0; 11 zero normal; 12 no axis.
int st_CreatePlane(const double adTol[3], const double A[3], const double N[3], NF_PLANE** ppzPlane)
{
    double n[3];
    if (hxVecUnt(adTol[1], N, n) != 0)
        return 11;
    const double e[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& x : e) {
        const double c[3] = {n[1] * x[2] - n[2] * x[1], n[2] * x[0] - n[0] * x[2], n[0] * x[1] - n[1] * x[0]};
        double u[3];
        // The cross product vanishes when n runs along this coordinate axis, as for N = (1,0,0)
        // and the first one. The next axis then serves.
        if (hxVecUnt(adTol[1], c, u) != 0)
            continue;
        const double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        return ac_CreatePlane(A, u, v, n, 0.0, 1.0, 0.0, 1.0, ppzPlane) == 0 ? 0 : 12;
    }
    return 12;
}

// Crossings of the curve with the plane through A with normal N, in
// increasing parameter; retried with (fitting, underflow) when none.
int st_Crossings(const double adTol[3], const NW_CURVE* pzCurve, const double A[3], const double N[3],
                 std::vector<IT_PLANE_CURVE_POINT>& a, bool bRetry)
{
    a.clear();
    NF_PLANE* pzPlane = nullptr;
    if (st_CreatePlane(adTol, A, N, &pzPlane) != 0)
        return 1;
    for (int iTry = 0; iTry < (bRetry ? 2 : 1) && a.empty(); ++iTry) {
        const ZB_TOL z = iTry == 0 ? st_Zb(adTol) : ZB_TOL{adTol[2], adTol[1], adTol[2]};
        int32_t n = 0, iIn = 0;
        IT_PLANE_CURVE_POINT* p = nullptr;
        // The plane is released on each way out, and the point array right after it has been
        // copied or the call has failed.
        if (itPlnCrv(&z, pzPlane, pzCurve, &n, &p, &iIn) != 0) {
            std::free(p);
            nfFreGeo(reinterpret_cast<void**>(&pzPlane));
            return 2;
        }
        a.assign(p, p + n);
        std::free(p);
    }
    nfFreGeo(reinterpret_cast<void**>(&pzPlane));
    return 0;
}

// The crossing of the profile with the plane across the axis at A whose
// distance from A is nearest r; of two at that distance on both sides of
// the axis, the one nearer the middle of the profile (ambiguous). W = the
// unit vector from A to it. 0; 25 no crossing; 41 at A.
int st_CalcIntCurveAndPlane(const double adTol[3], const NW_CURVE* pzCurve, const double A[3], const double N[3],
                            double r, double W[3], int* pbAmbiguous)
{
    std::vector<IT_PLANE_CURVE_POINT> a;
    if (st_Crossings(adTol, pzCurve, A, N, a, true) != 0 || a.empty())
        return 25;
    size_t iBest = 0;
    for (size_t i = 1; i < a.size(); ++i)
        if (std::fabs(hx::Dist(a[i].pnt, A) - r) < std::fabs(hx::Dist(a[iBest].pnt, A) - r))
            iBest = i;
    // A profile reaching across the axis can meet this plane at equal radius on both sides, and
    // radius alone cannot then choose between them.
    const double di = hx::Dist(a[iBest].pnt, A) - r;
    for (size_t j = 0; j < a.size(); ++j) {
        if (j == iBest)
            continue;
        const double dj = hx::Dist(a[j].pnt, A) - r;
        double pi[3], pj[3];
        for (int k = 0; k < 3; ++k)
            pi[k] = a[iBest].pnt[k] - A[k], pj[k] = a[j].pnt[k] - A[k];
        // The negative dot product shows that the two crossings lie on opposite sides of A.
        if (std::fabs(dj - di) < adTol[2] && pi[0] * pj[0] + pi[1] * pj[1] + pi[2] * pj[2] < -adTol[1]) {
            const ZB_TOL z = st_Zb(adTol);
            const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
            double L = 0.0, Li = 0.0, Lj = 0.0;
            nwLenNbs(&z, t0, t1, pzCurve, &L);
            nwLenNbs(&z, t0, a[iBest].t, pzCurve, &Li);
            nwLenNbs(&z, t0, a[j].t, pzCurve, &Lj);
            // Compares arc lengths from the start with half the total. For L = 10, Li = 2 and Lj =
            // 6 the gaps are 3 and 1, so crossing j is taken.
            if (std::fabs(L / 2 - Li) > std::fabs(L / 2 - Lj))
                iBest = j;
            *pbAmbiguous = 1;
            break;
        }
    }
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = a[iBest].pnt[k] - A[k];
    // Fails when the chosen crossing sits on A, where no direction can be formed.
    return hxVecUnt(adTol[1], d, W) == 0 ? 0 : 41;
}

// Side vector by the face points when given, else by the control points.
int st_GetFaceSide(const double adTol[3], const NW_CURVE* pzCurve, st_Axis* pzAxis, int nPoints,
                   const double* adPoints)
{
    if (nPoints <= 0 || adPoints == nullptr)
        return st_GetFaceSideVector(adTol, pzCurve, pzAxis);
    double dBest = -1.0, F[3] = {0, 0, 0};
    for (int i = 0; i < nPoints; ++i) {
        double f[3], d = 0.0;
        if (hxVecPtL(adTol[1], adPoints + 3 * i, pzAxis->A, pzAxis->N, f, &d) != 0)
            return 11;
        if (d > dBest)
            dBest = d, std::copy(f, f + 3, F);
    }
    // A must be the foot before the call, as the cutting plane passes through it.
    std::copy(F, F + 3, pzAxis->A);
    int bAmbiguous = 0;
    return st_CalcIntCurveAndPlane(adTol, pzCurve, pzAxis->A, pzAxis->N, dBest, pzAxis->W, &bAmbiguous) == 0 ? 0
                                                                                                           : 22;
}

// A failed measurement is logged and counts as 0, so callers treat that stretch as too short to
// matter.
double st_Length(const ZB_TOL& z, const NW_CURVE* pz, double a, double b)
{
    double d = 0.0;
    if (nwLenNbs(&z, a, b, pz, &d) != 0) {
        ax_Warn(s_acClean, 0, "nwLenNbs");
        return 0.0;
    }
    return d;
}

// The stretch of the profile between its crossings with the plane of the
// axis and W that the face uses, or that the turning covers once. 0 with
// *ppzTrim null when nothing is trimmed; else a code.
int st_TrimOverlappingProfileCurve(const double adTol[3], double x, const NW_CURVE* pzK, const st_Axis& zAxis,
                                   int iRot, int nPoints, const double* adUv, NW_CURVE** ppzTrim)
{
    *ppzTrim = nullptr;
    std::vector<IT_PLANE_CURVE_POINT> a;
    // The plane has W as its normal and holds the axis, so its crossings are where the profile
    // changes side.
    if (st_Crossings(adTol, pzK, zAxis.A, zAxis.W, a, false) != 0)
        return 2;
    if (a.empty())
        return 0;
    const ZB_TOL z = st_Zb(adTol);
    const double ts = pzK->knot[pzK->mord - 1], te = pzK->knot[pzK->ncpnt];
    const int n = static_cast<int>(a.size());
    double d = ts, c = te;
    bool bSelected = false;
    if (nPoints > 0 && adUv != nullptr) {
        double tau = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &tau) != 0)
            return 26;
        int iInterval = -1;
        bool bOne = true;
        for (int p = 0; p < nPoints && bOne; ++p) {
            // The coordinate that runs along the profile, which is the one not used for the
            // rotation.
            const double g = iRot != 0 ? adUv[2 * p] : adUv[2 * p + 1];
            for (int k = 0; k <= n; ++k) {
                // The n crossings bound n + 1 stretches, k = 0 to n. With crossings at 0.3 and 0.6
                // and tau = 0.01, g = 0.4 falls in stretch 1, while g = 0.305 is too near a
                // crossing and has no say. This relies on the crossings being in increasing order.
                if ((k == n || g <= a[k].t - tau) && (k == 0 || g >= a[k - 1].t + tau)) {
                    if (iInterval >= 0 && iInterval != k)
                        bOne = false;
                    iInterval = k;
                    break;
                }
            }
        }
        if (bOne && iInterval >= 0) {
            d = iInterval == 0 ? ts : a[iInterval - 1].t;
            c = iInterval == n ? te : a[iInterval].t;
            bool bMovedD = false, bMovedC = false;
            // A leftover no longer than the fitting tolerance is not worth cutting off, so the
            // bound moves out to the end of the curve.
            if (d != ts && st_Length(z, pzK, ts, d) <= adTol[2])
                d = ts, bMovedD = true;
            if (c != te && st_Length(z, pzK, c, te) <= adTol[2])
                c = te, bMovedC = true;
            // A stretch that is too short, or that is the whole profile, counts as no choice and
            // leads to the half-turn test.
            bSelected = !(bMovedD && bMovedC) && st_Length(z, pzK, d, c) > adTol[2] && !(d == ts && c == te);
        }
    }
    if (!bSelected) {
        d = ts, c = te;
        for (int k = 0; k < n; ++k) {
            const double t = a[k].t;
            const double L1 = st_Length(z, pzK, d, t), L2 = st_Length(z, pzK, t, c);
            // A crossing practically at a bound of the current range has nothing on one side to
            // compare.
            if (L1 < adTol[2] || L2 < adTol[2])
                continue;
            na::CurveHolder z1, z2, zTurned;
            if (nwTrmNbs(&z, d, t, pzK, z1.Out()) != 0)
                return 33;
            if (nwTrmNbs(&z, t, c, pzK, z2.Out()) != 0)
                return 34;
            // Turns the shorter part when the lengths clearly differ: 8 and 3 turn the second.
            // Within tolerance it turns the first unless the second is slightly longer, so 5 and 5
            // turn the first.
            const bool bTurnSecond = std::fabs(L1 - L2) >= adTol[2] ? L2 < L1 : L2 > L1;
            if (gm_RotateNbs(bTurnSecond ? z2.Get() : z1.Get(), zAxis.A, zAxis.N, std::acos(-1.0), zTurned.Out()) !=
                0)
                return 35;
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, x, zTurned.Get(), bTurnSecond ? z1.Get() : z2.Get(), &bOn) != 0)
                return 36;
            if (bOn == 0)
                continue;
            // The turned part is already covered by the other and is dropped. Dropping the second
            // ends the search, since later crossings lie in it; dropping the first moves d up and
            // the loop goes on.
            if (bTurnSecond) {
                c = t;
                break;
            }
            d = t;
        }
        if (d == ts && c == te)
            return 0;
    }
    if (nwTrmNbs(&z, d, c, pzK, ppzTrim) != 0)
        return 41;
    return 0;
}

// A form attached for the call leaves with it.
struct st_AttachedForm {
    NF_SURFACE* pz = nullptr;
    ~st_AttachedForm()
    {
        if (pz != nullptr)
            ac_UpdateNbfAnalytic(pz, nullptr);
    }
};

// Results are written to *ppzNew and *puiStatus at the very end of each successful route, so a
// failure leaves them at null and 0.
int st_Clean(const double adTol[3], NF_SURFACE* pzS, int nPoints, const double* adPoints, const double* adUv,
             unsigned* puiStatus, NF_SURFACE** ppzNew)
{
    if (puiStatus == nullptr || ppzNew == nullptr)
        return ax_Fail(s_acClean, 1, "NULL pointer");
    *puiStatus = 0;
    *ppzNew = nullptr;
    if (adTol == nullptr || pzS == nullptr)
        return ax_Fail(s_acClean, 1, "NULL pointer");
    int iType = 0;
    if (ac_GetNbfType(pzS, &iType) != 0)
        return ax_Fail(s_acClean, 3, "ac_GetNbfType");
    if (iType != NF_TYPE_REVOLUTION && iType != NF_TYPE_CONE)
        return 0;
    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzS, &bHas) != 0)
        return ax_Fail(s_acClean, 11, "ac_CheckNbfAnalytic");
    st_AttachedForm zAttached;
    if (bHas == 0) {
        if (gm_AttachAnalyticSurface(adTol, pzS) != 0)
            return ax_Fail(s_acClean, 12, "gm_AttachAnalyticSurface");
        // Armed after the attach has succeeded, so a form the surface already had is left alone.
        zAttached.pz = pzS;
    }
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(pzS, &pForm) != 0 || pForm == nullptr)
        return ax_Fail(s_acClean, 13, "ac_GetNbfAnalytic");
    const bool bCone = iType == NF_TYPE_CONE;
    const ZB_TOL z = st_Zb(adTol);
    st_Axis zAxis;
    double O[3], U[3], V[3], dBgn = 0.0, dEnd = 0.0, dApx = 0.0;
    na::CurveHolder zProfile;
    if (bCone) {
        const NF_CONE* c = static_cast<const NF_CONE*>(pForm);
        double P0[3], P1[3];
        const double t = std::tan(c->apxang);
        for (int k = 0; k < 3; ++k) {
            O[k] = c->origin[k], U[k] = c->u_vec[k], V[k] = c->v_vec[k], zAxis.N[k] = c->n_vec[k];
            // Radius and height both grow from the origin, the apex, where height 0 gives radius
            // 0. With a tangent of 1 and botheight 2, P0 is O + 2U + 2N. Heights of opposite sign
            // put the apex between the ends, and the straight profile then crosses the axis.
            P0[k] = O[k] + U[k] * t * c->botheight + zAxis.N[k] * c->botheight;
            P1[k] = O[k] + U[k] * t * c->topheight + zAxis.N[k] * c->topheight;
        }
        dBgn = c->bgnang, dEnd = c->endang, dApx = c->apxang;
        if (nwCvLnNb(&z, 0, P0, P1, zProfile.Out()) != 0)
            return ax_Fail(s_acClean, 16, "nwCvLnNb");
    } else {
        const NF_REVOLUTION* r = static_cast<const NF_REVOLUTION*>(pForm);
        for (int k = 0; k < 3; ++k)
            O[k] = r->origin[k], U[k] = r->u_vec[k], V[k] = r->v_vec[k], zAxis.N[k] = r->n_vec[k];
        dBgn = r->bgnang, dEnd = r->endang;
        if (r->prfcrv == nullptr || nwCpyNbs(r->prfcrv, zProfile.Out()) != 0)
            return ax_Fail(s_acClean, 14, "nwCpyNbs");
    }
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzS, &iRot) != 0)
        return ax_Fail(s_acClean, 18, "ac_GetNbfRotationParam");
    if (iRot == -1)
        return ax_Fail(s_acClean, 19, "rotation dir is unknown");
    // The side functions move A, so it is set back to the form's origin before each of the two
    // calls.
    std::copy(O, O + 3, zAxis.A);
    if (st_GetFaceSide(adTol, zProfile.Get(), &zAxis, nPoints, adPoints) != 0)
        return ax_Fail(s_acClean, 20, "st_GetFaceSideVector");

    na::CurveHolder zWork;
    bool bTrimmed = false;
    if (!bCone) {
        NW_CURVE* pzTrim = nullptr;
        // Must come before the crossing check: a stretch that merely repeats the rest is removed
        // here, where it would otherwise count as a crossing.
        if (st_TrimOverlappingProfileCurve(adTol, 5.0 * adTol[2], zProfile.Get(), zAxis, iRot, nPoints, adUv,
                                           &pzTrim) != 0)
            return ax_Fail(s_acClean, 25, "st_TrimOverlappingProfileCurve");
        if (pzTrim != nullptr) {
            zWork.Reset(pzTrim);
            bTrimmed = true;
            std::copy(O, O + 3, zAxis.A);
            // The side found for the full profile may belong to the part just removed, so it is
            // worked out again on what is left.
            if (st_GetFaceSide(adTol, zWork.Get(), &zAxis, nPoints, adPoints) != 0)
                return ax_Fail(s_acClean, 27, "st_GetFaceSideVector");
            const double* W = zAxis.W;
            const double* N = zAxis.N;
            for (int k = 0; k < 3; ++k)
                U[k] = W[k];
            // V = N x W completes the frame: N along z and W along x give V along y. The new form
            // needs it because U now points to the side of the kept stretch.
            V[0] = N[1] * W[2] - N[2] * W[1], V[1] = N[2] * W[0] - N[0] * W[2], V[2] = N[0] * W[1] - N[1] * W[0];
        }
    }
    if (!bTrimmed && nwCpyNbs(zProfile.Get(), zWork.Out()) != 0)
        return ax_Fail(s_acClean, 26, "nwCpyNbs");

    int iState = 0;
    NW_CURVE* pzCut = nullptr;
    if (st_ModifyProfileCurve(s_acClean, adTol, zWork.Get(), zAxis, true, &iState, &pzCut) != 0)
        return ax_Fail(s_acClean, 30, "st_ModifyProfileCurve");
    // Takes ownership at once, so the cut curve is freed on each return below.
    na::CurveHolder zCut(pzCut);
    if (iState == 1) {
        // Crossing in the middle: the form cannot be mended, the NURBS stays.
        zAttached.pz = nullptr;
        // The guard has been disarmed just before, because this call takes the form off in its
        // place.
        if (ac_UpdateNbfAnalytic(pzS, nullptr) != 0)
            return ax_Fail(s_acClean, 31, "ac_UpdateNbfAnalytic");
        if (ac_SetNbfType(pzS, 0) != 0)
            return ax_Fail(s_acClean, 32, "ac_SetNbfType");
        return 0;
    }
    if (!bTrimmed && iState == 0) {
        if (bCone) {
            int iU = 0, iV = 0;
            // Orders of at most 3, with one of them 2, are left as they are. Orders 3 and 2 pass,
            // while 3 and 3 or 4 and 4 have the net recomputed. If an order cannot be read, the
            // cone stays unchanged.
            if (ac_GetNbfOrder(pzS, 0, &iU) == 0 && ac_GetNbfOrder(pzS, 1, &iV) == 0 &&
                !(iU <= 3 && iV <= 3 && (iU == 2 || iV == 2))) {
                NF_SURFACE* pzNew = nullptr;
                const int iRc = gm_RecalcNurbsSurfFromAnalytic(adTol, pzS, &pzNew);
                if (iRc < 0) {
                    ax_Warn(s_acClean, iRc, "gm_RecalcNurbsSurfFromAnalytic");
                } else if (iRc > 0) {
                    return ax_Fail(s_acClean, 33, "gm_RecalcNurbsSurfFromAnalytic");
                } else {
                    *ppzNew = pzNew;
                    *puiStatus = 1;
                }
            }
        }
        return 0;
    }
    // Getting here with state 0 means the profile was trimmed, so zWork holds the result. After a
    // cut, zCut is the trimmed or full profile less its ends.
    const NW_CURVE* pzNewProfile = iState == 2 ? zCut.Get() : zWork.Get();
    na::CurveHolder zProf;
    if (nwCpyNbs(pzNewProfile, zProf.Out()) != 0)
        return ax_Fail(s_acClean, 26, "nwCpyNbs");
    void* pNewForm = nullptr;
    if (!bCone) {
        // Has to come before the form is created, which is given 0 to 1 as the profile's range.
        if (ax_NormalizeCurve(zProf.Get()) != 0)
            return ax_Fail(s_acClean, 41, "ax_NormalizeCurve");
        NW_CURVE* pzShort = nullptr;
        if (gr_mcRmvSeg(adTol, zProf.Get(), &pzShort) > 0)
            return ax_Fail(s_acClean, 42, "gr_mcRmvSeg");
        // A null result means there is no replacement curve, and the profile stays as it was.
        if (pzShort != nullptr)
            zProf.Reset(pzShort);
        NF_REVOLUTION* pzRev = nullptr;
        if (ac_CreateRevolution(O, U, V, zAxis.N, dBgn, dEnd, 0.0, 1.0, zProf.Get(), &pzRev) != 0)
            return ax_Fail(s_acClean, 43, "ac_CreateRevolution");
        pNewForm = pzRev;
    } else {
        double P0[3], P1[3];
        if (gm_GetNbcTerminals(adTol, zProf.Get(), 0, P0, P1, nullptr, nullptr) != 0)
            return ax_Fail(s_acClean, 50, "gm_GetNbcTerminals");
        // Signed height above the apex. Within tolerance of it the height is exactly 0, so a cone
        // cut at the axis ends in a true apex. With heights -1 and 2 and a tangent of 1, the
        // farther end at 2 sets the side, the start is cut off, and the new heights are 0 and 2.
        auto height = [&](const double P[3]) {
            if (hx::Dist(P, O) < adTol[0])
                return 0.0;
            return (P[0] - O[0]) * zAxis.N[0] + (P[1] - O[1]) * zAxis.N[1] + (P[2] - O[2]) * zAxis.N[2];
        };
        NF_CONE* pzCone = nullptr;
        // The cone's heights: bottom at the profile's start, top at its end.
        if (ac_CreateCone(O, U, V, zAxis.N, dApx, dBgn, dEnd, height(P1), height(P0), &pzCone) != 0)
            return ax_Fail(s_acClean, 51, "ac_CreateCone");
        pNewForm = pzCone;
    }
    na::SurfaceHolder zCopy;
    // The new form goes onto a copy, so the caller's surface keeps its own form and net.
    if (nfCpyNbf(pzS, zCopy.Out()) != 0) {
        nfFreGeo(&pNewForm);
        return ax_Fail(s_acClean, bCone ? 52 : 44, "nfCpyNbf");
    }
    if (ac_UpdateNbfAnalytic(zCopy.Get(), pNewForm) != 0) {
        // The copy has not taken the form over, so it is freed by hand here. After a successful
        // update zCopy owns it.
        nfFreGeo(&pNewForm);
        return ax_Fail(s_acClean, bCone ? 53 : 45, "ac_UpdateNbfAnalytic");
    }
    NF_SURFACE* pzNew = nullptr;
    // Status 2 below covers a profile that was trimmed and then cut as well; 1 is a cut alone.
    if (gm_RecalcNurbsSurfFromAnalytic2(adTol, zCopy.Get(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(s_acClean, bCone ? 54 : 46, "gm_RecalcNurbsSurfFromAnalytic2");
    *ppzNew = pzNew;
    *puiStatus = bTrimmed ? 2u : 1u;
    return 0;
}

} // namespace

int gm_CheckProfileCrossesAxis(const double adTol[3], const NW_CURVE* pzProfile, const double adAxisPoint[3],
                               const double adAxisDir[3], int* piCrosses)
{
    try {
        if (piCrosses == nullptr)
            return ax_Fail(s_acCheck, 1, "NULL pointer");
        *piCrosses = 0;
        if (adTol == nullptr || pzProfile == nullptr || adAxisPoint == nullptr || adAxisDir == nullptr)
            return ax_Fail(s_acCheck, 1, "NULL pointer");
        st_Axis zAxis;
        for (int k = 0; k < 3; ++k)
            zAxis.A[k] = adAxisPoint[k], zAxis.N[k] = adAxisDir[k], zAxis.W[k] = 0.0;
        // Fails as well when the control points all lie on the axis, since no side can be chosen
        // then.
        if (st_GetFaceSideVector(adTol, pzProfile, &zAxis) != 0)
            return ax_Fail(s_acCheck, 11, "st_GetFaceSideVector");
        int iState = 0;
        // In check mode the first crossing found ends the work, and nothing is cut.
        if (st_ModifyProfileCurve(s_acCheck, adTol, pzProfile, zAxis, false, &iState, nullptr) != 0)
            return ax_Fail(s_acCheck, 12, "st_ModifyProfileCurve");
        *piCrosses = iState == 1 ? 1 : 0;
        return 0;
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acCheck, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acCheck, 99, "exception", __FILE__, __LINE__);
    }
    if (piCrosses != nullptr)
        *piCrosses = 0;
    return 99;
}

// Adds the exception barrier to st_Clean. The face points and their (u, v) pairs are read by the
// same index, so both arrays need nPoints entries when given.
int gm_CleanRevSurfWithPoint(const double adTol[3], NF_SURFACE* pzSurface, int nPoints, const double* adPoints,
                             const double* adUv, unsigned* puiStatus, NF_SURFACE** ppzNew)
{
    try {
        return st_Clean(adTol, pzSurface, nPoints, adPoints, adUv, puiStatus, ppzNew);
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acClean, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acClean, 99, "exception", __FILE__, __LINE__);
    }
    if (puiStatus != nullptr)
        *puiStatus = 0;
    // st_Clean sets *ppzNew to null before its work begins, so this does not free a value left
    // there by the caller.
    if (ppzNew != nullptr)
        nfFreNbf(ppzNew);
    return 99;
}

int gm_CleanRevSurf(const double adTol[3], NF_SURFACE* pzSurface, unsigned* puiStatus, NF_SURFACE** ppzNew)
{
    // With no points, the farthest control point decides the side, and doubled stretches are found
    // by the half-turn test alone.
    return gm_CleanRevSurfWithPoint(adTol, pzSurface, 0, nullptr, nullptr, puiStatus, ppzNew);
}
