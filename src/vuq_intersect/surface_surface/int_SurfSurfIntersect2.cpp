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
// round the point at adUvA of surface A from surface B: *pnAbove and *pnBelow count the two sides, *pnSample the points
// that could be placed and projected inside both surfaces.
void st_RingSides(const double adTol[3], double dTouch, NF_SURFACE* pzA, NF_SURFACE* pzB, const double adUvA[2],
                  const double Su[3], const double Sv[3], const double E1[3],
                  const double E2[3], const double adRange[4], double r, int* pnAbove, int* pnBelow, int* pnSample)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int nDir = 8;
    *pnAbove = *pnBelow = *pnSample = 0;
    for (int i = 0; i < nDir; ++i) {
        const double a = 2.0 * M_PI * i / nDir;
        double D[3], du = 0.0, dv = 0.0;
        for (int k = 0; k < 3; ++k)
            D[k] = r * (std::cos(a) * E1[k] + std::sin(a) * E2[k]);
        if (nfEvaluateStepByFirstDeriv(1, D, Su, Sv, &du, &dv) != 0)
            continue;
        const double u = adUvA[0] + du, v = adUvA[1] + dv;
        // Written so that a NaN step fails it too.
        if (!(u >= adRange[0] && u <= adRange[1] && v >= adRange[2] && v <= adRange[3]))
            continue;
        // A projection of its own: a local one from the touching point's
        // parameters can stay held at a pole. A foot held at a border
        // (the gap not along the normal) says nothing.
        double Q[3], F[3], uF = 0.0, vF = 0.0, dDist = 0.0;
        int iSide = 0;
        if (nfGtPtVc(&zTol, 0, u, v, pzA, Q, nullptr, nullptr) != 0 ||
            nfSfPrp0(pzB, Q, F, &uF, &vF, &dDist, &iSide) > 0)
            continue;
        const double adUvF[2] = {uF, vF};
        double adF[3], N2[3];
        if (gm_GetVectorsOnSrf(adTol, pzB, adUvF, adF, nullptr, nullptr, N2) != 0)
            continue;
        const double dN2 = std::sqrt(N2[0] * N2[0] + N2[1] * N2[1] + N2[2] * N2[2]);
        if (dN2 <= adTol[1])
            continue;
        const double s = ((Q[0] - F[0]) * N2[0] + (Q[1] - F[1]) * N2[1] + (Q[2] - F[2]) * N2[2]) / dN2;
        const double g = std::sqrt((Q[0] - F[0]) * (Q[0] - F[0]) + (Q[1] - F[1]) * (Q[1] - F[1]) +
                                   (Q[2] - F[2]) * (Q[2] - F[2]));
        if (std::fabs(s) < 0.9 * g)
            continue;
        ++*pnSample;
        if (s > dTouch)
            ++*pnAbove;
        else if (s < -dTouch)
            ++*pnBelow;
    }
}

// The tangent frame of a surface at a parameter point, for the rings round
// it: the derivatives, the unit E1 along Su and E2 across it in the tangent
// plane, and the parameter range. false where the surface has no tangent
// plane there (a pole).
struct st_RingFrame {
    double Su[3], Sv[3], E1[3], E2[3], adRange[4];
};

