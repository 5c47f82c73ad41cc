/*
 * Builds the matrix of a surface's bending energy from integrals over one parameter at a time.
 * Each surface basis function is treated as a product of one function in u and one in v, so the
 * double integral splits: st_CalcDeriv samples the functions of a direction, weighted sums fill
 * three small matrices per direction, and the last loops combine them. The surface is modified on
 * the way, since its basis cache is cleared and refilled at each sample.
 */
#include "vuq_geometry/interface/fitting/gm_GetNbfDeformationFunctional.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <new>
#include <vector>

// Finds the span first, then fills the surface's basis cache for that span and reads the results
// back from it. The three arrays need nCount entries each; with nCount <= 0 they are not touched.
int st_CalcDeriv(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int32_t nCount, double t, int32_t* piSpan,
                 double* adValue, double* adD1, double* adD2)
{
    static const char* const acName = "st_CalcDeriv";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The other parameter sits at the start of its own range, which need
    // not be 0.
    const double u = iDir == 0 ? t : pzSurface->uknot[pzSurface->uord - 1];
    const double v = iDir == 0 ? pzSurface->vknot[pzSurface->vord - 1] : t;
    int iFlag = 0;
    if (nfAtcDBR(pzSurface, &iFlag) != 0 || pzSurface->deBoorCox == nullptr)
        return ax_Fail(acName, 25, "nfAtcDBR");
    int32_t su = 0, sv = 0;
    if (nfGetIs(&zTol, iDir == 0 ? 1 : 2, u, v, &su, &sv, pzSurface) != 0)
        return ax_Fail(acName, 25, "nfGetIs");
    const int32_t s = iDir == 0 ? su : sv;
    *piSpan = s;
    if (nCount <= 0)
        return 0;
    if (ac_ClearNbfDeBoor(pzSurface) != 0)
        return ax_Fail(acName, 27, "ac_ClearNbfDeBoor");
    if (nfSetBf(&zTol, iDir == 0 ? 1 : 2, u, v, su, sv, pzSurface) != 0)
        return ax_Fail(acName, 29, "nfSetBf");
    const int32_t iOrd = iDir == 0 ? pzSurface->uord : pzSurface->vord;
    // A linear direction has no second derivative to set.
    const int nDriv = iOrd > 2 ? 2 : iOrd - 1;
    if (nfSetBfDeriv(&zTol, iDir == 0 ? NF_U : NF_V, s, nDriv, pzSurface) != 0)
        return ax_Fail(acName, 33, "nfSetBfDeriv");
    const NF_DEBOOR* pzArea = pzSurface->deBoorCox;
    for (int32_t i = 0; i < nCount; ++i) {
        // The functions read end at the span index: span 5 with nCount 4 reads functions 2 to 5.
        const int32_t f = s - nCount + 1 + i;
        if (ac_GetNbfDeBoorDFunc(pzArea, iDir, f, 0, &adValue[i]) != 0)
            return ax_Fail(acName, 43, "ac_GetNbfDeBoorDFunc");
        // Derivatives beyond nDriv stay 0: order 2 gives nDriv 1, so adD2 is 0 throughout.
        adD1[i] = adD2[i] = 0.0;
        if (nDriv >= 1 && ac_GetNbfDeBoorDFunc(pzArea, iDir, f, 1, &adD1[i]) != 0)
            return ax_Fail(acName, 45, "ac_GetNbfDeBoorDFunc");
        if (nDriv >= 2 && ac_GetNbfDeBoorDFunc(pzArea, iDir, f, 2, &adD2[i]) != 0)
            return ax_Fail(acName, 47, "ac_GetNbfDeBoorDFunc");
    }
    return 0;
}

int gm_GetNbfDeformationFunctional(const double adTol[3], NF_SURFACE* pzSurface, double* adF)
{
    static const char* const acName = "gm_GetNbfDeformationFunctional";
    int32_t p = 0, q = 0, nu = 0, nv = 0;
    if (adTol == nullptr || adF == nullptr || pzSurface == nullptr ||
        nfGetInt(pzSurface, &p, &q, &nu, &nv, nullptr, nullptr) != 0 || nu < 1 || nv < 1)
        return ax_Fail(acName, 11, "nfGetInt");
    const int32_t N = nu * nv;
    // Gram matrices of the values, first and second derivatives per direction.
    std::vector<double> avG[2][3];
    std::vector<double> vVal, vD1, vD2;
    try {
        for (int c = 0; c < 3; ++c) {
            avG[0][c].assign(static_cast<size_t>(nu) * nu, 0.0);
            avG[1][c].assign(static_cast<size_t>(nv) * nv, 0.0);
        }
        // One set of buffers serves both directions, so it takes the larger order.
        vVal.resize(static_cast<size_t>(std::max(p, q)));
        vD1.resize(vVal.size());
        vD2.resize(vVal.size());
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 12, "memory");
    }
    constexpr int nStep = 1000;
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int32_t iOrd = iDir == 0 ? p : q, n = iDir == 0 ? nu : nv;
        const double* adKnot = iDir == 0 ? pzSurface->uknot : pzSurface->vknot;
        // The samples span the direction's own range; on [0, 1] they are i / 1000.
        const double t0 = adKnot[iOrd - 1], t1 = adKnot[n];
        const double h = (t1 - t0) / nStep;
        for (int i = 0; i <= nStep; ++i) {
            // The last sample takes t1 itself, because t0 + h * 1000 may round past the end of the
            // range.
            const double t = i == nStep ? t1 : t0 + h * i;
            int32_t s = 0;
            if (st_CalcDeriv(adTol, pzSurface, iDir, iOrd, t, &s, vVal.data(), vD1.data(), vD2.data()) != 0)
                return ax_Fail(acName, iDir == 0 ? 21 : 22, "st_CalcDeriv");
            // Trapezoidal weights: on [0, 1] h is 0.001, so the two end samples weigh 0.0005 and
            // the others 0.001.
            const double w = (i == 0 || i == nStep ? 0.5 : 1.0) * h;
            const double* aad[3] = {vVal.data(), vD1.data(), vD2.data()};
            for (int c = 0; c < 3; ++c)
                for (int32_t a = 0; a < iOrd; ++a)
                    for (int32_t b = 0; b < iOrd; ++b) {
                        // Turns the local indices into function numbers; order 4 in span 3 covers
                        // 0 to 3. Functions outside these are 0 at t and would add nothing.
                        const int32_t fa = s - iOrd + 1 + a, fb = s - iOrd + 1 + b;
                        avG[iDir][c][static_cast<size_t>(fa) * n + fb] += w * aad[c][a] * aad[c][b];
                    }
        }
    }
    for (int32_t i1 = 0; i1 < nu; ++i1)
        for (int32_t j1 = 0; j1 < nv; ++j1)
            for (int32_t i2 = 0; i2 < nu; ++i2)
                for (int32_t j2 = 0; j2 < nv; ++j2) {
                    // Control points are numbered with v running fastest: nv 5, i1 1, j1 2 give
                    // row 7. The three terms below are the integrals of S_uu^2, 2 S_uv^2 and
                    // S_vv^2 in that order, the second index of avG being the derivative order.
                    const size_t a = static_cast<size_t>(i1) * nu + i2, b = static_cast<size_t>(j1) * nv + j2;
                    adF[static_cast<size_t>(i1 * nv + j1) * N + (i2 * nv + j2)] =
                        avG[0][2][a] * avG[1][0][b] + 2.0 * avG[0][1][a] * avG[1][1][b] + avG[0][0][a] * avG[1][2][b];
                }
    return 0;
}
