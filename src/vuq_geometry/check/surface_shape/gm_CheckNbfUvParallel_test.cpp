// Parallel u and v directions at corners and across poles of bilinear and
// quadratic sheets whose derivatives are read off their control points.
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using shapetest::Point3;
using shapetest::SurfacePtr;

class UvParallelTest : public shapetest::ShapeFixture {};

// Pole flags left undecided, for the check to settle.
SurfacePtr Quad(const Point3& p00, const Point3& p10, const Point3& p01, const Point3& p11)
{
    SurfacePtr p =
        shapetest::Net(2, 2, 2, 2, [&](int i, int j) { return i == 0 ? (j == 0 ? p00 : p01) : (j == 0 ? p10 : p11); });
    p->upolflg = p->vpolflg = -1;
    return p;
}

TEST_F(UvParallelTest, CornersAndPoleSides)
{
    struct Case {
        const char* acName;
        SurfacePtr p;
        int bPoles, n;
        double u, v, dAngle;
    };
    Case acCase[] = {
        {"flat rectangle", Quad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1, 0, 0, 0, 0},
        // Su (1, 0) and Sv (2, 0.002) at (0, 0): 0.057 degrees.
        {"cusp, same way", Quad({0, 0, 0}, {1, 0, 0}, {2, 0.002, 0}, {0, 3, 0}), 0, 1, 0, 0, 0.0573},
        {"fold, opposite ways", Quad({0, 0, 0}, {1, 0, 0}, {-2, 0.002, 0}, {0, 3, 0}), 0, 1, 0, 0, 180 - 0.0573},
        // Quadratic in u whose first two control points on v = 0 meet: Su = 0.
        {"vanishing derivative",
         shapetest::Net(3, 2, 3, 2, [](int i, int j) { return Point3{j == 0 ? (i == 0 ? 0.0 : i - 1.0) : double(i), double(j), 0}; }),
         0, 1, 0, 0, 0},
        // Apex at u = 0, cross directions (1, 0) and (1, 0.01): 0.573 degrees.
        {"pole side, not asked", Quad({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0.01, 0}), 0, 0, 0, 0, 0},
        {"pole side", Quad({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0.01, 0}), 1, 1, 0, 0, 0.573},
        {"wide pole side", Quad({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}), 1, 0, 0, 0, 0},
    };
    for (Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        double adParams[8] = {-1, -1, -1, -1, -1, -1, -1, -1}, adAngles[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, gm_CheckNbfUvParallel(1.0, c.p.get(), c.bPoles, &n, adParams, adAngles));
        ASSERT_EQ(c.n, n);
        if (n == 0)
            continue;
        EXPECT_NEAR(c.u, adParams[0], 1e-12);
        EXPECT_NEAR(c.v, adParams[1], 1e-12);
        EXPECT_NEAR(c.dAngle, adAngles[0], 1e-3);
    }
    SurfacePtr p = Quad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    int n = 0;
    EXPECT_EQ(1, gm_CheckNbfUvParallel(1.0, p.get(), 0, &n, nullptr, nullptr));
}

} // namespace
