// Surfaces of the derivative, curvature and sampling tests: a random rational
// surface with a fixed seed and inner knots, and an independent evaluation by
// the textbook recursion of the basis functions.
#ifndef NURBS_ANALYSIS_TEST_SUPPORT_H
#define NURBS_ANALYSIS_TEST_SUPPORT_H

#include "nurbs/analysis/na_testing.h"

#include <random>
#include <vector>

namespace natest {

// Orders 4 x 3, 6 x 5 control points, a double inner knot in u, weights in
// [0.5, 2] (all 1 when bRational is false), parameters [0, 3] x [1, 2].
inline SurfacePtr RandomSurface(unsigned uSeed, bool bRational = true)
{
    std::mt19937 gen(uSeed);
    std::uniform_real_distribution<double> z(-1.0, 1.0), w(0.5, 2.0);
    std::vector<V4> v;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({i + 0.3 * z(gen), j + 0.3 * z(gen), z(gen), bRational ? w(gen) : 1.0});
    return MakeSurface(4, 3, 6, 5, v, {0, 0, 0, 0, 1, 1, 3, 3, 3, 3}, {1, 1, 1, 1.25, 1.6, 2, 2, 2});
}

// N(i, k)(t) by the recursive definition (half-open spans, 0/0 = 0).
inline double ReferenceBasis(const std::vector<double>& T, int i, int k, double t)
{
    if (k == 1)
        return T[i] <= t && t < T[i + 1] ? 1.0 : 0.0;
    double a = 0.0, b = 0.0;
    if (T[i + k - 1] != T[i])
        a = (t - T[i]) / (T[i + k - 1] - T[i]) * ReferenceBasis(T, i, k - 1, t);
    if (T[i + k] != T[i + 1])
        b = (T[i + k] - t) / (T[i + k] - T[i + 1]) * ReferenceBasis(T, i + 1, k - 1, t);
    return a + b;
}

// Cartesian point of a surface by the reference basis (v index fastest in the
// caller's view; the record stores u fastest).
inline V3 ReferencePoint(const NF_SURFACE* s, double u, double v)
{
    const std::vector<double> U(s->uknot, s->uknot + s->uord + s->ucpnt);
    const std::vector<double> V(s->vknot, s->vknot + s->vord + s->vcpnt);
    double q[4] = {0, 0, 0, 0};
    for (int j = 0; j < s->vcpnt; ++j) {
        const double nv = ReferenceBasis(V, j, s->vord, v);
        for (int i = 0; i < s->ucpnt; ++i) {
            const double f = ReferenceBasis(U, i, s->uord, u) * nv;
            for (int c = 0; c < 4; ++c)
                q[c] += f * s->cpnt[(i + j * s->ucpnt) * 4 + c];
        }
    }
    return {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
}

} // namespace natest

#endif
