// Breaking bridges into pieces with corresponding ends, on the gap between
// two planar faces and on wire chains in the plane z = 0.
#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P = axtest::BrepPoint3;

// A side seen from outside: its edge count and the x, y of its ends.
using Shape = std::array<double, 5>;

class BreakBridgeFaceTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    std::vector<AX_ELEMENT*> Chain(const std::vector<P>& vp)
    {
        std::vector<AX_ELEMENT*> vVertex;
        for (size_t i = 0; i < vp.size(); ++i)
            vVertex.push_back(i + 1 == vp.size() && vp[i] == vp[0] ? vVertex[0] : Vertex(vp[i]));
        std::vector<AX_ELEMENT*> vEdge;
        for (size_t i = 0; i + 1 < vVertex.size(); ++i)
            vEdge.push_back(Edge(vVertex[i], vVertex[i + 1]));
        return vEdge;
    }
    AX_ELEMENT* BridgeOf(const std::vector<AX_ELEMENT*>& v0, const std::vector<AX_ELEMENT*>& v1)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(v0, 1), SideAttr(v1, 1), &pz));
        return pz;
    }
    static Shape ShapeOf(AX_ELEMENT* pzSide)
    {
        const vuq::KtpEdgeSequence z(pzSide);
        const P a = axtest::BrepBodyBuilder::PointOf(z.GetStartVertex());
        const P b = axtest::BrepBodyBuilder::PointOf(z.GetEndVertex());
        auto r = [](double d) { return std::round(d * 1e6) / 1e6; };
        return {static_cast<double>(z.CountEdge()), r(a[0]), r(a[1]), r(b[0]), r(b[1])};
    }
    // The pieces' sides, side 0 then side 1 of each.
    std::vector<Shape> Break(AX_ELEMENT* pzBridge, int bCheckTangency, double dAngle)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_BreakBridgeFace(m_adTol, 0.01, bCheckTangency, dAngle, &pzBridge, &n, &apz));
        EXPECT_EQ(nullptr, pzBridge);
        EXPECT_EQ(static_cast<size_t>(n), Count(AX_SP_BRIDGE_FACE));
        std::vector<Shape> v;
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT *pz0 = nullptr, *pz1 = nullptr;
            EXPECT_EQ(0, sp_GetInfoBridgeFaceAttr(apz[i], &pz0, &pz1));
            v.push_back(ShapeOf(pz0));
            v.push_back(ShapeOf(pz1));
        }
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    size_t Count(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return static_cast<size_t>(n);
    }
    double m_adTol[3] = {};
};

TEST_F(BreakBridgeFaceTest, TwoSingleEdgesMakeOnePiece)
{
    const GapBody z = Gap({0, 2}, {0, 2}, 0.5);
    const std::vector<Shape> v = {{1, 0, 0, 2, 0}, {1, 0, 0.5, 2, 0.5}};
    EXPECT_EQ(v, Break(Bridge(z), 0, 90));
}

// Side 1 is split under both inner vertices of side 0.
TEST_F(BreakBridgeFaceTest, ThreeEdgesFacingOneGiveThreePieces)
{
    const GapBody z = Gap({0, 1, 2, 3}, {0, 3}, 0.5);
    const std::vector<Shape> v = {{1, 0, 0, 1, 0},     {1, 0, 0.5, 1, 0.5}, {1, 1, 0, 2, 0},
                                  {1, 1, 0.5, 2, 0.5}, {1, 2, 0, 3, 0},     {1, 2, 0.5, 3, 0.5}};
    EXPECT_EQ(v, Break(Bridge(z), 0, 90));
}

// Vertices facing vertices split nothing.
TEST_F(BreakBridgeFaceTest, FacingVerticesArePairedAsTheyAre)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    const std::vector<Shape> v = {{1, 0, 0, 1, 0}, {1, 0, 0.5, 1, 0.5}, {1, 1, 0, 2, 0}, {1, 1, 0.5, 2, 0.5}};
    EXPECT_EQ(v, Break(Bridge(z), 0, 90));
    EXPECT_EQ(2u, Count(AX_SP_BRIDGE_FACE));
    EXPECT_EQ(4u, Count(1000015));
}

