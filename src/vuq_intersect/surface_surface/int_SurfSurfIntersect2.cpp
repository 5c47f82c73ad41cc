#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"

#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"
#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"
#include "vuq_intersect/surface_surface/int_SsiGetOneCrv.h"
#include "vuq_intersect/surface_surface/int_SsiJoinCurves.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_intersect/surface_surface/int_SsiTree.h"
#include "vuq_intersect/surface_surface/int_SsiTreeFineSweep.h"
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_finite.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_surface_projection_step.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

const char* const c_acName = "int_SurfSurfIntersect2";

// The curves of one call; whatever is not handed over is freed.
struct st_Curves {
    std::vector<NW_CURVE*> v;
    st_Curves() = default;
    st_Curves(const st_Curves&) = delete;
    st_Curves& operator=(const st_Curves&) = delete;
    ~st_Curves() { Free(); }
    void Free()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
        v.clear();
    }
};

struct st_Trees {
    SSIPair* pzFirst = nullptr;
    SSIPair* pzPairs = nullptr;
    int nPair = 0;
    st_Trees() = default;
    st_Trees(const st_Trees&) = delete;
    st_Trees& operator=(const st_Trees&) = delete;
    ~st_Trees() { int_SsiTreeFree(&pzFirst, &pzPairs); }
};

struct st_Trim {
    NF_TRIM_SF* p = nullptr;
    st_Trim() = default;
    st_Trim(const st_Trim&) = delete;
    st_Trim& operator=(const st_Trim&) = delete;
    ~st_Trim() { nfFreeTrimSf(&p); }
};

struct st_Line {
    NW_LINE* p = nullptr;
    st_Line() = default;
    st_Line(const st_Line&) = delete;
    st_Line& operator=(const st_Line&) = delete;
    ~st_Line()
    {
        void* pv = p;
        if (pv != nullptr)
            nwFreGeo(&pv);
    }
};

// The trace record is freed after every trace, its curve moved out first
// when it is kept.
struct st_Trace {
    SSIData z{};
    st_Trace() = default;
    st_Trace(const st_Trace&) = delete;
    st_Trace& operator=(const st_Trace&) = delete;
    ~st_Trace()
    {
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (int_SsiFreeSSIData(&z) != 0)
            erClearTo(nKeep);
    }
};

// A failing callee, logged under the driver's name with its own code.
int st_Fail(int iCode, const char* acCallee, int iCalleeRc, int iLine)
{
    char acText[160];
    std::snprintf(acText, sizeof acText, "%s (%d)", acCallee, iCalleeRc);
    return ax_FailAt(c_acName, iCode, acText, __FILE__, iLine);
}
#define ST_FAIL(code, callee, rc) st_Fail((code), (callee), (rc), __LINE__)

// The vector's curves as a caller-owned array when it is asked for; the
// count is written either way.
int st_HandOver(st_Curves* pzCurves, NW_CURVE*** papzCurve, int* pnCurve)
{
    const int n = static_cast<int>(pzCurves->v.size());
    if (papzCurve != nullptr && n > 0) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            return ax_Fail(c_acName, 99, "ax_calloc");
        NW_CURVE** ap = static_cast<NW_CURVE**>(pv);
        std::copy(pzCurves->v.begin(), pzCurves->v.end(), ap);
        pzCurves->v.clear();
        *papzCurve = ap;
    }
    if (pnCurve != nullptr)
        *pnCurve = n;
    return 0;
}

int st_TwoPlanes(const double adTol[3], NF_SURFACE* const apzSurf[2], st_Curves* pzCurves)
{
    NF_PLANE* apzPlane[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int iAttach = gm_AttachAnalyticSurface(adTol, apzSurf[i]);
        if (iAttach != 0)
            return ST_FAIL(21 + i, "gm_AttachAnalyticSurface", iAttach);
        void* pForm = nullptr;
        const int iGet = ac_GetNbfAnalytic(apzSurf[i], &pForm);
        int iType = -1;
        if (iGet != 0 || pForm == nullptr || ac_GetSfGeomType(pForm, &iType) != 0 || iType != NF_TYPE_PLANE)
            return ST_FAIL(23 + i, "ac_GetNbfAnalytic", iGet);
        apzPlane[i] = static_cast<NF_PLANE*>(pForm);
    }
    st_Line zLine;
    int iState = 0;
    const int iInt = gm_IntPlanePlane(adTol, apzPlane[0], apzPlane[1], &zLine.p, &iState);
    if (iInt != 0)
        return ST_FAIL(25, "gm_IntPlanePlane", iInt);
    if (iState != 1 || zLine.p == nullptr)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    const int iCnv = gm_CnvLineToNURB(zLine.p, &pzCurve);
    if (iCnv != 0 || pzCurve == nullptr)
        return ST_FAIL(26, "gm_CnvLineToNURB", iCnv);
    pzCurves->v.push_back(pzCurve);
    return 0;
}

