/*
 * Evaluates B-spline basis functions and, from them, a surface's homogeneous point with its first
 * and second partial derivatives. Each entry checks its arguments, fixes a knot index (by
 * bisection, or from a span number the caller gives) and passes it on. The basis entries copy one
 * row of the recursion table; the surface entries turn a table per direction into values and
 * derivatives and sum them over the control points of that span. The order checks must come before
 * the summing, whose arrays have a fixed size. No state is kept between calls.
 */
#include "nurbs/analysis/na_basis_diff.h"

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <vector>

namespace {

using zb::Fail;

// The largest knot index in [k - 1, n - 1] whose knot is <= t.
int32_t SearchSpan(int32_t k, int32_t n, const double* T, double t)
{
    // The answer stays in [lower, upper) and T[n] is never read, so a t at the range end lands on
    // n - 1. Of repeated knots the last one wins: with knots 0 0 0 0 1 2 2 4 4 4 4, k = 4, n = 7
    // and t = 2, lower goes 3, 5, 6.
    int32_t lower = k - 1, upper = n, mid = (k - 1 + n) / 2;
    while (lower != mid) {
        if (t < T[mid])
            upper = mid;
        else
            lower = mid;
        mid = (lower + upper) / 2;
    }
    return lower;
}

// Rows 0 .. r - 1 of the k x n table (row j the basis of order j + 1) at t
// in the span of knot index s. A term over a zero knot difference counts 0.
void FillTable(int32_t k, int32_t n, const double* T, double t, int32_t s, int32_t r, double* tab)
{
    // The recursion reads one entry to either side of the nonzero ones in the row before, so those
    // must be zero.
    std::fill(tab, tab + static_cast<size_t>(k) * n, 0.0);
    tab[s] = 1.0;
    for (int32_t j = 2; j <= r; ++j) {
        const double* prev = tab + static_cast<size_t>(j - 2) * n;
        double* row = tab + static_cast<size_t>(j - 1) * n;
        // Order j has at most j nonzero functions, ending at s. With knots 0 0 0 0 1 2 2 4 4 4 4,
        // t = 1.25 and s = 4, order 2 gets 0.75 at i = 3 and 0.25 at i = 4.
        for (int32_t i = s - j + 1; i <= s; ++i) {
            double a = 0.0, b = 0.0;
            const double d1 = T[i + j - 1] - T[i];
            if (d1 != 0.0)
                a = (t - T[i]) / d1 * prev[i];
            // At i = n - 1, prev[i + 1] would already be the first entry of the next row.
            if (i + 1 < n) {
                const double d2 = T[i + j] - T[i + 1];
                if (d2 != 0.0)
                    b = (T[i + j] - t) / d2 * prev[i + 1];
            }
            row[i] = a + b;
        }
    }
}

// Checks shared by both entries: 0 or the code, already pushed.
int CheckBasisArgs(const char* acName, int32_t k, int32_t n, const double* T)
{
    if (k <= 1)
        return Fail(acName, 1, "order less than 2.");
    if (n < k)
        return Fail(acName, 2, "control points not enough.");
    if (T == nullptr)
        return Fail(acName, 3, "No input knot vector ?");
    return 0;
}

int Basis(const char* acName, int32_t k, int32_t n, const double* T, double t, int32_t s, int32_t r, double* adOut)
{
    if (r < 1 || r > k)
        return Fail(acName, 5, "strange request order");
    if (adOut == nullptr)
        return Fail(acName, 6, "No input Nf(t) array ?");
    std::vector<double> tab;
    if (!zb::Resize(tab, static_cast<size_t>(k) * n))
        return Fail(acName, 7, "err in calloc of bbf[][].");
    FillTable(k, n, T, t, s, r, tab.data());
    // The row is copied at its full length, so adOut must hold n numbers whatever r is.
    std::copy(tab.begin() + static_cast<size_t>(r - 1) * n, tab.begin() + static_cast<size_t>(r) * n, adOut);
    return 0;
}

// Values and first and second derivatives of the k basis functions of the
// span at knot index s, for one direction, from one table of all orders.
struct DirectionBasis {
    // Entry a belongs to basis function s - k + 1 + a, so k must not exceed ZB_MAXORD.
    double d0[ZB_MAXORD];
    double d1[ZB_MAXORD];
    double d2[ZB_MAXORD];
};

void Derivatives(int32_t k, int32_t n, const double* T, double t, int32_t s, double* tab, DirectionBasis& b)
{
    // The table is filled up to order k because the first derivative reads order k - 1 and the
    // second order k - 2.
    FillTable(k, n, T, t, s, k, tab);
    auto N = [&](int32_t i, int32_t order) {
        return i < n ? tab[static_cast<size_t>(order - 1) * n + i] : 0.0;
    };
    auto Ratio = [&](double x, int32_t i0, int32_t i1) {
        const double d = T[i1] - T[i0];
        return d != 0.0 ? x / d : 0.0;
    };
    // dN(i, m) / dt = (m - 1) (N(i, m-1) / (t(i+m-1) - t(i)) - N(i+1, m-1) / (t(i+m) - t(i+1)))
    auto D1 = [&](int32_t i, int32_t m) {
        // For order 2 on knots 0 0 2 2 the two slopes come out as -1/2 and 1/2.
        return (m - 1) * (Ratio(N(i, m - 1), i, i + m - 1) - Ratio(N(i + 1, m - 1), i + 1, i + m));
    };
    for (int32_t a = 0; a < k; ++a) {
        const int32_t i = s - k + 1 + a;
        b.d0[a] = N(i, k);
        b.d1[a] = D1(i, k);
        // With k = 2, D1 would ask for order 0, which has no row in the table; the second
        // derivative of a linear function is 0 anyway.
        b.d2[a] = k > 2 ? (k - 1) * (Ratio(D1(i, k - 1), i, i + k - 1) -
                                     (i + 1 < n ? Ratio(D1(i + 1, k - 1), i + 1, i + k) : 0.0))
                        : 0.0;
    }
}

// The caller's arrays in the order Q, Qu, Qv, Quu, Qvv, Quv, which the factors f in SumBlock must
// follow; a null entry is skipped.
struct Outputs {
    double* q[6];
};

void ZeroAll(const Outputs& o)
{
    for (double* p : o.q)
        if (p != nullptr)
            std::fill(p, p + 4, 0.0);
}

// Sums over the uord x vord block of the spans at knot indices su, sv.
int SumBlock(const char* acName, const NF_SURFACE* s, int32_t su, int32_t sv, double u, double v, const Outputs& o)
{
    const int32_t ku = s->uord, kv = s->vord;
    // One buffer of the larger size serves both directions, since bu holds its own copies by the
    // time the v table overwrites it.
    std::vector<double> vdTab;
    if (!zb::Resize(vdTab, static_cast<size_t>(std::max(ku * s->ucpnt, kv * s->vcpnt))))
        return Fail(acName, 12, "err in calloc of wkbf[].");
    DirectionBasis bu, bv;
    Derivatives(ku, s->ucpnt, s->uknot, u, su, vdTab.data(), bu);
    Derivatives(kv, s->vcpnt, s->vknot, v, sv, vdTab.data(), bv);
    const int32_t i0 = su - ku + 1, j0 = sv - kv + 1;
    double acc[6][4] = {};
    for (int32_t b = 0; b < kv; ++b) {
        for (int32_t a = 0; a < ku; ++a) {
            // The u index runs fastest, with four doubles per point: for ucpnt = 7, point (2, 1)
            // is number 9 and starts at double 36.
            const double* P = s->cpnt + (static_cast<size_t>(i0 + a) + static_cast<size_t>(j0 + b) * s->ucpnt) * 4;
            const double f[6] = {bu.d0[a] * bv.d0[b], bu.d1[a] * bv.d0[b], bu.d0[a] * bv.d1[b],
                                 bu.d2[a] * bv.d0[b], bu.d0[a] * bv.d2[b], bu.d1[a] * bv.d1[b]};
            for (int m = 0; m < 6; ++m)
                for (int c = 0; c < 4; ++c)
                    acc[m][c] += f[m] * P[c];
        }
    }
    for (int m = 0; m < 6; ++m)
        if (o.q[m] != nullptr)
            std::copy(acc[m], acc[m] + 4, o.q[m]);
    return 0;
}

// The upper limit is the length of the DirectionBasis arrays, which Derivatives fills without a
// check of its own.
bool BadOrder(int32_t k)
{
    return k < 2 || k > ZB_MAXORD;
}

} // namespace

