/*
 * Finds the parameter at a given arc length and removes one occurrence of an interior knot.
 * nwPosLen adds up span lengths from nwLenSeg until the wanted length is met or passed, then
 * bisects the span that passed it; its failures go through Push, which records an entry and hands
 * the code back. nwRmvNt works out the new control points from both ends of the affected range
 * towards the middle, in a new curve, and replaces the caller's curve as its last step, so a
 * failure leaves the old one in place.
 */
#include "nurbs/construction/nwPosLen.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("nwPosLen", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" {

int nwPosLen(const ZB_TOL* pzTol, double t0, double dLen, const NW_CURVE* pzCurve, double* pdT)
{
    if (pzTol == nullptr || pzCurve == nullptr || pdT == nullptr)
        return Push(2, "err in nwGetIs()                 ");
    const double eps = pzTol->undflw, tol = 0.1 * pzTol->pnttol;
    // Tested before the sign and before t0 is looked up, so a tiny negative length also returns
    // t0, and t0 is not checked against the curve.
    if (std::fabs(dLen) < eps) {
        *pdT = t0;
        return 0;
    }
    if (dLen < 0.0)
        return Push(1, "illegal inputs ( dlen )          ");
    int32_t s = 0;
    if (nwGetIs(pzTol, t0, &s, pzCurve) != 0)
        return Push(2, "err in nwGetIs()                 ");
    const double* T = pzCurve->knot;
    double dSum = 0.0, dLastE = t0;
    // Spans inside the parameter range; each ends just before its end knot
    // so that the length routine stays in the span.
    for (int32_t i = s; i < pzCurve->ncpnt; ++i) {
        double d = i == s ? t0 : T[i];
        double e = T[i + 1] - eps;
        // Skips the empty spans of repeated knots, where e is below d, and the rest of a span when
        // t0 lies almost at its end.
        if (e - d < eps)
            continue;
        double dSpan = 0.0;
        if (nwLenSeg(pzTol, i, d, e, pzCurve, &dSpan) != 0)
            return Push(3, "err in nwLenSeg()                ");
        dSum += dSpan;
        dLastE = e;
        // Tested before the overshoot, so a length that ends at a knot gives the parameter eps
        // below that knot without any bisection.
        if (std::fabs(dSum - dLen) < tol) {
            *pdT = e;
            return 0;
        }
        if (dSum > dLen) {
            // Takes the span out again: from here on dSum is the length from t0 to d. On a line of
            // length 10 with t0 = 0 and dLen = 2.5, the midpoint 0.5 gives 5 and becomes e, then
            // 0.25 gives 2.5 and is the answer.
            dSum -= dSpan;
            for (int k = 0; k < 10000; ++k) {
                const double m = 0.5 * (d + e);
                // An interval this short can't be refined further, so its midpoint is accepted
                // even if the length misses tol.
                if (std::fabs(e - d) < eps) {
                    *pdT = m;
                    return 0;
                }
                double dPart = 0.0;
                if (nwLenSeg(pzTol, i, d, m, pzCurve, &dPart) != 0)
                    return Push(5, "err in nwLenSeg()                ");
                const double L = dSum + dPart;
                if (std::fabs(L - dLen) < tol) {
                    *pdT = m;
                    return 0;
                }
                if (L > dLen) {
                    e = m;
                } else {
                    // The length up to m moves into dSum together with d, because the next call
                    // measures from the new d.
                    dSum = L;
                    d = m;
                }
            }
            return Push(6, "max iteration                    ");
        }
    }
    // At the end of the curve the full pnttol is allowed, ten times the tolerance used above.
    if (std::fabs(dSum - dLen) < pzTol->pnttol) {
        *pdT = dLastE;
        return 0;
    }
    return Push(4, "illegal inputs ( dlen )          ");
}

