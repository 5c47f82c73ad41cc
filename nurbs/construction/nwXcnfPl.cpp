/*
 * Turns a B-spline curve into one power-basis polynomial per non-zero knot span. nwXcnfPl checks
 * the order and the knots and collects the non-zero spans; for each of them st_SpanPowerMatrix
 * expands the k basis functions in the span's local parameter, and st_CalcSegCoef sums the control
 * points with one column of that matrix for each power. The checks must come first, since the two
 * steps index knots and control points around the span without testing them. The output pointer is
 * set once all segments are filled.
 */
#include "nurbs/construction/nwXcnfPl.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <new>
#include <vector>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("nwXcnfPl", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" {

// Raises the order step by step with the Cox-de Boor recurrence, applied to coefficient arrays
// instead of values: a factor s moves a coefficient from d to d + 1. Knot i must lie below knot i
// + 1, k must not exceed ZB_MAXORD, and knots i - k + 1 to i + k must exist. For k = 2 and knots 0
// 0 1 1 the rows become 1 - s and s.
void st_SpanPowerMatrix(const double* adKnot, int32_t i, int32_t k, double* adM)
{
    const double t0 = adKnot[i], h = adKnot[i + 1] - adKnot[i];
    // Local knots of the functions i - k + 1 .. i: indices i - k + 1 .. i + k.
    double s[2 * ZB_MAXORD];
    for (int32_t l = 0; l < 2 * k; ++l)
        s[l] = (adKnot[i - k + 1 + l] - t0) / h;
    // P[j][d]: function i - k + 1 + j of the current order, coefficient of s^d.
    double P[ZB_MAXORD][ZB_MAXORD] = {};
    // At order 1 just function i is non-zero on span i, with the constant value 1.
    P[k - 1][0] = 1.0;
    for (int32_t p = 2; p <= k; ++p) {
        // Row j needs rows j and j + 1 of the lower order, so the new order is built apart and
        // copied back afterwards.
        double Q[ZB_MAXORD][ZB_MAXORD] = {};
        for (int32_t j = k - p; j < k; ++j) {
            // (s - s_j) / (s_{j+p-1} - s_j) N_{j,p-1}
            const double d1 = s[j + p - 1] - s[j];
            if (d1 != 0.0)
                for (int32_t d = 0; d + 1 < p; ++d) {
                    Q[j][d + 1] += P[j][d] / d1;
                    Q[j][d] -= s[j] * P[j][d] / d1;
                }
            // (s_{j+p} - s) / (s_{j+p} - s_{j+1}) N_{j+1,p-1}
            if (j + 1 < k) {
                const double d2 = s[j + p] - s[j + 1];
                if (d2 != 0.0)
                    for (int32_t d = 0; d + 1 < p; ++d) {
                        Q[j][d] += s[j + p] * P[j + 1][d] / d2;
                        Q[j][d + 1] -= P[j + 1][d] / d2;
                    }
            }
        }
        for (int32_t j = 0; j < k; ++j)
            for (int32_t d = 0; d < k; ++d)
                P[j][d] = Q[j][d];
    }
    for (int32_t j = 0; j < k; ++j)
        for (int32_t d = 0; d < k; ++d)
            adM[j * k + d] = P[j][d];
}

void st_CalcSegCoef(const NW_CURVE* pzCurve, NW_POLYCURVE* pzPoly, int32_t a, int32_t b, const double* adColumn,
                    int32_t nStride, int32_t iSeg, int32_t iCoef)
{
    double* c = pzPoly->seg[iSeg].coef + 4 * iCoef;
    c[0] = c[1] = c[2] = c[3] = 0.0;
    for (int32_t i = a; i <= b; ++i) {
        double h[4];
        nwGetXYZW(pzCurve, i, h);
        // With adColumn at M + d and a stride of k, this walks down column d of the matrix, one
        // basis function per row.
        const double f = adColumn[(i - a) * nStride];
        for (int q = 0; q < 4; ++q)
            c[q] += f * h[q];
    }
}

int nwXcnfPl(NW_CURVE* pzCurve, NW_POLYCURVE** ppzPoly)
{
    if (ppzPoly != nullptr)
        *ppzPoly = nullptr;
    if (pzCurve == nullptr || ppzPoly == nullptr || pzCurve->knot == nullptr || pzCurve->cpnt == nullptr)
        return Push(1, "illegal inputs ( crvp == NULL )  ");
    // Comes before the checks on order and knots, so a curve refused by them is marked as well.
    zbMarkChanged(&pzCurve->chghdr);
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    if (k > ZB_MAXORD)
        return Push(2, "order exceeds MAX ORDER          ");
    if (k < 1 || n < k)
        return Push(1, "illegal inputs ( crvp == NULL )  ");
    const double* T = pzCurve->knot;
    const int32_t nKnot = k + n;
    // Written as a negated comparison so that a NaN knot is refused too.
    for (int32_t i = 1; i < nKnot; ++i)
        if (!(T[i] >= T[i - 1]))
            return Push(31, "knot vector disordered           ");
    std::vector<int32_t> vSpan;
    try {
        // Strict comparison keeps only spans of positive length, so the matrix step does not
        // divide by zero.
        for (int32_t i = 0; i + 1 < nKnot; ++i)
            if (T[i] < T[i + 1])
                vSpan.push_back(i);
    } catch (const std::bad_alloc&) {
        return Push(4, "memory allocation error          ");
    }
    // Spans k - 1 to n - 1 form the parameter range. Outside it, i - k + 1 would fall below 0 or i
    // past the last control point.
    if (vSpan.empty() || vSpan.front() < k - 1 || vSpan.back() >= n)
        return Push(32, "terminal knot is not duplicated  ");
    NW_POLYCURVE* pz = nullptr;
    if (nwAlcCvP(static_cast<int32_t>(vSpan.size()), k - 1, &pz) != 0 || pz == nullptr)
        return Push(5, "err in nfAlcCvP() = %d           ");
    int32_t iRat = 0;
    for (int32_t i = 0; i < n && iRat == 0; ++i) {
        double h[4];
        nwGetXYZW(pzCurve, i, h);
        // The flag comes from the weights themselves, not from the curve's own flag; one weight
        // that is not exactly 1 makes the form rational.
        iRat = h[3] != 1.0 ? 1 : 0;
    }
    pz->ratflg = iRat;
    double M[ZB_MAXORD * ZB_MAXORD];
    for (size_t g = 0; g < vSpan.size(); ++g) {
        const int32_t i = vSpan[g];
        pz->seg[g].tbgn = T[i];
        pz->seg[g].tend = T[i + 1];
        st_SpanPowerMatrix(T, i, k, M);
        for (int32_t d = 0; d < k; ++d)
            st_CalcSegCoef(pzCurve, pz, i - k + 1, i, M + d, k, static_cast<int32_t>(g), d);
    }
    *ppzPoly = pz;
    return 0;
}

} // extern "C"
