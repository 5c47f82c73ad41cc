/*
 * Provides the two halves of a least-squares spline fit. ftCtrlPt finds the control points for
 * given samples, parameters and knots; ftApxEr2 projects samples onto a curve and reports the
 * largest distance together with the knot spans where the tolerance is exceeded, which it gathers
 * through ap_outseg. Samples are packed as three doubles each, with one parameter per sample in a
 * parallel array. Working storage is local and the inputs are only read.
 */
#include "nurbs/ft/ftCtrlPt.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/ft/ftDbrcox2.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using zb::Fail;

// Minimises the summed squared distance between samples and curve at the given parameters by
// solving the normal equations, once per coordinate. The result is n packed points without
// weights, so it describes a non-rational curve. adOut is written only after all three solves have
// succeeded.
extern "C" int ftCtrlPt(int32_t m, const double* adPnt, const double* adT, int32_t k, int32_t /*nKnot*/,
                        const double* adU, int32_t n, double* adOut)
{
    static const char* const kName = "ftCtrlPt";
    if (m < 4)
        return Fail(kName, 1, "no.of ctrl pnts < 4.");
    if (adPnt == nullptr || adT == nullptr)
        return Fail(kName, 2, "No input sampling data?");
    if (adU == nullptr || adOut == nullptr)
        return Fail(kName, 3, "No input knots or cpnts?");
    // Order and count are checked by the basis routine (13); a count below 1
    // would size nothing here.
    const size_t nn = static_cast<size_t>(std::max<int32_t>(n, 1)), kk = static_cast<size_t>(std::max<int32_t>(k, 1));
    std::vector<double> hx, nf, amat, dx, dy, dz, qx, qy, qz;
    std::vector<int32_t> first;
    if (!zb::Resize(hx, nn))
        return Fail(kName, 4, "err in calloc of hx[].");
    if (!zb::Resize(first, static_cast<size_t>(m)) || !zb::Resize(nf, static_cast<size_t>(m) * kk))
        return Fail(kName, 5, "err in calloc of nf[].");
    if (!zb::Resize(amat, nn * nn))
        return Fail(kName, 6, "err in calloc of amat[][].");
    if (!zb::Resize(dx, nn))
        return Fail(kName, 7, "err in calloc of dmatx[].");
    if (!zb::Resize(dy, nn))
        return Fail(kName, 8, "err in calloc of dmaty[].");
    if (!zb::Resize(dz, nn))
        return Fail(kName, 9, "err in calloc of dmatz[].");
    if (!zb::Resize(qx, nn))
        return Fail(kName, 10, "err in calloc of qx[].");
    if (!zb::Resize(qy, nn))
        return Fail(kName, 11, "err in calloc of qy[].");
    if (!zb::Resize(qz, nn))
        return Fail(kName, 12, "err in calloc of qz[].");

    for (int32_t l = 0; l < m; ++l) {
        // At one parameter at most k basis functions differ from zero. They are copied from hx,
        // which the next sample reuses, into row l of nf, with first[l] as the index of the first
        // one.
        if (ftDbrcox2(k, n, adU, adT[l], k, hx.data(), &first[l]) != 0)
            return Fail(kName, 13, "err in ft_dbrcox().");
        for (int32_t r = 0; r < k; ++r)
            nf[l * kk + r] = hx[first[l] + r];
    }

    // Banded normal matrix and right-hand sides. A negligible basis value is
    // left out of both alike, so that the two describe one system (data on a
    // curve of the space is then reproduced exactly).
    const double dUndflw = zbGetUflTol();
    for (int32_t l = 0; l < m; ++l) {
        const int32_t f = first[l];
        const double* N = &nf[l * kk];
        for (int32_t a = 0; a < k; ++a) {
            if (std::fabs(N[a]) <= dUndflw)
                continue;
            for (int32_t b = 0; b < k; ++b) {
                if (std::fabs(N[b]) <= dUndflw)
                    continue;
                // Each sample touches only a k by k block on the diagonal: with k = 4 and f = 2,
                // rows and columns 2 to 5. The matrix is nevertheless stored in full, n by n.
                amat[static_cast<size_t>(f + a) * nn + static_cast<size_t>(f + b)] += N[a] * N[b];
            }
            dx[f + a] += N[a] * adPnt[3 * l];
            dy[f + a] += N[a] * adPnt[3 * l + 1];
            dz[f + a] += N[a] * adPnt[3 * l + 2];
        }
    }
    // The three coordinates share one matrix, which is not rebuilt in between; this relies on the
    // solver leaving it unchanged.
    if (ftSimultNoPivot(n, amat.data(), dx.data(), qx.data()) != 0)
        return Fail(kName, 14, "err in ft_simult().");
    if (ftSimultNoPivot(n, amat.data(), dy.data(), qy.data()) != 0)
        return Fail(kName, 15, "err in ft_simult().");
    if (ftSimultNoPivot(n, amat.data(), dz.data(), qz.data()) != 0)
        return Fail(kName, 16, "err in ft_simult().");
    for (int32_t j = 0; j < n; ++j) {
        adOut[3 * j] = qx[j];
        adOut[3 * j + 1] = qy[j];
        adOut[3 * j + 2] = qz[j];
    }
    return 0;
}

