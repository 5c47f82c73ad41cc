// The acute-portion steps on plane faces built through the kernel's
// creation functions, z = 0 unless told otherwise:
//  - two faces meeting at a right angle along x = 10, y from 0 to 10, that
//    edge split at (10, 4) into two collinear edges: joining makes it one
//    straight edge and the split vertex goes;
//  - a face with a notch whose side (5, 10) -> (5, 4) runs out into a
//    needle back to (5, 7): the needle is cut off at (5, 7);
//  - a lens between the line (0, 0) -> (10, 0) and the parabola
//    y = x (10 - x) / 50 above it (a quadratic Bezier through (5, 1)),
//    whose ends meet the line at about 11.3 degrees, with a face below the
//    line and one above the arc: the arc is broken at its point furthest
//    from the line, (5, 0.5).
#include "vuq_cleaner/topology_repair/ax_AvoidFaceWithAcuteConEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFaceAcutePortionAll.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/ax_stfcpu.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using looptest::Polygon;
using P3 = std::array<double, 3>;

class AcutePortionTest : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        LoopFaceFixture::SetUp();
        m_pzModel = ax_GetModel();
        ax_GetModelTolerance(m_pzModel, 3, &m_dTol3);
    }
    void TearDown() override
    {
        ax_SetModelTolerance(m_pzModel, 3, m_dTol3);
        ax_SetFlagToConvertFromProeToProe(m_pzModel, 0);
        LoopFaceFixture::TearDown();
    }
    void Use(_AX_BODY* pzBody)
    {
        m_pzBody = pzBody;
        for (AX_ELEMENT* pFace : m_vFaces)
            ASSERT_EQ(0, ax_stfcpu(pFace));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> List(int iList) const { return axtest::BrepListOf(Body(), iList); }
    axtest::BrepArchiveBytes Archive() const { return axtest::BodyArchive(m_pzBody); }

    static P3 Position(AX_ELEMENT* pVertex)
    {
        P3 a = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
        return a;
    }
    // The vertices of the face's first loop in loop order.
    static std::vector<P3> Corners(AX_ELEMENT* pFace)
    {
        std::vector<P3> v;
        const auto vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        if (vLoop.empty())
            return v;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            AX_ELEMENT* pVertex = nullptr;
            int iDir = 0;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
            EXPECT_EQ(0, iDir == AX_DIR_AGAINST ? ax_GetEdgeEndVertex(pEdge, &pVertex)
                                                : ax_GetEdgeStartVertex(pEdge, &pVertex));
            v.push_back(Position(pVertex));
        }
        return v;
    }
    // Twice the signed area of the corners in (x, y).
    static double Area2(const std::vector<P3>& v)
    {
        double d = 0;
        for (size_t i = 0; i < v.size(); ++i)
            d += v[i][0] * v[(i + 1) % v.size()][1] - v[(i + 1) % v.size()][0] * v[i][1];
        return d;
    }
    bool HasVertexAt(const P3& p, double dTol = 1e-6) const
    {
        for (AX_ELEMENT* pVertex : List(AX_LIST_BODY_VERTEX)) {
            const P3 a = Position(pVertex);
            if (std::hypot(a[0] - p[0], a[1] - p[1], a[2] - p[2]) < dTol)
                return true;
        }
        return false;
    }

    // Faces z = 0 and x = 10 along the split edge (10, 0) - (10, 4) - (10, 10).
    void BuildSplitCorner()
    {
        const std::vector<uvtest::P3> vVertex = {{0, 0, 0},   {10, 0, 0},  {10, 4, 0},  {10, 10, 0},
                                                 {0, 10, 0},  {10, 0, 10}, {10, 10, 10}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (const auto& e : std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {1, 5}, {5, 6}, {6, 3}})
            vEdge.push_back({e[0], e[1], uvtest::Line(vVertex[size_t(e[0])], vVertex[size_t(e[1])])});
        Use(NewFaces({geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(),
                      geotest::Plane({10, 0, 0}, {0, 0, 10}, {0, 10, 0}).release()},
                     vVertex, vEdge,
                     {{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}, {{{5, 1}, {6, 1}, {7, 1}, {2, -1}, {1, -1}}}}));
    }
    // The lens and its two neighbours on one plane over y from -5 to 5;
    // with dPinch the face above the arc comes down to (5, 0.5 + dPinch).
    void BuildLens(double dPinch = -1)
    {
        std::vector<uvtest::P3> vVertex = {{0, 0, 0}, {10, 0, 0}, {0, -5, 0}, {10, -5, 0}, {10, 5, 0}, {0, 5, 0}};
        const double adArc[12] = {10, 0, 0, 1, 5, 1, 0, 1, 0, 0, 0, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzArc = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, adArc, adKnot, 3, 0, &pzArc));
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, uvtest::Line(vVertex[0], vVertex[1])}, {1, 0, pzArc}};
        std::vector<std::array<int, 2>> vLine = {{0, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 0}};
        std::vector<uvtest::EdgeUse> vAbove = {{5, 1}, {6, 1}, {7, 1}, {1, -1}};
        if (dPinch >= 0) {
            vVertex.push_back({5, 0.5 + dPinch, 0});
            vLine = {{0, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 6}, {6, 5}, {5, 0}};
            vAbove = {{5, 1}, {6, 1}, {7, 1}, {8, 1}, {1, -1}};
        }
        for (const auto& e : vLine)
            vEdge.push_back({e[0], e[1], uvtest::Line(vVertex[size_t(e[0])], vVertex[size_t(e[1])])});
        Use(NewFaces(geotest::Plane({0, -5, 0}, {10, 0, 0}, {0, 10, 0}).release(), vVertex, vEdge,
                     {{{{0, 1}, {1, 1}}}, {{{2, 1}, {3, 1}, {4, 1}, {0, -1}}}, {vAbove}}));
    }

    _AX_MODEL* m_pzModel = nullptr;
    _AX_BODY* m_pzBody = nullptr;
    double m_dTol3 = 0.0;
};

