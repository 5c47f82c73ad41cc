// Surfaces of the gap and projection tests: a full cylinder about the z axis
// (closed round the axis, so it has a seam), and the thread tolerances set
// for one test.
#ifndef GR_GAP_TEST_SUPPORT_H
#define GR_GAP_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_tolerance.h"

namespace gaptest {

using namespace grtest;

// Radius r, heights -1 to 1; u runs up the axis, v once round it from the
// x axis, so the seam is v = 0 / v = 1 in the xz plane.
inline SurfacePtr FullCylinder(double r)
{
    const double p0[3] = {r, 0, -1}, p1[3] = {r, 0, 1}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, line.get(), &pz));
    natest::NormaliseSurface(pz);
    return SurfacePtr(pz);
}

// Arc of radius r about the z axis at height z, angles a0 to a1.
inline CurvePtr Arc(double r, double z, double a0, double a1)
{
    const double c[3] = {0, 0, z}, U[3] = {r, 0, 0}, V[3] = {0, r, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, U, V, a0, a1, &pz));
    return CurvePtr(pz);
}

// Curve point at t.
inline void CurveAt(const NW_CURVE* pz, double t, double* P)
{
    EXPECT_EQ(0, nwCvVect(pz, t, 0, P, nullptr));
}

// Nearest point of an n x n surface grid (the brute-force reference).
inline double GridDistance(const NF_SURFACE* pz, const double* P, int n = 300)
{
    double dBest = HUGE_VAL;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double S[3];
            EXPECT_EQ(0, nfSfVect(pz, double(i) / n, double(j) / n, 0, S, nullptr, nullptr));
            dBest = std::min(dBest, Dist(S, P));
        }
    return dBest;
}

// Installs kTol3 as the thread's tolerances, puts the old ones back after,
// the derived ones too and also where the thread had none (nfSetTol
// refuses a zero pair, so it cannot put those back).
struct ThreadTol {
    na::ThreadTolScope zKeep;
    ThreadTol()
    {
        const double a[2] = {kTol3[0], kTol3[1]};
        EXPECT_EQ(0, nfSetTol(a, kTol3[2]));
    }
};

} // namespace gaptest

#endif