int nwRmvNt(const ZB_TOL* pzTol, double x, int32_t* piIndex, NW_CURVE** ppzCurve)
{
    if (pzTol == nullptr || ppzCurve == nullptr || *ppzCurve == nullptr)
        return 1;
    const NW_CURVE* P = *ppzCurve;
    const int32_t k = P->mord, m = P->ncpnt;
    const double eps = pzTol->undflw;
    const double* t = P->knot;
    int32_t iFirst = -1;
    for (int32_t q = 0; q < k + m; ++q)
        if (std::fabs(t[q] - x) < eps) {
            iFirst = q;
            break;
        }
    if (iFirst < 0)
        return 1;
    int32_t r = iFirst;
    while (r + 1 < k + m && std::fabs(t[r + 1] - x) < eps)
        ++r;
    const int32_t s = r - iFirst + 1;
    // Set as soon as the knot is found, so the caller gets the index even when the removal is
    // refused below.
    if (piIndex != nullptr)
        *piIndex = r;
    // The last knot of the run must have index k to m - 1. With order 4 and knots 0 0 0 0 .5 1 1 1
    // 1 (m = 5), .5 has r = 4 and passes, while 0 has r = 3 and 1 has r = 8.
    if (!(r + 1 > k && r < m))
        return 1;
    NW_CURVE* pzNew = nullptr;
    const int32_t nMark = zb::ErrorMark();
    if (m - 1 < k || nwAlcNbs2(k, m - 1, P->dim, P->ratflg, &pzNew) != 0 || pzNew == nullptr) {
        zb::DropErrorsTo(nMark);  // this routine reports by its result only
        return 2;
    }
    for (int32_t q = 0, c = 0; q < k + m; ++q)
        if (q != r)
            pzNew->knot[c++] = t[q];
    std::vector<double> vQ(4 * static_cast<size_t>(m - 1), 0.0), vP(4 * static_cast<size_t>(m));
    for (int32_t q = 0; q < m; ++q)
        nwGetXYZW(P, q, &vP[4 * q]);
    auto Q = [&](int32_t q) { return &vQ[4 * static_cast<size_t>(q)]; };
    auto Pt = [&](int32_t q) { return &vP[4 * static_cast<size_t>(q)]; };
    // Points up to r - k are not affected, and those from r - s on only move down by one index.
    // The loop after the copies fills the gap between them and reads these copies as its starting
    // values.
    for (int32_t q = 0; q <= r - k; ++q)
        std::copy(Pt(q), Pt(q) + 4, Q(q));
    for (int32_t q = r - s; q <= m - 2; ++q)
        std::copy(Pt(q + 1), Pt(q + 1) + 4, Q(q));
    for (int32_t i = r - k + 1, j = r - s; j - i > 0; ++i, --j) {
        if (x - t[i] < eps || std::fabs(t[j + k] - x) < eps) {
            nwFreNbs(&pzNew);
            return 3;
        }
        // Knot insertion turned round: old point i is a mix of new points i and i - 1, solved here
        // for new point i. For the knots 0 0 0 0 .5 1 1 1 1, i = 1 gives a = 1 / 0.5 = 2, so Q1 =
        // 2 P1 - Q0.
        const double a = (t[i + k] - t[i]) / (x - t[i]);
        for (int c = 0; c < 4; ++c)
            Q(i)[c] = a * Pt(i)[c] + (1 - a) * (i > 0 ? Q(i - 1)[c] : 0.0);
        const double b = (t[j + k] - t[j]) / (t[j + k] - x);
        double R[4];
        for (int c = 0; c < 4; ++c)
            R[c] = b * Pt(j)[c] + (1 - b) * Q(j)[c];
        // When the two sides meet on the same point, it has been computed twice, and the mean of
        // both results is kept.
        for (int c = 0; c < 4; ++c)
            Q(j - 1)[c] = j - i > 1 ? R[c] : 0.5 * (R[c] + Q(i)[c]);
    }
    for (int32_t q = 0; q < m - 1; ++q)
        nwStXYZW(pzNew, q, Q(q));
    // The old curve is freed here, so other pointers to it become invalid.
    nwFreNbs(ppzCurve);
    *ppzCurve = pzNew;
    return 0;
}

} // extern "C"
