#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const char* const c_acDiv = "int_Ssi2IntersectDivNbfAndRefNbf";
const char* const c_acWithFace = "int_Ssi2SurfSurfIntersectWithFace";
const double c_dPi = 3.14159265358979323846;
// Samples of a curve in the search for the parts on both surfaces, and the
// bisection steps that place a part's end.
const int c_nSample = 96;
const int c_nBisect = 48;
// Normals closer than this (sine of the angle) to parallel meet in no
// curve that a line or conic describes stably.
const double c_dParallel = 1e-10;

#define ST_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using Interval = std::pair<double, double>;

// Curves made here, freed unless handed out.
struct st_Curves {
    std::vector<NW_CURVE*> v;
    st_Curves() = default;
    st_Curves(const st_Curves&) = delete;
    st_Curves& operator=(const st_Curves&) = delete;
    ~st_Curves()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

struct st_FormFree {
    void* p = nullptr;
    st_FormFree() = default;
    st_FormFree(const st_FormFree&) = delete;
    st_FormFree& operator=(const st_FormFree&) = delete;
    ~st_FormFree()
    {
        if (p != nullptr)
            nwFreGeo(&p);
    }
};

// Whether the point lies within dTol of every surface of the list.
bool st_OnSurfaces(double dTol, NF_SURFACE* const* apzSurf, int nSurf, const double adPoint[3])
{
    for (int i = 0; i < nSurf; ++i) {
        double F[3], u = 0, v = 0, d = 0;
        int iStatus = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (nfSfPrp0(apzSurf[i], adPoint, F, &u, &v, &d, &iStatus) > 0) {
            erClearTo(nKeep);
            return false;
        }
        if (!(d <= dTol))
            return false;
    }
    return true;
}

// The parts of [a, b] where the test holds: samples, then bisection at
// every change, by the strict test where it holds at the inner side (a
// curve on exact surfaces ends on the boundary, not a tolerance past it).
std::vector<Interval> st_Intervals(double a, double b, const std::function<bool(double)>& fnIn,
                                   const std::function<bool(double)>& fnStrict)
{
    std::vector<Interval> v;
    std::vector<double> vT(c_nSample + 1);
    std::vector<char> vIn(c_nSample + 1);
    for (int i = 0; i <= c_nSample; ++i) {
        vT[i] = a + (b - a) * i / c_nSample;
        vIn[i] = fnIn(vT[i]) ? 1 : 0;
    }
    auto edge = [&](double tIn, double tOut) {
        const std::function<bool(double)>& fn = fnStrict(tIn) ? fnStrict : fnIn;
        for (int k = 0; k < c_nBisect; ++k) {
            const double m = 0.5 * (tIn + tOut);
            (fn(m) ? tIn : tOut) = m;
        }
        return tIn;
    };
    double dStart = vIn[0] ? a : 0.0;
    for (int i = 1; i <= c_nSample; ++i) {
        if (vIn[i] == vIn[i - 1])
            continue;
        if (vIn[i])
            dStart = edge(vT[i], vT[i - 1]);
        else
            v.emplace_back(dStart, edge(vT[i - 1], vT[i]));
    }
    if (vIn[c_nSample])
        v.emplace_back(dStart, b);
    return v;
}

// The NURBS of a form record, its parameters normalised.
NW_CURVE* st_Nurbs(const double adTol[3], void* pForm, int iType)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    int iRc = 0;
    if (iType == NW_TYPE_LINE)
        iRc = nwLineToNURB(&zTol, static_cast<NW_LINE*>(pForm), &pz);
    else if (iType == NW_TYPE_CIRCLE)
        iRc = nwCircleToNURB(&zTol, adTol[0], static_cast<NW_CIRCLE*>(pForm), &pz);
    else
        iRc = nwEllipseToNURB(&zTol, adTol[0], static_cast<NW_ELLIPSE*>(pForm), &pz);
    if (iRc != 0 || pz == nullptr)
        ST_RAISE("nwCvAnalNb");
    if (ax_NormalizeCurve(pz) != 0) {
        nwFreNbs(&pz);
        ST_RAISE("ax_NormalizeCurve");
    }
    return pz;
}