// The plane against the whole untrimmed partner: a trimmed-surface record
// without loops that owns a copy of it.
int st_OnePlane(const double adTol[3], double dTol, NF_SURFACE* pzPlaneSurf, NF_SURFACE* pzPartner, int iMode,
                st_Curves* pzCurves)
{
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzPlaneSurf);
    if (iAttach != 0)
        return ST_FAIL(31, "gm_AttachAnalyticSurface", iAttach);
    NF_PLANE* pzPlane = nullptr;
    const int iGet = ac_GetNbfPlane(pzPlaneSurf, &pzPlane);
    if (iGet != 0 || pzPlane == nullptr)
        return ST_FAIL(32, "ac_GetNbfPlane", iGet);
    st_Trim zTrim;
    const int iAlloc = nfAllocTrimSf(0, &zTrim.p);
    if (iAlloc != 0 || zTrim.p == nullptr)
        return ST_FAIL(33, "nfAllocTrimSf", iAlloc);
    // The patches are a cache of the partner; a failure only costs speed.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ac_PrepareNbfPolynomial(pzPartner) != 0)
        erClearTo(nKeep);
    const int iCpy = nfCpyNbf(pzPartner, &zTrim.p->srf);
    if (iCpy != 0 || zTrim.p->srf == nullptr)
        return ST_FAIL(33, "nfCpyNbf", iCpy);
    zTrim.p->nloop = 0;
    zTrim.p->loops = nullptr;
    NW_CURVE** apzCurve = nullptr;
    int nCurve = 0;
    const int iRc = int_PlaneTrimSfIntersect(adTol, dTol, pzPlane, zTrim.p, iMode, &apzCurve, &nCurve);
    if (iRc != 0)
        return ST_FAIL(34, "int_PlaneTrimSfIntersect", iRc);
    if (apzCurve != nullptr) {
        for (int i = 0; i < nCurve; ++i)
            if (apzCurve[i] != nullptr)
                pzCurves->v.push_back(apzCurve[i]);
        void* pv = apzCurve;
        ax_free(&pv);
    }
    return 0;
}

// Parameters at which a surface is sampled along one direction: every
// knot of the range and the quarters of every span, or evenly spaced ones
// where the spans are many. A feature of the net (a control point moved)
// changes a span and its neighbours at their quarter points.
std::vector<double> st_SampleParams(const double* adKnot, int iOrd, int nCpnt, double dLo, double dHi)
{
    std::vector<double> vKnot, v;
    for (int k = iOrd - 1; adKnot != nullptr && k <= nCpnt; ++k)
        if (adKnot[k] >= dLo && adKnot[k] <= dHi && (vKnot.empty() || adKnot[k] > vKnot.back()))
            vKnot.push_back(adKnot[k]);
    const size_t nMaxSpan = 16;
    if (vKnot.size() < 2 || vKnot.size() > nMaxSpan + 1) {
        const int n = 4 * static_cast<int>(nMaxSpan);
        for (int i = 0; i <= n; ++i)
            v.push_back(dLo + (dHi - dLo) * i / n);
        return v;
    }
    for (size_t i = 0; i + 1 < vKnot.size(); ++i)
        for (int q = 0; q < 4; ++q)
            v.push_back(vKnot[i] + 0.25 * q * (vKnot[i + 1] - vKnot[i]));
    v.push_back(vKnot.back());
    return v;
}

