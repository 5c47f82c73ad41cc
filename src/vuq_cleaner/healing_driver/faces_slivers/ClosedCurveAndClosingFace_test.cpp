// The division of closed edge curves into two edges and of faces whose
// surface closes up without being flagged closed, on factory bodies:
// vertices and cut points worked by hand; a clean cube is left as it was.
#include "vuq_cleaner/healing_driver/vertices_edges/ax_dvclcv.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_dvncfc.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;
using P3 = std::array<double, 3>;

P3 At(AX_ELEMENT* pVertex)
{
    P3 p = {-9, -9, -9};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class ClosedCurveAndClosingFaceTest : public axtest::RepairStepCubeFixture {
protected:
    // A free edge on the full circle of radius 2 about (0, 0, 5), closing
    // on its one vertex (2, 0, 5).
    AX_ELEMENT* AddFreeCircle()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVertex = b.AddVertex({2, 0, 5});
        AX_ELEMENT* pEdge = b.AddLineEdge(pVertex, pVertex);
        fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, 5}, 2.0, 0, 2 * M_PI, 4));
        return pEdge;
    }
    void NewEmptyBody() { m_pzBody = NewBody(); }
    // The seam cylinder of radius 2, heights 0 to 1: its two circles have
    // UV curves.
    fptest::SeamCylinder AddCylinder()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        fptest::SeamCylinder z = fptest::AddSeamCylinder(b, 2.0);
        b.AddVolume();
        return z;
    }
    // The start and end points of every edge of the body.
    std::vector<std::array<P3, 2>> EdgeEnds() const
    {
        std::vector<std::array<P3, 2>> v;
        for (AX_ELEMENT* pEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE))
            v.push_back({At(axtest::BrepBodyBuilder::StartOf(pEdge)), At(axtest::BrepBodyBuilder::EndOf(pEdge))});
        return v;
    }
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
};

// The free circle broken at the middle of its range: the half-way point of
// its four quarter arcs, (-2, 0, 5). Two edges join the old and the new
// vertex, one over each half.
TEST_F(ClosedCurveAndClosingFaceTest, FreeCircleBrokenIntoTwoHalves)
{
    NewEmptyBody();
    AddFreeCircle();
    ax_SetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, 1);
    EXPECT_EQ(0, ax_DivideClosedCurveInBody(Body()));
    ASSERT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    ASSERT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    const P3 a = {2, 0, 5}, b = {-2, 0, 5};
    const std::vector<std::array<P3, 2>> v = EdgeEnds();
    EXPECT_LT(Dist(v[0][0], a), 1e-9);
    EXPECT_LT(Dist(v[0][1], b), 1e-9);
    EXPECT_LT(Dist(v[1][0], b), 1e-9);
    EXPECT_LT(Dist(v[1][1], a), 1e-9);
    // Neither half is closed: a second pass finds nothing to break.
    EXPECT_EQ(0, ax_DivideClosedCurveInBody(Body()));
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, TakeErrors());
}

// Switch 20 picks the edges: 1 free ones, 2 those with UV curves, 3 all,
// other values none. The cylinder's two circles have UV curves, the free
// circle none; the seam is open.
TEST_F(ClosedCurveAndClosingFaceTest, SwitchTwentyChoosesTheEdges)
{
    struct Case {
        int iSwitch, nEdge;
    };
    // Before: seam, two cylinder circles, one free circle.
    const Case aCase[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 4}};
    for (const Case& c : aCase) {
        NewEmptyBody();
        const fptest::SeamCylinder z = AddCylinder();
        AddFreeCircle();
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, c.iSwitch);
        EXPECT_EQ(0, ax_DivideClosedCurveInBody(Body())) << c.iSwitch;
        EXPECT_EQ(c.nEdge, BrepCount(m_pzBody, AX_LIST_BODY_EDGE)) << c.iSwitch;
        // The face's loop runs over every piece of its circles.
        const std::vector<AX_ELEMENT*> vLoop = BrepListOf(z.pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(c.iSwitch == 2 || c.iSwitch == 3 ? 6u : 4u, BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        TakeErrors();
    }
}

