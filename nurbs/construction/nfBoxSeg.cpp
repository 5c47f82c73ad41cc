#include "nurbs/construction/nfBoxSeg.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("nfBoxSeg", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Blossom of one span's homogeneous polynomial at the arguments t[0..p-1]
// (de Boor's triangle with a new argument on each level); d holds the p + 1
// points of the span s, four numbers each, and is overwritten.
void Blossom(double* d, int32_t p, const double* U, int32_t s, const double* t, double out[4])
{
    for (int32_t r = 1; r <= p; ++r) {
        for (int32_t i = p; i >= r; --i) {
            // Point i of the work array is control point s - p + i.
            const int32_t k = s - p + i;
            const double den = U[k + p + 1 - r] - U[k];
            const double a = den > 0.0 ? (t[r - 1] - U[k]) / den : 0.0;
            for (int c = 0; c < 4; ++c)
                d[4 * i + c] = (1.0 - a) * d[4 * (i - 1) + c] + a * d[4 * i + c];
        }
    }
    std::copy(d + 4 * p, d + 4 * p + 4, out);
}

// Homogeneous Bezier points of one direction's polynomial over [a, b]:
// point k is the blossom at (a^(p-k), b^k).
void BezierOfSpan(const double* d, int32_t p, const double* U, int32_t s, double a, double b, double* bez)
{
    std::vector<double> work(4 * static_cast<size_t>(p + 1)), args(static_cast<size_t>(p));
    for (int32_t k = 0; k <= p; ++k) {
        std::copy(d, d + 4 * (p + 1), work.begin());
        for (int32_t i = 0; i < p; ++i)
            args[i] = i < p - k ? a : b;
        Blossom(work.data(), p, U, s, args.data(), bez + 4 * k);
    }
}

} // namespace

// The patch lies in the convex hull of the Cartesian points of its exact
// Bezier net (positive weights), so the box takes that net; the corner
// points and their derivative legs, which for a rational patch need not be
// net points, are kept in the box as well.
extern "C" int nfBoxSeg(const ZB_TOL* pzTol, int32_t ku, double ua, double ub, int32_t kv, double va, double vb,
                        NF_SURFACE* pzSurface, double adMin[3], double adMax[3])
{
    if (pzTol == nullptr || pzSurface == nullptr || adMin == nullptr || adMax == nullptr)
        return Push(1, "err in nfSetBf()");
    const double au[4] = {ua, ub, ua, ub}, av[4] = {va, va, vb, vb};
    static const int kSet[4] = {1, 6, 10, 14};
    static const int kCal[4][3] = {{2, 4, 5}, {7, 8, 9}, {11, 12, 13}, {15, 16, 17}};
    double P[4][3], Su[4][3], Sv[4][3];
    for (int c = 0; c < 4; ++c) {
        // nfSetBf also refuses spans outside the net, before it is read below.
        if (nfSetBf(pzTol, 0, au[c], av[c], ku, kv, pzSurface) != 0)
            return Push(kSet[c], "err in nfSetBf()");
        const int aDriv[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        double* aOut[3] = {P[c], Su[c], Sv[c]};
        for (int q = 0; q < 3; ++q) {
            if (nfCalVc(pzTol, ku, kv, aDriv[q][0], aDriv[q][1], pzSurface) != 0)
                return Push(kCal[c][q], "err in nfCalVec()");
            if (pzSurface->deBoorCox == nullptr)
                return Push(3, "no de Boor work area");
            const double* pt = pzSurface->deBoorCox->pt + (aDriv[q][1] + aDriv[q][0] * pzSurface->vord) * 3;
            std::copy(pt, pt + 3, aOut[q]);
        }
    }
    const int32_t p = pzSurface->uord - 1, q = pzSurface->vord - 1;
    const size_t nu = static_cast<size_t>(pzSurface->ucpnt);
    // u first, row by row of the span's v rows, then v for each u point.
    std::vector<double> rowIn(4 * static_cast<size_t>(p + 1)), rowBez(4 * static_cast<size_t>(p + 1));
    std::vector<double> cols(4 * static_cast<size_t>(p + 1) * (q + 1));
    for (int32_t j = 0; j <= q; ++j) {
        const size_t jj = static_cast<size_t>(kv - q + j);
        for (int32_t i = 0; i <= p; ++i) {
            const double* pc = pzSurface->cpnt + (static_cast<size_t>(ku - p + i) + jj * nu) * 4;
            std::copy(pc, pc + 4, rowIn.begin() + 4 * i);
        }
        BezierOfSpan(rowIn.data(), p, pzSurface->uknot, ku, ua, ub, rowBez.data());
        for (int32_t k = 0; k <= p; ++k)
            std::copy(rowBez.begin() + 4 * k, rowBez.begin() + 4 * k + 4, cols.begin() + 4 * (k * (q + 1) + j));
    }
    std::vector<double> colBez(4 * static_cast<size_t>(q + 1));
    std::vector<double> net;
    net.reserve(4 * static_cast<size_t>(p + 1) * (q + 1));
    for (int32_t k = 0; k <= p; ++k) {
        BezierOfSpan(&cols[4 * static_cast<size_t>(k) * (q + 1)], q, pzSurface->vknot, kv, va, vb, colBez.data());
        net.insert(net.end(), colBez.begin(), colBez.end());
    }
    double lo[3], hi[3];
    std::copy(P[0], P[0] + 3, lo);
    std::copy(P[0], P[0] + 3, hi);
    auto take = [&](const double* x) {
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], x[c]);
            hi[c] = std::max(hi[c], x[c]);
        }
    };
    for (size_t m = 0; m < net.size(); m += 4) {
        const double w = net[m + 3];
        // A weight that is not positive has no convex hull to bound.
        if (!(w >= pzTol->undflw))
            return Push(18, "unknown error");
        const double x[3] = {net[m] / w, net[m + 1] / w, net[m + 2] / w};
        take(x);
    }
    const double hu = p > 0 ? (ub - ua) / p : 0.0, hv = q > 0 ? (vb - va) / q : 0.0;
    // Signs of the steps from each corner into the rectangle.
    const double su[4] = {1, -1, 1, -1}, sv[4] = {1, 1, -1, -1};
    for (int c = 0; c < 4; ++c) {
        double a[3], b[3];
        for (int x = 0; x < 3; ++x) {
            a[x] = P[c][x] + su[c] * hu * Su[c][x];
            b[x] = P[c][x] + sv[c] * hv * Sv[c][x];
        }
        take(P[c]);
        take(a);
        take(b);
    }
    std::copy(lo, lo + 3, adMin);
    std::copy(hi, hi + 3, adMax);
    return 0;
}