// Every sample of surface A lies within dTouch of surface B; a sample that
// cannot be evaluated or projected says no. Three by three samples inside
// come first, so that surfaces that differ are told apart at a few
// projections.
bool st_LiesOn(const double adTol[3], double dTouch, NF_SURFACE* pzA, NF_SURFACE* pzB)
{
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzA, &u0, &u1, &v0, &v1) != 0 || !(u1 > u0) || !(v1 > v0))
        return false;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A projection may fail at a point where B degenerates (a pole): the
    // sample moved a thousandth of the range inwards stands for it.
    const auto on = [&](double u, double v) {
        for (int iTry = 0; iTry < 2; ++iTry) {
            double P[3], F[3], uF = 0.0, vF = 0.0, dDist = 0.0;
            int iSide = 0;
            if (nfGtPtVc(&zTol, 0, u, v, pzA, P, nullptr, nullptr) != 0)
                return false;
            if (nfSfPrp0(pzB, P, F, &uF, &vF, &dDist, &iSide) <= 0)
                return dDist <= dTouch;
            u += 1e-3 * (0.5 * (u0 + u1) - u);
            v += 1e-3 * (0.5 * (v0 + v1) - v);
        }
        return false;
    };
    for (double a : {1.0 / 6.0, 0.5, 5.0 / 6.0})
        for (double b : {1.0 / 6.0, 0.5, 5.0 / 6.0})
            if (!on(u0 + a * (u1 - u0), v0 + b * (v1 - v0)))
                return false;
    const std::vector<double> vU = st_SampleParams(pzA->uknot, pzA->uord, pzA->ucpnt, u0, u1);
    const std::vector<double> vV = st_SampleParams(pzA->vknot, pzA->vord, pzA->vcpnt, v0, v1);
    for (double u : vU)
        for (double v : vV)
            if (!on(u, v))
                return false;
    return true;
}

// The two surfaces are one point set within the intersection tolerance:
// samples of each lie on the other. Compared as geometry, it holds however
// either surface is parametrised (a sphere turned in three pieces or in
// four, its poles where they fall).
bool st_SurfacesCoincide(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const double dTouch = std::max(adTol[2], dTol);
    const bool bOne = st_LiesOn(adTol, dTouch, pzSurf1, pzSurf2) && st_LiesOn(adTol, dTouch, pzSurf2, pzSurf1);
    erClearTo(nKeep);
    return bOne;
}

// The exact curves of a pair the analytic forms serve; false (nothing
// kept, the error stack as it was) for any other pair or a failure, which
// leaves the pair to the tracing.
bool st_ExactCurves(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                    st_Curves* pzCurves)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iRc = 90;
    try {
        iRc = int_SsiAnalyticCurves(adTol, dTol, pzSurf1, pzSurf2, nullptr, &pzCurves->v);
    } catch (const KxuException&) {
        iRc = 99;
    } catch (const std::exception&) {
        iRc = 99;
    }
    if (iRc == 0)
        return true;
    pzCurves->Free();
    erClearTo(nKeep);
    return false;
}

const char* st_AbandonText(int iRule)
{
    switch (iRule) {
    case INT_SSI_ABANDON_POINT_LIMIT:
        return "abandoned: traces end at the point limit (tangent surfaces?)";
    case INT_SSI_ABANDON_OVERLAP:
        return "abandoned: the surfaces overlap at the start points";
    case INT_SSI_ABANDON_TRACE:
        return "abandoned: a start point could not be traced";
    default:
        return "abandoned: more curves than the call takes";
    }
}