extern "C" {

int nfDbrCox(int32_t k, int32_t n, const double* adKnot, double t, int32_t r, double* adOut)
{
    static const char* const kName = "nfDbrCox";
    if (const int iRet = CheckBasisArgs(kName, k, n, adKnot))
        return iRet;
    // Written as a negation so that a NaN is refused.
    if (!(t >= adKnot[0] && t <= adKnot[n + k - 1]))
        return Fail(kName, 4, "given t out of range.");
    return Basis(kName, k, n, adKnot, t, SearchSpan(k, n, adKnot, t), r, adOut);
}

int nfDbrCoxIs(int32_t k, int32_t n, const double* adKnot, int32_t s, double tt, int32_t r, double* adOut)
{
    static const char* const kName = "nfDbrCoxIs";
    if (const int iRet = CheckBasisArgs(kName, k, n, adKnot))
        return iRet;
    const double e = zbGetUflTol();
    // Tested before the clamp below, which would turn a NaN into 0.
    if (!(tt >= -e && tt <= 1.0 + e))
        return Fail(kName, 4, "given t out of range.");
    // The caller's span number indexes the knots: refuse one outside them.
    if (s < 0 || s > n - k)
        return Fail(kName, 8, "span number out of range.");
    tt = std::min(1.0, std::max(0.0, tt));
    // For order 4, span 1 starts at knot index 4. With tt = 1, t is the next knot but the index
    // stays, so the result is the limit from inside the span.
    const int32_t is = s + k - 1;
    const double t = adKnot[is] + tt * (adKnot[is + 1] - adKnot[is]);
    return Basis(kName, k, n, adKnot, t, is, r, adOut);
}

int nfDBdiff(const NF_SURFACE* pzSrf, double u, double v, double adQ[4], double adQu[4], double adQv[4],
             double adQuu[4], double adQvv[4], double adQuv[4])
{
    static const char* const kName = "nfDBdiff";
    const Outputs o = {{adQ, adQu, adQv, adQuu, adQvv, adQuv}};
    // Runs ahead of the first check so that a refused call leaves zeros too.
    ZeroAll(o);
    if (pzSrf == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    const NF_SURFACE* s = pzSrf;
    if (BadOrder(s->uord) || BadOrder(s->vord))
        return Fail(kName, 2, "u or v order out of range.");
    if (s->ucpnt < s->uord || s->vcpnt < s->vord)
        return Fail(kName, 3, "no.of cpnts not agree with order.");
    // The knots are indexed only after the counts are known to fit the orders; the negated test
    // refuses a NaN as well.
    if (!(u >= s->uknot[s->uord - 1] && u <= s->uknot[s->ucpnt]))
        return Fail(kName, 4, "given u out of range.");
    if (!(v >= s->vknot[s->vord - 1] && v <= s->vknot[s->vcpnt]))
        return Fail(kName, 5, "given v out of range.");
    const int32_t su = SearchSpan(s->uord, s->ucpnt, s->uknot, u);
    const int32_t sv = SearchSpan(s->vord, s->vcpnt, s->vknot, v);
    const int iRet = SumBlock(kName, s, su, sv, u, v, o);
    if (iRet != 0)
        ZeroAll(o);
    return iRet;
}

int nfDBdiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adQ[4],
                  double adQu[4], double adQv[4], double adQuu[4], double adQvv[4], double adQuv[4])
{
    static const char* const kName = "nfDBdiffPatch";
    const Outputs o = {{adQ, adQu, adQv, adQuu, adQvv, adQuv}};
    ZeroAll(o);
    if (pzSrf == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    const double e = zbGetUflTol();
    if (!(uu >= -e && uu <= 1.0 + e))
        return Fail(kName, 2, "uu is out of range.");
    if (!(vv >= -e && vv <= 1.0 + e))
        return Fail(kName, 3, "vv is out of range");
    const NF_SURFACE* s = pzSrf;
    if (BadOrder(s->uord) || BadOrder(s->vord))
        return Fail(kName, 4, "u or v order out of range.");
    if (s->ucpnt < s->uord || s->vcpnt < s->vord)
        return Fail(kName, 5, "no.of cpnts not agree with order.");
    // Keeps su + 1 and sv + 1 at or below ucpnt and vcpnt, the last knots of the parameter range.
    if (iu < 0 || iu > s->ucpnt - s->uord || iv < 0 || iv > s->vcpnt - s->vord)
        return Fail(kName, 19, "span number out of range.");
    uu = std::min(1.0, std::max(0.0, uu));
    vv = std::min(1.0, std::max(0.0, vv));
    const int32_t su = iu + s->uord - 1, sv = iv + s->vord - 1;
    // The basis is differentiated in the global parameter, so the derivatives need no factor for
    // the span length.
    const double u = s->uknot[su] + uu * (s->uknot[su + 1] - s->uknot[su]);
    const double v = s->vknot[sv] + vv * (s->vknot[sv + 1] - s->vknot[sv]);
    const int iRet = SumBlock(kName, s, su, sv, u, v, o);
    if (iRet != 0)
        ZeroAll(o);
    return iRet;
}

} // extern "C"