// A degenerate circle is never broken; the clean cube has no closed edge.
TEST_F(ClosedCurveAndClosingFaceTest, DegenerateCircleAndCleanCubeStay)
{
    ax_SetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, 3);
    const axtest::BrepArchiveBytes zCube = Archive();
    EXPECT_EQ(0, ax_DivideClosedCurveInBody(Body()));
    EXPECT_EQ(0, ax_dvclcv());
    EXPECT_TRUE(zCube == Archive());

    NewEmptyBody();
    degentest::MarkDegenerate(AddFreeCircle());
    EXPECT_EQ(0, ax_DivideClosedCurveInBody(Body()));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, TakeErrors());
}

// The clean cube: no face closes up, nothing is divided.
TEST_F(ClosedCurveAndClosingFaceTest, CleanCubeFacesNotDivided)
{
    const axtest::BrepArchiveBytes zCube = Archive();
    for (int iSwitch : {1, 2}) {
        ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, iSwitch);
        EXPECT_EQ(0, ax_DivideClosingFaceInBody(Body()));
        EXPECT_EQ(0, ax_dvncfc());
    }
    EXPECT_TRUE(zCube == Archive());
    EXPECT_EQ(0, TakeErrors());
}

// The full cylinder flagged closed in u is never divided; with the flag
// cleared its u sides (the seam, twice) coincide, the circles are long,
// and it is divided in u: at the middle of its range with switch 247 (the
// points (-2, 0, 0) and (-2, 0, 1)), or 2 % before it (still in the second
// quadrant, short of -2).
TEST_F(ClosedCurveAndClosingFaceTest, UnflaggedFullCylinderDividedInU)
{
    ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, 1);
    for (const int bNoMargin : {-1, 1, 0}) {
        NewEmptyBody();
        const fptest::SeamCylinder z = AddCylinder();
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pzSurface));
        if (bNoMargin < 0) {
            const axtest::BrepArchiveBytes zBefore = Archive();
            EXPECT_EQ(0, ax_DivideClosingFaceInBody(Body()));
            EXPECT_TRUE(zBefore == Archive());
            continue;
        }
        pzSurface->uclsflg = 0;
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        int bU = -1, bV = -1;
        EXPECT_EQ(0, st_FaceMustBeDivided(adTol, z.pFace, &bU, &bV));
        EXPECT_EQ(1, bU);
        EXPECT_EQ(0, bV);
        ax_SetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, bNoMargin);
        EXPECT_EQ(0, ax_DivideClosingFaceInBody(Body())) << bNoMargin;
        EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_FACE)) << bNoMargin;
        // The new vertices: the divider's ends on the two circles.
        std::vector<P3> vNew;
        for (AX_ELEMENT* pVertex : BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            const P3 p = At(pVertex);
            if (Dist(p, {2, 0, 0}) > 1e-6 && Dist(p, {2, 0, 1}) > 1e-6)
                vNew.push_back(p);
        }
        ASSERT_EQ(2u, vNew.size()) << bNoMargin;
        std::sort(vNew.begin(), vNew.end(), [](const P3& a, const P3& b) { return a[2] < b[2]; });
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(2.0, std::hypot(vNew[i][0], vNew[i][1]), 1e-6);
            EXPECT_NEAR(static_cast<double>(i), vNew[i][2], 1e-9);
            if (bNoMargin) {
                EXPECT_NEAR(-2.0, vNew[i][0], 1e-9);
                EXPECT_NEAR(0.0, vNew[i][1], 1e-9);
            } else {
                EXPECT_GT(vNew[i][0], -2.0 + 1e-4);
                EXPECT_LT(vNew[i][0], 0.0);
                EXPECT_GT(vNew[i][1], 1e-4);
            }
        }
        TakeErrors();
    }
}

