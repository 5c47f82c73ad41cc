// Projections between a curve and the plane x = 10 u, y = 10 v, and where
// a curve's projection crosses the boundary of the square (2, 2) .. (8, 8)
// (with its hole (4, 4) .. (6, 6), see CurveProjectionTestSupport.h).
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PointProjectionTest : public cptest::PlaneFaceFixture {
protected:
    NF_SURFACE* Surface() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    NW_CURVE* Keep(geotest::CurvePtr pz)
    {
        m_vzCurve.push_back(std::move(pz));
        return m_vzCurve.back().get();
    }
    // The quadratic (x, x^2, 0) for x in [-1, 1], over the parameters
    // [2, 4]: one polynomial span of order 3.
    NW_CURVE* Parabola()
    {
        const double ad[12] = {-1, 1, 0, 1, 0, -1, 0, 1, 1, 1, 0, 1};
        const double adKnot[6] = {2, 2, 2, 4, 4, 4};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
        return Keep(geotest::CurvePtr(pz));
    }

    std::vector<geotest::CurvePtr> m_vzCurve;
};

TEST_F(PointProjectionTest, CurvePointsProjectOntoTheSurfaceAlongItsNormal)
{
    NewSquareWithHole();
    NW_CURVE* pzCurve = Keep(geotest::Line({3, 4, 2}, {13, 4, 2}));
    struct Case {
        const char* acName;
        double t;
        bool bStart;
        double u, v, dDistance;
        bool bPerpendicular;
    };
    const Case azCases[] = {
        {"above the plane", 0.0, false, 0.3, 0.4, 2.0, true},
        {"above the plane, from a start", 0.0, true, 0.3, 0.4, 2.0, true},
        // The foot is held at the surface's rim: not on the normal there.
        {"beyond the surface's range", 0.9, false, 1.0, 0.4, std::sqrt(8.0), false},
        {"beyond the surface's range, from a start", 0.9, true, 1.0, 0.4, std::sqrt(8.0), false},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        const double adStart[2] = {0.5, 0.5};
        double adA[3], adUv[2], adF[3], dDist = -1.0;
        bool bPerpendicular = !c.bPerpendicular;
        ASSERT_EQ(0, st_CalculateProjectedPointFromCurveToSurf(m_adTol, pzCurve, c.t, Surface(),
                                                               c.bStart ? adStart : nullptr, adA, adUv, adF,
                                                               &bPerpendicular, &dDist));
        EXPECT_NEAR(3 + 10 * c.t, adA[0], 1e-9);
        EXPECT_NEAR(c.u, adUv[0], 1e-7);
        EXPECT_NEAR(c.v, adUv[1], 1e-7);
        EXPECT_NEAR(10 * c.u, adF[0], 1e-6);
        EXPECT_NEAR(0.0, adF[2], 1e-9);
        EXPECT_NEAR(c.dDistance, dDist, 1e-6);
        EXPECT_EQ(c.bPerpendicular, bPerpendicular);
    }

    // A surface without a normal has no perpendicular foot.
    geotest::SurfacePtr pzFlat = geotest::Plane({0, 0, 0}, {10, 0, 0}, {10, 0, 0});
    bool bPerpendicular = true;
    const double adStart[2] = {0.3, 0.3};
    ASSERT_EQ(0, st_CalculateProjectedPointFromCurveToSurf(m_adTol, pzCurve, 0.0, pzFlat.get(), adStart, nullptr,
                                                           nullptr, nullptr, &bPerpendicular, nullptr));
    EXPECT_FALSE(bPerpendicular);
}

TEST_F(PointProjectionTest, TheSurfaceNormalMeetsTheCurveAfterTheStart)
{
    NewSquareWithHole();
    // (1 + 4 s, 4, 1 + 4 s) meets the normal at (3, 4, 0) at s = 0.5.
    NW_CURVE* pzCurve = Keep(geotest::Line({1, 4, 1}, {5, 4, 5}));
    const double adUv[2] = {0.3, 0.4};
    for (double t0 : {0.0, 0.2}) {
        double t = -1.0, adX[3];
        ASSERT_EQ(0, st_CalculateProjectedPointFromSurfToCurve(m_adTol, Surface(), adUv, pzCurve, t0, &t, adX));
        EXPECT_NEAR(0.5, t, 1e-7) << t0;
        EXPECT_NEAR(3.0, adX[0], 1e-6);
        EXPECT_NEAR(4.0, adX[1], 1e-9);
        EXPECT_NEAR(3.0, adX[2], 1e-6);
    }

    // The UV point of an edge point, searched from the UV curve: the right
    // side at its middle.
    double adEdgeUv[2];
    ASSERT_EQ(0, st_CalculateNbfParamFromUvc(m_adTol, UvcOf(1), 0.5, Surface(), adEdgeUv));
    EXPECT_NEAR(0.8, adEdgeUv[0], 1e-9);
    EXPECT_NEAR(0.5, adEdgeUv[1], 1e-9);
}