// The parts on both surfaces of the line O + s D, s over the overlap of the
// surfaces' boxes projected onto it.
void st_LineParts(const double adTol[3], double dTol, NF_SURFACE* const* apzSurf, const double O[3],
                  const double D[3], st_Curves* pzOut)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double lo = -1e300, hi = 1e300;
    for (int i = 0; i < 2; ++i) {
        double adBox[6];
        if (nfBoxNbf2(&zTol, apzSurf[i], adBox, adBox + 3) != 0)
            ST_RAISE("nfBoxNbf2");
        double a = 1e300, b = -1e300;
        for (int k = 0; k < 8; ++k) {
            const double P[3] = {adBox[(k & 1) ? 3 : 0], adBox[(k & 2) ? 4 : 1], adBox[(k & 4) ? 5 : 2]};
            double W[3];
            hx::Sub(P, O, W);
            const double s = hx::Dot(W, D);
            a = std::min(a, s);
            b = std::max(b, s);
        }
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    }
    const double dMargin = 10.0 * dTol;
    lo -= dMargin;
    hi += dMargin;
    if (!(lo < hi))
        return;
    auto on = [&](double s, double d) {
        double P[3];
        hx::AddScaled(O, s, D, P);
        return st_OnSurfaces(d, apzSurf, 2, P);
    };
    const double dStrict = std::min(adTol[0], 1e-3 * dTol);
    for (const Interval& z : st_Intervals(lo, hi, [&](double s) { return on(s, dTol); },
                                          [&](double s) { return on(s, dStrict); })) {
        if (!(z.second - z.first > dTol))
            continue;
        st_FormFree zLine;
        NW_LINE* pzLine = nullptr;
        if (ac_CreateLine(O, D, z.first, z.second, &pzLine) != 0 || pzLine == nullptr)
            ST_RAISE("ac_CreateLine");
        zLine.p = pzLine;
        pzOut->v.push_back(st_Nurbs(adTol, pzLine, NW_TYPE_LINE));
    }
}

// The parts on both surfaces of the conic E + ra cos t A + rb sin t B,
// t over one turn from t0 (a part across t0 + 2 pi is one arc).
void st_ConicParts(const double adTol[3], double dTol, NF_SURFACE* const* apzSurf, const double E[3],
                   const double A[3], const double B[3], double ra, double rb, double t0, st_Curves* pzOut)
{
    auto at = [&](double t, double P[3]) {
        for (int i = 0; i < 3; ++i)
            P[i] = E[i] + ra * std::cos(t) * A[i] + rb * std::sin(t) * B[i];
    };
    auto on = [&](double t, double d) {
        double P[3];
        at(t, P);
        return st_OnSurfaces(d, apzSurf, 2, P);
    };
    const double dStrict = std::min(adTol[0], 1e-3 * dTol);
    std::vector<Interval> v = st_Intervals(t0, t0 + 2.0 * c_dPi, [&](double t) { return on(t, dTol); },
                                           [&](double t) { return on(t, dStrict); });
    const double dEnds = 1e-12;
    if (v.size() >= 2 && v.front().first <= t0 + dEnds && v.back().second >= t0 + 2.0 * c_dPi - dEnds) {
        v.back().second = v.front().second + 2.0 * c_dPi;
        v.erase(v.begin());
    }
    const bool bCircle = std::abs(ra - rb) <= adTol[0];
    for (const Interval& z : v) {
        if (!((z.second - z.first) * std::max(ra, rb) > dTol))
            continue;
        st_FormFree zForm;
        if (bCircle) {
            NW_CIRCLE* pz = nullptr;
            if (ac_CreateCircle(E, A, B, ra, z.first, z.second, &pz) != 0 || pz == nullptr)
                ST_RAISE("ac_CreateCircle");
            zForm.p = pz;
            pzOut->v.push_back(st_Nurbs(adTol, pz, NW_TYPE_CIRCLE));
        } else {
            NW_ELLIPSE* pz = nullptr;
            if (ac_CreateEllipse(E, A, B, ra, rb, z.first, z.second, &pz) != 0 || pz == nullptr)
                ST_RAISE("ac_CreateEllipse");
            zForm.p = pz;
            pzOut->v.push_back(st_Nurbs(adTol, pz, NW_TYPE_ELLIPSE));
        }
    }
}

