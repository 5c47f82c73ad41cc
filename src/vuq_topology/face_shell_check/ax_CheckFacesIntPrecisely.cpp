/*
 * Decides whether two faces, or two bare surfaces, come closer than a distance x, and hands out
 * one contact: its distance, its parameters and, on request, its points. A search from the
 * caller's start parameters first looks for a close pair on the untrimmed surfaces; without one
 * the answer is no. If the pair lies outside either face, the edges of both faces are tried
 * against each other, then A's edges against face B, then B's against face A, and the first hit is
 * taken, not the nearest. The inside tests share one cache per face, which the caller passes in or
 * the simpler entry point creates and frees.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesIntPrecisely.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Step codes of the face test. The surface test shares AX_RC_NULL, AX_RC_SEARCH and
// AX_RC_INTERNAL, and the entry point without caches folds each failure of the inner test into
// AX_RC_FAILED. AX_RC_INTERNAL is the code handed to the guard around each entry point.
enum : int {
    AX_RC_NULL = 1,
    AX_RC_SURFACE_A = 2,
    AX_RC_SURFACE_B = 3,
    AX_RC_SEARCH = 11,
    AX_RC_EVALUATE_A = 21,
    AX_RC_EVALUATE_B = 22,
    AX_RC_INSIDE_A = 31,
    AX_RC_INSIDE_B = 32,
    AX_RC_BOUNDARIES = 33,
    AX_RC_BOUNDARY_A = 34,
    AX_RC_BOUNDARY_B = 35,
    AX_RC_INTERNAL = 99
};
// ax_CheckSurfacesIntPrecisely.
enum : int { AX_RC_TSUR_A = 5, AX_RC_TSUR_B = 6 };
// ax_CheckFacesIntPrecisely.
enum : int { AX_RC_FAILED = 1 };

// Bounds of the surface search.
constexpr int MAX_ITERATION = 30;
// Trial 0 takes no step and the following ones double, so the last could be 2^28 times the first.
// The clamp to the parameter range keeps such steps on the surface.
constexpr int MAX_LINE_TRIAL = 30;
// Samples of an edge curve that lies on the other surface.
constexpr int ON_SURFACE_SAMPLES = 9;

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Evaluates the position only. A nonzero code of either sign counts as failure, unlike the
// projections, where only positive codes do.
bool st_Point(const double adTol[3], NF_SURFACE* pzSurface, const double uv[2], double adPoint[3])
{
    const ZB_TOL zTol = st_ZbTol(adTol);
    return nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, adPoint, nullptr, nullptr) == 0;
}

// A contact: distance, uv on A and B, points on A and B.
struct st_Contact {
    double dDist = 0;
    double adUvA[2] = {0, 0};
    double adUvB[2] = {0, 0};
    double adPointA[3] = {0, 0, 0};
    double adPointB[3] = {0, 0, 0};
};

// FOUND needs a positive x and a pair closer than it. ENDED hands out the best pair reached
// although it missed x or no x was set. GAVE_UP is the initial state and carries no pair.
enum class st_End { FOUND, ENDED, GAVE_UP };

// Outcome of the surface search: p on the first surface and q on the second, with f the distance
// between those points. All of them stay zero when the search gives up.
struct st_Search {
    st_End eEnd = st_End::GAVE_UP;
    double f = 0;
    double p[2] = {0, 0};
    double q[2] = {0, 0};
};

// Projects adPoint onto the surface from (u, v); a projection that stopped
// short of convergence still counts.
int st_Project(NF_SURFACE* pzSurface, const double adPoint[3], const double uv[2], double adFoot[3], double adUv[2],
               double* pdDist)
{
    int iStatus = 0;
    const int iRc = gm_SfPrp1(pzSurface, adPoint, uv[0], uv[1], adFoot, &adUv[0], &adUv[1], pdDist, &iStatus);
    // Negative codes become 0, so callers can treat a nonzero result as a failure.
    return iRc > 0 ? iRc : 0;
}

// Points of S1 and S2 that come closer than x, from p on S1 and q on S2,
// by alternate projections with a line search along each step made on S1.
// The search gives up when the points move apart (a distance more than
// doubles) or S1 stops moving after an improvement; it ends without
// finding when it runs out of iterations or stands still.
int st_RefineInterferingPntOnSurfaces(const double adTol[3], double x, NF_SURFACE* S1, NF_SURFACE* S2,
                                      const double p0[2], const double q0[2], st_Search* pz)
{
    static const char* const acName = "st_RefineInterferingPntOnSurfaces";
    *pz = st_Search{};
    // The range is needed only to clamp the trial steps on S1; the start parameters are used as
    // they come.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(S1, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 1, "gm_GetSurfParamRange");
    double p[2] = {p0[0], p0[1]}, q[2] = {q0[0], q0[1]};
    double P[3], Q[3];
    if (!st_Point(adTol, S1, p, P) || !st_Point(adTol, S2, q, Q))
        return ax_Fail(acName, 2, "nfGtPtVc");
    // Copies p and q as they are at the moment of the call, so they must be updated before it. A
    // plain "return 0" elsewhere in this function bypasses it and leaves the result at GAVE_UP
    // with zeros.
    auto finish = [&](st_End e, double f) {
        pz->eEnd = e;
        pz->f = f;
        std::copy(p, p + 2, pz->p);
        std::copy(q, q + 2, pz->q);
        return 0;
    };
    // With x zero or negative there is no target: the search just reduces the distance and can
    // finish as ENDED or GAVE_UP, but not as FOUND.
    const bool bLimit = x > 0;
    const double a = st_Dist(P, Q);
    if (bLimit && a < x)
        return finish(st_End::FOUND, a);
    double f = a;
    {
        double adFoot[3], adUv[2], d = 0;
        if (const int iRc = st_Project(S2, P, q, adFoot, adUv, &d))
            return ax_Fail(acName, iRc, "gm_SfPrp1");
        // With a start distance a of 1, a foot at 0.6 replaces q, one at 1.5 is ignored and the
        // start pair kept, and one at 2.5 makes the search give up. The ignored case matters
        // because a projection may settle on a worse foot than the point it started from.
        if (d < a) {
            std::copy(adUv, adUv + 2, q);
            std::copy(adFoot, adFoot + 3, Q);
            f = d;
            if (bLimit && f < x)
                return finish(st_End::FOUND, f);
        } else if (d > 2.0 * a) {
            return 0;
        }
    }
    // The shortest move on S1, measured in space, that still counts as progress: 1e-6 for x =
    // 0.01. Without a target it comes from the third tolerance instead.
    const double dStill = bLimit ? x / 10000.0 : adTol[2] / 10.0;
    // First guess for the next projection onto S1, kept apart from p. When a projection brings no
    // improvement only this guess moves on, so p, q and f go on describing the best pair.
    double pStart[2] = {p[0], p[1]};
    for (int it = 0; it < MAX_ITERATION; ++it) {
        double adFoot[3], adUv[2], t = 0;
        if (const int iRc = st_Project(S1, Q, pStart, adFoot, adUv, &t))
            return ax_Fail(acName, iRc, "gm_SfPrp1");
        if (t > 2.0 * f)
            return 0;
        if (t < f) {
            // The step and the distance moved must be taken before p and P are overwritten; the
            // line search below continues in this direction.
            const double step[2] = {adUv[0] - p[0], adUv[1] - p[1]};
            const double dMoved = st_Dist(adFoot, P);
            std::copy(adUv, adUv + 2, p);
            std::copy(adFoot, adFoot + 3, P);
            f = t;
            if (bLimit && t < x)
                return finish(st_End::FOUND, f);
            // Tested after the target, so a tiny move that reaches x still counts as found.
            // Otherwise the improved pair is dropped.
            if (dMoved < dStill)
                return 0;
            // Along the step: the new parameters, one more step, then
            // steps doubling in length, while the distance falls.
            double pos[2] = {p[0], p[1]}, d[2] = {step[0], step[1]};
            // Trial 0 projects the new P back onto S2 and so renews q. For a new parameter 0.3, a
            // step of 0.1 and the range 0 to 1, the trials are 0.3, 0.4, 0.6 and then 1.0, where
            // 1.0 is also the clamped end for later ones. Each trial starts its projection from
            // the q of the last accepted one.
            for (int k = 0; k < MAX_LINE_TRIAL; ++k) {
                double trial[2] = {pos[0], pos[1]};
                if (k > 0) {
                    trial[0] = std::min(u1, std::max(u0, pos[0] + d[0]));
                    trial[1] = std::min(v1, std::max(v0, pos[1] + d[1]));
                    std::copy(trial, trial + 2, pos);
                    d[0] *= 2.0;
                    d[1] *= 2.0;
                }
                double T[3], adFootT[3], adUvT[2], dd = 0;
                if (!st_Point(adTol, S1, trial, T))
                    return ax_Fail(acName, 3, "nfGtPtVc");
                if (const int iRc = st_Project(S2, T, q, adFootT, adUvT, &dd))
                    return ax_Fail(acName, iRc, "gm_SfPrp1");
                // Written as a negation so that a NaN distance stops the trials too. The rejected
                // trial changes neither p nor q; if trial 0 is rejected, f still fits the new P
                // and the old Q.
                if (!(dd < f))
                    break;
                std::copy(trial, trial + 2, p);
                std::copy(T, T + 3, P);
                std::copy(adUvT, adUvT + 2, q);
                std::copy(adFootT, adFootT + 3, Q);
                f = dd;
                if (bLimit && f < x)
                    return finish(st_End::FOUND, f);
            }
            std::copy(p, p + 2, pStart);
        } else {
            // Q has not changed here, so the next round would project the same point again. If the
            // foot also stayed at its first guess in both parameters, nothing can change any more;
            // otherwise the projection is repeated from the foot just found.
            if (std::fabs(adUv[0] - pStart[0]) <= adTol[1] && std::fabs(adUv[1] - pStart[1]) <= adTol[1])
                return finish(st_End::ENDED, f);
            std::copy(adUv, adUv + 2, pStart);
        }
    }
    return finish(st_End::ENDED, f);
}

// Tells whether uv lies in the trimmed face, by the rough test. Any nonzero answer counts as
// inside.
int st_Inside(const double adTol[3], const double uv[2], AX_ELEMENT* pzFace, KtpRoughInsideCache* pzCache,
              bool* pbInside)
{
    int iInside = 0;
    // The cache is passed as a whole or not at all. A cache whose polyline vector has not been
    // created is treated like no cache.
    const bool bCache = pzCache != nullptr && pzCache->pzPolylines != nullptr;
    const int iRc = ax_CheckUvPntIsInFaceRoughly2(adTol, uv, pzFace, &iInside, bCache ? &pzCache->nLoop : nullptr,
                                                  bCache ? &pzCache->pnPolylineCount : nullptr,
                                                  bCache ? pzCache->pzPolylines : nullptr);
    *pbInside = iInside != 0;
    return iRc;
}

// Where two curves meet within x, for the precise test's question: the
// flag and the parameters of the first intersection on both curves. The
// intersection routine lists every intersection as (tA, tB) pairs.
int st_CheckIntersectionOf2Curves(double x, NW_CURVE* pzA, NW_CURVE* pzB, bool* pbMeet, double* ptA, double* ptB)
{
    *pbMeet = false;
    const ConnectionFlags zNoJoint{{0, 0, 0, 0}};
    int32_t n = 0;
    double* pdPairs = nullptr;
    const int iRc = gm_CheckIntersectionOf2Curves(x, pzA, pzB, zNoJoint, &n, &pdPairs);
    // Without an intersection ptA and ptB keep the caller's values, so they may be read only when
    // the flag is set.
    if (iRc == 0 && n > 0 && pdPairs != nullptr) {
        *pbMeet = true;
        *ptA = pdPairs[0];
        *ptB = pdPairs[1];
    }
    // The list is released on failure as well, since the routine may have set the pointer before
    // it failed.
    void* pv = pdPairs;
    ts_free(&pv);
    return iRc;
}

// The uv point of a curve point on the surface, found on the surface's
// normalised parameterisation with the thread's tolerances taken from the
// calculation tolerances and x, and mapped back to the surface's own range.
int st_GetParamSurfaceFirstIntPoint(const double adTol[3], double x, NW_CURVE* pzCurve, double t,
                                    NF_SURFACE* pzSurface, double adUv[2])
{
    static const char* const acName = "st_GetParamSurfaceFirstIntPoint";
    grh::SurfaceHolder zNormal;
    if (nfNrmPrm(pzSurface, &zNormal.p) != 0 || zNormal.p == nullptr)
        return ax_Fail(acName, 1, "nfNrmPrm");
    double u = 0, v = 0, d = 0;
    {
        // The block ends the scope object right after the conversion, so the tolerances set here
        // do not reach the code that follows.
        na::ThreadTolScope zKeep;
        // The face test gets here only with a positive x, but x may be tiny: with adTol[0] = 1e-4,
        // an x of 1e-6 is raised to 1e-4, while 0.01 is used as it is.
        const double adThread[3] = {adTol[0], adTol[1], std::max(x, adTol[0])};
        if (na::SetTolerances(adThread) != 0)
            return ax_Fail(acName, 2, "nfSetTol");
        const int iRc = uvCnvtUV(0, t, pzCurve, zNormal.p, &u, &v, &d);
        if (iRc > 0)
            return ax_Fail(acName, iRc, "uvCnvtUV");
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 3, "gm_GetSurfParamRange");
    // A linear map back from the normalised range: u = 0.25 on a surface running from 2 to 6 gives
    // 2 + 0.25 * 4 = 3.
    adUv[0] = u0 + u * (u1 - u0);
    adUv[1] = v0 + v * (v1 - v0);
    return 0;
}

// The curves of a face's edges, in edge order (edges without a curve left
// out).
int st_EdgeCurves(AX_ELEMENT* pzFace, std::vector<NW_CURVE*>* pv)
{
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail("st_EdgeCurves", 1, "ax_CollectAllEdgeInFace");
    pv->clear();
    for (int i = 0; i < zEdges.Size(); ++i) {
        NW_CURVE* pzCurve = nullptr;
        // An edge whose geometry cannot be read is skipped like one without a curve, so a position
        // in the list is not an edge number. The pointers belong to the edges and are not freed by
        // the users of this list.
        if (ax_GetEdgeGeometryPtr(zEdges[i], &pzCurve) == 0 && pzCurve != nullptr)
            pv->push_back(pzCurve);
    }
    return 0;
}

// The first pair of edges of A and B, in edge order, whose curves meet
// within x.
int st_CheckIntBetweenBoundary(const double adTol[3], double x, AX_ELEMENT* pzFaceA, NF_SURFACE* pzA,
                               AX_ELEMENT* pzFaceB, NF_SURFACE* pzB, bool* pbFound, st_Contact* pzContact)
{
    static const char* const acName = "st_CheckIntBetweenBoundary";
    *pbFound = false;
    std::vector<NW_CURVE*> vA, vB;
    if (st_EdgeCurves(pzFaceA, &vA) != 0 || st_EdgeCurves(pzFaceB, &vB) != 0)
        return ax_Fail(acName, 1, "st_EdgeCurves");
    // The face test stops at the first meeting pair, so edge order decides which contact is
    // reported. No inside test is made, because the points lie on the edges of both faces.
    for (NW_CURVE* pzCurveA : vA)
        for (NW_CURVE* pzCurveB : vB) {
            bool bMeet = false;
            double tA = 0, tB = 0;
            if (const int iRc = st_CheckIntersectionOf2Curves(x, pzCurveA, pzCurveB, &bMeet, &tA, &tB))
                return ax_Fail(acName, iRc, "gm_CheckIntersectionOf2Curves");
            if (!bMeet)
                continue;
            st_Contact z;
            // The reported points are those on the edge curves, not the surface points at adUvA
            // and adUvB; the two may differ by the gap between an edge and its surface.
            if (ax_gtptvc(adTol, 0, tA, pzCurveA, z.adPointA, nullptr, nullptr) != 0 ||
                ax_gtptvc(adTol, 0, tB, pzCurveB, z.adPointB, nullptr, nullptr) != 0)
                return ax_Fail(acName, 2, "ax_gtptvc");
            if (st_GetParamSurfaceFirstIntPoint(adTol, x, pzCurveA, tA, pzA, z.adUvA) != 0 ||
                st_GetParamSurfaceFirstIntPoint(adTol, x, pzCurveB, tB, pzB, z.adUvB) != 0)
                return ax_Fail(acName, 3, "st_GetParamSurfaceFirstIntPoint");
            z.dDist = st_Dist(z.adPointA, z.adPointB);
            *pzContact = z;
            *pbFound = true;
            return 0;
        }
    return 0;
}

// A contact at a point of A's boundary that lies on B at uvB inside B.
int st_ContactAt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzA, NF_SURFACE* pzB,
                 const double uvB[2], st_Contact* pz)
{
    double d = 0;
    int iStatus = 0;
    // The point comes from an edge, which may run slightly off A's surface. Projecting it makes
    // the distance one between the two surfaces, and gives A's parameters as well.
    if (nfSfPrp0(pzA, adPoint, pz->adPointA, &pz->adUvA[0], &pz->adUvA[1], &d, &iStatus) > 0)
        return ax_Fail("st_ContactAt", 1, "nfSfPrp0");
    if (!st_Point(adTol, pzB, uvB, pz->adPointB))
        return ax_Fail("st_ContactAt", 2, "nfGtPtVc");
    pz->adUvB[0] = uvB[0];
    pz->adUvB[1] = uvB[1];
    pz->dDist = st_Dist(pz->adPointA, pz->adPointB);
    return 0;
}

// Where an edge of A lies on B's surface or crosses it, inside B.
int st_CheckBoundaryAndFace(const double adTol[3], double x, AX_ELEMENT* pzFaceA, NF_SURFACE* pzA,
                            AX_ELEMENT* pzFaceB, NF_SURFACE* pzB, KtpRoughInsideCache* pzCacheB, bool* pbFound,
                            st_Contact* pzContact)
{
    static const char* const acName = "st_CheckBoundaryAndFace";
    *pbFound = false;
    std::vector<NW_CURVE*> vA;
    if (st_EdgeCurves(pzFaceA, &vA) != 0)
        return ax_Fail(acName, 1, "st_EdgeCurves");
    for (NW_CURVE* pzCurve : vA) {
        int bOn = 0;
        if (gm_CheckCurveOnSurf3(adTol, x, pzCurve, pzB, nullptr, nullptr, &bOn, nullptr) != 0)
            return ax_Fail(acName, 2, "gm_CheckCurveOnSurf3");
        // A curve off the surface may still pierce it; that is left to the crossing search below,
        // which takes all the curves again.
        if (bOn == 0)
            continue;
        double t0 = 0, t1 = 1;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 3, "gm_GetCurveParamRange");
        for (int i = 0; i < ON_SURFACE_SAMPLES; ++i) {
            // Both ends are included: on a curve from 0 to 2 the samples are 0, 0.25, 0.5 and so
            // on up to 2.
            const double t = t0 + (t1 - t0) * i / (ON_SURFACE_SAMPLES - 1);
            double adPoint[3], adFoot[3], uvB[2] = {0, 0}, d = 0;
            int iStatus = 0;
            if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 4, "ax_gtptvc");
            if (nfSfPrp0(pzB, adPoint, adFoot, &uvB[0], &uvB[1], &d, &iStatus) > 0)
                return ax_Fail(acName, 5, "nfSfPrp0");
            bool bInside = false;
            if (st_Inside(adTol, uvB, pzFaceB, pzCacheB, &bInside) != 0)
                return ax_Fail(acName, 6, "ax_CheckUvPntIsInFaceRoughly2");
            if (!bInside)
                continue;
            // No comparison with x follows, unlike for the crossings below, because the whole
            // curve has already been judged to lie on B within x.
            if (st_ContactAt(adTol, adPoint, pzA, pzB, uvB, pzContact) != 0)
                return ax_Fail(acName, 7, "st_ContactAt");
            *pbFound = true;
            return 0;
        }
    }

    // Crossings of A's edge curves with B's surface.
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzB, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfPole");
    const ZB_TOL zTol = st_ZbTol(adTol);
    grh::SurfaceHolder zTrimmed;
    // A surface without poles needs no trimmed copy; zTrimmed.p then stays null and is passed on
    // as such.
    if (iUPole != 0 || iVPole != 0) {
        int bTrimmed = 0;
        if (itTrimNbfNearPole(&zTol, pzB, iUPole, iVPole, &bTrimmed, &zTrimmed.p) != 0)
            return ax_Fail(acName, 12, "itTrimNbfNearPole");
    }
    // The boxes depend only on B's surface, so they are built once and serve each of A's curves.
    // The destructor releases them on every way out, including the early returns in the loop.
    struct SegBoxes {
        IT_SURF_ALL_SEG_MMBOX* p = nullptr;
        ~SegBoxes() { itFreeSurfAllSegMMBoxForItSrfCrv(&p); }
    } zBoxes;
    if (itInitializeSurfAllSegMMBoxForItSrfCrv(pzB, &zBoxes.p) != 0)
        return ax_Fail(acName, 13, "itInitializeSurfAllSegMMBoxForItSrfCrv");
    for (NW_CURVE* pzCurve : vA) {
        int32_t n = 0;
        IT_INT_PNT* pzPoints = nullptr;
        // A failed curve gives a warning and no crossings, and the remaining curves are still
        // tried. Its points are freed here because the guard that frees them is set up only
        // afterwards.
        if (const int iRc = itSrfCrv(&zTol, pzB, zTrimmed.p, pzCurve, -1, &n, &pzPoints, zBoxes.p)) {
            ax_Warn(acName, iRc, "itSrfCrv");
            std::free(pzPoints);
            continue;
        }
        struct FreePoints {
            IT_INT_PNT* p;
            ~FreePoints() { std::free(p); }
        } zFree{pzPoints};
        for (int32_t i = 0; i < n; ++i) {
            const double uvB[2] = {pzPoints[i].u, pzPoints[i].v};
            bool bInside = false;
            if (st_Inside(adTol, uvB, pzFaceB, pzCacheB, &bInside) != 0)
                return ax_Fail(acName, 14, "ax_CheckUvPntIsInFaceRoughly2");
            if (!bInside)
                continue;
            st_Contact z;
            if (st_ContactAt(adTol, pzPoints[i].pnt, pzA, pzB, uvB, &z) != 0)
                return ax_Fail(acName, 15, "st_ContactAt");
            // A crossing lies on A's edge and on B, but A's surface may be further away from it.
            // Only the distance between the two surface points decides, and x itself is still
            // accepted here, while the surface search demands less than x.
            if (z.dDist <= x) {
                *pzContact = z;
                *pbFound = true;
                return 0;
            }
        }
    }
    return 0;
}

// Exchanges the roles of A and B, for a contact found with the faces passed in reverse order.
st_Contact st_Swapped(const st_Contact& z)
{
    st_Contact s;
    s.dDist = z.dDist;
    std::copy(z.adUvB, z.adUvB + 2, s.adUvA);
    std::copy(z.adUvA, z.adUvA + 2, s.adUvB);
    std::copy(z.adPointB, z.adPointB + 3, s.adPointA);
    std::copy(z.adPointA, z.adPointA + 3, s.adPointB);
    return s;
}

// The face test behind both entry points. It sets the flag only together with a complete contact;
// on a plain "no" it returns 0 and leaves the flag as the caller preset it.
int st_CheckFacesIntPrecisely(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                              const double adStartUvA[2], const double adStartUvB[2], KtpRoughInsideCache* pzCacheA,
                              KtpRoughInsideCache* pzCacheB, int* pbIntersect, st_Contact* pzOut)
{
    static const char* const acName = "ax_CheckFacesIntPrecisely2";
    NF_SURFACE* pzA = nullptr;
    NF_SURFACE* pzB = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFaceA, &pzA) != 0 || pzA == nullptr)
        return ax_Fail(acName, AX_RC_SURFACE_A, "ax_GetFaceSurfGeometryPtr");
    if (ax_GetFaceSurfGeometryPtr(pzFaceB, &pzB) != 0 || pzB == nullptr)
        return ax_Fail(acName, AX_RC_SURFACE_B, "ax_GetFaceSurfGeometryPtr");
    st_Search zSearch;
    if (st_RefineInterferingPntOnSurfaces(adTol, x, pzA, pzB, adStartUvA, adStartUvB, &zSearch) != 0)
        return ax_Fail(acName, AX_RC_SEARCH, "st_RefineInterferingPntOnSurfaces");
    // The boundary tests below are not reached without a close pair on the surfaces. As FOUND
    // needs a positive x, a zero or negative x ends here too.
    if (zSearch.eEnd != st_End::FOUND)
        return 0;
    st_Contact z;
    z.dDist = zSearch.f;
    std::copy(zSearch.p, zSearch.p + 2, z.adUvA);
    std::copy(zSearch.q, zSearch.q + 2, z.adUvB);
    // The search hands out parameters and distance only, so the points are evaluated again.
    if (!st_Point(adTol, pzA, z.adUvA, z.adPointA))
        return ax_Fail(acName, AX_RC_EVALUATE_A, "nfGtPtVc");
    if (!st_Point(adTol, pzB, z.adUvB, z.adPointB))
        return ax_Fail(acName, AX_RC_EVALUATE_B, "nfGtPtVc");
    bool bInA = false, bInB = false;
    if (st_Inside(adTol, z.adUvA, pzFaceA, pzCacheA, &bInA) != 0)
        return ax_Fail(acName, AX_RC_INSIDE_A, "ax_CheckUvPntIsInFaceRoughly2");
    if (st_Inside(adTol, z.adUvB, pzFaceB, pzCacheB, &bInB) != 0)
        return ax_Fail(acName, AX_RC_INSIDE_B, "ax_CheckUvPntIsInFaceRoughly2");
    // The search ignores trimming, so either point may lie in a hole or beyond the outer loop. One
    // point outside is enough to send the test on to the edges, since the faces may still meet
    // elsewhere.
    if (bInA && bInB) {
        *pbIntersect = 1;
        *pzOut = z;
        return 0;
    }
    bool bFound = false;
    if (st_CheckIntBetweenBoundary(adTol, x, pzFaceA, pzA, pzFaceB, pzB, &bFound, &z) != 0)
        return ax_Fail(acName, AX_RC_BOUNDARIES, "st_CheckIntBetweenBoundary");
    if (!bFound && st_CheckBoundaryAndFace(adTol, x, pzFaceA, pzA, pzFaceB, pzB, pzCacheB, &bFound, &z) != 0)
        return ax_Fail(acName, AX_RC_BOUNDARY_A, "st_CheckBoundaryAndFace");
    if (!bFound) {
        st_Contact zBA;
        // The faces change places, so the points are now tested in face A and need A's cache. The
        // contact comes back with B's data in its A fields and has to be swapped.
        if (st_CheckBoundaryAndFace(adTol, x, pzFaceB, pzB, pzFaceA, pzA, pzCacheA, &bFound, &zBA) != 0)
            return ax_Fail(acName, AX_RC_BOUNDARY_B, "st_CheckBoundaryAndFace");
        if (bFound)
            z = st_Swapped(zBA);
    }
    if (bFound) {
        *pbIntersect = 1;
        *pzOut = z;
    }
    return 0;
}

// Releases what the cache holds and clears its counts. The curves must go first, because their
// pointers are read from the vector.
void st_FreeCache(KtpRoughInsideCache* pz)
{
    if (pz->pzPolylines != nullptr) {
        int n = 0;
        ax_PVectorSize(pz->pzPolylines, &n);
        for (int i = 0; i < n; ++i) {
            void* pv = nullptr;
            if (ax_PVectorGet(pz->pzPolylines, i, &pv) == 0) {
                NW_CURVE* pzCurve = static_cast<NW_CURVE*>(pv);
                nwFreNbs(&pzCurve);
            }
        }
        ax_PVectorDelete(&pz->pzPolylines);
    }
    void* pv = pz->pnPolylineCount;
    ax_free(&pv);
    // The free call received the address of a local copy, so the field itself has to be cleared by
    // hand.
    pz->pnPolylineCount = nullptr;
    pz->nLoop = 0;
}

} // namespace

// Either cache may be null. A caller testing one face against many can pass the same cache for
// that face each time and free it afterwards. Distance, parameters and points are written only
// when the flag is 1; otherwise they keep their old values, and each of them may be null.
int ax_CheckFacesIntPrecisely2(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                               const double adStartUvA[2], const double adStartUvB[2], KtpRoughInsideCache* pzCacheA,
                               KtpRoughInsideCache* pzCacheB, int* pbIntersect, double* pdDist, double adUvA[2],
                               double adUvB[2], double adPointA[3], double adPointB[3])
{
    static const char* const acName = "ax_CheckFacesIntPrecisely2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbIntersect == nullptr || adTol == nullptr || pzFaceA == nullptr || pzFaceB == nullptr ||
            adStartUvA == nullptr || adStartUvB == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        *pbIntersect = 0;
        st_Contact z;
        if (const int iRc = st_CheckFacesIntPrecisely(adTol, x, pzFaceA, pzFaceB, adStartUvA, adStartUvB, pzCacheA,
                                                      pzCacheB, pbIntersect, &z)) {
            *pbIntersect = 0;
            return iRc;
        }
        if (*pbIntersect != 1)
            return 0;
        if (pdDist != nullptr)
            *pdDist = z.dDist;
        // One loop serves both sizes: the parameters have two entries and the points three, hence
        // the k < 2 tests.
        for (int k = 0; k < 3; ++k) {
            if (k < 2 && adUvA != nullptr)
                adUvA[k] = z.adUvA[k];
            if (k < 2 && adUvB != nullptr)
                adUvB[k] = z.adUvB[k];
            if (adPointA != nullptr)
                adPointA[k] = z.adPointA[k];
            if (adPointB != nullptr)
                adPointB[k] = z.adPointB[k];
        }
        return 0;
    });
}

// The same test with caches that live for this one call, and without the points. Null arguments
// are caught by the inner test and come back as AX_RC_FAILED.
int ax_CheckFacesIntPrecisely(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                              const double adStartUvA[2], const double adStartUvB[2], int* pbIntersect,
                              double* pdDist, double adUvA[2], double adUvB[2])
{
    static const char* const acName = "ax_CheckFacesIntPrecisely";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The destructor frees both caches on each return, also when only the first vector could
        // be created.
        struct Caches {
            KtpRoughInsideCache a, b;
            ~Caches()
            {
                st_FreeCache(&a);
                st_FreeCache(&b);
            }
        } z;
        // The empty vectors are what switches caching on, since st_Inside ignores a cache without
        // one.
        if (ax_PVectorNew(&z.a.pzPolylines) != 0 || ax_PVectorNew(&z.b.pzPolylines) != 0)
            return ax_Fail(acName, AX_RC_FAILED, "ax_PVectorNew");
        if (ax_CheckFacesIntPrecisely2(adTol, x, pzFaceA, pzFaceB, adStartUvA, adStartUvB, &z.a, &z.b, pbIntersect,
                                       pdDist, adUvA, adUvB, nullptr, nullptr) != 0)
            return ax_Fail(acName, AX_RC_FAILED, "ax_CheckFacesIntPrecisely2");
        return 0;
    });
}

// Compares the whole surfaces without regard to any face boundary, so the search result is final.
// A null surface element gives its own code, 5 or 6, not AX_RC_NULL.
int ax_CheckSurfacesIntPrecisely(const double adTol[3], double x, AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB,
                                 const double adStartUvA[2], const double adStartUvB[2], int* pbIntersect,
                                 double* pdDist, double adUvA[2], double adUvB[2])
{
    static const char* const acName = "ax_CheckSurfacesIntPrecisely";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbIntersect == nullptr || adTol == nullptr || adStartUvA == nullptr || adStartUvB == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        *pbIntersect = 0;
        NF_SURFACE* pzA = nullptr;
        NF_SURFACE* pzB = nullptr;
        if (pzTSurA == nullptr || ax_GetTSurGeometryPtr(pzTSurA, &pzA) != 0 || pzA == nullptr)
            return ax_Fail(acName, AX_RC_TSUR_A, "ax_GetTSurGeometryPtr");
        if (pzTSurB == nullptr || ax_GetTSurGeometryPtr(pzTSurB, &pzB) != 0 || pzB == nullptr)
            return ax_Fail(acName, AX_RC_TSUR_B, "ax_GetTSurGeometryPtr");
        st_Search z;
        if (st_RefineInterferingPntOnSurfaces(adTol, x, pzA, pzB, adStartUvA, adStartUvB, &z) != 0)
            return ax_Fail(acName, AX_RC_SEARCH, "st_RefineInterferingPntOnSurfaces");
        const bool bFound = z.eEnd == st_End::FOUND;
        // With a positive x a miss leaves distance and parameters untouched. With x zero or
        // negative the code goes on and reports the closest pair reached: surfaces found 0.5 apart
        // give flag 0 and distance 0.5.
        if (x > 0 && !bFound)
            return 0;
        // Only a contact closer than a positive distance is an intersection.
        *pbIntersect = bFound ? 1 : 0;
        // Reached only when x is not positive, because FOUND is the sole outcome that passes the
        // test above for a positive x. Zeros are then written in place of a pair.
        const bool bGaveUp = z.eEnd == st_End::GAVE_UP;
        if (pdDist != nullptr)
            *pdDist = bGaveUp ? 0.0 : z.f;
        for (int k = 0; k < 2; ++k) {
            if (adUvA != nullptr)
                adUvA[k] = bGaveUp ? 0.0 : z.p[k];
            if (adUvB != nullptr)
                adUvB[k] = bGaveUp ? 0.0 : z.q[k];
        }
        return 0;
    });
}
