/*
 * Evaluates B-spline basis functions at one parameter and solves dense linear systems. The basis
 * routine checks its arguments, finds the knot span holding t and fills a triangle of values
 * upwards from order 1; the solver eliminates on private copies and then substitutes back. The two
 * share no state, and each writes its output only after its last possible failure.
 */
#include "nurbs/ft/ftDbrcox2.h"

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>
#include <vector>

using zb::Fail;

namespace {

const char* const kBasisName = "ftDbrcox2";

// Knot span i with u_i <= t < u_{i+1}, bounded to [k - 1, n - 1].
int32_t FindSpan(int32_t k, int32_t n, const double* u, double t)
{
    // Halving keeps the answer in [low, high). u[n] is never compared, so t = u[n] ends in span n
    // - 1, and a t below u[k - 1] ends in span k - 1.
    int32_t low = k - 1, high = n, mid = (k + n - 1) / 2;
    while (mid != low) {
        if (t < u[mid])
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2;
    }
    return low;
}

} // namespace

extern "C" int ftDbrcox2(int32_t k, int32_t n, const double* u, double t, int32_t r, double* adNf, int32_t* piFirst)
{
    if (k < 2)
        return Fail(kBasisName, 1, "order less than 2.");
    if (n < k)
        return Fail(kBasisName, 2, "control points not enough.");
    if (u == nullptr)
        return Fail(kBasisName, 3, "No input knot vector ?");
    // Written so that a NaN parameter is refused too.
    if (!(t >= u[0] && t <= u[n + k - 1]))
        return Fail(kBasisName, 4, "given t out of range.");
    if (r < 1 || r > k)
        return Fail(kBasisName, 5, "strange request order.");
    if (adNf == nullptr)
        return Fail(kBasisName, 6, "No input Nf(t) array ?");
    std::vector<double> bbf;
    if (!zb::Resize(bbf, static_cast<size_t>(k) * static_cast<size_t>(n)))
        return Fail(kBasisName, 7, "err in calloc of bbf[][].");
    auto B = [&](int32_t q, int32_t j) -> double& { return bbf[static_cast<size_t>(q - 1) * n + j]; };

    const int32_t i = FindSpan(k, n, u, t);
    B(1, i) = 1.0;
    // With k = 2, u = {0, 0, 0.5, 1, 1} and t = 0.25 the span is 1, and row 2 becomes 0.5, 0.5, 0.
    // Neighbours not written in the row before must read as zero.
    for (int32_t q = 2; q <= r; ++q) {
        for (int32_t j = i - q + 1; j <= i; ++j) {
            if (j < 0)
                continue;
            double v = 0.0;
            // A repeated knot makes a zero denominator; that term counts as zero.
            const double d1 = u[j + q - 1] - u[j];
            if (d1 != 0.0)
                v += (t - u[j]) / d1 * B(q - 1, j);
            const double d2 = u[j + q] - u[j + 1];
            // For j = n - 1 the neighbour would be the first cell of the next row, so it is left
            // out.
            if (j + 1 < n && d2 != 0.0)
                v += (u[j + q] - t) / d2 * B(q - 1, j + 1);
            B(q, j) = v;
        }
    }
    for (int32_t j = 0; j < n; ++j)
        adNf[j] = B(r, j);
    if (piFirst != nullptr)
        *piFirst = i - r + 1;
    return 0;
}

extern "C" int ftDbrcoxNf(int32_t k, int32_t n, const double* adKnot, double t, int32_t r, double* adNf)
{
    return ftDbrcox2(k, n, adKnot, t, r, adNf, nullptr);
}

extern "C" int ftSimultNoPivot(int32_t n, const double* adA, const double* adB, double* adX)
{
    static const char* const kName = "ftSimultNoPivot";
    if (n <= 0)
        return Fail(kName, 1, "size of equation ZERO ?");
    const size_t nn = static_cast<size_t>(n);
    std::vector<double> a, b;
    if (adA == nullptr || !zb::Resize(a, nn * nn))
        return Fail(kName, 3, "err in calloc of a[][].");
    if (adB == nullptr || adX == nullptr || !zb::Resize(b, nn))
        return Fail(kName, 4, "err in calloc of b[].");
    a.assign(adA, adA + nn * nn);
    b.assign(adB, adB + nn);
    const double dUndflw = zbGetUflTol();
    for (size_t i = 0; i < nn; ++i) {
        const double p = a[i * nn + i];
        // Negated so that a NaN pivot is refused as well.
        if (!(std::fabs(p) >= dUndflw))
            return Fail(kName, 5, "can not solve equation !.");
        // Dividing the row by its pivot leaves a unit diagonal, so back substitution needs no
        // division.
        for (size_t c = i + 1; c < nn; ++c)
            a[i * nn + c] /= p;
        b[i] /= p;
        for (size_t r = i + 1; r < nn; ++r) {
            const double f = a[r * nn + i];
            if (f == 0.0)
                continue;
            for (size_t c = i + 1; c < nn; ++c)
                a[r * nn + c] -= f * a[i * nn + c];
            b[r] -= f * b[i];
        }
    }
    // b[nn - 1] is already final, so this starts at nn - 2, and a 1 x 1 system skips it.
    for (size_t i = nn - 1; i-- > 0;) {
        double s = 0.0;
        for (size_t c = i + 1; c < nn; ++c)
            s += a[i * nn + c] * b[c];
        b[i] -= s;
    }
    for (size_t i = 0; i < nn; ++i)
        adX[i] = b[i];
    return 0;
}
