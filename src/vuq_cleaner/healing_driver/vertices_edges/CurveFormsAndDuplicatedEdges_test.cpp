// Edge-level healing on factory bodies: a straight cubic edge curve becomes
// a line and a rational arc becomes a circle (type codes checked against
// the exact geometry), forbid-change edges keep their curves, a duplicated
// edge of a box is merged into one (but not across shells), a slit edge
// run in and out by its loop goes, and a clean box keeps every edge.
#include "vuq_cleaner/healing_driver/vertices_edges/ax_ConvertNurbsToCircleAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RemoveSpikeUvcAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_cvnbln.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_rmdpcv.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using axtest::BrepListOf;

NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
    return pz;
}

int TypeOf(AX_ELEMENT* pzEdge)
{
    int iType = -9;
    EXPECT_EQ(0, ac_GetNbcType(CurveOf(pzEdge), &iType));
    return iType;
}

// Gives the edge a new general (type 0) record made of homogeneous control
// points (x w, y w, z w, w).
void GiveCurve(AX_ELEMENT* pzEdge, int iOrder, const std::vector<double>& vdPoint, const std::vector<double>& vdKnot)
{
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vdPoint.size() / 4), vdPoint.data(), vdKnot.data(), 3, 1, &pz));
    ac_SetNbcType(pz, 0);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    EXPECT_EQ(0, ax_ReplaceCurveGeometry(pzCurve, pz));
    nwFreNbs(&pz);
    EXPECT_EQ(0, ac_SetNbcType(CurveOf(pzEdge), 0));
}

// Edge 1 of the unit cube runs from (0, 0, 0) to (1, 0, 0).
void GiveStraightCubic(AX_ELEMENT* pzEdge)
{
    GiveCurve(pzEdge, 4, {0, 0, 0, 1, 0.2, 0, 0, 1, 0.7, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

// The quarter circle about (0.5, -0.5, 0) of radius sqrt(1/2) through the
// same two corners, bulging to y = sqrt(1/2) - 0.5.
void GiveQuarterArc(AX_ELEMENT* pzEdge)
{
    const double s = std::sqrt(0.5);
    GiveCurve(pzEdge, 3, {0, 0, 0, 1, 0.5 * s, 0.5 * s, 0, s, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 1});
}

class CurveFormTest : public degentest::DegenerateRepairFixture {
protected:
    AX_ELEMENT* Edge1() const { return m_zCube.vEdge.at(0); }
    std::vector<int> Types() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_EDGE))
            v.push_back(TypeOf(p));
        return v;
    }
};

TEST_F(CurveFormTest, StraightCubicBecomesTheLineBetweenItsVertices)
{
    GiveStraightCubic(Edge1());
    ASSERT_EQ(0, TypeOf(Edge1()));
    EXPECT_EQ(0, ax_ConvertNurbsToLineInBody(Body(), 0));
    EXPECT_EQ(1, TypeOf(Edge1()));
    NW_CURVE* pz = CurveOf(Edge1());
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(2, pz->ncpnt);
    EXPECT_EQ(0, pz->ratflg);
    int32_t d = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &d));
    const double* p = pz->cpnt;
    EXPECT_NEAR(0.0, std::hypot(p[0], std::hypot(p[1], p[2])), 1e-12);
    EXPECT_NEAR(1.0, p[d], 1e-12);
    EXPECT_NEAR(0.0, std::hypot(p[d + 1], p[d + 2]), 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(CurveFormTest, ForbidChangeEdgeKeepsItsCurveInBothConversions)
{
    GiveStraightCubic(Edge1());
    ASSERT_EQ(0, ax_MarkForbidChangeElement(Edge1(), 1));
    EXPECT_EQ(0, ax_ConvertNurbsToLineInBody(Body(), 0));
    EXPECT_EQ(0, TypeOf(Edge1()));
    EXPECT_EQ(4, CurveOf(Edge1())->ncpnt);
    GiveQuarterArc(Edge1());
    EXPECT_EQ(0, ax_ConvertNurbsToCircleInBody(Body(), 1));
    EXPECT_EQ(0, TypeOf(Edge1()));
}

TEST_F(CurveFormTest, ArcIsMarkedCircleInMode1OnlyAndKeepsItsGeometry)
{
    GiveQuarterArc(Edge1());
    const std::vector<int> vBefore = Types();
    // Mode 2 looks at ellipses only, mode 0 at nothing.
    for (int iMode : {0, 2, -1}) {
        EXPECT_EQ(0, ax_ConvertNurbsToCircleInBody(Body(), iMode)) << iMode;
        EXPECT_EQ(vBefore, Types()) << iMode;
    }
    EXPECT_EQ(0, ax_ConvertNurbsToCircleInBody(Body(), 1));
    EXPECT_EQ(3, TypeOf(Edge1()));
    NW_CURVE* pz = CurveOf(Edge1());
    EXPECT_EQ(3, pz->ncpnt);
    EXPECT_EQ(1, pz->ratflg);
    // The other edges are lines and keep their type.
    std::vector<int> vAfter = Types();
    vAfter.at(0) = vBefore.at(0);
    EXPECT_EQ(vBefore, vAfter);
}

TEST_F(CurveFormTest, CleanBoxKeepsEveryEdgeAndType)
{
    const std::vector<int> vBefore = Types();
    const auto vEdges = BrepListOf(Body(), AX_LIST_BODY_EDGE);
    EXPECT_EQ(0, ax_ConvertNurbsToLineInBody(Body(), 0));
    EXPECT_EQ(0, ax_ConvertNurbsToLineInBody(Body(), 1));
    EXPECT_EQ(0, ax_ConvertNurbsToCircleInBody(Body(), 1));
    EXPECT_EQ(0, ax_RemoveDuplicatedCurveInBody(Body()));
    EXPECT_EQ(vEdges, BrepListOf(Body(), AX_LIST_BODY_EDGE));
    EXPECT_EQ(vBefore, Types());
    for (AX_ELEMENT* p : vEdges) {
        int iMark = -1;
        EXPECT_EQ(0, ax_GetEdgeDummy(p, 1, &iMark));
        EXPECT_EQ(0, iMark);
    }
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The unit cube built by hand whose front face runs along a second edge
// from v1 to v2 on the same line as the bottom face's edge.
class DuplicatedEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        Build(false);
    }
    // With bOwnShell the front face lies in a second shell of the volume.
    void Build(bool bOwnShell)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> v;
        for (const axtest::BrepPoint3& p : std::vector<axtest::BrepPoint3>{
                 {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}})
            v.push_back(b.AddVertex(p));
        auto e = [&](int i, int j) { return b.AddLineEdge(v.at(i - 1), v.at(j - 1)); };
        m_ve = {e(1, 2), e(2, 3), e(3, 4), e(4, 1), e(5, 6), e(6, 7), e(7, 8), e(8, 5),
                e(1, 5), e(2, 6), e(3, 7), e(4, 8), e(1, 2)};
        auto E = [&](int i) { return m_ve.at(static_cast<size_t>(i - 1)); };
        AX_ELEMENT* pVolume = b.AddVolume();
        AX_ELEMENT* pShell = b.AddShell(pVolume);
        AX_ELEMENT* pFront = bOwnShell ? b.AddShell(pVolume) : pShell;
        b.AddPlanarFace(pShell, {{E(4), -1}, {E(3), -1}, {E(2), -1}, {E(1), -1}});
        b.AddPlanarFace(pShell, {{E(5), 1}, {E(6), 1}, {E(7), 1}, {E(8), 1}});
        b.AddPlanarFace(pFront, {{E(13), 1}, {E(10), 1}, {E(5), -1}, {E(9), -1}});
        b.AddPlanarFace(pShell, {{E(12), 1}, {E(7), -1}, {E(11), -1}, {E(3), 1}});
        b.AddPlanarFace(pShell, {{E(9), 1}, {E(8), -1}, {E(12), -1}, {E(4), 1}});
        b.AddPlanarFace(pShell, {{E(2), 1}, {E(11), 1}, {E(6), -1}, {E(10), -1}});
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_ve;
};

