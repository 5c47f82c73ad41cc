// Trimming bridges to the overlap of their sides, on wire chains in the
// plane z = 0 and on the gap between two planar faces.
#include "vuq_simplify/extension_bridge/st_TrimBridgeFace.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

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

// A side as seen from outside: its edge count and the points of its ends.
struct SideShape {
    int nEdge;
    P start, end;
    bool operator==(const SideShape& o) const
    {
        auto near = [](const P& a, const P& b) {
            return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) < 1e-6;
        };
        return nEdge == o.nEdge && near(start, o.start) && near(end, o.end);
    }
};

std::ostream& operator<<(std::ostream& os, const SideShape& z)
{
    return os << z.nEdge << " edges (" << z.start[0] << "," << z.start[1] << ") to (" << z.end[0] << "," << z.end[1]
              << ")";
}

class TrimBridgeFaceTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A chain of new wire edges through the points (closed when the last
    // point is the first).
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
    AX_ELEMENT* BridgeOf(const std::vector<AX_ELEMENT*>& v0, int iDir0, const std::vector<AX_ELEMENT*>& v1, int iDir1)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(v0, iDir0), SideAttr(v1, iDir1), &pz));
        return pz;
    }
    std::array<SideShape, 2> ShapeOf(AX_ELEMENT* pzBridge)
    {
        AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
        EXPECT_EQ(0, sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1));
        std::array<SideShape, 2> a;
        int i = 0;
        for (AX_ELEMENT* pzSide : {pzSide0, pzSide1}) {
            const vuq::KtpEdgeSequence z(pzSide);
            a[i++] = {z.CountEdge(), axtest::BrepBodyBuilder::PointOf(z.GetStartVertex()),
                      axtest::BrepBodyBuilder::PointOf(z.GetEndVertex())};
        }
        return a;
    }
    size_t Bridges()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_SP_BRIDGE_FACE, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return static_cast<size_t>(n);
    }
    double m_adTol[3] = {};
};

TEST_F(TrimBridgeFaceTest, TheLongerSideIsCutToTheShorterOne)
{
    // Side 0 from x = 0 to 3 in three edges, side 1 from 0.5 to 2.5.
    const GapBody z = Gap({0, 1, 2, 3}, {0.5, 2.5}, 0.5);
    AX_ELEMENT* pzBridge = Bridge(z);
    AX_ELEMENT* const pzOld = pzBridge;
    ASSERT_EQ(0, st_TrimBridgeFace(m_adTol, 0.01, &pzBridge));
    EXPECT_NE(pzOld, pzBridge);
    EXPECT_EQ(1u, Bridges());
    const std::array<SideShape, 2> a = ShapeOf(pzBridge);
    EXPECT_EQ((SideShape{3, {0.5, 0, 0}, {2.5, 0, 0}}), a[0]);
    EXPECT_EQ((SideShape{1, {0.5, 0.5, 0}, {2.5, 0.5, 0}}), a[1]);
}

TEST_F(TrimBridgeFaceTest, SidesRunningOppositeWaysDoNotOverlap)
{
    const GapBody z = Gap({0, 1, 2}, {0, 2}, 0.5);
    AX_ELEMENT* pzBridge = BridgeOf(z.vSide0, -1, z.vSide1, -1);
    AX_ELEMENT* const pzOld = pzBridge;
    EXPECT_EQ(-1, st_TrimBridgeFace(m_adTol, 0.01, &pzBridge));
    EXPECT_EQ(pzOld, pzBridge);
    EXPECT_EQ(1u, Bridges());
}

TEST_F(TrimBridgeFaceTest, TwoClosedSidesAreKeptWhole)
{
    const std::vector<AX_ELEMENT*> vOuter = Chain({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 0}});
    const std::vector<AX_ELEMENT*> vInner = Chain({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}});
    AX_ELEMENT* pzBridge = BridgeOf(vOuter, 1, vInner, 1);
    const std::array<SideShape, 2> aBefore = ShapeOf(pzBridge);
    ASSERT_EQ(0, st_TrimBridgeFace(m_adTol, 0.01, &pzBridge));
    EXPECT_EQ(1u, Bridges());
    const std::array<SideShape, 2> aAfter = ShapeOf(pzBridge);
    EXPECT_EQ(aBefore[0], aAfter[0]);
    EXPECT_EQ(aBefore[1], aAfter[1]);
}

// Both ends of the open side project onto the middle of the square's
// bottom edge: the square is split there once, rotated to start there and
// kept whole, five edges.
TEST_F(TrimBridgeFaceTest, AClosedSideFacingBothEndsAtOnePointIsKeptWhole)
{
    const std::vector<AX_ELEMENT*> vSquare = Chain({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    const std::vector<AX_ELEMENT*> vOpen = Chain({{0.5, -0.3, 0}, {1, -0.4, 0}, {0.5, -0.5, 0}});
    AX_ELEMENT* pzBridge = BridgeOf(vSquare, 1, vOpen, 1);
    ASSERT_EQ(0, st_TrimBridgeFace(m_adTol, 0.01, &pzBridge));
    const std::array<SideShape, 2> a = ShapeOf(pzBridge);
    EXPECT_EQ((SideShape{5, {0.5, 0, 0}, {0.5, 0, 0}}), a[0]);
    EXPECT_EQ((SideShape{2, {0.5, -0.3, 0}, {0.5, -0.5, 0}}), a[1]);
}

// The open side faces only the bottom of the square: the square keeps
// the stretch from the foot of its start to the foot of its end.
TEST_F(TrimBridgeFaceTest, AClosedSideIsCutBetweenTheFeetOfTheOpenEnds)
{
    const std::vector<AX_ELEMENT*> vOpen = Chain({{0.25, -0.5, 0}, {0.75, -0.5, 0}});
    const std::vector<AX_ELEMENT*> vSquare = Chain({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    AX_ELEMENT* pzBridge = BridgeOf(vOpen, 1, vSquare, 1);
    ASSERT_EQ(0, st_TrimBridgeFace(m_adTol, 0.01, &pzBridge));
    const std::array<SideShape, 2> a = ShapeOf(pzBridge);
    EXPECT_EQ((SideShape{1, {0.25, -0.5, 0}, {0.75, -0.5, 0}}), a[0]);
    EXPECT_EQ((SideShape{1, {0.25, 0, 0}, {0.75, 0, 0}}), a[1]);
}

TEST_F(TrimBridgeFaceTest, RefusesWhatIsNoBridge)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, st_TrimBridgeFace(m_adTol, 0.01, &pzNone));
    EXPECT_EQ(99, st_TrimBridgeFace(m_adTol, 0.01, nullptr));
    AX_ELEMENT* pzSide = SideAttr(Chain({{0, 0, 0}, {1, 0, 0}}), 1);
    EXPECT_EQ(99, st_TrimBridgeFace(m_adTol, 0.01, &pzSide));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_TrimBridgeFace", "sp_GetInfoBridgeFaceAttr"));
}

} // namespace