// Finds by bisection the span with adU[low] <= dTau < adU[low + 1] and appends its index unless it
// is already listed. For k = 4, n = 6, interior knots 1/3 and 2/3 and dTau = 0.5, mid goes 4, 5, 4
// and the answer is 4. Since adU[n] is never compared, the range end falls into span n - 1 instead
// of running past the last one. The list must have room for n - k + 1 entries.
extern "C" int ap_outseg(double dTau, int32_t k, int32_t n, const double* adU, int32_t* pnList, int32_t* aiList)
{
    int32_t low = k - 1, high = n, mid = (k + n - 1) / 2;
    while (mid != low) {
        if (dTau < adU[mid])
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2;
    }
    for (int32_t i = 0; i < *pnList; ++i)
        if (aiList[i] == low)
            return 0;
    aiList[(*pnList)++] = low;
    return 0;
}

extern "C" int ftApxEr2(int32_t m, const double* adPnt, const double* adT, const NW_CURVE* pzCurve, double dEps,
                        int32_t* pnSpan, int32_t** ppiSpan, double* pdMaxDev)
{
    static const char* const kName = "ftApxEr2";
    if (pnSpan != nullptr)
        *pnSpan = 0;
    if (ppiSpan != nullptr)
        *ppiSpan = nullptr;
    if (m <= 4)
        return Fail(kName, 1, "too small no. of samples.");
    if (adPnt == nullptr || adT == nullptr || pnSpan == nullptr || ppiSpan == nullptr || pdMaxDev == nullptr)
        return Fail(kName, 2, "No input sampling points?");
    if (pzCurve == nullptr || pzCurve->knot == nullptr || pzCurve->cpnt == nullptr)
        return Fail(kName, 3, "No input NURBS curve ??");
    // A limit below the thread's fitting tolerance is refused, so the caller must have set that
    // tolerance no higher than dEps.
    if (dEps < zbGetFitTol())
        return Fail(kName, 4, "too small fit. tolerance.");
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    if (k + n <= 3 || n < k || k < 2)
        return Fail(kName, 11, "given NURBS curve strange?");
    // The knots are only read: the curve is the caller's and may be shared.
    const double* adU = pzCurve->knot;
    std::vector<int32_t> list;
    // More than enough: duplicates are dropped, so at most n - k + 1 spans can be entered.
    if (!zb::Resize(list, static_cast<size_t>(k + n - 1)))
        return Fail(kName, 5, "err in calloc of outseg1.");
    int32_t nList = 0;
    double dMax = 0.0;
    for (int32_t l = 0; l < m; ++l) {
        double adFoot[3], tau = 0.0, delta = 0.0;
        int iEnd = 0;
        // The sample's own parameter is the starting point for the local search, and the foot
        // found may lie elsewhere on the curve.
        int iRc = nwCvPrp1(pzCurve, &adPnt[3 * l], adT[l], adFoot, &tau, &delta, &iEnd);
        // A walk that finds no foot leaves its outputs unset: the global
        // search answers instead.
        if (iRc < 0)
            iRc = nwCvPrp0(pzCurve, &adPnt[3 * l], adFoot, &tau, &delta, &iEnd);
        if (iRc != 0)
            return Fail(kName, 6, "err in nwCvPrp1().");
        // The span is the one holding the foot point, not the one holding adT[l]. A deviation
        // equal to dEps still passes.
        if (delta > dEps && ap_outseg(tau, k, n, adU, &nList, list.data()) != 0)
            return Fail(kName, 7, "err in ap_outseg().");
        dMax = std::max(dMax, delta);
    }
    // Spans were entered in the order in which samples failed; the caller receives them ascending.
    std::sort(list.begin(), list.begin() + nList);
    int32_t* aiOut = nullptr;
    // Without a span over the limit the call still succeeds, with count 0 and a null list.
    // Otherwise the list comes from calloc and the caller has to release it with free.
    if (nList > 0) {
        aiOut = static_cast<int32_t*>(std::calloc(static_cast<size_t>(nList), sizeof(int32_t)));
        if (aiOut == nullptr)
            return Fail(kName, 8, "err in calloc of outseg2.");
        std::copy(list.begin(), list.begin() + nList, aiOut);
    }
    *pnSpan = nList;
    *ppiSpan = aiOut;
    *pdMaxDev = dMax;
    return 0;
}
