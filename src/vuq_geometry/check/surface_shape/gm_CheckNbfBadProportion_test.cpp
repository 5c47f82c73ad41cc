// Bad aspect from iso-curve lengths on bilinear sheets whose side lengths
// are known, and the planar polyline self-crossing test.
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/check/surface_shape/gm_Check2DPolySelfIntersect.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::Point3;
using shapetest::SurfacePtr;

class BadAspectTest : public shapetest::ShapeFixture {};

// The bilinear sheet with corners p00, p10 (u end), p01 (v end), p11.
SurfacePtr Sheet(const Point3& p00, const Point3& p10, const Point3& p01, const Point3& p11)
{
    // Two points and order 2 each way make the iso-curves straight lines, so each length is simply
    // the distance between its two ends.
    return shapetest::Net(2, 2, 2, 2, [&](int i, int j) { return i == 0 ? (j == 0 ? p00 : p01) : (j == 0 ? p10 : p11); });
}

TEST_F(BadAspectTest, IsoCurveLengthsDecide)
{
    struct Case {
        const char* acName;
        SurfacePtr p;
        double dRatio;
        int iResult, iLong;
        double dAspect;
    };
    // The -1 entries are the outputs' starting values: a good surface leaves direction and aspect
    // untouched. In the narrowing sheet the curves along v measure 1, about 0.5 and 0.0005; the
    // aspect takes the longest, 1/100, while the shortest only decides between results 1 and 2.
    Case acCase[] = {
        {"100 by 1, ratio 10", Sheet({0, 0, 0}, {100, 0, 0}, {0, 1, 0}, {100, 1, 0}), 10, 1, 1, 0.01},
        {"100 by 1, ratio 200", Sheet({0, 0, 0}, {100, 0, 0}, {0, 1, 0}, {100, 1, 0}), 200, 0, -1, -1},
        {"1 by 100 (long in v)", Sheet({0, 0, 0}, {1, 0, 0}, {0, 100, 0}, {1, 100, 0}), 10, 1, 0, 0.01},
        // The u = 1 side is 0.0005 long: below fitting.
        {"narrowing to a point", Sheet({0, 0, 0}, {100, 0, 0}, {0, 1, 0}, {100, 0.0005, 0}), 10, 2, 1, 0.01},
        // Curves along u 5 to 20 long, along v 10 to 18: the families overlap.
        {"overlapping families", Sheet({0, 0, 0}, {5, 0, 0}, {0, 10, 0}, {20, 10, 0}), 1.5, 0, -1, -1},
    };
    for (Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int iResult = -1, iLong = -1;
        double dAspect = -1, adSpot[2] = {-1, -1};
        ASSERT_EQ(0, gm_CheckNbfBadAspect(m_adTol, c.p.get(), c.dRatio, &iResult, &iLong, &dAspect, adSpot));
        EXPECT_EQ(c.iResult, iResult);
        EXPECT_EQ(c.iLong, iLong);
        EXPECT_NEAR(c.dAspect, dAspect, 1e-6);
        if (c.iResult == 0) {
            EXPECT_EQ(-1, adSpot[0]) << "the spot is written only for a bad surface";
        }
    }
    SurfacePtr p = Sheet({0, 0, 0}, {100, 0, 0}, {0, 1, 0}, {100, 1, 0});
    int iResult = -1, iLong = -1;
    double dAspect = -1;
    // A ratio below 1 is refused before the surface is measured, a null result before the ratio is
    // looked at.
    EXPECT_EQ(2, gm_CheckNbfBadAspect(m_adTol, p.get(), 0.5, &iResult, &iLong, &dAspect));
    EXPECT_EQ(1, gm_CheckNbfBadAspect(m_adTol, p.get(), 10, nullptr, &iLong, &dAspect));
    double dShort = 0, dLong = 0;
    // Direction 1 holds v fixed, so these curves run along the side of length 100.
    ASSERT_EQ(0, gm_CalcMinMaxOfIsoparaLength(m_adTol, p.get(), 1, &dShort, &dLong));
    EXPECT_NEAR(100.0, dShort, 1e-6);
    EXPECT_EQ(13, gm_CalcMinMaxOfIsoparaLength(m_adTol, p.get(), 2, &dShort, &dLong));
}

TEST_F(BadAspectTest, PolylineSelfCrossing)
{
    struct Case {
        const char* acName;
        std::vector<double> v;
        int iCode, bCrossing;
    };
    // Counting segments from 0: in the collinear case the overlapping pair is first against last
    // and passed over, and the 1 comes from segment 1 touching segment 4 at (2, 0), with s = 0 and
    // t = 0.5. In the fold-back case neither end of segment 2 lies on segment 0, but the start of
    // segment 0 lies 2 of 3 units along segment 2. The added last segment lets the pair 0 and 2 be
    // tested, giving s = 0.75 and t = 0.5.
    const Case acCase[] = {
        {"closed square", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0}, 0, 0},
        {"figure eight", {0, 0, 1, 1, 1, 0, 0, 1, 0, 0}, 0, 1},
        {"collinear overlap of non-neighbours", {0, 0, 2, 0, 2, 1, 3, 1, 3, 0, 1, 0}, 0, 1},
        {"folds back over a shorter earlier segment", {1, 0, 2, 0, 3, 0, 0, 0, 0, 1}, 0, 1},
        {"first and last segments cross, untested", {0, 0, 2, 0, 2, 1, 1, -1}, 0, 0},
        {"the same one segment longer", {0, 0, 2, 0, 2, 1, 1, -1, 1, -2}, 0, 1},
        {"zero-length segment against a parallel one", {1, 0, 1, 0, 0, 0, 2, 0, 3, 5}, 10, 0},
        {"open zigzag", {0, 0, 1, 1, 2, 0, 3, 1, 4, 0}, 0, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        // Preset to -1 to show that 0 is written even when the zero-length case returns 10.
        int b = -1;
        EXPECT_EQ(c.iCode, gm_Check2DPolylineSelfIntersect(m_adTol, static_cast<int>(c.v.size() / 2), c.v.data(), &b));
        EXPECT_EQ(c.bCrossing, b);
    }
    EXPECT_EQ(1, gm_Check2DPolylineSelfIntersect(m_adTol, 2, acCase[0].v.data(), nullptr));
}

} // namespace