int st_Abandon(IntSsiDriverStatus* pzS, int iRule)
{
    pzS->iAbandon = iRule;
    return ax_FailAt(c_acName, iRule, st_AbandonText(iRule), __FILE__, __LINE__);
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A point where the surfaces touch, and the radius round it within which
// they stay closer than the tolerance.
struct st_Contact {
    double adPnt[3];
    double dRadius;
};

// The signed distances beyond dTouch of the points on a ring of radius r
// round the point adP of surface A from surface B: *pnAbove and *pnBelow
// count the two sides, *pnSample the points that could be placed on A and
// projected inside B. The ring is drawn in A's tangent plane (E1, E2) and
// projected onto A, so that it keeps its radius round a pole or across a
// seam, where steps in the parameters would not; a foot that falls short
// of the radius or beyond it (a border of A) is no ring point.
void st_RingSides(const double adTol[3], double dTouch, NF_SURFACE* pzA, NF_SURFACE* pzB, const double adP[3],
                  const double E1[3], const double E2[3], double r, int* pnAbove, int* pnBelow, int* pnSample)
{
    const int nDir = 8;
    *pnAbove = *pnBelow = *pnSample = 0;
    for (int i = 0; i < nDir; ++i) {
        const double a = 2.0 * M_PI * i / nDir;
        double R[3], Q[3], uA = 0.0, vA = 0.0, dA = 0.0;
        for (int k = 0; k < 3; ++k)
            R[k] = adP[k] + r * (std::cos(a) * E1[k] + std::sin(a) * E2[k]);
        int iSideA = 0;
        if (nfSfPrp0(pzA, R, Q, &uA, &vA, &dA, &iSideA) > 0)
            continue;
        const double dReach = st_Dist(Q, adP);
        // Written so that a NaN foot fails it too.
        if (!(dReach >= 0.5 * r && dReach <= 1.5 * r))
            continue;
        // A foot held at a border of B (the gap not along the normal)
        // says nothing.
        double F[3], uF = 0.0, vF = 0.0, dDist = 0.0;
        int iSide = 0;
        if (nfSfPrp0(pzB, Q, F, &uF, &vF, &dDist, &iSide) > 0)
            continue;
        const double adUvF[2] = {uF, vF};
        double adF[3], N2[3];
        if (gm_GetVectorsOnSrf(adTol, pzB, adUvF, adF, nullptr, nullptr, N2) != 0)
            continue;
        const double dN2 = std::sqrt(N2[0] * N2[0] + N2[1] * N2[1] + N2[2] * N2[2]);
        if (dN2 <= adTol[1])
            continue;
        const double s = ((Q[0] - F[0]) * N2[0] + (Q[1] - F[1]) * N2[1] + (Q[2] - F[2]) * N2[2]) / dN2;
        const double g = st_Dist(Q, F);
        // A point within dTouch is on B whatever the direction of its
        // rounding-sized gap (surfaces that coincide there).
        if (g > dTouch && std::fabs(s) < 0.9 * g)
            continue;
        ++*pnSample;
        if (s > dTouch)
            ++*pnAbove;
        else if (s < -dTouch)
            ++*pnBelow;
    }
}

// The tangent frame of a surface at a parameter point, for the rings round
// it: the point and two unit directions E1, E2 across the normal. At a
// pole the evaluation stands a mixed derivative in for the normal; false
// where it gives none.
struct st_RingFrame {
    double adP[3], E1[3], E2[3];
};

bool st_RingFrameAt(const double adTol[3], NF_SURFACE* pz, const double adUv[2], st_RingFrame* pf)
{
    double Su[3], Sv[3], N[3], U[3];
    if (gm_GetVectorsOnSrf(adTol, pz, adUv, pf->adP, Su, Sv, N) != 0)
        return false;
    const double dN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    if (!(dN > 0.0) || !std::isfinite(dN))
        return false;
    for (int k = 0; k < 3; ++k)
        U[k] = N[k] / dN;
    // E1 across the normal from the axis least along it.
    int iAxis = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(U[k]) < std::fabs(U[iAxis]))
            iAxis = k;
    double A[3] = {0.0, 0.0, 0.0};
    A[iAxis] = 1.0;
    double* E1 = pf->E1;
    double* E2 = pf->E2;
    E1[0] = U[1] * A[2] - U[2] * A[1];
    E1[1] = U[2] * A[0] - U[0] * A[2];
    E1[2] = U[0] * A[1] - U[1] * A[0];
    const double dE1 = std::sqrt(E1[0] * E1[0] + E1[1] * E1[1] + E1[2] * E1[2]);
    for (int k = 0; k < 3; ++k)
        E1[k] /= dE1;
    E2[0] = U[1] * E1[2] - U[2] * E1[1];
    E2[1] = U[2] * E1[0] - U[0] * E1[2];
    E2[2] = U[0] * E1[1] - U[1] * E1[0];
    return true;
}

