// Partial overlap of curves: lines and cubics placed so that the overlap
// stretch is known by hand (a line of length L crossing another at the
// small angle a stays within d of it over 2 d / sin a).
#include "vuq_geometry/check/curve_overlap/gm_AreCurvesPartlyOverlapping.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"

#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shapetest::CurvePtr;
using shapetest::Point3;

class CurveOverlapTest : public shapetest::ShapeFixture {};

CurvePtr Line(const Point3& a, const Point3& b)
{
    return geotest::Line(a, b);
}

TEST_F(CurveOverlapTest, LinesAgainstHandWorkedStretches)
{
    const double a = 0.01, s = std::sin(a), c = std::cos(a);
    struct Case {
        const char* acName;
        CurvePtr p1, p2;
        double dMinLength;
        int bOverlap;
        double dLen1, dLen2;  // expected overlap lengths (when any)
        double adRange1[2], adRange2[2];
    };
    Case acCase[] = {
        {"boxes apart", Line({0, 0, 0}, {1, 0, 0}), Line({0, 1, 0}, {1, 1, 0}), 0.1, 0, 0, 0, {0, 0}, {0, 0}},
        {"same line", Line({0, 0, 0}, {4, 0, 0}), Line({0, 0, 0}, {4, 0, 0}), 1, 1, 4, 4, {0, 1}, {0, 1}},
        {"reversed line", Line({0, 0, 0}, {4, 0, 0}), Line({4, 0, 0}, {0, 0, 0}), 1, 1, 4, 4, {0, 1}, {0, 1}},
        {"right angle at a common end", Line({0, 0, 0}, {4, 0, 0}), Line({0, 0, 0}, {0, 4, 0}), 0.5, 0, 0, 0,
         {0, 0}, {0, 0}},
        // The short line lies on the long one; on the long one the stretch
        // under it reaches d past either end.
        {"short on long", Line({0, 0, 0}, {10, 0, 0}), Line({2, 0, 0}, {5, 0, 0}), 1, 1, 3.02, 3, {0.199, 0.501},
         {0, 1}},
        // Crossing at angle a in their middles: 2 d / sin a = 2 each.
        {"crossing, long enough", Line({-5, 0, 0}, {5, 0, 0}), Line({-5 * c, -5 * s, 0}, {5 * c, 5 * s, 0}), 1.5, 1,
         2, 2, {0.4, 0.6}, {0.4, 0.6}},
        {"crossing, too short", Line({-5, 0, 0}, {5, 0, 0}), Line({-5 * c, -5 * s, 0}, {5 * c, 5 * s, 0}), 2.1, 0,
         0, 0, {0, 0}, {0, 0}},
        // Leaving a common end at angle a: sin(a / 2) 0.5 < d, so the ends
        // test does not decide; they stay within d over d / sin a = 1.
        {"narrow fork", Line({0, 0, 0}, {10, 0, 0}), Line({0, 0, 0}, {10 * c, 10 * s, 0}), 0.5, 1, 1, 1, {0, 0.1},
         {0, 0.1}},
    };
    for (Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        int bOverlap = -1;
        double d1 = -1, d2 = -1, r1[2] = {-1, -1}, r2[2] = {-1, -1};
        ASSERT_EQ(0, gm_AreCurvesPartlyOverlapping(0.01, z.dMinLength, z.p1.get(), z.p2.get(), &bOverlap, &d1, r1,
                                                   &d2, r2));
        EXPECT_EQ(z.bOverlap, bOverlap);
        if (!z.bOverlap) {
            EXPECT_EQ(-1, d1) << "outputs untouched without an overlap";
            EXPECT_EQ(-1, r2[0]);
            continue;
        }
        EXPECT_NEAR(z.dLen1, d1, 0.03);
        EXPECT_NEAR(z.dLen2, d2, 0.03);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(z.adRange1[k], r1[k], 0.003) << k;
            EXPECT_NEAR(z.adRange2[k], r2[k], 0.003) << k;
        }
        // The answer does not need the optional outputs.
        bOverlap = -1;
        ASSERT_EQ(0, gm_AreCurvesPartlyOverlapping(0.01, z.dMinLength, z.p1.get(), z.p2.get(), &bOverlap, nullptr,
                                                   nullptr, nullptr, nullptr));
        EXPECT_EQ(1, bOverlap);
    }
}

// A cubic B-spline (not in Bezier form) and a piece cut out of it: the piece
// lies on it over its own parameters.
TEST_F(CurveOverlapTest, PieceOfACubicLiesOnIt)
{
    CurvePtr pLong = shapetest::Curve(4, {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 1, 0.5}, {4, 0, 0}, {5, 1, 0}});
    NW_CURVE* pzBezier = nullptr;
    ASSERT_EQ(0, nwCpyNbs(pLong.get(), &pzBezier));
    int32_t bChanged = 0;
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    ASSERT_EQ(0, nwMdfKnt(&zTol, &bChanged, &pzBezier));
    CurvePtr pBezier(pzBezier);
    const double adCut[2] = {1.0 / 3, 2.0 / 3};
    NW_CURVE* pzPiece = nullptr;
    ASSERT_EQ(0, nwExtractNbcByParameters(&zTol, pBezier.get(), adCut, &pzPiece));
    CurvePtr pPiece(pzPiece);
    double dPieceLen = 0.0;
    ASSERT_EQ(0, nwLenNbs(&zTol, 1.0 / 3, 2.0 / 3, pPiece.get(), &dPieceLen));
    int bOverlap = -1;
    double d1 = 0, d2 = 0, r1[2], r2[2];
    ASSERT_EQ(0, gm_AreCurvesPartlyOverlapping(0.01, 0.5, pPiece.get(), pLong.get(), &bOverlap, &d1, r1, &d2, r2));
    ASSERT_EQ(1, bOverlap);
    EXPECT_NEAR(1.0 / 3, r1[0], 1e-9);
    EXPECT_NEAR(2.0 / 3, r1[1], 1e-9);
    EXPECT_NEAR(dPieceLen, d1, 1e-6);
    EXPECT_NEAR(1.0 / 3, r2[0], 0.01);
    EXPECT_NEAR(2.0 / 3, r2[1], 0.01);
    EXPECT_NEAR(dPieceLen, d2, 0.05);
}

TEST_F(CurveOverlapTest, NullArgumentsAreRefused)
{
    CurvePtr p = Line({0, 0, 0}, {1, 0, 0});
    int b = -1;
    EXPECT_EQ(1, gm_AreCurvesPartlyOverlapping(0.01, 1, p.get(), nullptr, &b, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, b);
    EXPECT_EQ(1, gm_AreCurvesPartlyOverlapping(0.01, 1, p.get(), p.get(), nullptr, nullptr, nullptr, nullptr,
                                               nullptr));
}

} // namespace