void st_Unit(double a[3])
{
    const double d = hx::Len(a);
    if (d > 0)
        for (int i = 0; i < 3; ++i)
            a[i] /= d;
}

void st_PlaneData(const void* pForm, double O[3], double N[3])
{
    double U[3], V[3], a, b, c, d;
    if (ac_GetPlaneAll(static_cast<const NF_PLANE*>(pForm), O, U, V, N, &a, &b, &c, &d) != 0)
        ST_RAISE("ac_GetPlaneAll");
    st_Unit(N);
}

void st_PlanePlane(const double adTol[3], double dTol, NF_SURFACE* const* apzSurf, const IntSsiAnalyticPair& z,
                   st_Curves* pzOut)
{
    double O1[3], N1[3], O2[3], N2[3], D[3];
    st_PlaneData(z.apForm[0], O1, N1);
    st_PlaneData(z.apForm[1], O2, N2);
    hx::Cross(N1, N2, D);
    const double s = hx::Len(D);
    // Parallel or coincident planes: no line (their overlap is the
    // boundaries' business).
    if (s < c_dParallel)
        return;
    st_Unit(D);
    const double c = hx::Dot(N1, N2), d1 = hx::Dot(N1, O1), d2 = hx::Dot(N2, O2);
    double P[3];
    for (int i = 0; i < 3; ++i)
        P[i] = ((d1 - d2 * c) * N1[i] + (d2 - d1 * c) * N2[i]) / (1.0 - c * c);
    st_LineParts(adTol, dTol, apzSurf, P, D, pzOut);
}

void st_PlaneCylinder(const double adTol[3], double dTol, NF_SURFACE* const* apzSurf, const IntSsiAnalyticPair& z,
                      st_Curves* pzOut)
{
    double O[3], N[3];
    st_PlaneData(z.apForm[z.iPlane], O, N);
    double C[3], Uc[3], Vc[3], Ac[3], r = 0, a0 = 0, a1 = 0, h0 = 0, h1 = 0;
    if (ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(z.apForm[1 - z.iPlane]), C, Uc, Vc, Ac, &r, &a0, &a1, &h0,
                          &h1) != 0 ||
        !(r > adTol[0]))
        ST_RAISE("ac_GetCylinderAll");
    st_Unit(Uc);
    st_Unit(Vc);
    st_Unit(Ac);
    const double c = hx::Dot(N, Ac);
    double W[3];
    hx::Cross(Ac, N, W);
    if (std::abs(c) < c_dParallel) {
        // The axis runs along the plane: lines along it, none, one where the
        // plane touches the cylinder, or two.
        double Q[3];
        hx::Sub(C, O, Q);
        const double d = hx::Dot(N, Q);
        if (std::abs(d) > r + dTol)
            return;
        st_Unit(W);
        double F[3];
        hx::AddScaled(C, -d, N, F);
        const double h = std::abs(d) >= r - dTol ? 0.0 : std::sqrt(r * r - d * d);
        for (double sgn : {1.0, -1.0}) {
            double P[3];
            hx::AddScaled(F, sgn * h, W, P);
            st_LineParts(adTol, dTol, apzSurf, P, Ac, pzOut);
            if (h == 0.0)
                break;
        }
        return;
    }
    // The section's centre on the axis; it starts at the cylinder's start
    // angle, where a full cylinder has its seam.
    double Q[3], E[3], D[3];
    hx::Sub(O, C, Q);
    hx::AddScaled(C, hx::Dot(N, Q) / c, Ac, E);
    for (int i = 0; i < 3; ++i)
        D[i] = std::cos(a0) * Uc[i] + std::sin(a0) * Vc[i];
    if (1.0 - std::abs(c) < 1e-12) {
        double A[3], B[3];
        hx::AddScaled(D, -hx::Dot(D, N), N, A);
        st_Unit(A);
        hx::Cross(N, A, B);
        st_ConicParts(adTol, dTol, apzSurf, E, A, B, r, r, 0.0, pzOut);
        return;
    }
    // Minor axis W (radius r) across the axis, major axis M = N x W in the
    // plane (radius r / |c|).
    st_Unit(W);
    double M[3], Mp[3];
    hx::Cross(N, W, M);
    st_Unit(M);
    hx::AddScaled(M, -hx::Dot(M, Ac), Ac, Mp);
    st_Unit(Mp);
    const double t0 = std::atan2(hx::Dot(D, W), hx::Dot(D, Mp));
    st_ConicParts(adTol, dTol, apzSurf, E, M, W, r / std::abs(c), r, t0, pzOut);
}