TEST_F(DuplicatedEdgeTest, TwoEdgesOnOneLineBetweenTheSameVerticesBecomeOne)
{
    ASSERT_EQ(13u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    ASSERT_FALSE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ax_RemoveDuplicatedCurveInBody(Body()));
    const auto vEdges = BrepListOf(Body(), AX_LIST_BODY_EDGE);
    EXPECT_EQ(12u, vEdges.size());
    EXPECT_EQ(6u, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(8u, BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
    for (AX_ELEMENT* p : vEdges) {
        int iMark = -1;
        EXPECT_EQ(0, ax_GetEdgeDummy(p, 1, &iMark));
        EXPECT_EQ(0, iMark);
    }
}

TEST_F(DuplicatedEdgeTest, DuplicatesWhoseFacesLieInDifferentShellsStay)
{
    Build(true);
    const auto vBefore = BrepListOf(Body(), AX_LIST_BODY_EDGE);
    ASSERT_EQ(13u, vBefore.size());
    EXPECT_EQ(0, ax_RemoveDuplicatedCurveInBody(Body()));
    EXPECT_EQ(vBefore, BrepListOf(Body(), AX_LIST_BODY_EDGE));
    for (AX_ELEMENT* p : vBefore) {
        int iMark = -1;
        EXPECT_EQ(0, ax_GetEdgeDummy(p, 1, &iMark));
        EXPECT_EQ(0, iMark);
    }
}

// The slit square: its loop runs in along the slit edge and straight back.
class SpikeTest : public degentest::DegenerateRepairFixture {
};

TEST_F(SpikeTest, SlitEdgeGoesInBothModesAndOtherModesDoNothing)
{
    for (int iMode : {0, 1, 2, -1}) {
        SCOPED_TRACE(iMode);
        AX_ELEMENT* pzFace = SlitSquare();
        ASSERT_NE(nullptr, pzFace);
        const size_t nEdges = BrepListOf(Body(), AX_LIST_BODY_EDGE).size();
        AX_ELEMENT* pzLoop = BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0);
        ASSERT_EQ(6u, BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
        EXPECT_EQ(0, ax_RemoveSpikeUvcInBody(Body(), iMode));
        if (iMode == 0 || iMode == 1) {
            EXPECT_EQ(nEdges - 1, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
            EXPECT_EQ(4u, BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
            EXPECT_NEAR(4.0, degentest::LoopArea(pzLoop), 1e-12);
        } else {
            EXPECT_EQ(nEdges, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
            EXPECT_EQ(6u, BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
        }
        TakeErrors();
    }
}

TEST(MaintainDuplicatedEdgeTest, NullEdgeIsRefused)
{
    EXPECT_EQ(1, ax_MaintainDuplicatedEdge(nullptr));
    AX_ELEMENT* p = nullptr;
    EXPECT_EQ(1, ax_MaintainDuplicatedEdge(&p));
}

} // namespace
