// Ends of STEdges from the edges their S-face shares with the neighbour,
// on a box built by the kernel's creators: the shared chain of two faces is
// their common edge, its ends that edge's vertices, ordered along the
// S-loop.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

class CuboidTerminalVertexTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSEdge(BodyElement(m_zBox), &n, &apz));
        m_vSEdge = TakeArray(n, apz);
        ASSERT_EQ(12u, m_vSEdge.size());
    }
    std::vector<AX_ELEMENT*> STEdgesOf(AX_ELEMENT* pzSEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz));
        return TakeArray(n, apz);
    }
    steptest::PlainBox m_zBox;
    std::vector<AX_ELEMENT*> m_vSEdge;
};

TEST_F(CuboidTerminalVertexTest, TheSharedChainOfTwoBoxFacesIsTheirCommonEdge)
{
    QrvErrorLogScope zLog;
    for (AX_ELEMENT* pzSEdge : m_vSEdge) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, nullptr, nullptr));
        const std::vector<AX_ELEMENT*> vEdge = TakeArray(n, apz);
        ASSERT_EQ(1u, vEdge.size());
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(vEdge[0], &pzStart, &pzEnd));
        for (AX_ELEMENT* pzSTEdge : STEdgesOf(pzSEdge)) {
            n = 0;
            apz = nullptr;
            ASSERT_EQ(0, st_GetSTEdgeAllEdgesSharedWithNeighborSFace(pzSTEdge, &n, &apz));
            const std::vector<AX_ELEMENT*> vShared = TakeArray(n, apz);
            ASSERT_EQ(1u, vShared.size());
            EXPECT_EQ(vEdge[0], vShared[0]);
            AX_ELEMENT* apzTerm[2] = {nullptr, nullptr};
            double aadCod[2][3];
            ASSERT_EQ(0, st_GetEdgeArrayTerminalVertex(1, vShared.data(), apzTerm, aadCod));
            EXPECT_TRUE((apzTerm[0] == pzStart && apzTerm[1] == pzEnd) ||
                        (apzTerm[0] == pzEnd && apzTerm[1] == pzStart));
            // From the UV curves: the same two vertices, in the STEdge's
            // direction.
            AX_ELEMENT* apzOwn[2] = {nullptr, nullptr};
            double aadOwn[2][3];
            ASSERT_EQ(0, st_GetSTEdgeTerminalVertices(pzSTEdge, apzOwn, aadOwn));
            EXPECT_TRUE((apzOwn[0] == pzStart && apzOwn[1] == pzEnd) || (apzOwn[0] == pzEnd && apzOwn[1] == pzStart));
            EXPECT_FALSE(st_IsDummySTEdge(pzSTEdge));
            // Ordered by the neighbours in the loop: the STEdge's own order.
            AX_ELEMENT* apzOrdered[2] = {nullptr, nullptr};
            ASSERT_EQ(0, st_GetTerminalVertexFromUvcSharedWithNeighborSFace(pzSTEdge, nullptr, apzOrdered));
            EXPECT_EQ(apzOwn[0], apzOrdered[0]);
            EXPECT_EQ(apzOwn[1], apzOrdered[1]);
            // With a previous vertex: the nearer end first.
            ASSERT_EQ(0, st_GetTerminalVertexFromUvcSharedWithNeighborSFace(pzSTEdge, apzOwn[1], apzOrdered));
            EXPECT_EQ(apzOwn[1], apzOrdered[0]);
            EXPECT_EQ(apzOwn[0], apzOrdered[1]);
            EXPECT_FALSE(st_IsSEdgeBetweenOverlappingFillet(pzSTEdge));
        }
    }
    EXPECT_EQ(0, zLog.Count());
}

TEST(CuboidClosestPairTest, StrictlyCloserPairsWin)
{
    struct Case {
        double aadA[2][3], aadB[2][3];
        int i, j;
        double d;
    };
    const Case aCase[] = {
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, 0, 0, 0.0},
        {{{0, 0, 0}, {1, 0, 0}}, {{5, 0, 0}, {1, 0, 0}}, 1, 1, 0.0},
        {{{0, 0, 0}, {4, 0, 0}}, {{3, 0, 0}, {-1, 0, 0}}, 0, 1, 1.0},  // (1, 0) ties
        {{{0, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, 0, 0, 1.0},
    };
    for (const Case& c : aCase) {
        int ai[2] = {-1, -1};
        EXPECT_EQ(c.d, st_GetClosestPair(c.aadA, c.aadB, ai));
        EXPECT_EQ(c.i, ai[0]);
        EXPECT_EQ(c.j, ai[1]);
    }
    // The farthest pair decides whether two pairs run against each other.
    const double aadP[2][3] = {{0, 0, 0}, {1, 0, 0}};
    const double aadSame[2][3] = {{0, 0.1, 0}, {1, 0.1, 0}}, aadOther[2][3] = {{1, 0.1, 0}, {0, 0.1, 0}};
    EXPECT_FALSE(st_IsReversedOrderOf2Points(aadP, aadSame));
    EXPECT_TRUE(st_IsReversedOrderOf2Points(aadP, aadOther));
}

} // namespace
