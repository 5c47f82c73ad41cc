#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve2.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionBetweenPointAndCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/itCCbisrch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using trypostest::Point;

// The hole's four faces carry planes reaching over [-1, 3] in both their
// directions, as extended faces do, so that the faces meet again beyond
// the hole.
class TryPositionCurves : public trypostest::ChamferHoleFixture {
protected:
    void SetUp() override
    {
        ChamferHoleFixture::SetUp();
        Extend(trypostest::FRONT, {-1, 0, -1}, {4, 0, 0}, {0, 0, 4});
        Extend(trypostest::RIGHT, {2, -1, -1}, {0, 4, 0}, {0, 0, 4});
        Extend(trypostest::TOP, {-1, -1, 2}, {4, 0, 0}, {0, 4, 0});
        Extend(trypostest::LEFT, {0, 3, -1}, {0, -4, 0}, {0, 0, 4});
    }

    void Extend(int iFace, const Point& o, const Point& du, const Point& dv)
    {
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(f[static_cast<size_t>(iFace)], &pTSur));
        geotest::SurfacePtr pz = geotest::Plane(o, du, dv);
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
    }

    std::array<Point, 2> Ends(NW_CURVE* pz)
    {
        std::array<Point, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }

    void ExpectCurve(NW_CURVE* pz, const Point& p0, const Point& p1)
    {
        ASSERT_NE(nullptr, pz);
        const std::array<Point, 2> a = Ends(pz);
        EXPECT_LT(Distance(a[0], p0), 1e-6) << a[0][0] << " " << a[0][1] << " " << a[0][2];
        EXPECT_LT(Distance(a[1], p1), 1e-6) << a[1][0] << " " << a[1][1] << " " << a[1][2];
    }
};

// Each corner's faces meet along the box's lost edge: the traced curve runs
// forwards over the extended planes, and backwards the box edge that
// continues the lost edge already leaves the corner and is taken.
TEST_F(TryPositionCurves, FreeEdgeCornersGetTracedAndExistingCurves)
{
    struct Case {
        Point pForwardEnd, pBackEnd;
    };
    const Case aCase[4] = {
        {{0, 0, 3}, {0, 0, 0}},  // v4: up x = 0, y = 0; back down e4
        {{2, 0, 3}, {2, 0, 0}},  // v5: up; back down e5
        {{2, -1, 2}, {2, 2, 2}}, // v6: along -y; back along e11
        {{0, -1, 2}, {0, 2, 2}}, // v7: along -y; back along e12
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        AX_INT_TRY_POS& z = m_vItem[static_cast<size_t>(i)];
        z.pzStartVertex = nullptr;
        ASSERT_EQ(0, ax_CalculateIntersectionCurve(m_adTole, m_vItem.data(), (i + 3) % 4, i, (i + 1) % 4));
        EXPECT_EQ(Corner(i), z.pzStartVertex);
        const Point p = PointOf(Corner(i));
        ExpectCurve(z.pzIntCurve, p, aCase[i].pForwardEnd);
        ExpectCurve(z.pzBackCurve, p, aCase[i].pBackEnd);
    }
}

TEST_F(TryPositionCurves, PositionAwayFromTheGivenFaceGetsOnlyItsVertex)
{
    AX_INT_TRY_POS& z = m_vItem[1];
    z.pzStartVertex = nullptr;
    // The bottom face is no neighbour of any run.
    ASSERT_EQ(0, ax_CalculateIntersectionCurve2(m_adTole, m_vItem.data(), f[trypostest::BOTTOM], 4, 0, 1, 2));
    EXPECT_EQ(nullptr, z.pzIntCurve);
    EXPECT_EQ(nullptr, z.pzBackCurve);
    EXPECT_EQ(Corner(1), z.pzStartVertex);
    // The right face is.
    ASSERT_EQ(0, ax_CalculateIntersectionCurve2(m_adTole, m_vItem.data(), f[trypostest::RIGHT], 4, 0, 1, 2));
    ExpectCurve(z.pzIntCurve, {2, 0, 1}, {2, 0, 3});
}

TEST_F(TryPositionCurves, IllegalTrimTypeIsRefused)
{
    m_vItem[1].fTrimType = 2;
    EXPECT_EQ(1, ax_CalculateIntersectionCurve(m_adTole, m_vItem.data(), 0, 1, 2));
    EXPECT_EQ(nullptr, m_vItem[1].pzIntCurve);
    EXPECT_EQ(1, ax_CalculateIntersectionCurve(m_adTole, nullptr, 0, 1, 2));
    erClear();
}