// With tangency checked, the straight inner vertices are not projected:
// one piece, whose side 0 is joined into one edge.
TEST_F(BreakBridgeFaceTest, SmoothVerticesAreNotProjectedWhenTangencyIsChecked)
{
    const GapBody z = Gap({0, 1, 2, 3}, {0, 3}, 0.5);
    const std::vector<Shape> v = {{1, 0, 0, 3, 0}, {1, 0, 0.5, 3, 0.5}};
    EXPECT_EQ(v, Break(Bridge(z), 1, 1.0));
}

// The closed inner square starts opposite the outer start before any
// projection; its corners are left alone with an angle above 90 degrees.
TEST_F(BreakBridgeFaceTest, AClosedSideStartsOppositeTheOtherStart)
{
    const std::vector<AX_ELEMENT*> v0 = Chain({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 0}});
    const std::vector<AX_ELEMENT*> v1 = Chain({{2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}});
    const std::vector<Shape> v = {{4, 0, 0, 0, 0}, {4, 1, 1, 1, 1}};
    EXPECT_EQ(v, Break(BridgeOf(v0, v1), 1, 100.0));
}

// The inner vertex of side 1 faces the end of side 0: what follows it on
// side 1 faces a single vertex and goes to the free-edge filling.
TEST_F(BreakBridgeFaceTest, APieceWithAnEmptySideLeavesWorkEdges)
{
    const std::vector<AX_ELEMENT*> v0 = Chain({{0, 0, 0}, {1, 0, 0}});
    const std::vector<AX_ELEMENT*> v1 = Chain({{0, 1, 0}, {2, 1, 0}, {2, 0.5, 0}});
    const std::vector<Shape> v = {{1, 0, 0, 1, 0}, {1, 0, 1, 2, 1}};
    EXPECT_EQ(v, Break(BridgeOf(v0, v1), 0, 90));
    int bWork = 0;
    EXPECT_EQ(0, sp_IsFilletWorkEdge(v1[1], &bWork));
    EXPECT_EQ(1, bWork);
    EXPECT_EQ(0, sp_IsFilletWorkEdge(v1[0], &bWork));
    EXPECT_EQ(0, bWork);
    // No side record is left without a bridge.
    EXPECT_EQ(2u, Count(1000015));
}

TEST_F(BreakBridgeFaceTest, RefusesWhatIsNoBridge)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, sp_BreakBridgeFace(m_adTol, 0.01, 0, 90, &pzNone, nullptr, nullptr));
    EXPECT_EQ(99, sp_BreakBridgeFace(m_adTol, 0.01, 0, 90, nullptr, nullptr, nullptr));
    AX_ELEMENT* pzSide = SideAttr(Chain({{0, 0, 0}, {1, 0, 0}}), 1);
    int n = 7;
    EXPECT_EQ(99, sp_BreakBridgeFace(m_adTol, 0.01, 0, 90, &pzSide, &n, nullptr));
    EXPECT_EQ(7, n);
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_BreakBridgeFace2", "sp_GetInfoBridgeFaceAttr"));
}

// The length of the first edges of a chain.
TEST_F(BreakBridgeFaceTest, SequenceLengthCountsTheFirstEdges)
{
    vuq::KtpEdgeSequence z;
    for (AX_ELEMENT* p : Chain({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {4, 6, 0}}))
        z.AddEdge(vuq::KtpDirectedEdge(p, 1));
    const double ad[] = {0, 1, 3, 8, 8};
    for (int n = 0; n < 5; ++n)
        EXPECT_NEAR(ad[n], st_GetEdgeSeqLength(m_adTol, z, n), 1e-6) << n;
}

} // namespace
