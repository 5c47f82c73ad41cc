#include "nurbs/analysis/nfApNfPl.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acName = "nfApNfPl";

struct Vec {
    double x, y, z;
};

Vec Sub(const double* a, const double* b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Param(const double* adKnot, int i)
{
    return adKnot[i];
}

} // namespace

extern "C" int nfApNfPl(const ZB_TOL* pzTol, double dTol, const NF_SURFACE* pzSrf, int* pbYes, NF_PLANE** ppzPlane)
{
    if (pbYes == nullptr) {
        erPush(s_acName, 1, "illegal inputs ( ysno )");
        return 1;
    }
    *pbYes = 0;
    if (pzSrf == nullptr || pzTol == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr || pzSrf->uord < 1 ||
        pzSrf->vord < 1 || pzSrf->ucpnt < pzSrf->uord || pzSrf->vcpnt < pzSrf->vord) {
        erPush(s_acName, 2, "illegal inputs ( nbfptr )");
        return 2;
    }
    if (ppzPlane != nullptr) {
        erPush(s_acName, 6, "ap_CreateLimitPlane");
        return 6;
    }
    const int nuKnot = pzSrf->uord + pzSrf->ucpnt;
    const int nvKnot = pzSrf->vord + pzSrf->vcpnt;
    const double us = Param(pzSrf->uknot, pzSrf->uord - 1), ue = Param(pzSrf->uknot, pzSrf->ucpnt);
    const double vs = Param(pzSrf->vknot, pzSrf->vord - 1), ve = Param(pzSrf->vknot, pzSrf->vcpnt);
    // A closed direction has coinciding corners: take a quarter of it.
    const double u1 = pzSrf->uclsflg > 0 ? 0.75 * us + 0.25 * ue : ue;
    const double v1 = pzSrf->vclsflg > 0 ? 0.75 * vs + 0.25 * ve : ve;
    double P00[3], P01[3], P10[3], P11[3];
    if (nfGtPtVc(pzTol, 0, us, vs, pzSrf, P00, nullptr, nullptr) != 0 ||
        nfGtPtVc(pzTol, 0, us, v1, pzSrf, P01, nullptr, nullptr) != 0 ||
        nfGtPtVc(pzTol, 0, u1, vs, pzSrf, P10, nullptr, nullptr) != 0 ||
        nfGtPtVc(pzTol, 0, u1, v1, pzSrf, P11, nullptr, nullptr) != 0) {
        erPush(s_acName, 4, "ap_CalcPlaneFromCorner");
        return 4;
    }
    Vec U = Sub(P10, P00), W = Sub(P01, P00);
    Vec N = Cross(U, W);
    const double dTolSq = pzTol->pnttol * pzTol->pnttol;
    if (Dot(N, N) <= dTolSq * std::max(Dot(U, U), Dot(W, W))) {
        // A degenerate side (a pole): the diagonals still span the plane.
        U = Sub(P00, P11);
        W = Sub(P10, P01);
        N = Cross(U, W);
    }
    const double dLen = std::sqrt(Dot(N, N));
    if (!(dLen > pzTol->undflw) || Dot(N, N) <= dTolSq * std::max(Dot(U, U), Dot(W, W))) {
        erPush(s_acName, 4, "ap_CalcPlaneFromCorner");
        return 4;
    }
    const Vec n = {N.x / dLen, N.y / dLen, N.z / dLen};
    // Every non-empty span pair, sampled at cell centres.
    for (int k = pzSrf->uord - 1; k < nuKnot - pzSrf->uord; ++k) {
        const double ua = pzSrf->uknot[k], ub = pzSrf->uknot[k + 1];
        if (ub - ua < pzTol->undflw)
            continue;
        const int nu = (pzSrf->uratflg != 0 ? 8 : 2) * std::max(pzSrf->uord, 4);
        for (int l = pzSrf->vord - 1; l < nvKnot - pzSrf->vord; ++l) {
            const double va = pzSrf->vknot[l], vb = pzSrf->vknot[l + 1];
            if (vb - va < pzTol->undflw)
                continue;
            const int nv = (pzSrf->vratflg != 0 ? 8 : 2) * std::max(pzSrf->vord, 4);
            for (int i = 0; i < nu; ++i) {
                for (int j = 0; j < nv; ++j) {
                    const double u = ua + (ub - ua) * (i + 0.5) / nu;
                    const double v = va + (vb - va) * (j + 0.5) / nv;
                    double P[3];
                    if (nfGtPtVc(pzTol, 0, u, v, pzSrf, P, nullptr, nullptr) != 0) {
                        erPush(s_acName, 5, "ap_CheckSurfIsOnPlane");
                        return 5;
                    }
                    if (std::fabs(Dot(Sub(P, P00), n)) > dTol)
                        return 0;
                }
            }
        }
    }
    *pbYes = 1;
    return 0;
}