TEST_F(PointProjectionTest, LineAndCurveMeetNearestThePointInTheCurvesOwnParameters)
{
    NewSquareWithHole();
    NW_CURVE* pzParabola = Parabola();
    struct Case {
        const char* acName;
        cptest::Point3 p, d;
        double t, x, y;
    };
    const Case azCases[] = {
        // x = 0.5 is reached at three quarters of the span: parameter 3.5,
        // not the normalised copy's 0.75.
        {"one crossing", {0.5, 3, 0}, {0, -1, 0}, 3.5, 0.5, 0.25},
        {"two crossings, the one nearer to the point", {2, 0.25, 0}, {1, 0, 0}, 3.5, 0.5, 0.25},
        {"two crossings, from the other side", {-2, 0.25, 0}, {1, 0, 0}, 2.5, -0.5, 0.25},
        // Missing by 0.03: found on the third try, at four times the model
        // tolerance.
        {"a near miss", {0.5, 3, 0.03}, {0, -1, 0}, 3.5, 0.5, 0.25},
        // Missing by 0.5: the nearest point of the curve to the line.
        {"a clear miss", {0.5, 3, 0.5}, {0, -1, 0}, 3.5, 0.5, 0.25},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        double t = -1.0, adX[3];
        ASSERT_EQ(0, st_CalcIntNbcLine(m_adTol, c.p.data(), c.d.data(), pzParabola, &t, adX));
        EXPECT_NEAR(c.t, t, 2e-3);
        EXPECT_NEAR(c.x, adX[0], 2e-3);
        EXPECT_NEAR(c.y, adX[1], 2e-3);
    }
    // A straight curve keeps its parameters as they are.
    NW_CURVE* pzLine = Keep(geotest::Line({0, 0, 0}, {4, 0, 0}, 10.0, 20.0));
    const double adP[3] = {1, 1, 0}, adD[3] = {0, 1, 0};
    double t = -1.0;
    ASSERT_EQ(0, st_CalcIntNbcLine(m_adTol, adP, adD, pzLine, &t, nullptr));
    EXPECT_NEAR(12.5, t, 1e-6);

    QrvErrorLogScope zLog;
    const double adZero[3] = {0, 0, 0};
    EXPECT_EQ(99, st_CalcIntNbcLine(m_adTol, adP, adZero, pzParabola, &t, nullptr));
    EXPECT_TRUE(zLog.Has("st_CalcIntNbcLine", "degenerated line"));
}

TEST_F(PointProjectionTest, TheAdvanceStopsWhereTheProjectionLeavesTheFace)
{
    struct Case {
        const char* acName;
        bool bWholeRange;  // the face fills the surface's range
        cptest::Point3 a, b;
        double te, dResult;
    };
    const Case azCases[] = {
        // Below the hole.
        {"staying in the face", false, {3, 3, 1}, {7, 3, 1}, 1.0, 1.0},
        // x = 3 + 12 t leaves the face at 5 / 12; the doubled steps first
        // land outside at 0.5.
        {"leaving the face", false, {3, 3, 1}, {15, 3, 1}, 1.0, 0.5},
        // Over [0, 2]: past x = 10 the foot is held at the rim, off the
        // normal, though on the face's boundary.
        {"leaving the surface", true, {3, 5, 1}, {27, 5, 1}, 2.0, 1.0},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        if (c.bWholeRange)
            NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
        else
            NewSquareWithHole();
        NW_CURVE* pzCurve = Keep(geotest::Line(c.a, c.b, 0.0, c.te));
        const double adStart[2] = {0.3, c.a[1] / 10};
        double t = -1.0;
        ASSERT_EQ(0, st_AdvanceNbcParamOutOfFace(m_adTol, 0.01, pzCurve, 0.0, c.te, m_pFace, Surface(), adStart,
                                                 nullptr, nullptr, &t));
        EXPECT_DOUBLE_EQ(c.dResult, t);
    }
}

