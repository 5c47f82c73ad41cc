// Surfaces of the surface-projection tests, all on the unit parameter
// square: random rational bicubics with a fixed seed, a flat patch without
// a form, revolved half spheres and half cones with their collapsed edges,
// and a brute-force nearest grid point.
#ifndef SURFACE_PROJECTION_TEST_SUPPORT_H
#define SURFACE_PROJECTION_TEST_SUPPORT_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_testing.h"

#include <random>

namespace sptest {

using namespace natest;

inline double Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Bicubic over two spans each way, a wavy rational net over [0, 4]^2.
inline SurfacePtr RandomRational(unsigned uSeed)
{
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> z(-0.4, 0.4), w(0.7, 1.5);
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({double(i), double(j), z(g), w(g)});
    return MakeSurface(4, 4, 5, 5, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
}

// Quadratic patch in z = 0 over [0, 2] x [0, 3]: flat, but no plane form, so
// the general iteration runs.
inline SurfacePtr FlatPatch()
{
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({double(i), 1.5 * j, 0.0, 1.0});
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

// Radius-2 half sphere about the z axis: u runs from the north pole (u = 0)
// to the south pole (u = 1), v round the axis from the x axis.
inline SurfacePtr HalfSphere()
{
    const double o[3] = {0, 0, 0}, U[3] = {0, 0, 2}, V[3] = {2, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, o, U, V, 0.0, M_PI, &pzArc));
    CurvePtr arc(pzArc);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, arc.get(), &pz));
    NormaliseSurface(pz);
    return SurfacePtr(pz);
}

// Half cone with its apex at the origin (the collapsed edge u = 0), opening
// to radius 2 at height 3; v runs round the axis from the x axis.
inline SurfacePtr HalfCone()
{
    const double p0[3] = {0, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, line.get(), &pz));
    NormaliseSurface(pz);
    return SurfacePtr(pz);
}

// Nearest point of an n x n grid over the parameter square.
inline double GridDistance(const NF_SURFACE* pz, const double* P, int n = 200)
{
    double dBest = HUGE_VAL;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            double S[3];
            EXPECT_EQ(0, nfSfDiff(pz, double(i) / n, double(j) / n, S, nullptr, nullptr, nullptr, nullptr, nullptr));
            dBest = std::min(dBest, Distance(S, P));
        }
    }
    return dBest;
}

// S + h n at (u, v), n the unit normal Su x Sv / |Su x Sv|.
inline void OffNormal(const NF_SURFACE* pz, double u, double v, double h, double* P)
{
    NF_DIFF_DATA z;
    EXPECT_EQ(0, nfSfDiffData(pz, u, v, &z));
    double N[3] = {z.Su[1] * z.Sv[2] - z.Su[2] * z.Sv[1], z.Su[2] * z.Sv[0] - z.Su[0] * z.Sv[2],
                   z.Su[0] * z.Sv[1] - z.Su[1] * z.Sv[0]};
    const double l = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    for (int k = 0; k < 3; ++k)
        P[k] = z.S[k] + h * N[k] / l;
}

} // namespace sptest

#endif
