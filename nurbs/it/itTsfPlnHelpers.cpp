/*
 * Measures control polygons, cuts a space curve to the stretch its parameter-space curve covers,
 * and tells on which side a blended direction lies. The three routines are independent of each
 * other and keep no state. The cutting routine alone can fail: it pushes its code on the error
 * stack, changes the thread's tolerances while it runs, and replaces the caller's curve with the
 * kept part.
 */
#include "nurbs/it/itTsfPlnHelpers.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const TRIM = "trim_ms_cv_to_ps_cv";

int Fail(int iCode, const char* acText)
{
    erPush(TRIM, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

using hx::Cross;

} // namespace

extern "C" double average_polygon_length(const NF_SURFACE* pzSurf, int iDir)
{
    if (pzSurf == nullptr || pzSurf->cpnt == nullptr || (iDir != 0 && iDir != 1))
        return 0.0;
    const int32_t nu = pzSurf->ucpnt, nv = pzSurf->vcpnt;
    const bool bRational = pzSurf->uratflg == 1 || pzSurf->vratflg == 1;
    // Control point (i, j) at (i + j nu) * 4, homogeneous.
    auto At = [&](int32_t i, int32_t j, double* p) {
        const double* h = pzSurf->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * nu) * 4;
        // The fourth coordinate counts as a weight just when the surface is rational and it is not
        // zero; otherwise the division is by 1, so a zero weight cannot produce infinities.
        const double w = bRational && h[3] != 0.0 ? h[3] : 1.0;
        for (int c = 0; c < 3; ++c)
            p[c] = h[c] / w;
    };
    double dSum = 0.0;
    // Along u there is one polygon for each v index, with ucpnt - 1 legs; along v the roles swap.
    const int32_t nRow = iDir == 0 ? nv : nu, nLeg = (iDir == 0 ? nu : nv) - 1;
    for (int32_t r = 0; r < nRow; ++r)
        for (int32_t k = 0; k < nLeg; ++k) {
            double a[3], b[3];
            At(iDir == 0 ? k : r, iDir == 0 ? r : k, a);
            At(iDir == 0 ? k + 1 : r, iDir == 0 ? r : k + 1, b);
            dSum += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                              (b[2] - a[2]) * (b[2] - a[2]));
        }
    // The divisor is the number of polygons, not of legs: rows with legs 1 + 3 and 1 + 3 sum to 8
    // and give 4.
    return nRow > 0 ? dSum / nRow : 0.0;
}

extern "C" int trim_ms_cv_to_ps_cv(const NF_SURFACE* pzSurf, const NW_CURVE* pzParam, int iDir, const double adTol[3],
                                   NW_CURVE** ppzSpace)
{
    if (iDir == -1)
        return 0;
    if (pzSurf == nullptr || pzParam == nullptr || adTol == nullptr || ppzSpace == nullptr || *ppzSpace == nullptr ||
        (iDir != 0 && iDir != 1))
        return Fail(1, "null pointer");
    // Half the point and fitting tolerances, kept within what the library
    // takes (point at least 1e-7, underflow at most its square, fitting at
    // least the point tolerance).
    const na::ThreadTolScope zKeep;
    const double dPnt = std::max(0.5 * adTol[0], 1e-7);
    // With adTol (1e-6, 1e-12, 1e-5) the point tolerance becomes 5e-7, the underflow min(1e-12,
    // 2.5e-13) = 2.5e-13 and the fitting tolerance 5e-6.
    const double adPair[2] = {dPnt, std::min(adTol[1], dPnt * dPnt)};
    const double dFit = std::max(0.5 * adTol[2], dPnt);
    if (nfSetTol(adPair, dFit) != 0)
        return Fail(2, "nfSetTol");
    const ZB_TOL zTol = {adPair[0], adPair[1], dFit};
    const double* adKnot = iDir == 0 ? pzSurf->uknot : pzSurf->vknot;
    const double k0 = adKnot[0], k1 = adKnot[iDir == 0 ? pzSurf->ucpnt : pzSurf->vcpnt];
    double aadEnd[2][2];
    for (int e = 0; e < 2; ++e) {
        double h[4];
        if (nwGetXYZW(pzParam, e == 0 ? 0 : pzParam->ncpnt - 1, h) != 0 || std::fabs(h[3]) < adTol[1])
            return Fail(3, "nwGetXYZW");
        aadEnd[e][0] = h[0] / h[3];
        aadEnd[e][1] = h[1] / h[3];
    }
    // The space curve is taken to run with rising parameter, while the parameter curve may run
    // either way; this decides which half each cut keeps.
    const bool bRising = aadEnd[0][iDir] < aadEnd[1][iDir];
    // Cuts at the image of parameter end e; keeps the stretch on the curve's
    // side of it.
    auto CutAt = [&](int e, bool bKeepSecond) {
        double adS[3];
        if (nfSfVect(pzSurf, aadEnd[e][0], aadEnd[e][1], 0, adS, nullptr, nullptr) != 0)
            return Fail(4, "nfSfVect");
        double adFoot[3], t = 0.0, d = 0.0;
        int iEnd = 0;
        if (nwCvPrp0(*ppzSpace, adS, adFoot, &t, &d, &iEnd) != 0)
            return Fail(5, "nwCvPrp0");
        // A projection that ends on an end of the curve leaves nothing to cut off and counts as
        // success.
        if (iEnd != 0)
            return 0;
        NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
        if (nwBrkNb2(&zTol, t, *ppzSpace, &pzFirst, &pzSecond) != 0)
            return Fail(6, "nwBrkNb2");
        // Both halves exist by now, so the old curve can go; the caller's pointer takes the kept
        // half and the other is freed.
        nwFreNbs(ppzSpace);
        *ppzSpace = bKeepSecond ? pzSecond : pzFirst;
        nwFreNbs(bKeepSecond ? &pzFirst : &pzSecond);
        return 0;
    };
    // For a parameter curve from 0.75 down to 0.25, bRising is false: this cut at 0.75 keeps the
    // first half, and the next, at 0.25 on the already shortened curve, keeps the second, leaving
    // 0.25 to 0.75.
    if (aadEnd[0][iDir] > k0 + 1e-4)
        if (const int iRc = CutAt(0, bRising))
            return iRc;
    if (aadEnd[1][iDir] < k1 - 1e-4)
        if (const int iRc = CutAt(1, !bRising))
            return iRc;
    return 0;
}

extern "C" int direction_sign(double dTol, const double a[3], const double b[3], const double c[3],
                              const double adW[2])
{
    double n[3], m[3];
    // With a = b = x and c = y, n is z and m is y, so weights (3, 2) give e = 2 and code 0, while
    // (1, 0) gives e = 0 and -1.
    Cross(b, c, n);
    Cross(n, a, m);
    const double v[3] = {adW[0] * b[0] + adW[1] * c[0], adW[0] * b[1] + adW[1] * c[1], adW[0] * b[2] + adW[1] * c[2]};
    const double e = m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
    if (e > dTol)
        return 0;
    if (e < -dTol)
        return 1;
    return -1;
}
