#include "nurbs/nf/nf_project.h"

#include "nurbs/analysis/na_analytic_projection.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nf/nf_project_start.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using zb::DropErrorsTo;
using zb::ErrorMark;
using zb::Fail;
using hx::Cross;
using hx::Len;
using hx::Put3;

// The calling thread's (pnttol, undflw) as a tolerance record.
ZB_TOL ThreadPair()
{
    const ZB_TOL* pz = zbGetThreadTol();
    return ZB_TOL{pz->pnttol, pz->undflw, 0.0};
}

} // namespace

extern "C" int nfSfVect(const NF_SURFACE* pzSrf, double u, double v, int reqflg, double* adS, double* adSu,
                        double* adSv)
{
    if (pzSrf == nullptr)
        return Fail("nfSfVect", 1, "illegal inputs ( srfp == NULL )");
    if (reqflg < 0 || reqflg > 3)
        return Fail("nfSfVect", 2, "illegal inputs(reqflg != 0,1,2,3)");
    const ZB_TOL zTol = ThreadPair();
    if (pzSrf->plsurf != nullptr) {
        double p[3], du[3], dv[3], duv[3];
        if (nfGtPtVP(&zTol, pzSrf->plsurf, u, v, reqflg != 0 ? 1 : 0, p, du, dv, duv) != 0)
            return Fail("nfSfVect", 10, "err in nfSfPVec()");
        Put3(adS, p);
        if (reqflg == 1 || reqflg == 3)
            Put3(adSu, du);
        if (reqflg == 2 || reqflg == 3)
            Put3(adSv, dv);
        return 0;
    }
    if (nfGtPtVc(&zTol, reqflg, u, v, pzSrf, adS, adSu, adSv) != 0)
        return Fail("nfSfVect", 4, "err in nfGtPtVc()");
    return 0;
}

extern "C" int nwCvVect(const NW_CURVE* pzCrv, double t, int reqflg, double* adC, double* adCt)
{
    if (pzCrv == nullptr)
        return Fail("nwCvVect", 1, "illegal inputs ( crvp == NULL )  ");
    if (reqflg != 0 && reqflg != 1)
        return Fail("nwCvVect", 2, "invalid request flag(should be 0or1)");
    const ZB_TOL zTol = ThreadPair();
    if (nwGtPtVc(&zTol, reqflg, t, pzCrv, adC, adCt, nullptr) != 0)
        return Fail("nwCvVect", 4, "err in nwGtPtVc()                ");
    return 0;
}

extern "C" int nfGetVectorsOnSrf(const double* adPair, NF_SURFACE* pzSrf, const double* adUV, int iNoFix, double* adS,
                                 double* adSu, double* adSv, double* adN)
{
    static const char* const kName = "nfGetVectorsOnSrf";
    if (adPair == nullptr || pzSrf == nullptr || adUV == nullptr)
        return Fail(kName, 1, "NULL input");
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const bool bU = adSu != nullptr || adN != nullptr;
    const bool bV = adSv != nullptr || adN != nullptr;
    const int iReq = bU && bV ? 3 : (bU ? 1 : (bV ? 2 : 0));
    double S[3], Su[3] = {0.0, 0.0, 0.0}, Sv[3] = {0.0, 0.0, 0.0};
    if (nfGtPtVc(&zTol, iReq, adUV[0], adUV[1], pzSrf, S, Su, Sv) != 0)
        return Fail(kName, 10, "nfCtPtVc");
    if (adN == nullptr) {
        Put3(adS, S);
        Put3(adSu, Su);
        Put3(adSv, Sv);
        return 0;
    }
    const bool bUDeg = Len(Su) < adPair[0];
    const bool bVDeg = Len(Sv) < adPair[0];
    if (bUDeg && bVDeg)
        return Fail(kName, 50, "Degenerated in both directions");
    double N[3];
    if (!bUDeg && !bVDeg) {
        Cross(Su, Sv, N);
    } else {
        if (iNoFix != 0)
            return -1;
        // The mixed derivative points along the degenerate line's neighbours.
        double D[3];
        if (nfSfDiff(pzSrf, adUV[0], adUV[1], nullptr, nullptr, nullptr, nullptr, nullptr, D) != 0)
            return Fail(kName, 53, "nfSfDiff");
        if (Len(D) < adPair[1])
            return Fail(kName, 54, "Cannnot handle the case where Duv is also degenerate");
        if (bUDeg) {
            const double dMid = (pzSrf->vknot[pzSrf->vord - 1] + pzSrf->vknot[pzSrf->vcpnt]) / 2.0;
            if (adUV[1] > dMid)
                D[0] = -D[0], D[1] = -D[1], D[2] = -D[2];
            std::memcpy(Su, D, sizeof(Su));
            Cross(D, Sv, N);
        } else {
            const double dMid = (pzSrf->uknot[pzSrf->uord - 1] + pzSrf->uknot[pzSrf->ucpnt]) / 2.0;
            if (adUV[0] > dMid)
                D[0] = -D[0], D[1] = -D[1], D[2] = -D[2];
            std::memcpy(Sv, D, sizeof(Sv));
            Cross(Su, D, N);
        }
    }
    Put3(adS, S);
    Put3(adSu, Su);
    Put3(adSv, Sv);
    Put3(adN, N);
    return 0;
}

