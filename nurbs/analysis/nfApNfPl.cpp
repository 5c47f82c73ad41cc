#include "nurbs/analysis/nfApNfPl.h"

#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/construction/nfCkDgNf.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_planar.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace na;

namespace {

const char* const kName = "nfApNfPl";

// Candidate plane: origin, unit normal and in-plane unit axes.
struct Plane {
    double adOrigin[3] = {0, 0, 0};
    double adN[3] = {0, 0, 0};
    double adU[3] = {0, 0, 0};
    double adV[3] = {0, 0, 0};
};

int FailCorner(int iCode, const char* acComment)
{
    return zb::Fail("ap_CalcPlaneFromCorner", iCode, acComment);
}

// Planarity of the iso curve at the fixed parameter (iDir 1: u fixed, 2: v
// fixed): 0 and *piFlag 1 planar (normal written), 0 not planar, -1 a
// straight curve; or the failure code (iCode for the curve, iCode + 1 for
// the test).
int IsoPlanarity(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, int iDir, double dParam, int iCode, int32_t* piFlag,
                 double* adNormal)
{
    CurveHolder zCurve;
    if (nfcNbsUvv(&zTol, iDir, dParam, dParam, pzSrf, zCurve.Out()) != 0)
        return FailCorner(iCode, "Degenerated surface?");
    if (nwPlnChk(&zTol, zCurve.Get(), piFlag, nullptr, adNormal) != 0)
        return FailCorner(iCode + 1, "nwPlnChk");
    return 0;
}

// Closed flags of the surface, those still unknown refreshed on a copy: the
// surface itself takes them only once the recognition has its answer, so a
// failing recognition leaves it as it was. -1 when they cannot be told.
void ClosedFlags(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, int* piU, int* piV)
{
    *piU = pzSrf->uclsflg;
    *piV = pzSrf->vclsflg;
    if (*piU != -1 && *piV != -1)
        return;
    const int32_t nMark = zb::ErrorMark();
    SurfaceHolder zCopy;
    if (nfCpyNURBS(pzSrf, zCopy.Out()) == 0) {
        zCopy.Get()->uclsflg = zCopy.Get()->vclsflg = -1;
        if (nfStClsF(&zTol, zCopy.Get()) == 0) {
            *piU = *piU == -1 ? zCopy.Get()->uclsflg : *piU;
            *piV = *piV == -1 ? zCopy.Get()->vclsflg : *piV;
        }
    }
    zb::DropErrorsTo(nMark);  // unknown flags only cost the quarter-way corners
}

// The plane through the corners of the surface, or through its boundary
// curves when the corners do not span one. *pbPlane 0 when a boundary curve
// is not planar. 0, -1 when the normal found has no length (nothing pushed),
// or a positive code.
int ap_CalcPlaneFromCorner(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, int iUCls, int iVCls, int* pbPlane,
                        Plane* pzPlane)
{
    if (pbPlane == nullptr)
        return FailCorner(1, "Illegal input ( pf_ass_pln ) ");
    *pbPlane = 1;
    int abDeg[4] = {0, 0, 0, 0};  // u0, u1, v0, v1
    if (nfCkDgNf(&zTol, pzSrf, &abDeg[0], &abDeg[1], &abDeg[2], &abDeg[3]) != 0)
        return FailCorner(2, "nfCkDgNf");
    double us = 0, ue = 0, vs = 0, ve = 0;
    gn_GetSurfParamRange(pzSrf, &us, &ue, &vs, &ve);
    // A closed direction has coinciding corners: a quarter of the way in
    // still spans the plane.
    const double u0 = us, u1 = iUCls > 0 ? 0.75 * us + 0.25 * ue : ue;
    const double v0 = vs, v1 = iVCls > 0 ? 0.75 * vs + 0.25 * ve : ve;
    double P00[3], P01[3], P10[3], P11[3];
    const struct {
        double u, v;
        double* P;
    } aCorner[] = {{u0, v0, P00}, {u0, v1, P01}, {u1, v0, P10}, {u1, v1, P11}};
    for (int i = 0; i < 4; ++i) {
        if (nfGtPtVc(&zTol, 0, aCorner[i].u, aCorner[i].v, pzSrf, aCorner[i].P, nullptr, nullptr) != 0)
            return FailCorner(3 + i, "nfGtPtVc");
    }
    const int nDeg = abDeg[0] + abDeg[1] + abDeg[2] + abDeg[3];
    double U[3], W[3], N[3];
    bool bFound = false;
    if (nDeg < 2) {
        if (nDeg == 0) {
            Sub(P10, P00, U);
            Sub(P01, P00, W);
        } else {
            // One side collapsed: the diagonals still span the plane.
            Sub(P00, P11, U);
            Sub(P10, P01, W);
        }
        Cross(U, W, N);
        double adUnit[3];
        bFound = Dot(N, N) > zTol.pnttol * zTol.pnttol * std::max(Dot(U, U), Dot(W, W)) &&
                 hxVecUnt(zTol.undflw, N, adUnit) == 0;
    }
    if (!bFound && !abDeg[2] && !abDeg[3]) {
        const double adV[2] = {v0, v1};
        for (int i = 0; i < 2 && !bFound; ++i) {
            int32_t iFlag = -1;
            if (const int iRc = IsoPlanarity(zTol, pzSrf, 2, adV[i], 11 + 2 * i, &iFlag, N))
                return iRc;
            if (iFlag == 0) {
                *pbPlane = 0;
                return 0;
            }
            if (iFlag == 1) {
                Sub(P10, P00, U);
                bFound = true;
            }
        }
    }
    if (!bFound && !abDeg[0] && !abDeg[1]) {
        const double adU[2] = {u0, u1};
        for (int i = 0; i < 2 && !bFound; ++i) {
            int32_t iFlag = -1;
            if (const int iRc = IsoPlanarity(zTol, pzSrf, 1, adU[i], 21 + 2 * i, &iFlag, N))
                return iRc;
            if (iFlag == 0) {
                *pbPlane = 0;
                return 0;
            }
            if (iFlag == 1) {
                if (i == 0)
                    Sub(P01, P00, U);
                else
                    Sub(P10, P00, U);
                bFound = true;
            }
        }
    }
    if (!bFound)
        return FailCorner(31, "normal vector is not calculated");
    if (hxVecNrm(zTol.undflw, N, pzPlane->adN) == 0.0)
        return -1;
    // Orient the normal like the surface's own.
    double S[3], Su[3], Sv[3], SuxSv[3];
    if (nfGtPtVc(&zTol, 3, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pzSrf, S, Su, Sv) != 0)
        return FailCorner(41, "nfGtPtVc");
    Cross(Su, Sv, SuxSv);
    if (Dot(pzPlane->adN, SuxSv) < 0.0) {
        for (double& d : pzPlane->adN)
            d = -d;
    }
    if (hxVecNrm(zTol.undflw, U, pzPlane->adU) == 0.0)
        return FailCorner(42, "small vector");
    double NxU[3];
    Cross(pzPlane->adN, pzPlane->adU, NxU);
    if (hxVecNrm(zTol.undflw, NxU, pzPlane->adV) == 0.0)
        return FailCorner(43, "small vector");
    Copy3(pzPlane->adOrigin, P00);
    return 0;
}

// The corner search on the quarter of the surface at its first corner.
int ap_CalcPlaneFromPartOfSurface(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, int* pbPlane, Plane* pzPlane)
{
    const char* const acName = "ap_CalcPlaneFromPartOfSurface";
    double us = 0, ue = 0, vs = 0, ve = 0;
    gn_GetSurfParamRange(pzSrf, &us, &ue, &vs, &ve);
    SurfaceHolder zHalf, zRest, zQuarter, zOther;
    if (nfBrkNb3(&zTol, 0, 0.5 * (us + ue), pzSrf, zHalf.Out(), zRest.Out()) != 0 || zHalf.Get() == nullptr)
        return zb::Fail(acName, 1, "nfBrkNb3");
    if (nfBrkNb3(&zTol, 1, 0.5 * (vs + ve), zHalf.Get(), zQuarter.Out(), zOther.Out()) != 0 ||
        zQuarter.Get() == nullptr)
        return zb::Fail(acName, 2, "nfBrkNb3");
    nfStClsF(&zTol, zQuarter.Get());  // a scratch record: its flags may be stored
    const int iRc = ap_CalcPlaneFromCorner(zTol, zQuarter.Get(), zQuarter.Get()->uclsflg, zQuarter.Get()->vclsflg,
                                        pbPlane, pzPlane);
    if (iRc > 0)
        return zb::Fail(acName, 3, "ap_CalcPlaneFromCorner");
    return iRc;
}

// Parameter range of span k of a knot vector, clipped to the surface's range:
// false when the span lies outside it (such spans only exist for unclamped
// knots and carry no part of the surface).
bool SpanRange(const double* adKnot, int k, double s0, double s1, double* pa, double* pb)
{
    *pa = std::max(adKnot[k], s0);
    *pb = std::min(adKnot[k + 1], s1);
    return *pb > *pa;
}

// Span pair (k, l) sampled at cell centres: *piFlag 1 on the plane, 0 off,
// -1 an empty span.
int ap_CheckPatchOnPlane(const ZB_TOL& zTol, double dTol, const NF_SURFACE* pzSrf, const int aiRat[2], int k, int l,
                      const Plane& zPlane, int* piFlag)
{
    const char* const acName = "ap_CheckPatchOnPlane";
    if (piFlag == nullptr)
        return zb::Fail(acName, 1, "Illegal input ( pf_on_pln ) ");
    double us = 0, ue = 0, vs = 0, ve = 0;
    gn_GetSurfParamRange(pzSrf, &us, &ue, &vs, &ve);
    double ua = 0, ub = 0, va = 0, vb = 0;
    if (!SpanRange(pzSrf->uknot, k, us, ue, &ua, &ub) || !SpanRange(pzSrf->vknot, l, vs, ve, &va, &vb) ||
        ub - ua < zTol.undflw || vb - va < zTol.undflw) {
        *piFlag = -1;
        return 0;
    }
    // A rational direction bends between its knots more than a polynomial one.
    const int nu = (aiRat[0] == 0 ? 2 : 8) * std::max(pzSrf->uord, 4);
    const int nv = (aiRat[1] == 0 ? 2 : 8) * std::max(pzSrf->vord, 4);
    for (int i = 0; i < nu; ++i) {
        const double u = ua + (ub - ua) * (i + 0.5) / nu;
        for (int j = 0; j < nv; ++j) {
            const double v = va + (vb - va) * (j + 0.5) / nv;
            double P[3], d[3];
            if (nfGtPtVc(&zTol, 0, u, v, pzSrf, P, nullptr, nullptr) != 0)
                return zb::Fail(acName, 2, "nfGtPtVc");
            Sub(P, zPlane.adOrigin, d);
            if (!(std::fabs(Dot(d, zPlane.adN)) <= dTol)) {  // a NaN point is off the plane too
                *piFlag = 0;
                return 0;
            }
        }
    }
    *piFlag = 1;
    return 0;
}

// Every span pair, in square rings of growing size about the middle pair, so
// that a bulge in the middle is found first.
int ap_CheckSurfIsOnPlane(const ZB_TOL& zTol, double dTol, const NF_SURFACE* pzSrf, const Plane& zPlane, int* pbOn)
{
    const char* const acName = "ap_CheckSurfIsOnPlane";
    if (pbOn == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( pf_on_plane )");
    const int kMax = pzSrf->uord + pzSrf->ucpnt - 2, lMax = pzSrf->vord + pzSrf->vcpnt - 2;
    const int kc = std::min((pzSrf->uord + pzSrf->ucpnt) / 2, kMax);
    const int lc = std::min((pzSrf->vord + pzSrf->vcpnt) / 2, lMax);
    const int nRing = std::max(std::max(kc, kMax - kc), std::max(lc, lMax - lc));
    // Unknown rational flags: weights all 1 make both directions polynomial
    // (found without storing anything in the surface).
    int aiRat[2] = {pzSrf->uratflg, pzSrf->vratflg};
    if (aiRat[0] == -1 || aiRat[1] == -1) {
        int bRat = 1;
        if (ap_CheckRatGeneral(zTol.undflw, pzSrf, &bRat) == 0 && bRat == 0) {
            aiRat[0] = aiRat[0] == -1 ? 0 : aiRat[0];
            aiRat[1] = aiRat[1] == -1 ? 0 : aiRat[1];
        }
    }
    for (int r = 0; r <= nRing; ++r) {
        for (int k = std::max(kc - r, 0); k <= std::min(kc + r, kMax); ++k) {
            for (int l = std::max(lc - r, 0); l <= std::min(lc + r, lMax); ++l) {
                if (std::max(std::abs(k - kc), std::abs(l - lc)) != r)
                    continue;
                int iFlag = 0;
                if (ap_CheckPatchOnPlane(zTol, dTol, pzSrf, aiRat, k, l, zPlane, &iFlag) != 0)
                    return zb::Fail(acName, 5, "ap_CheckPatchOnPlane");
                if (iFlag == 0) {
                    *pbOn = 0;
                    return 0;
                }
            }
        }
    }
    *pbOn = 1;
    return 0;
}

// The plane record bounded by the extent of the control net in the plane.
int ap_CreateLimitPlane(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, const Plane& zPlane, NF_PLANE** ppzPlane)
{
    const char* const acName = "ap_CreateLimitPlane";
    if (ppzPlane == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( planep )");
    const bool bRational = pzSrf->uratflg != 0 || pzSrf->vratflg != 0;
    double umin = HUGE_VAL, umax = -HUGE_VAL, vmin = HUGE_VAL, vmax = -HUGE_VAL;
    const int n = pzSrf->ucpnt * pzSrf->vcpnt;
    for (int i = 0; i < n; ++i) {
        const double* q = pzSrf->cpnt + 4 * static_cast<size_t>(i);
        double P[3] = {q[0], q[1], q[2]};
        if (bRational) {
            if (!(std::fabs(q[3]) >= zTol.undflw))
                return zb::Fail(acName, 2, "Weight is zero");
            for (double& c : P)
                c /= q[3];
        }
        double d[3];
        Sub(P, zPlane.adOrigin, d);
        const double a = Dot(d, zPlane.adU), b = Dot(d, zPlane.adV);
        umin = std::min(umin, a), umax = std::max(umax, a);
        vmin = std::min(vmin, b), vmax = std::max(vmax, b);
    }
    if (nfSetPln(zPlane.adOrigin, zPlane.adU, zPlane.adV, zPlane.adN, umin, umax, vmin, vmax, ppzPlane) != 0)
        return zb::Fail(acName, 3, "nfSetPln");
    return 0;
}

// The answer for the whole surface: the candidate plane, the samples, the record.
int Recognise(const ZB_TOL& zTol, int bWhole, double dTol, const NF_SURFACE* pzSrf, int iUCls, int iVCls,
              int* pbYes, NF_PLANE** ppzPlane)
{
    Plane zPlane;
    int bPlane = 0;
    int iRc = ap_CalcPlaneFromCorner(zTol, pzSrf, iUCls, iVCls, &bPlane, &zPlane);
    if (iRc < 0) {
        iRc = ap_CalcPlaneFromPartOfSurface(zTol, pzSrf, &bPlane, &zPlane);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return zb::Fail(kName, 7, "ap_CalcPlaneFromPartOfSurface");
    } else if (iRc > 0) {
        return zb::Fail(kName, 4, "ap_CalcPlaneFromCorner");
    }
    if (bPlane != 1)
        return 0;
    int bOn = 1;
    if (bWhole) {
        if (ap_CheckSurfIsOnPlane(zTol, dTol, pzSrf, zPlane, &bOn) != 0)
            return zb::Fail(kName, 5, "ap_CheckSurfIsOnPlane");
        if (bOn == 0)
            return 0;
    }
    if (ppzPlane != nullptr && ap_CreateLimitPlane(zTol, pzSrf, zPlane, ppzPlane) != 0)
        return zb::Fail(kName, 6, "ap_CreateLimitPlane");
    *pbYes = 1;
    return 0;
}

bool IsUsable(const NF_SURFACE* pz)
{
    return pz->uknot != nullptr && pz->vknot != nullptr && pz->cpnt != nullptr && pz->uord >= 2 && pz->vord >= 2 &&
           pz->uord <= ZB_MAXORD && pz->vord <= ZB_MAXORD && pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

} // namespace

extern "C" int nfApNfPl2(const ZB_TOL* pzTol, int bWhole, double dTol, NF_SURFACE* pzSrf, int* pbYes,
                         NF_PLANE** ppzPlane)
{
    if (pbYes == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( ysno )");
    *pbYes = 0;
    if (pzSrf == nullptr || pzTol == nullptr || !IsUsable(pzSrf))
        return zb::Fail(kName, 2, "illegal inputs ( nbfptr )");
    const ZB_TOL& zTol = *pzTol;
    int iUCls = -1, iVCls = -1;
    ClosedFlags(zTol, pzSrf, &iUCls, &iVCls);
    int bYes = 0;
    const int iRc = Recognise(zTol, bWhole, dTol, pzSrf, iUCls, iVCls, &bYes, ppzPlane);
    if (iRc != 0)
        return iRc;
    // An answer, yes or no: the surface keeps the closed flags found. Known
    // flags are not written again, so that threads may share a prepared
    // surface.
    if (pzSrf->uclsflg == -1 && iUCls != -1)
        zbSetIntField(&pzSrf->chghdr, &pzSrf->uclsflg, iUCls);
    if (pzSrf->vclsflg == -1 && iVCls != -1)
        zbSetIntField(&pzSrf->chghdr, &pzSrf->vclsflg, iVCls);
    *pbYes = bYes;
    return 0;
}

extern "C" int nfApNfPl(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* pbYes, NF_PLANE** ppzPlane)
{
    return nfApNfPl2(pzTol, 1, dTol, pzSrf, pbYes, ppzPlane);
}