// Whether the tangent start point z is a point where the surfaces only
// touch: on rings of growing radius round it on one surface (the first,
// or the second where the first has no tangent plane, as at a pole), the
// signed distance to the other surface keeps one side as soon as it
// exceeds the tolerance. A ring with both sides beyond the tolerance is a
// crossing; rings that stay within it up to the largest are an overlap.
// *pdRadius: the radius of the ring that parted.
bool st_IsIsolatedContact(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          const SSIPoint& z, double* pdRadius)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const double dTouch = std::max(adTol[2], dTol);
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    const double* apUv[2] = {z.adUv1, z.adUv2};
    bool bContact = false;
    for (int iRing = 0; iRing < 2; ++iRing) {
        NF_SURFACE* pzA = apz[iRing];
        NF_SURFACE* pzB = apz[1 - iRing];
        st_RingFrame f;
        if (!st_RingFrameAt(adTol, pzA, apUv[iRing], &f))
            continue;
        // Rings that cannot be placed (a corner of the parameter range)
        // leave the question to the other surface.
        bool bDecided = false;
        for (double r = 4.0 * dTouch; r <= 4096.0 * dTouch && !bDecided; r *= 2.0) {
            int nAbove = 0, nBelow = 0, nSample = 0;
            st_RingSides(adTol, dTouch, pzA, pzB, f.adP, f.E1, f.E2, r, &nAbove, &nBelow, &nSample);
            if (nSample < 4)
                break;
            if (nAbove == nSample || nBelow == nSample) {
                *pdRadius = r;
                bContact = true;
            }
            bDecided = bContact || (nAbove > 0 && nBelow > 0);
        }
        if (bDecided)
            break;
    }
    erClearTo(nKeep);
    return bContact;
}

// Whether the surfaces coincide round the start point z: on every ring of
// growing radius round it that can be placed on the first surface (or on
// the second, where the first has no tangent plane), no point leaves the
// other surface by more than the tolerance.
bool st_IsAreaOverlap(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                      const SSIPoint& z)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const double dTouch = std::max(adTol[2], dTol);
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    const double* apUv[2] = {z.adUv1, z.adUv2};
    bool bOverlap = false;
    for (int iRing = 0; iRing < 2 && !bOverlap; ++iRing) {
        NF_SURFACE* pzA = apz[iRing];
        NF_SURFACE* pzB = apz[1 - iRing];
        st_RingFrame f;
        if (!st_RingFrameAt(adTol, pzA, apUv[iRing], &f))
            continue;
        int nRing = 0;
        bool bParted = false;
        for (double r = 4.0 * dTouch; r <= 4096.0 * dTouch && !bParted; r *= 2.0) {
            int nAbove = 0, nBelow = 0, nSample = 0;
            st_RingSides(adTol, dTouch, pzA, pzB, f.adP, f.E1, f.E2, r, &nAbove, &nBelow, &nSample);
            if (nSample < 4)
                break;
            ++nRing;
            bParted = nAbove > 0 || nBelow > 0;
        }
        bOverlap = !bParted && nRing >= 2;
    }
    erClearTo(nKeep);
    return bOverlap;
}

// The surfaces' normals at z are nearly parallel (the tracer's near-tangent
// start); a failed evaluation says no.
bool st_IsNearTangent(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const SSIPoint& z)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double N1[3], N2[3], dCos = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, z.adUv1, z.adUv2, N1, N2, &dCos) != 0) {
        erClearTo(nKeep);
        return false;
    }
    return std::fabs(dCos) >= c_dSsiNearTangentCos;
}