// ---- projection without a start value ---------------------------------------

namespace {

struct Answer {
    double F[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = 0.0;
    int s = 0;
};

void Write(const Answer& a, double* adFoot, double* pdU, double* pdV, double* pdDist, int* piStatus)
{
    Put3(adFoot, a.F);
    if (pdU != nullptr)
        *pdU = a.u;
    if (pdV != nullptr)
        *pdV = a.v;
    if (pdDist != nullptr)
        *pdDist = a.d;
    if (piStatus != nullptr)
        *piStatus = a.s;
}

double Dist3(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Len(d);
}

// Local iteration from a start; <= 0 are answers.
int Local(NF_WORK_SURF* pzWork, const double* P, double u0, double v0, Answer& a)
{
    return nfwSfPrp1(pzWork, P, u0, v0, a.F, &a.u, &a.v, &a.d, &a.s);
}

// Whether the foot F found at distance d may be a farthest point: the
// sphere of radius d about P is curved more tightly than the surface there.
bool MayBeFarthest(const NF_SURFACE* pzSrf, const double* P, const Answer& a)
{
    const double adPair[2] = {zbGetPntTol(), zbGetUflTol()};
    if (a.d < adPair[1])
        return false;
    const int32_t nMark = ErrorMark();
    const double uv[2] = {a.u, a.v};
    double N[3], k1 = 0.0, k2 = 0.0;
    if (nfCurvat3(adPair, pzSrf, uv, 0, nullptr, N, nullptr, nullptr, &k1, &k2, nullptr, nullptr, nullptr) != 0) {
        DropErrorsTo(nMark);
        return false;
    }
    const double r[3] = {P[0] - a.F[0], P[1] - a.F[1], P[2] - a.F[2]};
    if (Len(r) < adPair[1])
        return false;
    const double c = 1.0 / a.d;
    const double side = N[0] * r[0] + N[1] * r[1] + N[2] * r[2];
    return side > 0.0 ? c < k2 : c < -k1;
}

// Samples the iso lines through the answer at every distinct knot and runs
// the local iteration again from the nearest sample; keeps the better answer.
void IsoLineSearch(NF_WORK_SURF* pzWork, const double* P, Answer& a)
{
    const NF_SURFACE* pzSrf = pzWork->srf;
    const double e = zbGetUflTol();
    double dBest = -1.0, uBest = a.u, vBest = a.v;
    auto visit = [&](double u, double v) {
        double S[3];
        if (nfSfVect(pzSrf, u, v, 0, S, nullptr, nullptr) != 0)
            return;
        const double d = Dist3(S, P);
        if (dBest < 0.0 || d < dBest)
            dBest = d, uBest = u, vBest = v;
    };
    const int32_t nMark = ErrorMark();
    double dLast = 0.0;
    for (int32_t i = pzSrf->uord - 1; i <= pzSrf->ucpnt; ++i) {
        const double t = pzSrf->uknot[i];
        if (i == pzSrf->uord - 1 || t - dLast > e)
            visit(t, a.v), dLast = t;
    }
    for (int32_t i = pzSrf->vord - 1; i <= pzSrf->vcpnt; ++i) {
        const double t = pzSrf->vknot[i];
        if (i == pzSrf->vord - 1 || t - dLast > e)
            visit(a.u, t), dLast = t;
    }
    DropErrorsTo(nMark);
    if (dBest < 0.0)
        return;
    Answer b;
    if (Local(pzWork, P, uBest, vBest, b) > 0 || !(b.d < Dist3(P, a.F))) {
        DropErrorsTo(nMark);
        return;
    }
    a = b;
}

// Starts beside the best sample that the nearest-foot search also follows.
const int32_t kOtherStarts = 4;

// A crease of one direction: a knot inside the range where the surface is
// only continuous (multiplicity order - 1 or more), with the distinct knots
// before and after it.
struct Crease {
    double prev = 0.0, k = 0.0, next = 0.0;
};

// The crease that t lies on: within the parameter tolerance, or within
// dFrac of either neighbouring span when dFrac is positive.
bool NearCrease(const double* adKnot, int32_t nOrd, int32_t nCpt, double t, double dFrac, Crease* pz)
{
    const double p = zbGetPrmTol();
    const int32_t iFirst = nOrd - 1, iLast = nCpt;
    for (int32_t i = iFirst + 1; i < iLast; ++i) {
        const double k = adKnot[i];
        if (k - adKnot[iFirst] <= p || adKnot[iLast] - k <= p || (i > iFirst + 1 && k - adKnot[i - 1] <= p))
            continue;
        int32_t a = i, b = i;
        while (a > iFirst && adKnot[a] > k - p)
            --a;
        while (b < iLast && adKnot[b] < k + p)
            ++b;
        const double dNear = std::max(p, dFrac * (t < k ? k - adKnot[a] : adKnot[b] - k));
        if (std::fabs(t - k) > dNear)
            continue;
        if (b - a - 1 < nOrd - 1)
            return false;
        *pz = {adKnot[a], k, adKnot[b]};
        return true;
    }
    return false;
}

// Distance of P to S(u, v); -1 when the point cannot be evaluated.
double DistAt(const NF_SURFACE* pzSrf, const double* P, double u, double v, double S[3])
{
    if (nfSfVect(pzSrf, u, v, 0, S, nullptr, nullptr) != 0)
        return -1.0;
    return Dist3(S, P);
}

// The local iteration cannot settle in the valley of a crease: the tangent
// plane flips at every step across it, and the iteration runs out of steps
// near the valley floor or stops on one side. An answer b near a crease,
// or one the iteration did not settle, is finished by a compass search
// (steps along u, v and the diagonals, halved when none comes nearer, down
// to the parameter tolerance), which needs no tangent plane. It only
// finishes b: a valley that leads far from b is walked at the step it has
// shrunk to, which would take millions of evaluations, so the walk ends
// after a bounded number of sweeps where it has come. True when it came
// nearer; b is then its point.
bool SettleByCompass(const NF_SURFACE* pzSrf, const double* P, bool bSettled, Answer& b)
{
    Crease c;
    if (bSettled && !NearCrease(pzSrf->uknot, pzSrf->uord, pzSrf->ucpnt, b.u, 0.02, &c) &&
        !NearCrease(pzSrf->vknot, pzSrf->vord, pzSrf->vcpnt, b.v, 0.02, &c))
        return false;
    double S[3];
    double u = b.u, v = b.v, d = DistAt(pzSrf, P, u, v, S);
    if (d < 0.0)
        return false;
    const double kStep[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const double dEnd = std::max(zbGetPrmTol(), 1e-13);
    const int kMaxSweep = 2000;
    int nSweep = 0;
    for (double h = 1e-3; h > dEnd && nSweep < kMaxSweep; ++nSweep) {
        bool bMoved = false;
        for (const auto& st : kStep) {
            const double uu = std::clamp(u + h * st[0], 0.0, 1.0), vv = std::clamp(v + h * st[1], 0.0, 1.0);
            double T[3];
            const double dd = DistAt(pzSrf, P, uu, vv, T);
            if (dd >= 0.0 && dd < d) {
                u = uu, v = vv, d = dd;
                Put3(S, T);
                bMoved = true;
            }
        }
        if (!bMoved)
            h *= 0.5;
    }
    if (!(d < b.d))
        return false;
    Put3(b.F, S);
    b.u = u;
    b.v = v;
    b.d = d;
    b.s = v <= 0.0 ? 3 : v >= 1.0 ? 4 : u <= 0.0 ? 1 : u >= 1.0 ? 2 : 0;
    return true;
}

// The local iteration finds the foot of one basin of the distance: the best
// sample's. Where the surface folds (the grid's other local minima) or has
// a crease (a start on the knot line is evaluated on one side only), a
// nearer foot may lie in another basin. The local iteration runs from each
// of those starts that may come nearer (adLow, the distance no point round
// a start comes below), and from both sides of a crease that a start lies
// on; answers near a crease or not settled are finished by SettleByCompass,
// and a nearer answer replaces a (and *pr its result). Failures of these
// searches are not failures of the projection.
void NearestOfBasins(NF_WORK_SURF* pzWork, const double* P, const Answer& zStart, int32_t nStart,
                     const double* adU, const double* adV, const double* adLow, Answer& a, int* pr)
{
    const double u0 = zStart.u, v0 = zStart.v;
    const NF_SURFACE* pzSrf = pzWork->srf;
    const int32_t nMark = ErrorMark();
    if (SettleByCompass(pzSrf, P, *pr == 0, a))
        *pr = 0;
    const auto Try = [&](double u, double v) {
        Answer b;
        int rb = Local(pzWork, P, u, v, b);
        if (rb > 0) {
            DropErrorsTo(nMark);
            return;
        }
        if (SettleByCompass(pzSrf, P, rb == 0, b))
            rb = 0;
        if (b.d < a.d) {
            a = b;
            *pr = rb;
        }
    };
    // A start within a quarter span of a crease (the samples' spacing) is
    // followed from both sides of it, at 1 % of the neighbouring spans.
    const auto Sides = [](const double* adKnot, int32_t nOrd, int32_t nCpt, double t, std::vector<double>& vd) {
        vd.assign(1, t);
        Crease c;
        if (NearCrease(adKnot, nOrd, nCpt, t, 0.25, &c))
            vd = {c.k - 0.01 * (c.k - c.prev), c.k + 0.01 * (c.next - c.k)};
    };
    std::vector<double> vdU, vdV;
    for (int32_t i = -1; i < nStart; ++i) {
        if (i >= 0 && adLow[i] >= a.d)
            continue;  // nothing round this start comes nearer
        const double u = i < 0 ? u0 : adU[i], v = i < 0 ? v0 : adV[i];
        Sides(pzSrf->uknot, pzSrf->uord, pzSrf->ucpnt, u, vdU);
        Sides(pzSrf->vknot, pzSrf->vord, pzSrf->vcpnt, v, vdV);
        if (i < 0 && vdU.size() == 1 && vdV.size() == 1)
            continue;  // the best sample itself has been followed
        for (const double su : vdU)
            for (const double sv : vdV)
                Try(su, sv);
    }
    // Every iteration left the best sample's valley for a farther point:
    // the sample itself is finished instead.
    if (zStart.d < a.d) {
        Answer b = zStart;
        SettleByCompass(pzSrf, P, false, b);
        a = b;
        *pr = 0;
    }
    DropErrorsTo(nMark);
}

// Start (us, vs) on the surface from fractions of the form's angle and
// height (or profile) parameters, by normal direction J and rotation R.
bool StartFromForm(int J, int R, double fAngle, double fOther, bool bSphere, double* pdU, double* pdV)
{
    if ((J != 0 && J != 1) || (R != 0 && R != 1))
        return false;
    if (!bSphere) {
        static const int kMap[2][2] = {{0, 1}, {2, 3}};
        switch (kMap[J][R]) {
        case 0: *pdU = fAngle, *pdV = 1.0 - fOther; break;
        case 1: *pdU = fOther, *pdV = fAngle; break;
        case 2: *pdU = fAngle, *pdV = fOther; break;
        default: *pdU = 1.0 - fOther, *pdV = fAngle; break;
        }
    } else {
        if (J == 0 && R == 0)
            *pdU = fAngle, *pdV = fOther;
        else if (J == 1 && R == 0)
            *pdU = fAngle, *pdV = 1.0 - fOther;
        else if (J == 0 && R == 1)
            *pdU = 1.0 - fOther, *pdV = fAngle;
        else
            *pdU = fOther, *pdV = fAngle;
    }
    return true;
}

} // namespace

extern "C" int nfwPlaneSfPrp1(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU,
                              double* pdV, double* pdDist, int* piStatus, int iDeriv, NF_DIFF_DATA* pzDiff)
{
    if (pzWork == nullptr || pzWork->srf == nullptr || pzWork->srf->type != NF_TYPE_PLANE)
        return -1;
    const NF_SURFACE* pzSrf = pzWork->srf;
    const NF_PLANE* pzPlane = static_cast<const NF_PLANE*>(pzSrf->sfgeom);
    if (pzPlane == nullptr || pzPlane->type != NF_TYPE_PLANE)
        return -2;
    double adPair[2];
    nfGetTol(adPair, nullptr);
    double O[3], Ue[3], Ve[3];
    int iOk = 0;
    if (nfIsPlaneCoordinated(adPair, pzSrf, O, Ue, Ve, &iOk) != 0)
        return 5;
    if (iOk == 0)
        return 9;
    // The linear map below also needs the form's rectangle to be the
    // surface's: same corner and edges (else the parameters would be wrong).
    const double ds = pzPlane->uend - pzPlane->ubgn, dt = pzPlane->vend - pzPlane->vbgn;
    for (int k = 0; k < 3; ++k) {
        const double c = pzPlane->origin[k] + pzPlane->ubgn * pzPlane->u_vec[k] + pzPlane->vbgn * pzPlane->v_vec[k];
        if (std::fabs(c - O[k]) > adPair[0] || std::fabs(ds * pzPlane->u_vec[k] - Ue[k]) > adPair[0] ||
            std::fabs(dt * pzPlane->v_vec[k] - Ve[k]) > adPair[0])
            return 9;
    }
    Answer a;
    double s = 0.0, t = 0.0;
    int ia = 0, ib = 0;
    if (nfPlnPrp(adPair, pzPlane, adPnt, a.F, &s, &t, &a.d, &ia, &ib) != 0)
        return 10;
    const double u0 = pzSrf->uknot[pzSrf->uord - 1], u1 = pzSrf->uknot[pzSrf->ucpnt];
    const double v0 = pzSrf->vknot[pzSrf->vord - 1], v1 = pzSrf->vknot[pzSrf->vcpnt];
    a.u = (s - pzPlane->ubgn) / ds * (u1 - u0) + u0;
    a.v = (t - pzPlane->vbgn) / dt * (v1 - v0) + v0;
    a.s = ib != 0 ? ib + 2 : ia;
    if (iDeriv != 0 && pzDiff != nullptr && nfSfDiffData(pzSrf, a.u, a.v, pzDiff) != 0)
        return 11;
    Write(a, adFoot, pdU, pdV, pdDist, piStatus);
    return 0;
}

extern "C" int nfwSfPrp0Analytic(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU,
                                 double* pdV, double* pdDist, int* piStatus)
{
    if (pzWork == nullptr || pzWork->srf == nullptr || pzWork->srf->sfgeom == nullptr)
        return 1;
    const NF_SURFACE* pzSrf = pzWork->srf;
    const int iType = *static_cast<const int32_t*>(pzSrf->sfgeom);
    if (iType != NF_TYPE_PLANE && iType != NF_TYPE_CYLINDER && iType != NF_TYPE_SPHERE &&
        iType != NF_TYPE_REVOLUTION)
        return 2;
    double adPair[2];
    nfGetTol(adPair, nullptr);
    const double pnttol = adPair[0], undflw = adPair[1];
    if (iType == NF_TYPE_PLANE) {
        const int iRet = nfwPlaneSfPrp1(pzWork, adPnt, adFoot, pdU, pdV, pdDist, piStatus, 0, nullptr);
        return iRet < 0 ? 1 : iRet;
    }
    const int J = pzSrf->nrmdir, R = pzSrf->rotprm;
    double Q[3], us = 0.0, vs = 0.0;
    int iPrj = 0;
    if (iType == NF_TYPE_CYLINDER) {
        const NF_CYLINDER* pz = static_cast<const NF_CYLINDER*>(pzSrf->sfgeom);
        const double span = pz->endang - pz->bgnang;
        if (span < pnttol)
            return 20;
        if (std::fabs(pz->bgnang) > undflw)
            return 23;
        double a = 0.0, h = 0.0, d = 0.0;
        int fa = 0, fh = 0;
        Q[0] = Q[1] = Q[2] = 0.0;
        if (nfCylPrp(adPair, pz, adPnt, Q, &a, &h, &d, &fa, &fh) > 0)
            return 21;
        iPrj = fa < 0 ? -1 : 0;
        if (!StartFromForm(J, R, a / span, (h - pz->botheight) / (pz->topheight - pz->botheight), false, &us, &vs))
            return 22;
    } else if (iType == NF_TYPE_SPHERE) {
        const NF_SPHERE* pz = static_cast<const NF_SPHERE*>(pzSrf->sfgeom);
        const double span = pz->endang - pz->bgnang;
        if (span < pnttol)
            return 30;
        const double lat = pz->botang - pz->topang;
        if (lat < pnttol)
            return 31;
        if (std::fabs(pz->bgnang) > undflw)
            return 32;
        double l = 0.0, p = 0.0, d = 0.0;
        int fl = 0, fp = 0;
        Q[0] = Q[1] = Q[2] = 0.0;
        iPrj = nfSphPrp(adPair, pz, adPnt, Q, &l, &p, &d, &fl, &fp);
        if (iPrj > 0)
            return 32;
        if (!StartFromForm(J, R, l / span, (p - pz->topang) / lat, true, &us, &vs))
            return 33;
    } else {
        const NF_REVOLUTION* pz = static_cast<const NF_REVOLUTION*>(pzSrf->sfgeom);
        const double span = pz->endang - pz->bgnang;
        if (span < pnttol)
            return 40;
        if (std::fabs(pz->bgnang) > undflw)
            return 43;
        double t = 0.0, a = 0.0, d = 0.0;
        int ft = 0, fa = 0;
        if (nfRevPrp(adPair, pz, adPnt, Q, &t, &a, &d, &ft, &fa) != 0)
            return 41;
        iPrj = fa < 0 ? -1 : 0;
        if (R == 0)
            us = a / span, vs = t;
        else if (R == 1)
            us = t, vs = a / span;
        else
            return 42;
    }
    us = std::min(1.0, std::max(0.0, us));
    vs = std::min(1.0, std::max(0.0, vs));
    Answer a1;
    if (iPrj < 0) {
        // Ambiguous analytic foot: the iteration alone decides.
        if (Local(pzWork, adPnt, us, vs, a1) > 0)
            return 50;
        a1.s = -1;
        Write(a1, adFoot, pdU, pdV, pdDist, piStatus);
        return 0;
    }
    Answer a2;
    if (Local(pzWork, adPnt, us, vs, a1) > 0)
        return 51;
    if (Local(pzWork, Q, us, vs, a2) > 0)
        return 52;
    const double d2 = Dist3(adPnt, a2.F);
    if (a1.d > d2) {
        a2.d = d2;
        Write(a2, adFoot, pdU, pdV, pdDist, piStatus);
    } else {
        Write(a1, adFoot, pdU, pdV, pdDist, piStatus);
    }
    return 0;
}

extern "C" int nfwSfPrp0(NF_WORK_SURF* pzWork, const double adPnt[3], double adFoot[3], double* pdU,
                         double* pdV, double* pdDist, int* piStatus)
{
    static const char* const kName = "nfwSfPrp0";
    if (pzWork == nullptr)
        return Fail(kName, 11, "illegal inputs ( pzWorkSurf == NULL )");
    NF_SURFACE* pzSrf = pzWork->srf;
    if (pzSrf == nullptr || adPnt == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const double p = zbGetZeroTol();
    if (std::fabs(pzSrf->uknot[0]) > p || std::fabs(pzSrf->uknot[pzSrf->ucpnt + pzSrf->uord - 1] - 1.0) > p)
        return Fail(kName, 2, "surface not normalized");
    if (std::fabs(pzSrf->vknot[0]) > p || std::fabs(pzSrf->vknot[pzSrf->vcpnt + pzSrf->vord - 1] - 1.0) > p)
        return Fail(kName, 3, "surface not normalized");
    {
        const int32_t nMark = ErrorMark();
        Answer a;
        if (nfwSfPrp0Analytic(pzWork, adPnt, a.F, &a.u, &a.v, &a.d, &a.s) == 0) {
            Write(a, adFoot, pdU, pdV, pdDist, piStatus);
            return 0;
        }
        DropErrorsTo(nMark);
    }
    // The flags are settled by the callers that may change the surface; an
    // unknown one is sampled as rational (finer), which is never worse.
    double S0[3], u0 = 0.0, v0 = 0.0, d0 = 0.0;
    double adStartU[kOtherStarts], adStartV[kOtherStarts], adStartLow[kOtherStarts];
    int32_t nStart = 0;
    if (nf::ProjectionStarts(pzSrf, adPnt, S0, &u0, &v0, &d0, kOtherStarts, adStartU, adStartV, adStartLow,
                             &nStart) != 0)
        return Fail(kName, 4, "err in nfStatPt()");
    Answer a;
    int r = Local(pzWork, adPnt, u0, v0, a);
    if (r > 0)
        return Fail(kName, 5, "err in nfwSfPrp1()");
    if (a.d > zbGetPntTol() && MayBeFarthest(pzSrf, adPnt, a))
        IsoLineSearch(pzWork, adPnt, a);
    Answer zStart;
    Put3(zStart.F, S0);
    zStart.u = u0, zStart.v = v0, zStart.d = d0;
    NearestOfBasins(pzWork, adPnt, zStart, nStart, adStartU, adStartV, adStartLow, a, &r);
    int iChanged = 0;
    Answer b;
    if (nfwMdPrpClSf(pzWork, adPnt, a.u, a.v, a.d, &iChanged, b.F, &b.u, &b.v, &b.d, &b.s) != 0)
        return Fail(kName, 6, "err in ap_CheckPntOnSeam()");
    if (iChanged != 0)
        a = b;
    if (a.d > d0) {
        Put3(a.F, S0);
        a.u = u0, a.v = v0, a.d = d0, a.s = 0;
    }
    Write(a, adFoot, pdU, pdV, pdDist, piStatus);
    return r;
}

extern "C" int nfSfPrp0(NF_SURFACE* pzSrf, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
                        double* pdDist, int* piStatus)
{
    static const char* const kName = "nfSfPrp0";
    const ZB_TOL zPair = {zbGetPntTol(), zbGetPrmTol(), zbGetFitTol()};
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSrf, &zWork);
    if (pzSrf != nullptr && (pzSrf->uratflg == -1 || pzSrf->vratflg == -1) && nfStRatF(&zPair, pzSrf) != 0)
        return Fail(kName, 52, "err in nfSfRatF()");
    const int r = nfwSfPrp0(&zWork, adPnt, adFoot, pdU, pdV, pdDist, piStatus);
    if (r > 0) {
        nfwFreeWorkSurf(&zWork);
        return Fail(kName, 1, "err in nfwSfPrp0");
    }
    if (nfwTransferCache(&zWork, pzSrf) != 0) {
        nfwFreeWorkSurf(&zWork);
        return Fail(kName, 2, "err in nfwTransferCache()");
    }
    nfwFreeWorkSurf(&zWork);
    return r;
}

extern "C" int nfcSfPrp0(NF_SURFACE* pzSrf, const double adPnt[3], double adFoot[3], double* pdU, double* pdV,
                         double* pdDist, int* piStatus)
{
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSrf, &zWork);
    const int r = nfwSfPrp0(&zWork, adPnt, adFoot, pdU, pdV, pdDist, piStatus);
    nfwFreeWorkSurf(&zWork);
    if (r > 0)
        return Fail("nfcSfPrp0", 1, "err in nfwSfPrp0()");
    return r;
}