bool st_RingFrameAt(const double adTol[3], NF_SURFACE* pz, const double adUv[2], st_RingFrame* pf)
{
    double adP[3], N[3];
    if (gm_GetVectorsOnSrf(adTol, pz, adUv, adP, pf->Su, pf->Sv, N) != 0 ||
        gm_GetSurfParamRange(pz, &pf->adRange[0], &pf->adRange[1], &pf->adRange[2], &pf->adRange[3]) != 0)
        return false;
    const double* Su = pf->Su;
    const double* Sv = pf->Sv;
    const double dSu = std::sqrt(Su[0] * Su[0] + Su[1] * Su[1] + Su[2] * Su[2]);
    const double dSv = std::sqrt(Sv[0] * Sv[0] + Sv[1] * Sv[1] + Sv[2] * Sv[2]);
    const double dN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    if (dSu <= adTol[0] || dSv <= adTol[0] || dN <= adTol[1] * dSu * dSv)
        return false;
    double* E1 = pf->E1;
    double* E2 = pf->E2;
    for (int k = 0; k < 3; ++k)
        E1[k] = Su[k] / dSu;
    E2[0] = (N[1] * E1[2] - N[2] * E1[1]) / dN;
    E2[1] = (N[2] * E1[0] - N[0] * E1[2]) / dN;
    E2[2] = (N[0] * E1[1] - N[1] * E1[0]) / dN;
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
            st_RingSides(adTol, dTouch, pzA, pzB, apUv[iRing], f.Su, f.Sv, f.E1, f.E2, f.adRange, r, &nAbove, &nBelow,
                         &nSample);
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
            st_RingSides(adTol, dTouch, pzA, pzB, apUv[iRing], f.Su, f.Sv, f.E1, f.E2, f.adRange, r, &nAbove, &nBelow,
                         &nSample);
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
            st_Trace zTrace;
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            const int iTrace = int_SsiGetOneCrv(adTol, dTol, dAngle, pzSurf1, pzSurf2, pzT->pzPairs, pzT->nPair,
                                                static_cast<int>(pzCurves->v.size()), &iResume, &zStart, &zTrace.z);
            if (iTrace == 0) {
                const int iEnd = zTrace.z.nStatus % 100;
                if (iEnd == INT_SSI_END_LIMIT_0 || iEnd == INT_SSI_END_LIMIT_1)
                    ++pzS->nPointLimit;
                if ((pzS->nPointLimit > 0 && pzT->nPair > INT_SSI_LARGE_PAIR_LIST) ||
                    pzS->nPointLimit > INT_SSI_MAX_LIMIT_TRACE) {
                    ++pzS->nTraced;
                    return st_Abandon(pzS, INT_SSI_ABANDON_POINT_LIMIT);
                }
                // From a near-tangent start the trace may wander where the
                // surfaces only touch and stay closer than the tolerance:
                // such a point gives no curve.
                st_Contact zContact{};
                std::copy(zStart.adPnt, zStart.adPnt + 3, zContact.adPnt);
                if (st_IsNearTangent(adTol, pzSurf1, pzSurf2, zStart) &&
                    st_IsIsolatedContact(adTol, dTol, pzSurf1, pzSurf2, zStart, &zContact.dRadius)) {
                    vContact.push_back(zContact);
                    ++pzS->nContact;
                } else if (zTrace.z.pzSsiCurve != nullptr) {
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
                st_Contact zContact{};
                std::copy(zStart.adPnt, zStart.adPnt + 3, zContact.adPnt);
                if (st_IsIsolatedContact(adTol, dTol, pzSurf1, pzSurf2, zStart, &zContact.dRadius)) {
                    vContact.push_back(zContact);
                    ++pzS->nContact;
                } else {
                    vOverlap.push_back(zStart);
                    if (++pzS->nOverlap > INT_SSI_MAX_OVERLAP) {
                        // Surfaces that coincide wherever the sweep met them
                        // (one surface given twice) have no intersection
                        // curve; touching along a curve is a search that
                        // gave up.
                        const bool bCoincide =
                            pzCurves->v.empty() && std::all_of(vOverlap.begin(), vOverlap.end(), [&](const SSIPoint& o) {
                                return st_IsAreaOverlap(adTol, dTol, pzSurf1, pzSurf2, o);
                            });
                        if (bCoincide)
                            return 0;
                        return st_Abandon(pzS, INT_SSI_ABANDON_OVERLAP);
                    }
                }
            } else {
                // A trace that wandered where the surfaces only touch may
                // find no curve within the tolerance: still a contact.
                st_Contact zContact{};
                std::copy(zStart.adPnt, zStart.adPnt + 3, zContact.adPnt);
                if (iTrace == INT_SSI_RC_OFF_SURFACES && st_IsNearTangent(adTol, pzSurf1, pzSurf2, zStart) &&
                    st_IsIsolatedContact(adTol, dTol, pzSurf1, pzSurf2, zStart, &zContact.dRadius)) {
                    vContact.push_back(zContact);
                    ++pzS->nContact;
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