// The sweep and the traces over the final pair list. A rule that gives up
// ends it with its code (IntSsiAbandon).
int st_TraceLoop(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                 int bUseStartPnt, const double adStartPnt[3], const double adStartUv[4], st_Trees* pzT,
                 st_Curves* pzCurves, IntSsiDriverStatus* pzS)
{
    int iStart = 0, iResume = -1;
    bool bCallerPoint = bUseStartPnt == 1 && adStartPnt != nullptr && adStartUv != nullptr;
    std::vector<st_Contact> vContact;
    std::vector<SSIPoint> vFailed, vOverlap;
    const auto nearContact = [&](const double* adP) {
        for (const st_Contact& c : vContact)
            if (st_Dist(c.adPnt, adP) <= c.dRadius)
                return true;
        return false;
    };
    for (;;) {
        SSIPoint zStart{};
        int iState = 0, iPair = iStart - 1;
        if (static_cast<int>(pzCurves->v.size()) >= INT_SSI_MAX_CURVE) {
            // Stopping here is an answer only when nothing is left to sweep.
            const int iGet = int_SsiTreeGetUnmarkedPair(pzT->pzPairs, pzT->nPair, -1, iStart, &iPair);
            if (iGet != 0)
                return ST_FAIL(51, "int_SsiTreeGetUnmarkedPair", iGet);
            if (iPair >= 0)
                return st_Abandon(pzS, INT_SSI_ABANDON_CURVES);
            break;
        }
        if (bCallerPoint) {
            bCallerPoint = false;
            std::copy(adStartPnt, adStartPnt + 3, zStart.adPnt);
            std::copy(adStartUv, adStartUv + 2, zStart.adUv1);
            std::copy(adStartUv + 2, adStartUv + 4, zStart.adUv2);
            iState = INT_SSI_SWEEP_NEW_POINT;
        } else {
            // Each sweep marks its pair, so the search moves on.
            while (iState >= 0) {
                const int iGet = int_SsiTreeGetUnmarkedPair(pzT->pzPairs, pzT->nPair, -1, iStart, &iPair);
                if (iGet != 0)
                    return ST_FAIL(51, "int_SsiTreeGetUnmarkedPair", iGet);
                if (iPair < 0)
                    break;
                double adUv[4] = {0, 0, 0, 0};
                const int iSweep = int_SsiTreeFineSweep(adTol, dTol, pzSurf1, pzSurf2, &pzT->pzPairs[iPair],
                                                        pzCurves->v.data(), static_cast<int>(pzCurves->v.size()),
                                                        &iState, adUv, zStart.adPnt);
                if (iSweep != 0)
                    return ST_FAIL(52, "int_SsiTreeFineSweep", iSweep);
                std::copy(adUv, adUv + 2, zStart.adUv1);
                std::copy(adUv + 2, adUv + 4, zStart.adUv2);
            }
            if (iPair < 0)
                break;
        }
        if (iState == INT_SSI_SWEEP_NEW_POINT && nearContact(zStart.adPnt))
            iState = INT_SSI_SWEEP_NO_POINT;
        if (iState == INT_SSI_SWEEP_NEW_POINT) {
            // Where the surfaces only touch (normals nearly parallel, the
            // gap on one side all round) there is no curve: a trace from
            // there would wander where they stay closer than the
            // tolerance, up to its point limit or off them.
            st_Contact zContact{};
            std::copy(zStart.adPnt, zStart.adPnt + 3, zContact.adPnt);
            if (st_IsNearTangent(adTol, pzSurf1, pzSurf2, zStart) &&
                st_IsIsolatedContact(adTol, dTol, pzSurf1, pzSurf2, zStart, &zContact.dRadius)) {
                vContact.push_back(zContact);
                ++pzS->nContact;
            } else {
                st_Trace zTrace;
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                const int iTrace = int_SsiGetOneCrv(adTol, dTol, dAngle, pzSurf1, pzSurf2, pzT->pzPairs, pzT->nPair,
                                                    static_cast<int>(pzCurves->v.size()), &iResume, &zStart,
                                                    &zTrace.z);
                if (iTrace == 0) {
                    const int iEnd = zTrace.z.nStatus % 100;
                    if (iEnd == INT_SSI_END_LIMIT_0 || iEnd == INT_SSI_END_LIMIT_1)
                        ++pzS->nPointLimit;
                    if ((pzS->nPointLimit > 0 && pzT->nPair > INT_SSI_LARGE_PAIR_LIST) ||
                        pzS->nPointLimit > INT_SSI_MAX_LIMIT_TRACE) {
                        ++pzS->nTraced;
                        return st_Abandon(pzS, INT_SSI_ABANDON_POINT_LIMIT);
                    }
                    if (zTrace.z.pzSsiCurve != nullptr) {
                        pzCurves->v.push_back(zTrace.z.pzSsiCurve);
                        zTrace.z.pzSsiCurve = nullptr;
                        ++pzS->nTraced;
                    }
                    const int iFree = int_SsiFreeSSIData(&zTrace.z);
                    if (iFree != 0)
                        return ST_FAIL(53, "int_SsiFreeSSIData", iFree);
                    continue; // the same start index: the trace marked the pairs it passed
                }
                // A failed trace is not the driver's failure: it is settled below.
                erClearTo(nKeep);
                const int iFree = int_SsiFreeSSIData(&zTrace.z);
                if (iFree != 0)
                    return ST_FAIL(54, "int_SsiFreeSSIData", iFree);
                if (iTrace == INT_SSI_RC_TANGENT || iTrace == INT_SSI_RC_NEAR_TANGENT) {
                    // Parallel normals at no isolated contact: the surfaces
                    // overlap or touch along a curve there.
                    vOverlap.push_back(zStart);
                    if (++pzS->nOverlap > INT_SSI_MAX_OVERLAP) {
                        // Surfaces that coincide wherever the sweep met them
                        // have no intersection curve; touching along a curve
                        // is a search that gave up.
                        const bool bCoincide =
                            pzCurves->v.empty() && std::all_of(vOverlap.begin(), vOverlap.end(), [&](const SSIPoint& o) {
                                return st_IsAreaOverlap(adTol, dTol, pzSurf1, pzSurf2, o);
                            });
                        if (bCoincide)
                            return 0;
                        return st_Abandon(pzS, INT_SSI_ABANDON_OVERLAP);
                    }
                } else {
                    vFailed.push_back(zStart);
                    ++pzS->nFailed;
                }
            }
        }
        if (iState == INT_SSI_SWEEP_NO_POINT)
            ++pzS->nNoPoint;
        if (iPair < 0 || iPair >= pzT->nPair - 1)
            break;
        iStart = iPair + 1;
    }
    // A start point whose trace failed lies on a curve traced later, or the
    // curve through it is missing.
    for (const SSIPoint& z : vFailed) {
        bool bCovered = nearContact(z.adPnt);
        for (NW_CURVE* pz : pzCurves->v) {
            if (bCovered)
                break;
            double adFoot[3], t = 0.0, dDist = 0.0;
            int iEnd = 0;
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            if (nwCvPrp0(pz, z.adPnt, adFoot, &t, &dDist, &iEnd) != 0) {
                erClearTo(nKeep);
                continue;
            }
            bCovered = dDist <= int_SsiOnCurveDistance(adTol, dTol);
        }
        if (!bCovered)
            return st_Abandon(pzS, INT_SSI_ABANDON_TRACE);
    }
    return 0;
}