// The exact curves of a served pair; false for a pair not served.
bool st_AnalyticCurves(const double adTol[3], double dTol, NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                       st_Curves* pzOut)
{
    IntSsiAnalyticPair zPair;
    if (int_SsiAnalyticPair(adTol, pzSurf0, pzSurf1, &zPair) != 0)
        ST_RAISE("int_SsiAnalyticPair");
    NF_SURFACE* apzSurf[2] = {pzSurf0, pzSurf1};
    if (zPair.iKind == INT_SSI_PAIR_PLANE_PLANE)
        st_PlanePlane(adTol, dTol, apzSurf, zPair, pzOut);
    else if (zPair.iKind == INT_SSI_PAIR_PLANE_CYLINDER)
        st_PlaneCylinder(adTol, dTol, apzSurf, zPair, pzOut);
    else
        return false;
    return true;
}

// The parts of a trimming curve that lie on the other surface.
void st_BoundaryParts(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzOther, st_Curves* pzOut)
{
    double t0 = 0, t1 = 0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        ST_RAISE("ac_GetNbcParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    auto on = [&](double t, double d) {
        double P[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
        return st_OnSurfaces(d, &pzOther, 1, P);
    };
    const double dStrict = std::min(adTol[0], 1e-3 * dTol);
    for (const Interval& z : st_Intervals(t0, t1, [&](double t) { return on(t, dTol); },
                                          [&](double t) { return on(t, dStrict); })) {
        double P[3], Q[3];
        if (nwGtPtVc(&zTol, 0, z.first, pzCurve, P, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, z.second, pzCurve, Q, nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
        if (!(hx::Dist(P, Q) > dTol) && !(z.first == t0 && z.second == t1))
            continue;
        // A curve that crosses the surface runs within dTol of it over a
        // short stretch too: away from its ends such a part leaves the
        // surface by half the tolerance, a part along the surface does not.
        const double dq = z.second - z.first;
        if (!on(z.first + 0.25 * dq, 0.25 * dTol) || !on(z.first + 0.75 * dq, 0.25 * dTol))
            continue;
        NW_CURVE* pz = nullptr;
        if (z.first == t0 && z.second == t1) {
            if (nwCpyNbs(pzCurve, &pz) != 0 || pz == nullptr)
                ST_RAISE("nwCpyNbs");
        } else if (nwTrmNbs(&zTol, z.first, z.second, pzCurve, &pz) != 0 || pz == nullptr) {
            ST_RAISE("nwTrmNbs");
        }
        pzOut->v.push_back(pz);
        if (ax_NormalizeCurve(pz) != 0)
            ST_RAISE("ax_NormalizeCurve");
    }
}

// Whether the curve lies on one of the curves kept so far.
bool st_OnKept(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const std::vector<NW_CURVE*>& vKept)
{
    for (const NW_CURVE* pzKept : vKept) {
        int bOn = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (gm_CheckOnNbs(adTol, dTol, pzCurve, pzKept, &bOn) != 0) {
            erClearTo(nKeep);
            continue;
        }
        if (bOn != 0)
            return true;
    }
    return false;
}

void st_HandOut(st_Curves* pzCurves, NW_CURVE*** papzCurve, int* pnCurve)
{
    NW_CURVE** apz = nullptr;
    if (!pzCurves->v.empty() && papzCurve != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(pzCurves->v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            ST_RAISE("ax_calloc");
        apz = static_cast<NW_CURVE**>(pv);
        std::copy(pzCurves->v.begin(), pzCurves->v.end(), apz);
    }
    if (pnCurve != nullptr)
        *pnCurve = static_cast<int>(pzCurves->v.size());
    if (papzCurve != nullptr) {
        *papzCurve = apz;
        pzCurves->v.clear();
    }
}

} // namespace

int int_Ssi2IntersectDivNbfAndRefNbf(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                     NF_SURFACE* pzRefSurf, int /*bDump*/, int* pnCurve, NW_CURVE*** papzCurve)
{
    return KXU_GUARD_RC(c_acDiv, 99, [&]() -> int {
        if (adTol == nullptr || pzDivSurf == nullptr || pzRefSurf == nullptr)
            return ax_Fail(c_acDiv, 99, "NULL pointer");
        st_Curves zCurves;
        if (!st_AnalyticCurves(adTol, dTol, pzDivSurf, pzRefSurf, &zCurves))
            return AX_NOT_AVAILABLE(c_acDiv);
        st_HandOut(&zCurves, papzCurve, pnCurve);
        return 0;
    });
}

int int_Ssi2SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                              NW_CURVE*** papzCurve, int* pnCurve)
{
    return int_Ssi2IntersectDivNbfAndRefNbf(adTol, dTol, pzDivSurf, pzRefSurf, 0, pnCurve, papzCurve);
}

int int_Ssi2SurfSurfIntersectWithFace(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                      NF_SURFACE* pzRefSurf, int /*bDump*/, int /*nDivPoint*/,
                                      const double* /*adDivPoint*/, int nDivCurve, NW_CURVE* const* apzDivCurve,
                                      int /*nRefPoint*/, const double* /*adRefPoint*/, int nRefCurve,
                                      NW_CURVE* const* apzRefCurve, NW_CURVE*** papzCurve, int* pnCurve)
{
    return KXU_GUARD_RC(c_acWithFace, 99, [&]() -> int {
        if (adTol == nullptr || pzDivSurf == nullptr || pzRefSurf == nullptr || (nDivCurve > 0 && !apzDivCurve) ||
            (nRefCurve > 0 && !apzRefCurve))
            return ax_Fail(c_acWithFace, 99, "NULL pointer");
        st_Curves zSection;
        if (!st_AnalyticCurves(adTol, dTol, pzDivSurf, pzRefSurf, &zSection))
            return AX_NOT_AVAILABLE(c_acWithFace);
        // The boundaries where they run on the other surface come first; a
        // part met twice (an edge the faces share) is kept once.
        st_Curves zAll;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const int n = iSide == 0 ? nDivCurve : nRefCurve;
            NW_CURVE* const* apz = iSide == 0 ? apzDivCurve : apzRefCurve;
            for (int i = 0; i < n; ++i) {
                if (apz[i] == nullptr)
                    continue;
                st_Curves zParts;
                st_BoundaryParts(adTol, dTol, apz[i], iSide == 0 ? pzRefSurf : pzDivSurf, &zParts);
                for (NW_CURVE*& p : zParts.v)
                    if (!st_OnKept(adTol, dTol, p, zAll.v)) {
                        zAll.v.push_back(p);
                        p = nullptr;
                    }
            }
        }
        for (NW_CURVE*& p : zSection.v)
            if (!st_OnKept(adTol, dTol, p, zAll.v)) {
                zAll.v.push_back(p);
                p = nullptr;
            }
        st_HandOut(&zAll, papzCurve, pnCurve);
        return 0;
    });
}
