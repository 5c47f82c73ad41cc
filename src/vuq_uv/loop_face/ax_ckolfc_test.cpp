// Signed UV areas of loops against hand-worked areas, and the check of a
// face's outer loop direction.
#include "vuq_uv/loop_face/ax_ckolfc.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_uv/ax_ReverseFace.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using looptest::Polygon;
using looptest::Rect;

class LoopAreaTest : public looptest::LoopFaceFixture {};

// The plane maps 10 units onto 1: a rectangle of 6 by 3 encloses 0.18 in
// UV, so the contour integral is 0.36.
TEST_F(LoopAreaTest, PolygonsGiveTwiceTheirSignedArea)
{
    const struct {
        const char* acName;
        Polygon v;
        double dWant;
    } azCase[] = {
        {"CounterClockwiseRectangle", Rect(2, 1, 8, 4), 0.36},
        {"ClockwiseRectangle", Rect(2, 1, 8, 4, true), -0.36},
        {"Triangle", {{1, 1}, {9, 1}, {5, 7}}, 0.48},
        // 6 x 2 plus 2 x 5.
        {"NonConvexL", {{1, 1}, {7, 1}, {7, 3}, {3, 3}, {3, 8}, {1, 8}}, 0.44},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NewPlaneFace({z.v}, false);
        for (int iDensity : {1, 2, 4})
            EXPECT_NEAR(z.dWant, Area(m_vLoop.at(0), iDensity), 1e-12);
        EXPECT_NEAR(looptest::UvArea2(z.v), z.dWant, 1e-12);
        TearDown();
        SetUp();
    }
}

// The half disc of radius 2 over its diameter from (3, 5) to (7, 5): the
// arc is a rational quadratic, integrated by Simpson's rule; the exact
// value is pi r^2 with r = 0.2 in UV (twice the half disc).
TEST_F(LoopAreaTest, RationalArcMatchesTheDiscArea)
{
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{3, 5, 0}, {7, 5, 0}},
            {{0, 1, uvtest::Line({3, 5, 0}, {7, 5, 0})},
             {1, 0, geotest::Arc({5, 5, 0}, 2.0, 0.0, uvtest::PI, 1).release()}},
            {{{0, 1}, {1, 1}}});
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    const double dExact = uvtest::PI * 0.2 * 0.2;
    // Simpson's rule: doubling the density cuts the error about 16 times.
    const double dErr2 = std::fabs(Area(m_vLoop.at(0), 2) - dExact);
    const double dErr4 = std::fabs(Area(m_vLoop.at(0), 4) - dExact);
    EXPECT_LT(dErr2, 5e-8);
    EXPECT_LT(dErr4, 5e-9);
    EXPECT_LT(dErr4 * 8.0, dErr2);
    ASSERT_EQ(0, ax_ReverseLoop(m_vLoop.at(0)));
    EXPECT_NEAR(-dExact, Area(m_vLoop.at(0), 2), 5e-8);
}

// Gaps between consecutive UV curves count as straight segments: the
// bottom side shortened at its end leaves the polygon through the ends,
// and so the area, as it was.
TEST_F(LoopAreaTest, GapsCountAsStraightSegments)
{
    NewPlaneFace({Rect(2, 1, 8, 4)}, false);
    AX_ELEMENT* pBottom = UvcsOf(m_vLoop.at(0)).at(0);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pBottom, &iStatus, &pz2D));
    ASSERT_NE(nullptr, pz2D);
    ASSERT_EQ(2, pz2D->mord);
    int32_t n = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pz2D->dim, pz2D->ratflg, &n));
    double* pdEnd = pz2D->cpnt + static_cast<size_t>(n) * static_cast<size_t>(pz2D->ncpnt - 1);
    ASSERT_NEAR(0.8, pdEnd[0], 1e-12);
    pdEnd[0] = 0.7;
    EXPECT_NEAR(0.36, Area(m_vLoop.at(0)), 1e-12);
}

// A bottom side dipping in a V by 2 below the rectangle, as one quadratic
// curve with a kink (a double interior knot): 0.36 plus twice the
// triangle of 6 x 2 / 2, in UV.
TEST_F(LoopAreaTest, KinkedCurveByItsChordPolygon)
{
    NewPlaneFace({Rect(2, 1, 8, 4)}, false);
    AX_ELEMENT* pBottom = UvcsOf(m_vLoop.at(0)).at(0);
    const double ad[20] = {0.2, 0.1, 0, 1, 0.35, 0.0, 0, 1, 0.5, -0.1, 0, 1, 0.65, 0.0, 0, 1, 0.8, 0.1, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pzV = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 5, ad, adKnot, 3, 0, &pzV));
    AX_ELEMENT* pGeom = nullptr;
    ASSERT_EQ(0, ax_GetUvcGeom(pBottom, &pGeom));
    ASSERT_EQ(0, ax_UpdateUvg2DGeometryInKeeping3D(pGeom, pzV));
    nwFreNbs(&pzV);
    for (int iDensity : {1, 2, 4})
        EXPECT_NEAR(0.48, Area(m_vLoop.at(0), iDensity), 1e-12);
}

TEST_F(LoopAreaTest, AUvCurveWithoutGeometryFails)
{
    NewPlaneFace({Rect(2, 1, 8, 4)}, false, false);
    QrvErrorLogScope zLog;
    double d = 0.0;
    EXPECT_EQ(1, ax_cllpar(2, m_vLoop.at(0), &d));
    EXPECT_EQ(1, ax_cllpar(2, nullptr, &d));
}

// The outer loop is wrong when it runs clockwise or encloses nothing (a
// loop along one segment and back).
TEST_F(LoopAreaTest, OuterLoopDirectionCheck)
{
    const struct {
        const char* acName;
        Polygon v;
        int bWrong;
    } azCase[] = {
        {"CounterClockwise", Rect(2, 1, 8, 4), 0},
        {"Clockwise", Rect(2, 1, 8, 4, true), 1},
        {"NoArea", {{2, 2}, {8, 2}}, 1},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NewPlaneFace({z.v, Rect(4, 2, 5, 3, true)}, false);
        int bWrong = 9;
        ASSERT_EQ(0, ax_ckolfc(m_pFace, &bWrong));
        EXPECT_EQ(z.bWrong, bWrong);
        TearDown();
        SetUp();
    }
    QrvErrorLogScope zLog;
    int b = 0;
    EXPECT_EQ(1, ax_ckolfc(nullptr, &b));
}

} // namespace
