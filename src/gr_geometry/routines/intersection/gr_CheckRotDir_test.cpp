/*
 * Builds surfaces by turning a profile about an axis and checks that the routine names the
 * parameter that carries the circles. The first test covers the decided answers, for shapes swept
 * in u and in v. The second covers surfaces that give no direction, where the return code tells a
 * type that is not revolved from a search that stayed undecided.
 */
#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

using namespace grtest;
using namespace grrevtest;

namespace {

class RotDirTest : public EvalTest {};

TEST_F(RotDirTest, KnownSurfacesOfRevolution)
{
    // A row with bRotInU true expects direction 0 and a row with false expects 1, so iDir follows
    // from how the surface was built and not from the shape. The cone row, for instance, turns a
    // line from radius 1 to radius 3 in v and expects 1.
    struct Case {
        const char* acWhat;
        Profile p;
        bool bRotInU;
        int iType;
        int32_t iDir;
    } const aCase[] = {
        {"cylinder, circle in u", LineProfile(2), true, NF_TYPE_CYLINDER, 0},
        {"cylinder, circle in v", LineProfile(2), false, NF_TYPE_CYLINDER, 1},
        {"cylinder of order 3 both ways: general test", LineProfile(3), true, NF_TYPE_CYLINDER, 0},
        {"cone", {2, {{1, 0, 0, 1}, {3, 0, 2, 1}}, {0, 0, 1, 1}}, false, NF_TYPE_CONE, 1},
        {"sphere, longitude in u", HalfCircle(1.0, 0.0), true, NF_TYPE_SPHERE, 0},
        {"sphere, longitude in v", HalfCircle(1.0, 0.0), false, NF_TYPE_SPHERE, 1},
        {"torus, rotation in u", HalfCircle(1.0, 3.0), true, NF_TYPE_TORUS, 0},
        {"torus, rotation in v", HalfCircle(1.0, 3.0), false, NF_TYPE_TORUS, 1},
        {"revolution of a cubic", {4, {{1, 0, 0, 1}, {2, 0, 1, 1}, {1.5, 0, 2, 1}, {2.5, 0, 3, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}},
         true, NF_TYPE_REVOLUTION, 0},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = Revolve(c.p, c.bRotInU, c.iType);
        // Starts at 7, which is no valid direction, so an output left unwritten fails the
        // comparison below.
        int32_t iDir = 7;
        EXPECT_EQ(0, gr_CheckRotDir(kTol3, 1.0, s.get(), &iDir)) << c.acWhat;
        EXPECT_EQ(c.iDir, iDir) << c.acWhat;
    }
}

TEST_F(RotDirTest, NotRevolvedAndUndecided)
{
    SurfacePtr plane = GridSurface(2, 2, [](int i, int j) { return V4{double(i), double(j), 0.0, 1.0}; }, 2, 2);
    int32_t iDir = 7;
    // These types return 2, and the direction must still be written as -1. The geometry stays the
    // same flat grid throughout, so only the stored type changes between passes.
    for (int iType : {NF_TYPE_GENERAL, NF_TYPE_PLANE, NF_TYPE_TABCYL}) {
        ASSERT_EQ(0, ac_SetNbfType(plane.get(), iType));
        EXPECT_EQ(2, gr_CheckRotDir(kTol3, 1.0, plane.get(), &iDir));
        EXPECT_EQ(-1, iDir);
    }
    // A flat bent patch called a revolution: no circles either way.
    SurfacePtr bent = GridSurface(3, 3, [](int i, int j) { return V4{double(i), double(j), 0.3 * i * i, 1.0}; });
    ASSERT_EQ(0, ac_SetNbfType(bent.get(), NF_TYPE_REVOLUTION));
    EXPECT_EQ(1, gr_CheckRotDir(kTol3, 1.0, bent.get(), &iDir));
    EXPECT_EQ(-1, iDir);
    // A null surface is reported as undecided, with the same code 1 as the bent patch, and must
    // not crash.
    EXPECT_EQ(1, gr_CheckRotDir(kTol3, 1.0, nullptr, &iDir));
}

} // namespace