// Pieces of one curve, as a pole or a seam leaves them, joined.
int st_JoinPieces(const double adTol[3], double dTol, st_Curves* pzCurves)
{
    if (pzCurves->v.size() < 2)
        return 0;
    const int iJoin = int_SsiJoinCurvesAtEnds(adTol, 2.0 * std::max(adTol[2], dTol), &pzCurves->v);
    if (iJoin != 0)
        return ST_FAIL(56, "int_SsiJoinCurvesAtEnds", iJoin);
    return 0;
}

int st_Intersect(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                 int bUseStartPnt, int iPlaneTrimMode, const double adStartPnt[3], const double adStartUv[4],
                 NW_CURVE*** papzCurve, int* pnCurve, IntSsiDriverStatus* pzS)
{
    if (pzSurf1 == pzSurf2)
        return 0;
    NF_SURFACE* const apzSurf[2] = {pzSurf1, pzSurf2};
    int aiType[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        const int iNorm = ax_NormalizeSurface(apzSurf[i]);
        if (iNorm != 0)
            return ST_FAIL(12 + i, "ax_NormalizeSurface", iNorm);
    }
    for (int i = 0; i < 2; ++i) {
        const int iType = ac_GetNbfType(apzSurf[i], &aiType[i]);
        if (iType != 0)
            return ST_FAIL(14 + i, "ac_GetNbfType", iType);
    }
    const bool abPlane[2] = {aiType[0] == NF_TYPE_PLANE, aiType[1] == NF_TYPE_PLANE};
    st_Curves zCurves;
    if (abPlane[0] && abPlane[1]) {
        if (const int iRc = st_TwoPlanes(adTol, apzSurf, &zCurves))
            return iRc;
        return st_HandOver(&zCurves, papzCurve, pnCurve);
    }
    if (abPlane[0] || abPlane[1]) {
        const int iPlane = abPlane[0] ? 0 : 1;
        if (const int iRc = st_OnePlane(adTol, dTol, apzSurf[iPlane], apzSurf[1 - iPlane], iPlaneTrimMode, &zCurves))
            return iRc;
        if (const int iRc = st_JoinPieces(adTol, dTol, &zCurves))
            return iRc;
        return st_HandOver(&zCurves, papzCurve, pnCurve);
    }
    // One surface given twice, however each copy was made: no curve.
    if (st_SurfacesCoincide(adTol, dTol, pzSurf1, pzSurf2)) {
        pzS->bCoincident = 1;
        return 0;
    }
    // Surfaces of general type that are planes or cylinders within the
    // fitting tolerance meet in exact lines and conics, which callers rely
    // on; traced curves would only approximate them.
    if (st_ExactCurves(adTol, dTol, pzSurf1, pzSurf2, &zCurves))
        return st_HandOver(&zCurves, papzCurve, pnCurve);
    st_Trees zTrees;
    const int iTree = int_SsiTree(adTol, pzSurf1, pzSurf2, &zTrees.pzFirst, &zTrees.pzPairs, &zTrees.nPair);
    if (iTree != 0)
        return ST_FAIL(41, "int_SsiTree", iTree);
    pzS->nPair = zTrees.nPair;
    if (zTrees.nPair <= 0)
        return 0;
    if (const int iRc = st_TraceLoop(adTol, dTol, dAngle, pzSurf1, pzSurf2, bUseStartPnt, adStartPnt, adStartUv,
                                     &zTrees, &zCurves, pzS))
        return iRc;
    if (const int iRc = st_JoinPieces(adTol, dTol, &zCurves))
        return iRc;
    return st_HandOver(&zCurves, papzCurve, pnCurve);
}

