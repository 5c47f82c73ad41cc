// Square loops of line edges and the z axis through the origin.
#include "vuq_topology/face_extension/loop_face_tools/ax_IsLoopRoundingAxis.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Supplies squares whose vertices and edges are new in each call, edge i running from corner i to
// corner i + 1, so that all four chain with direction 1.
class LoopRoundingAxisTest : public shapetest::ElementShapesFixture {
protected:
    // The square of half side 1 about (cx, cy) at height z, counter-clockwise.
    std::vector<AX_ELEMENT*> Square(axtest::BrepBodyBuilder& b, double cx, double cy, double z)
    {
        // The corners start at (1, -1), so a square about the axis has its corners 90 degrees
        // apart and a net turn of 360 degrees, just over the threshold of 351.
        const double c[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
        std::vector<AX_ELEMENT*> vV, vE;
        for (const auto& p : c)
            vV.push_back(b.AddVertex({cx + p[0], cy + p[1], z}));
        for (size_t i = 0; i < 4; ++i)
            vE.push_back(b.AddLineEdge(vV[i], vV[(i + 1) % 4]));
        return vE;
    }
};

TEST_F(LoopRoundingAxisTest, TurnAroundTheAxisDecides)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double O[3] = {0, 0, 0}, Z[3] = {0, 0, 1};
    // Beside the axis, at x from 4 to 6, the angle swings only about 14 degrees to either side and
    // comes back to a net 0. At height -1 all control points are below the axis point, so the half
    // space test answers 0 although the turn is complete.
    const struct {
        const char* acName;
        double cx, cy, z;
        bool bReverseOrder;
        int iHalfSpace;
        int bRounds;
    } azCase[] = {
        {"AroundTheAxis", 0, 0, 0, false, 0, 1},
        {"AroundTheAxisTheOtherWay", 0, 0, 0, true, 0, 1},
        {"BesideTheAxis", 5, 0, 0, false, 0, 0},
        {"AboveTheAxisPointInHalfSpace", 0, 0, 1, false, 1, 1},
        {"BelowTheAxisPointInHalfSpace", 0, 0, -1, false, 1, 0},
        {"BelowTheAxisPointWithoutHalfSpace", 0, 0, -1, false, 0, 1},
    };
    for (const auto& c : azCase) {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vE = Square(b, c.cx, c.cy, c.z);
        // Reversing the order alone would break the chain; the directed edges below therefore get
        // -1 as well, and the square is run clockwise.
        if (c.bReverseOrder)
            std::reverse(vE.begin(), vE.end());
        int bRounds = -1;
        // ax_IsLoopRoundingAxis has no half space argument, so it takes part only in the rows
        // without one.
        if (c.iHalfSpace == 0) {
            ASSERT_EQ(0, ax_IsLoopRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Z, 4, vE.data(), &bRounds))
                << c.acName;
            EXPECT_EQ(c.bRounds, bRounds) << c.acName;
        }
        std::vector<vuq::KtpDirectedEdge> vD;
        for (AX_ELEMENT* p : vE)
            vD.emplace_back(p, c.bReverseOrder ? -1 : 1);
        // Both chain modes must agree, since the directions given here already chain the edges.
        for (int iChain : {0, 1}) {
            bRounds = -1;
            ASSERT_EQ(0, ax_IsEdgeSequenceRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Z,
                                                       vuq::KtpEdgeSequence(vD), iChain, c.iHalfSpace, &bRounds))
                << c.acName << iChain;
            EXPECT_EQ(c.bRounds, bRounds) << c.acName << iChain;
        }
    }
    erClear();
}

// Half way round the axis and back the same way: the turns cancel.
TEST_F(LoopRoundingAxisTest, AroundAndBackDoesNotRound)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double O[3] = {0, 0, 0}, Z[3] = {0, 0, 1};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v0 = b.AddVertex({1, -1, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* v2 = b.AddVertex({-1, 1, 0});
    // The way back uses edges of its own, each stored in the sense in which it is run. The corners
    // lie at 315, 45, 135, 45 and 315 degrees, so the full turn added on passing 0 is taken off
    // again and the net is 0.
    const vuq::KtpEdgeSequence z({vuq::KtpDirectedEdge(b.AddLineEdge(v0, v1), 1),
                                  vuq::KtpDirectedEdge(b.AddLineEdge(v1, v2), 1),
                                  vuq::KtpDirectedEdge(b.AddLineEdge(v2, v1), 1),
                                  vuq::KtpDirectedEdge(b.AddLineEdge(v1, v0), 1)});
    int bRounds = -1;
    ASSERT_EQ(0, ax_IsEdgeSequenceRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Z, z, 1, 0, &bRounds));
    EXPECT_EQ(0, bRounds);
    erClear();
}

TEST_F(LoopRoundingAxisTest, EdgesThatDoNotChainAndBadInputAreRefused)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double O[3] = {0, 0, 0}, Z[3] = {0, 0, 1}, Zero[3] = {0, 0, 0};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    std::vector<AX_ELEMENT*> vE = Square(b, 0, 0, 0);
    // Opposite sides of the square have no vertex in common. Neither the given directions nor the
    // vertices can chain them, so the call ends in "wrong edge loop".
    const vuq::KtpEdgeSequence zApart({vuq::KtpDirectedEdge(vE[0], 1), vuq::KtpDirectedEdge(vE[2], 1)});
    int bRounds = -1;
    EXPECT_EQ(99, ax_IsEdgeSequenceRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Z, zApart, 1, 0, &bRounds));
    // The zero direction is refused while the frame is built, before a temporary loop is made from
    // the edges.
    EXPECT_EQ(99, ax_IsLoopRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Zero, 4, vE.data(), &bRounds));
    // Without a place for the answer the call still returns 99 and does not crash, as the pointer
    // is checked before it is written.
    EXPECT_EQ(99, ax_IsLoopRoundingAxis(adTol, AX_ROUNDING_AXIS_THRESHOLD, O, Z, 4, vE.data(), nullptr));
    erClear();
}

} // namespace
