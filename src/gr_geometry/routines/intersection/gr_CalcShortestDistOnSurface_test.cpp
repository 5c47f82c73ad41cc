#include "gr_geometry/routines/intersection/gr_CalcShortestDistOnSurface.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"

#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace grtest;

namespace {

// Radius 2, height 3, closed round the axis in v.
SurfacePtr Cylinder()
{
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2 * M_PI, line.get(), &pz));
    pz->uclsflg = 0;
    pz->vclsflg = 1;
    return SurfacePtr(pz);
}

double Measure(NF_SURFACE* pz, double u0, double v0, double u1, double v1, int iMode)
{
    const double uv[4] = {u0, v0, u1, v1};
    double d = -1.0;
    EXPECT_EQ(0, gr_CalcShortestDistOnSurface(kTol3, pz, uv, iMode, &d));
    return d;
}

} // namespace

TEST(GrShortestDistOnSurface, PlaneChordsAndIdenticalPoints)
{
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 4, 0, 1}, {3, 0, 0, 1}, {3, 4, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    EXPECT_NEAR(5.0, Measure(s.get(), 0, 0, 1, 1, 1), 1e-12);
    EXPECT_NEAR(5.0, Measure(s.get(), 0, 0, 1, 1, 0), 1e-9);  // the bent path is straight on a plane
    EXPECT_NEAR(2.5, Measure(s.get(), 0.5, 0.5, 1, 1, 1), 1e-12);
    EXPECT_EQ(0.0, Measure(s.get(), 0.3, 0.7, 0.3, 0.7, 0));
    EXPECT_EQ(0.0, Measure(s.get(), 0.3, 0.7, 0.3, 0.7, 1));
}

TEST(GrShortestDistOnSurface, ClosedSurfacesAreMeasuredAcrossTheSeam)
{
    SurfacePtr s = Cylinder();
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gr_GetSurfParamRange(s.get(), &u0, &u1, &v0, &v1));
    const double dv = v1 - v0;
    // One point on the seam, the other a tenth of a turn before it: across
    // the seam the way is a tenth of the circumference (within the coarse
    // polygon), the other way round nine tenths.
    const double d = Measure(s.get(), 0.5 * (u0 + u1), v0, 0.5 * (u0 + u1), v1 - 0.1 * dv, 1);
    const double dArc = 0.1 * 2 * M_PI * 2;
    EXPECT_LT(d, 1.05 * dArc);
    EXPECT_GT(d, 0.9 * dArc);
    // off the seam nothing is tried across it
    const double dInner = Measure(s.get(), u0, v0 + 0.2 * dv, u0, v0 + 0.3 * dv, 1);
    EXPECT_NEAR(dArc, dInner, 0.05 * dArc);
}

TEST(GrShortestDistOnSurface, RefusesMissingInputs)
{
    const double uv[4] = {0, 0, 1, 1};
    double d = 0;
    EXPECT_EQ(1, gr_CalcShortestDistOnSurface(kTol3, nullptr, uv, 0, &d));
    erClear();
}
