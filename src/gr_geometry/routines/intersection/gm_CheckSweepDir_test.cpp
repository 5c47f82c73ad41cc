/*
 * Checks the sweep direction on arcs swept along either parameter and on a flat patch, then the
 * data derived from such a sweep and from a plane. The two builders make the same quarter cylinder
 * with u and v exchanged, and both set the surface type by hand, because the direction test
 * refuses other types.
 */
#include "gr_geometry/routines/intersection/gm_CheckSweepDir.h"
#include "gr_geometry/routines/intersection/gr_CalcPlaneData.h"
#include "gr_geometry/routines/intersection/gr_CalcTabCylData.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

class SweepDirTest : public EvalTest {};

// Quarter circle of radius 2 in xy (u, rational quadratic) swept by dH
// along z (v); tabulated-cylinder type.
SurfacePtr TabCylArcSweptInV(double dH)
{
    // The weight is cos 45°, which makes the three points an exact quarter circle. At
    // mid-parameter x = y = (2 + 2·2w) / (2 + 2w) = 4.828 / 3.414 = 1.414, which is distance 2
    // from the axis.
    const double w = std::sqrt(0.5);
    const V4 p[3] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}};
    std::vector<V4> v;
    // The points are listed with u outermost and v running fastest, so the two heights of one arc
    // point are neighbours.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({p[i][0], p[i][1], dH * j, p[i][3]});
    SurfacePtr s = MakeSurface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_TABCYL));
    return s;
}

// The same sweep along u: the arc runs in v.
SurfacePtr TabCylArcSweptInU(double dH)
{
    const double w = std::sqrt(0.5);
    const V4 p[3] = {{2, 0, 0, 1}, {2, 2, 0, w}, {0, 2, 0, 1}};
    std::vector<V4> v;
    // The sweep now takes the outer index, so the three arc points of one height follow each
    // other.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({p[j][0], p[j][1], dH * i, p[j][3]});
    SurfacePtr s = MakeSurface(2, 3, 2, 3, v, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_TABCYL));
    return s;
}

TEST_F(SweepDirTest, DirectionOfTabulatedCylinders)
{
    // A start value outside -1, 0 and 1 shows that the call writes the result.
    int32_t iDir = 7;
    SurfacePtr sv = TabCylArcSweptInV(5.0);
    ASSERT_EQ(0, gm_CheckSweepDir(kTol3, 1.0, sv.get(), &iDir));
    EXPECT_EQ(1, iDir);
    SurfacePtr su = TabCylArcSweptInU(5.0);
    ASSERT_EQ(0, gm_CheckSweepDir(kTol3, 1.0, su.get(), &iDir));
    EXPECT_EQ(0, iDir);
    // A bilinear patch compares both directions; both pass: v.
    SurfacePtr b = GridSurface(2, 2, [](int i, int j) { return V4{3.0 * i, 0.0, 2.0 * j, 1.0}; }, 2, 2);
    ASSERT_EQ(0, ac_SetNbfType(b.get(), NF_TYPE_TABCYL));
    // With 2 in all four numbers neither shortcut applies. Both directions are straight, and the
    // chords at 10% and 90% are parallel in each.
    ASSERT_EQ(0, gm_CheckSweepDir(kTol3, 1.0, b.get(), &iDir));
    EXPECT_EQ(1, iDir);
}

TEST_F(SweepDirTest, RefusesOtherFormsAndNulls)
{
    SurfacePtr s = TabCylArcSweptInV(5.0);
    ASSERT_EQ(0, ac_SetNbfType(s.get(), NF_TYPE_CYLINDER));
    int32_t iDir = 7;
    // The geometry is still a sweep; the changed type alone leads to the refusal.
    EXPECT_EQ(3, gm_CheckSweepDir(kTol3, 1.0, s.get(), &iDir));
    EXPECT_EQ(-1, iDir);
    EXPECT_EQ(1, gm_CheckSweepDir(kTol3, 1.0, nullptr, &iDir));
}

TEST_F(SweepDirTest, TabCylDataOfAKnownSweep)
{
    SurfacePtr s = TabCylArcSweptInV(5.0);
    double adDir[3], dLen = 0;
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, gr_CalcTabCylData(kTol3, 1.0, s.get(), adDir, &dLen, &pzProfile));
    // Takes over the profile curve, so that it is released at the end of the test.
    CurvePtr c(pzProfile);
    ExpectNear3({0, 0, 1}, adDir, 1e-12);
    EXPECT_NEAR(5.0, dLen, 1e-12);
    int iRot = -1;
    ASSERT_EQ(0, ac_GetNbfRotationParam(s.get(), &iRot));
    // Read back from the surface after the call: 1 is the v direction in which the arc was swept.
    EXPECT_EQ(1, iRot);
    // The profile is the arc at v = 0: its mid point lies on the circle of radius 2.
    double t0, t1, p[3];
    ASSERT_EQ(0, ac_GetNbcParamRange(c.get(), &t0, &t1));
    ASSERT_EQ(0, gr_gtptvc(kTol3, 0, 0.5 * (t0 + t1), c.get(), p, nullptr, nullptr));
    EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-9);
    EXPECT_NEAR(0.0, p[2], 1e-12);
}

TEST_F(SweepDirTest, TabCylDataOfADegenerateSweep)
{
    // Height 0 puts both rows of points on the same arc, so the sweep has no length and no
    // direction.
    SurfacePtr s = TabCylArcSweptInV(0.0);
    // The rotation parameter is set by hand to the v direction, the one with zero length.
    ASSERT_EQ(0, ac_SetNbfRotationParam(s.get(), 1));
    double adDir[3], dLen = 0;
    NW_CURVE* pzProfile = nullptr;
    EXPECT_EQ(4, gr_CalcTabCylData(kTol3, 1.0, s.get(), adDir, &dLen, &pzProfile));
    EXPECT_EQ(nullptr, pzProfile);
    EXPECT_EQ("Degenerated surface?", TopError().comment);
    EXPECT_EQ(1, gr_CalcTabCylData(kTol3, 1.0, nullptr, adDir, &dLen, &pzProfile));
}

TEST_F(SweepDirTest, PlaneDataOfARectangle)
{
    // A 4 by 2 rectangle in the plane z = 3 with x from 1 to 5 and y from 0 to 2.
    SurfacePtr s = GridSurface(2, 2, [](int i, int j) { return V4{1.0 + 4.0 * i, 2.0 * j, 3.0, 1.0}; }, 2, 2);
    double o[3], u[3], v[3], n[3], dUL = 0, dVL = 0;
    ASSERT_EQ(0, gr_CalcPlaneData(kTol3, s.get(), o, u, v, n, &dUL, &dVL));
    // Only the axis of the normal is checked; either sign is accepted.
    EXPECT_NEAR(1.0, std::fabs(n[2]), 1e-12);
    EXPECT_NEAR(3.0, o[2], 1e-12);
    // A positive product requires both lengths to be nonzero and of equal sign.
    EXPECT_GT(dUL * dVL, 0.0);
    EXPECT_EQ(1, gr_CalcPlaneData(kTol3, nullptr, o, u, v, n, nullptr, nullptr));
}

} // namespace