// Both surfaces, and the caller's start point and parameters when they are
// used, hold finite values within the geometry bound.
bool st_IsFiniteInput(const NF_SURFACE* pzSurf1, const NF_SURFACE* pzSurf2, int bUseStartPnt,
                      const double adStartPnt[3], const double adStartUv[4])
{
    if (ac_IsNbfFinite(pzSurf1) == 0 || ac_IsNbfFinite(pzSurf2) == 0)
        return false;
    if (bUseStartPnt != 1)
        return true;
    for (int k = 0; adStartPnt != nullptr && k < 3; ++k)
        if (ac_IsGeometryValueFinite(adStartPnt[k]) == 0)
            return false;
    for (int k = 0; adStartUv != nullptr && k < 4; ++k)
        if (ac_IsGeometryValueFinite(adStartUv[k]) == 0)
            return false;
    return true;
}

} // namespace

int int_SurfSurfIntersect2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1,
                           NF_SURFACE* pzSurf2, int bUseStartPnt, int iPlaneTrimMode, const double adStartPnt[3],
                           const double adStartUv[4], NW_CURVE*** papzCurve, int* pnCurve,
                           IntSsiDriverStatus* pzStatus)
{
    if (papzCurve != nullptr)
        *papzCurve = nullptr;
    if (pnCurve != nullptr)
        *pnCurve = 0;
    IntSsiDriverStatus zStatus{};
    IntSsiDriverStatus* pzS = pzStatus != nullptr ? pzStatus : &zStatus;
    *pzS = IntSsiDriverStatus{};
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr)
        return ax_Fail(c_acName, 11, "Illegal input");
    // Checked once here: the box searches below are not made for NaN or
    // huge values (a NaN box never shrinks).
    if (!st_IsFiniteInput(pzSurf1, pzSurf2, bUseStartPnt, adStartPnt, adStartUv))
        return ax_Fail(c_acName, 11, "Illegal input: non-finite geometry");
    NW_CURVE** apzOut = nullptr;
    int nOut = 0;
    const int iRc = KXU_GUARD_RC(c_acName, 99, [&] {
        return st_Intersect(adTol, dTol, dAngle, pzSurf1, pzSurf2, bUseStartPnt, iPlaneTrimMode, adStartPnt,
                            adStartUv, papzCurve != nullptr ? &apzOut : nullptr, &nOut, pzS);
    });
    if (iRc != 0) {
        // Nothing stays with the caller after a failure.
        if (apzOut != nullptr) {
            for (int i = 0; i < nOut; ++i)
                if (apzOut[i] != nullptr)
                    nwFreNbs(&apzOut[i]);
            void* pv = apzOut;
            ax_free(&pv);
        }
        return iRc;
    }
    if (papzCurve != nullptr)
        *papzCurve = apzOut;
    if (pnCurve != nullptr)
        *pnCurve = nOut;
    return 0;
}
