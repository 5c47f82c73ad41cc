// Whether and how two edges at a vertex connect.
#include "vuq_topology/ax_CheckEdgeConnectable.h"

#include "vuq_topology/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/ax_HandleForbidChangeElement.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

using tjtest::P3;

class CheckEdgeConnectableTest : public tjtest::TangentJoinFixture {
protected:
    int Check(AX_ELEMENT* pzVertex, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int bOneFaceUse, int* piType,
              int32_t aiSide[2], NW_CURVE** ppz)
    {
        AX_ELEMENT* apz[2] = {pzA, pzB};
        return ax_CheckEdgeConnectable2(pzVertex, apz, -1.0, 1, 0, 0, 1, 1, 0, bOneFaceUse, piType, aiSide, ppz);
    }
};

// The collinear edges connect continuously; the first ends and the second
// starts at the vertex; the joined curve is the straight line (0,0)-(3,0).
TEST_F(CheckEdgeConnectableTest, CollinearEdgesJoinIntoOneLine)
{
    NewStrip();
    int iType = -1;
    int32_t aiSide[2] = {-1, -1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 1, &iType, aiSide, &pz));
    EXPECT_EQ(AX_CONNECT_CONTINUOUS, iType);
    EXPECT_EQ(2, aiSide[0]);
    EXPECT_EQ(1, aiSide[1]);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(2, pz->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {0, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 1.0), {3, 0, 0}), 1e-9);
    nwFreNbs(&pz);
    // In the other order the sides swap and the line runs the other way.
    ASSERT_EQ(0, Check(m_vVertex[1], m_vEdge[1], m_vEdge[0], 1, &iType, aiSide, &pz));
    EXPECT_EQ(1, aiSide[0]);
    EXPECT_EQ(2, aiSide[1]);
    ASSERT_NE(nullptr, pz);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {3, 0, 0}), 1e-9);
    nwFreNbs(&pz);
}

TEST_F(CheckEdgeConnectableTest, SameEdgeTwiceDoesNotConnect)
{
    NewStrip();
    int iType = -1;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[0], 1, &iType, nullptr, &pz));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
    EXPECT_EQ(nullptr, pz);
}

TEST_F(CheckEdgeConnectableTest, RightAngleDoesNotConnect)
{
    NewStrip();
    int iType = -1;
    EXPECT_EQ(0, Check(m_vVertex[3], m_vEdge[2], m_vEdge[3], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

// Refusals: an edge with one uv-curve under the one-face-use flag, and a
// vertex that may not change.
TEST_F(CheckEdgeConnectableTest, RefusedConnections)
{
    NewStrip(true);
    int iType = -1;
    EXPECT_EQ(AX_CONNECT_REFUSED, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 1, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_CONTINUOUS, iType);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vVertex[1], AX_FORBID_TYPE_MARGINAL));
    EXPECT_EQ(AX_CONNECT_REFUSED, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

// Two edges in one face that do not follow each other in its loop.
TEST_F(CheckEdgeConnectableTest, NeighboursOnlyInTheLoop)
{
    NewStrip(true);
    int iType = -1;
    // Edges 0 (0,0)->(1,0) and 3 (3,-1)->(0,-1) share no vertex: the vertex
    // is no end of edge 3.
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[3], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

TEST_F(CheckEdgeConnectableTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    int iType = 0;
    EXPECT_EQ(1, ax_CheckEdgeConnectable2(nullptr, nullptr, -1.0, 1, 0, 0, 1, 1, 0, 1, &iType, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CheckEdgeConnectable2", "NULL pointer"));
}

} // namespace
