#include "nurbs/analysis/na_surface_diff.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

using namespace na;

namespace {

inline void Zero3(double* a)
{
    if (a != nullptr)
        a[0] = a[1] = a[2] = 0.0;
}

ZB_TOL ThreadPair()
{
    const ZB_TOL* pz = zbGetThreadTol();
    return ZB_TOL{pz->pnttol, pz->undflw, pz->fittol};
}

// De Boor evaluation of the derivatives up to order 2 in each direction in
// the thread's surface work buffer (no allocation once the buffer has grown).
int DeBoorDiff(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, double u, double v, double* S, double* Su, double* Sv,
               double* Suu, double* Svv, double* Suv)
{
    const double* U = pzSrf->uknot;
    const double* V = pzSrf->vknot;
    u = std::min(U[pzSrf->ucpnt], std::max(U[pzSrf->uord - 1], u));
    v = std::min(V[pzSrf->vcpnt], std::max(V[pzSrf->vord - 1], v));
    int32_t su = 0, sv = 0;
    if (nfGetIs(&zTol, 0, u, v, &su, &sv, pzSrf) != 0)
        return 1;
    ZB_THREAD_LOCAL_BUFFER* pzBuffer = zbGetNfThreadLocalBuffer();
    NF_DEBOOR* pzArea = nullptr;
    if (nfAlcDBRByThreadLocalBuffer(pzBuffer, pzSrf->uord, pzSrf->vord, pzSrf->ucpnt, pzSrf->vcpnt, &pzArea) != 0)
        return 2;
    const int du = std::min(2, pzSrf->uord - 1);
    const int dv = std::min(2, pzSrf->vord - 1);
    int iRet = 0;
    if (nfSetBf2(&zTol, 0, u, v, su, sv, pzSrf, pzArea) != 0 || nfCalVc2(&zTol, su, sv, du, dv, pzSrf, pzArea) != 0) {
        iRet = 3;
    } else {
        const int32_t mv = pzSrf->vord;
        auto at = [&](int k, int l) { return pzArea->pt + (l + k * mv) * 3; };
        Copy3(S, at(0, 0));
        if (du >= 1)
            Copy3(Su, at(1, 0));
        if (dv >= 1)
            Copy3(Sv, at(0, 1));
        if (du >= 2)
            Copy3(Suu, at(2, 0));
        if (dv >= 2)
            Copy3(Svv, at(0, 2));
        if (du >= 1 && dv >= 1)
            Copy3(Suv, at(1, 1));
    }
    nfFreDBRByThreadLocalBuffer(pzBuffer, &pzArea);
    return iRet;
}

inline bool Unit(const double* v, double dTol, double* out)
{
    return hxVecUnt(dTol, v, out) == 0;
}

} // namespace