// Opposite sides: one degenerate and one not need no division; duplicate
// sides d apart (half the gap tolerance) need a running side whose control
// polygon is longer than 3.3322 d (3 pi / (2 sqrt 2)), model tolerance 5
// and the point tolerance; sides farther apart than the gap never.
TEST_F(ClosedCurveAndClosingFaceTest, BoundaryRuleAgainstHandLengths)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double adModel[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i : {0, 5, 6})
        ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), i, &adModel[i]));
    const double dGap = std::max({adModel[0], adModel[5], adModel[6]});
    ASSERT_GT(dGap, 0.0);
    const double d = 0.5 * dGap;
    const double dThreshold = std::max({d * 3.0 * M_PI / (2.0 * std::sqrt(2.0)), adModel[5], adTol[0]});
    geotest::CurvePtr pzA = geotest::Line({0, 0, 0}, {0, 1, 0});
    geotest::CurvePtr pzNear = geotest::Line({d, 0, 0}, {d, 1, 0});
    geotest::CurvePtr pzFar = geotest::Line({4 * dGap, 0, 0}, {4 * dGap, 1, 0});
    struct Case {
        NW_CURVE* pzB;
        int bDegenerateB;
        double dRunning;
        int bWant;
    };
    const Case aCase[] = {
        {pzNear.get(), 0, 1.02 * dThreshold, 1},
        {pzNear.get(), 0, 0.98 * dThreshold, 0},
        {pzNear.get(), 1, 100.0, 0},
        {pzFar.get(), 0, 100.0, 0},
    };
    for (const Case& c : aCase) {
        geotest::CurvePtr pzR = geotest::Line({0, 0, 0}, {c.dRunning, 0, 0});
        int bNeed = -1;
        EXPECT_EQ(0, st_CheckNeedDivideByBoundary(adTol, 0, c.bDegenerateB, 0, 0, pzA.get(), c.pzB, pzR.get(),
                                                  pzR.get(), &bNeed));
        EXPECT_EQ(c.bWant, bNeed) << c.dRunning;
        // A degenerate running side does not count.
        EXPECT_EQ(0, st_CheckNeedDivideByBoundary(adTol, 0, c.bDegenerateB, 1, 1, pzA.get(), c.pzB, pzR.get(),
                                                  pzR.get(), &bNeed));
        EXPECT_EQ(0, bNeed);
    }
}

// A cylinder face turning 359 degrees: its u sides lie 0.035 apart, no
// duplicates, so only switch 66 = 2 (turning more than 360 - 1.8 degrees)
// divides it.
TEST_F(ClosedCurveAndClosingFaceTest, NearlyFullTurnDividedOnlyByAngle)
{
    const double a = 359.0 * M_PI / 180.0;
    for (const int iSwitch : {1, 2}) {
        NewEmptyBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({2, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({2 * std::cos(a), 2 * std::sin(a), 0});
        AX_ELEMENT* v3 = b.AddVertex({2 * std::cos(a), 2 * std::sin(a), 1});
        AX_ELEMENT* v4 = b.AddVertex({2, 0, 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pEnd = b.AddLineEdge(v2, v3);
        AX_ELEMENT* pTop = b.AddLineEdge(v4, v3);
        AX_ELEMENT* pStart = b.AddLineEdge(v1, v4);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, 2.0, 0, a, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, 2.0, 0, a, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::AddFaceOnSurface(b, pShell, geotest::Cylinder({0, 0, 0}, 2.0, 0, a, 0, 1, 4),
                                 {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                  {pEnd, 1, {1, 0}, {1, 1}, 4},
                                  {pTop, -1, {0, 1}, {1, 1}, 2},
                                  {pStart, -1, {0, 0}, {0, 1}, 3}});
        b.AddVolume();
        ax_SetSwitch(AX_SW_DIVIDE_CLOSING_FACE, iSwitch);
        EXPECT_EQ(0, ax_DivideClosingFaceInBody(Body())) << iSwitch;
        EXPECT_EQ(iSwitch == 2 ? 2 : 1, BrepCount(m_pzBody, AX_LIST_BODY_FACE)) << iSwitch;
        TakeErrors();
    }
}

} // namespace