// The neighbour without a curve: where its start vertex lies on the curve.
TEST_F(TryPositionCurves, StartVertexOnTheNeighboursCurveIsRecorded)
{
    AX_INT_TRY_POS& a = m_vItem[1]; // v5, curve up to z = 3
    AX_INT_TRY_POS& b = m_vItem[2]; // v6 (2, 1, 2), no curve
    a.pzIntCurve = Line({2, 0, 1}, {2, 0, 3});
    ASSERT_EQ(0, ax_CalculateIntersectionBetweenPointAndCurve(m_adTole, &a, &b));
    EXPECT_EQ(1u, a.fEndKnown);
    EXPECT_NEAR(0.5, a.dEndParam, 1e-9);
    EXPECT_EQ(2, a.iEndRank);
    EXPECT_NEAR(1.0, a.dEndGap, 1e-9);
    EXPECT_EQ(0u, b.fStartKnown);

    // The other way round: the first item's vertex on the second's curve.
    AX_INT_TRY_POS c = Item(0); // v4 (0, 0, 1)
    AX_INT_TRY_POS d = Item(3);
    d.pzIntCurve = Line({0, 1, 2}, {0, -1, 0});
    ASSERT_EQ(0, ax_CalculateIntersectionBetweenPointAndCurve(m_adTole, &c, &d));
    EXPECT_EQ(1u, d.fStartKnown);
    EXPECT_NEAR(0.5, d.dStartParam, 1e-9);
    EXPECT_EQ(2, d.iStartRank);
    EXPECT_EQ(0u, c.fEndKnown);
    nwFreNbs(&d.pzIntCurve);

    // Both with curves, or neither: nothing changes.
    b.pzIntCurve = Line({2, 1, 2}, {2, -1, 2});
    a.fEndKnown = 0;
    ASSERT_EQ(0, ax_CalculateIntersectionBetweenPointAndCurve(m_adTole, &a, &b));
    EXPECT_EQ(0u, a.fEndKnown);
    EXPECT_EQ(0u, b.fStartKnown);
    AX_INT_TRY_POS e = Item(0), g = Item(3);
    ASSERT_EQ(0, ax_CalculateIntersectionBetweenPointAndCurve(m_adTole, &e, &g));
    EXPECT_EQ(0u, e.fEndKnown);
    EXPECT_EQ(0u, g.fStartKnown);
}

// The whole road of the hole: try positions from the loop, their curves,
// the meeting points of neighbouring curves, and edges cut there: the two
// edges of each lost edge's ends meet in the lost corner.
TEST_F(TryPositionCurves, HoleCornersGetEdgesThatMeetInTheLostCorners)
{
    int n = 0;
    AX_INT_TRY_POS* p = nullptr;
    ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &n, &p));
    ASSERT_EQ(4, n);
    for (int i = 0; i < 4; ++i) {
        m_vItem[static_cast<size_t>(i)] = p[i];
        p[i] = AX_INT_TRY_POS{};
    }
    void* pv = p;
    ax_free(&pv);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(0, ax_CalculateIntersectionCurve2(m_adTole, m_vItem.data(), nullptr, 4, (i + 3) % 4, i, (i + 1) % 4));
    // The caller's part: where each curve meets the next one's.
    const ZB_TOL zTol{m_adTole[0], m_adTole[1], m_adTole[2]};
    for (int i = 0; i < 4; ++i) {
        AX_INT_TRY_POS& a = m_vItem[static_cast<size_t>(i)];
        AX_INT_TRY_POS& b = m_vItem[static_cast<size_t>((i + 1) % 4)];
        IT_CC_RESULT r;
        itInitCCResult(&r);
        ASSERT_EQ(0, itCrvCrv(&zTol, 0.0, 0, a.pzIntCurve, b.pzIntCurve, &r));
        if (r.dist > 1e-6)
            continue; // parallel lost edges of one face
        a.fEndKnown = 1, a.dEndParam = r.t1, a.iEndRank = 1;
        b.fStartKnown = 1, b.dStartParam = r.t2, b.iStartRank = 1;
    }
    const Point aCorner[4] = {{0, 0, 2}, {2, 0, 2}, {2, 0, 2}, {0, 0, 2}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        AX_INT_TRY_POS& z = m_vItem[static_cast<size_t>(i)];
        z.dParamLimit = 1e9;
        ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, 0.01, 0, &z, 1));
        ASSERT_NE(nullptr, z.pzEdge);
        EXPECT_EQ(nullptr, z.pzTrimEdge);
        const std::array<Point, 2> a = EndsOf(z.pzEdge);
        EXPECT_LT(Distance(a[0], PointOf(Corner(i))), 1e-6);
        EXPECT_LT(Distance(a[1], aCorner[i]), 1e-6) << a[1][0] << " " << a[1][1] << " " << a[1][2];
        EXPECT_LT(Distance(PointOf(z.pzEndVertex), aCorner[i]), 1e-6);
    }
}

} // namespace
