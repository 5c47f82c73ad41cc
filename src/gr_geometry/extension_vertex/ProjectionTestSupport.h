// An open patch of a cylinder, with the exact nearest point on its full
// cylinder, for the projection tests.
#ifndef GR_PROJECTION_TEST_SUPPORT_H
#define GR_PROJECTION_TEST_SUPPORT_H

#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"

#include <cmath>

namespace projtest {

using namespace gaptest;

// Radius r about the z axis, heights -1 to 1, from the xz plane (x > 0)
// round to angle a < 2 pi: neither closed nor poled, so every foot inside
// it is an inner point.
inline SurfacePtr OpenCylinder(double r, double a)
{
    const double p0[3] = {r, 0, -1}, p1[3] = {r, 0, 1}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, a, line.get(), &pz));
    natest::NormaliseSurface(pz);
    return SurfacePtr(pz);
}

// The nearest point of the cylinder of radius r about the z axis to P (off
// the axis): the same height, radius r in P's direction.
inline void CylinderFoot(double r, const double* P, double* F)
{
    const double l = std::hypot(P[0], P[1]);
    F[0] = r * P[0] / l;
    F[1] = r * P[1] / l;
    F[2] = P[2];
}

} // namespace projtest

#endif