extern "C" {

int nfSfDiff(const NF_SURFACE* pzSrf, double u, double v, double adS[3], double adSu[3], double adSv[3],
             double adSuu[3], double adSvv[3], double adSuv[3])
{
    for (double* p : {adS, adSu, adSv, adSuu, adSvv, adSuv})
        Zero3(p);
    if (pzSrf == nullptr) {
        erPush("nfSfDiff", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    // The polynomial patches carry no second derivatives in u or v alone, so
    // the de Boor form serves both cases; it gives the same values.
    if (DeBoorDiff(ThreadPair(), pzSrf, u, v, adS, adSu, adSv, adSuu, adSvv, adSuv) != 0) {
        erPush("nfSfDiff", 3, "err in nfDBdiff()");
        return 3;
    }
    return 0;
}

int nfSfDiffData(const NF_SURFACE* pzSrf, double u, double v, NF_DIFF_DATA* pzData)
{
    if (pzData == nullptr) {
        erPush("nfSfDiff", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    return nfSfDiff(pzSrf, u, v, pzData->S, pzData->Su, pzData->Sv, pzData->Suu, pzData->Svv, pzData->Suv);
}

int nfSfPVc2(const NF_POLYSURFACE* pzPol, double u, double v, int reqflg, double adPnt[3], double adDu[3],
             double adDv[3], double adDuv[3])
{
    const ZB_TOL zTol = ThreadPair();
    if (pzPol == nullptr || adPnt == nullptr || adDu == nullptr || adDv == nullptr || adDuv == nullptr ||
        nfGtPtVP(&zTol, pzPol, u, v, reqflg, adPnt, adDu, adDv, adDuv) != 0) {
        erPush("nfSfPVc2", 1, "nfGtPtVP");
        return 1;
    }
    return 0;
}

int nfEvalSurfacePoint(const double adPair[2], const NF_SURFACE* pzSrf, double u, double v, double adPnt[3])
{
    if (adPair == nullptr || pzSrf == nullptr || adPnt == nullptr) {
        erPush("nfEvalSurfacePoint", 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    if (nfGtPtVc(&zTol, 0, u, v, pzSrf, adPnt, nullptr, nullptr) != 0) {
        erPush("nfEvalSurfacePoint", 2, "nfGtPtVc");
        return 2;
    }
    return 0;
}

int st_CalcNbfCurvatureFromDerivatives(const double adPair[2], const double adSu[3], const double adSv[3],
                                       const double adSuu[3], const double adSvv[3], const double adSuv[3],
                                       int iDirType, const double adDir[3], double adNormal[3], double adDir1[3],
                                       double adDir2[3], double* pdK1, double* pdK2, double* pdH, double* pdK,
                                       double* pdKn)
{
    static const char* const kName = "st_CalcNbfCurvatureFromDerivatives";
    const double e = adPair[1];
    double n[3], c[3];
    Cross(adSu, adSv, c);
    if (Norm(adSu) < e || Norm(adSv) < e || !Unit(c, e, n))
        return -1;
    Copy3(adNormal, n);
    const double E = Dot(adSu, adSu), F = Dot(adSu, adSv), G = Dot(adSv, adSv);
    const double L = Dot(n, adSuu), M = Dot(n, adSuv), N = Dot(n, adSvv);
    const double D1 = E * G - F * F, D2 = L * N - M * M;
    double k1 = 0.0, k2 = 0.0, H = 0.0, K = 0.0;
    if (D1 >= e) {
        const double B = L * G - 2.0 * M * F + N * E;
        const double disc = B * B - 4.0 * D1 * D2;
        const double root = disc < e ? 0.0 : std::sqrt(disc);
        k1 = (B - root) / (2.0 * D1);
        k2 = (B + root) / (2.0 * D1);
        if (k1 > k2)
            std::swap(k1, k2);
        H = B / (2.0 * D1);
        K = D2 / D1;
    }
    if (adDir1 != nullptr || adDir2 != nullptr) {
        double d[2][3];
        if (k1 == k2) {
            // Umbilic or flat: every direction is principal.
            if (hxCalcLocalAxisSystemFromNormalVector(e, n, d[0], d[1]) != 0) {
                erPush(kName, 21, "hxCalcLocalAxisSystemFromNormalVector");
                return 21;
            }
        } else {
            const double ak[2] = {k1, k2};
            for (int i = 0; i < 2; ++i) {
                const double k = ak[i];
                double w[3];
                for (int j = 0; j < 3; ++j)
                    w[j] = (N - G * k) * adSu[j] + (F * k - M) * adSv[j];
                if (!Unit(w, e, d[i])) {
                    for (int j = 0; j < 3; ++j)
                        w[j] = (F * k - M) * adSu[j] + (L - E * k) * adSv[j];
                    if (!Unit(w, e, d[i])) {
                        erPush(kName, static_cast<uint32_t>(22 + i), "Primary curvature calculation failed.");
                        return 22 + i;
                    }
                }
            }
        }
        Copy3(adDir1, d[0]);
        Copy3(adDir2, d[1]);
    }
    Put(pdK1, k1);
    Put(pdK2, k2);
    Put(pdH, H);
    Put(pdK, K);
    if (pdKn != nullptr && iDirType != 0) {
        double P = 0.0, Q = 0.0;
        if (iDirType == 1) {
            P = adDir[0];
            Q = adDir[1];
        } else if (iDirType == 2 || iDirType == 3) {
            double d[3];
            if (iDirType == 2)
                Copy3(d, adDir);
            else
                Cross(adDir, n, d);
            // (P, Q) with P Su + Q Sv the tangent-plane part of d: the
            // separate projections onto Su and Sv hold only where they are
            // orthogonal, so they serve only a degenerate first form.
            const double pu = Dot(d, adSu), pv = Dot(d, adSv);
            if (D1 >= e) {
                P = (G * pu - F * pv) / D1;
                Q = (E * pv - F * pu) / D1;
            } else {
                const double lu = Norm(adSu), lv = Norm(adSv);
                P = (pu / lu) / lu;
                Q = (pv / lv) / lv;
            }
        } else {
            erPush(kName, 11, "Invalid flag");
            return 11;
        }
        const double I1 = E * P * P + 2.0 * F * P * Q + G * Q * Q;
        *pdKn = I1 < e ? 0.0 : (L * P * P + 2.0 * M * P * Q + N * Q * Q) / I1;
    }
    return 0;
}

int nfCurvat3(const double adPair[2], const NF_SURFACE* pzSrf, const double adUV[2], int iDirType,
              const double adDir[3], double adNormal[3], double adDir1[3], double adDir2[3], double* pdK1,
              double* pdK2, double* pdH, double* pdK, double* pdKn)
{
    NF_DIFF_DATA z;
    if (adPair == nullptr || adUV == nullptr || nfSfDiffData(pzSrf, adUV[0], adUV[1], &z) != 0) {
        erPush("nfCurvat3", 1, "nfSfDiff");
        return 1;
    }
    const int iRet = st_CalcNbfCurvatureFromDerivatives(adPair, z.Su, z.Sv, z.Suu, z.Svv, z.Suv, iDirType, adDir,
                                                        adNormal, adDir1, adDir2, pdK1, pdK2, pdH, pdK, pdKn);
    if (iRet > 0) {
        erPush("nfCurvat3", 2, "st_CalcNbfCurvatureFromDerivatives");
        return 2;
    }
    return iRet;
}

} // extern "C"