TEST_F(AcutePortionTest, CollinearEdgesBetweenTwoFacesBecomeOne)
{
    QrvErrorLogScope zLog;
    BuildSplitCorner();
    ASSERT_EQ(8u, List(AX_LIST_BODY_EDGE).size());
    // Mode 1 looks for spikes only; other modes do nothing.
    for (int iMode : {1, 0, 3}) {
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), iMode)) << iMode;
        EXPECT_EQ(vBefore, Archive()) << iMode;
    }
    EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), 2));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(7u, List(AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(6u, List(AX_LIST_BODY_VERTEX).size());
    EXPECT_FALSE(HasVertexAt({10, 4, 0}));
    for (AX_ELEMENT* pFace : m_vFaces)
        EXPECT_EQ(4u, Corners(pFace).size());
    // The joined edge is straight from (10, 0) to (10, 10).
    int nJoined = 0;
    for (AX_ELEMENT* pEdge : List(AX_LIST_BODY_EDGE)) {
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
        const P3 a = Position(pStart), b = Position(pEnd);
        if (a[0] != 10 || b[0] != 10 || a[2] != 0 || b[2] != 0)
            continue;
        ++nJoined;
        EXPECT_DOUBLE_EQ(10.0, std::fabs(b[1] - a[1]));
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(2, pz->mord);
        EXPECT_EQ(2, pz->ncpnt);
    }
    EXPECT_EQ(1, nJoined);
}

TEST_F(AcutePortionTest, ANeedleIsCutOffWhereItsShorterSideEnds)
{
    QrvErrorLogScope zLog;
    NewPlaneFace({{{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 4}, {5, 7}, {0, 10}}}, false);
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_GetElementBody(m_pFace, &pzBody));
    Use(pzBody);
    // Joining alone (mode 2 without the Proe flag) leaves the needle.
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), 2));
    EXPECT_EQ(vBefore, Archive());
    EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), 1));
    EXPECT_EQ(0, zLog.Count());
    const auto vFace = List(AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    const std::vector<P3> v = Corners(vFace[0]);
    EXPECT_EQ(6u, v.size());
    EXPECT_FALSE(HasVertexAt({5, 4, 0}));
    EXPECT_TRUE(HasVertexAt({5, 7, 0}));
    // The square less the notch (5, 10) (5, 7) (0, 10).
    EXPECT_NEAR(2 * 92.5, Area2(v), 1e-9);
}