TEST_F(PointProjectionTest, TheBisectionFindsWhereTheProjectionCrossesTheBoundary)
{
    NewSquareWithHole();
    // (3 + 6 t, 3, 1), below the hole, leaves the square over its right
    // side at t = 5 / 6, at that side's parameter 1 / 6.
    NW_CURVE* pzCurve = Keep(geotest::Line({3, 3, 1}, {9, 3, 1}));
    const double adIn[2] = {0.3, 0.3}, adOut[2] = {0.9, 0.3};
    double t = -1.0, adUv[2] = {0, 0}, dEdge = -1.0;
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, st_FindCrossingPointOnFaceBoudary(m_adTol, 0.01, pzCurve, 0.0, 1.0, m_pFace, Surface(), adIn, adOut,
                                                   nullptr, nullptr, &t, adUv, &pzUvc, &dEdge));
    // The inside end of the bracket, on the boundary within the distance
    // tolerance (its side decided to the UV tolerance).
    EXPECT_NEAR(5.0 / 6.0, t, m_adTol[2] / 6);
    EXPECT_NEAR(0.8, adUv[0], m_adTol[2] / 10);
    EXPECT_NEAR(0.3, adUv[1], 1e-9);
    EXPECT_EQ(1, IndexOf(pzUvc));
    EXPECT_NEAR(1.0 / 6.0, dEdge, 2e-3);

    // Without an on-boundary tolerance and with a distance tolerance that
    // no bracket reaches, the bisection ends after its 20 rounds with the
    // inside end, inside to the polygons' UV tolerance; the UV curve is
    // the nearest in space.
    const double adFine[3] = {m_adTol[0], m_adTol[1], 1e-12};
    ASSERT_EQ(0, st_FindCrossingPointOnFaceBoudary(adFine, 0.0, pzCurve, 0.0, 1.0, m_pFace, Surface(), adIn, adOut,
                                                   nullptr, nullptr, &t, adUv, &pzUvc, &dEdge));
    EXPECT_NEAR(5.0 / 6.0, t, 2e-5);
    EXPECT_EQ(1, IndexOf(pzUvc));
    EXPECT_NEAR(1.0 / 6.0, dEdge, 1e-5);

    // Both ends in the face: no crossing.
    const double adAlsoIn[2] = {0.7, 0.3};
    t = -1.0;
    EXPECT_EQ(-1, st_FindCrossingPointOnFaceBoudary(m_adTol, 0.01, pzCurve, 0.0, 2.0 / 3.0, m_pFace, Surface(), adIn,
                                                    adAlsoIn, nullptr, nullptr, &t, adUv, &pzUvc, &dEdge));
    EXPECT_EQ(-1.0, t);
}

TEST_F(PointProjectionTest, ACrossingCountsOnlyBeyondThePreviousOne)
{
    NewSquareWithHole();
    NW_CURVE* pzCurve = Keep(geotest::Line({3, 3, 1}, {9, 3, 1}));
    const double adIn[2] = {0.3, 0.3}, adOut[2] = {0.9, 0.3};
    struct Case {
        const char* acName;
        double dPrevious;
        bool bPrevious;
        int iRc;
    };
    const Case azCases[] = {
        {"no previous crossing", 0.0, false, 0},
        {"an earlier crossing on the left side", 0.1, true, 0},
        {"a previous crossing not before it", 0.9, true, -1},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        st_BoundaryRun zPrevious;
        zPrevious.dNbcParam = c.dPrevious;
        zPrevious.pzUvc = UvcOf(3);
        zPrevious.dEdgeParam = 0.5;
        double t = -1.0, adUv[2], dEdge = -1.0;
        AX_ELEMENT* pzUvc = nullptr;
        EXPECT_EQ(c.iRc, st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam(
                             m_adTol, 0.01, pzCurve, 0.0, 1.0, m_pFace, Surface(), adIn, adOut, nullptr, nullptr,
                             c.bPrevious ? &zPrevious : nullptr, &t, adUv, &pzUvc, &dEdge));
        EXPECT_NEAR(5.0 / 6.0, t, 2e-3);
        EXPECT_EQ(1, IndexOf(pzUvc));
    }
    // No crossing: the outside point is taken.
    const double adAlsoIn[2] = {0.7, 0.3};
    double t = -1.0, adUv[2], dEdge = -1.0;
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam(m_adTol, 0.01, pzCurve, 0.0, 2.0 / 3.0, m_pFace,
                                                              Surface(), adIn, adAlsoIn, nullptr, nullptr, nullptr,
                                                              &t, adUv, &pzUvc, &dEdge));
    EXPECT_EQ(2.0 / 3.0, t);
    EXPECT_EQ(0.7, adUv[0]);
}

} // namespace