TEST_F(AcutePortionTest, TheLongerEdgeOfAnAcuteLensIsBrokenWhereTheCurvesAreFurthestApart)
{
    QrvErrorLogScope zLog;
    BuildLens();
    // 11.3 degrees is not acute at a tolerance of 5 degrees; neither spike
    // removal nor joining touches a face of two edges.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 5.0));
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_AvoidFaceWithAcuteConEdgesInBody(Body()));
    for (int iMode : {1, 2})
        EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), iMode));
    EXPECT_EQ(vBefore, Archive());
    EXPECT_EQ(0, zLog.Count());

    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 15.0));
    EXPECT_EQ(0, ax_AvoidFaceWithAcuteConEdgesAll());
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(3u, Corners(m_vFaces[0]).size());
    EXPECT_EQ(5u, Corners(m_vFaces[2]).size());
    EXPECT_EQ(4u, Corners(m_vFaces[1]).size());
    EXPECT_TRUE(HasVertexAt({5, 0.5, 0}, 0.05));
    // Three edges now: the face is left alone the second time.
    const axtest::BrepArchiveBytes vAfter = Archive();
    EXPECT_EQ(0, ax_AvoidFaceWithAcuteConEdgesInBody(Body()));
    EXPECT_EQ(vAfter, Archive());
}

TEST_F(AcutePortionTest, TheOuterLoopOfAFaceWithAHoleLosesItsNeedleAndAMarkedFaceKeepsIt)
{
    const Polygon vNeedle = {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 4}, {5, 7}, {0, 10}};
    for (bool bMarked : {true, false}) {
        SCOPED_TRACE(bMarked ? "marked" : "free");
        QrvErrorLogScope zLog;
        NewPlaneFace({vNeedle, looptest::Rect(7, 1, 9, 3, true)}, false);
        _AX_BODY* pzBody = nullptr;
        ASSERT_EQ(0, ax_GetElementBody(m_pFace, &pzBody));
        Use(pzBody);
        if (bMarked) {
            ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pFace));
        }
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(bMarked ? AX_RC_FORBID_CHANGE : 0, st_RemoveAcutePortion(m_pFace, 1));
        EXPECT_EQ(0, zLog.Count());
        if (bMarked) {
            EXPECT_EQ(vBefore, Archive());
            continue;
        }
        const auto vFace = List(AX_LIST_BODY_FACE);
        ASSERT_EQ(1u, vFace.size());
        EXPECT_EQ(6u, Corners(vFace[0]).size());
        EXPECT_EQ(2u, axtest::BrepListOf(vFace[0], AX_LIST_FACE_LOOP).size());
        EXPECT_FALSE(HasVertexAt({5, 4, 0}));
    }
}

TEST_F(AcutePortionTest, ANeedleWhoseSidesOpenWithinTheSliverToleranceIsCutOffToo)
{
    double d0 = 0, d6 = 0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 0, &d0));
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 6, &d6));
    const double dS = std::max({d0, d6, ax_GetTol4MergingSmallFace(m_pzModel)});
    const double x = 5 + dS / 4;
    QrvErrorLogScope zLog;
    NewPlaneFace({{{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 4}, {x, 7}, {0, 10}}}, false);
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_GetElementBody(m_pFace, &pzBody));
    Use(pzBody);
    EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), 1));
    EXPECT_EQ(0, zLog.Count());
    const auto vFace = List(AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    EXPECT_EQ(6u, Corners(vFace[0]).size());
    EXPECT_FALSE(HasVertexAt({5, 4, 0}));
    EXPECT_TRUE(HasVertexAt({x, 7, 0}));

    // A face that is nothing but such a needle is left alone.
    NewPlaneFace({{{5, 10}, {5, 4}, {x, 7}}}, false);
    ASSERT_EQ(0, ax_GetElementBody(m_pFace, &pzBody));
    Use(pzBody);
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_RemoveFaceAcutePortionInBody(Body(), 1));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(vBefore, Archive());
}

TEST_F(AcutePortionTest, AnAcuteLensIsLeftWhenItsBreakPointWouldTouchANeighboursEdge)
{
    double d0 = 0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 0, &d0));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 15.0));
    QrvErrorLogScope zLog;
    // The face above dips to within tolerance 0 of the arc's middle, (5, 0.5).
    BuildLens(d0);
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_AvoidFaceWithAcuteConEdgesInBody(Body()));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(vBefore, Archive());
    // Three tolerances off, the break goes ahead.
    BuildLens(3 * d0);
    EXPECT_EQ(0, ax_AvoidFaceWithAcuteConEdgesInBody(Body()));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(3u, Corners(m_vFaces[0]).size());
}

}  // namespace
