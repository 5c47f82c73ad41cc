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

#include <cmath>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// Each test starts from a plain box with its S-structure already built and walks the S-edges
// gathered in m_vSEdge. The box is the easy reference case: one edge per S-edge and no fillets, so
// every expected vertex can be read straight from the edge itself.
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
        // A box has 12 edges and each gets its own S-edge. A fatal failure in SetUp makes gtest
        // skip the test body, so the tests can rely on a full list.
        ASSERT_EQ(12u, m_vSEdge.size());
    }
    // Uses EXPECT_EQ because the ASSERT macros return without a value and do not compile in a
    // function that returns a vector.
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
    // Its count is read once after the loop, so a message logged for any S-edge fails the test
    // even when all return codes were 0.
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
            // Pointers are compared, so the chain has to hold the body's own edge and not a copy
            // lying in the same place.
            EXPECT_EQ(vEdge[0], vShared[0]);
            AX_ELEMENT* apzTerm[2] = {nullptr, nullptr};
            double aadCod[2][3];
            ASSERT_EQ(0, st_GetEdgeArrayTerminalVertex(1, vShared.data(), apzTerm, aadCod));
            // The array call is given no direction, so both orders of the two vertices are
            // accepted.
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
            // Here the order counts: without a previous vertex the result must match the STEdge's
            // own direction end by end.
            EXPECT_EQ(apzOwn[0], apzOrdered[0]);
            EXPECT_EQ(apzOwn[1], apzOrdered[1]);
            // With a previous vertex: the nearer end first.
            ASSERT_EQ(0, st_GetTerminalVertexFromUvcSharedWithNeighborSFace(pzSTEdge, apzOwn[1], apzOrdered));
            // The previous vertex is the STEdge's own last one. It lies at distance 0 from itself,
            // so it comes first and the pair is turned round.
            EXPECT_EQ(apzOwn[1], apzOrdered[0]);
            EXPECT_EQ(apzOwn[0], apzOrdered[1]);
            EXPECT_FALSE(st_IsSEdgeBetweenOverlappingFillet(pzSTEdge));
        }
    }
    EXPECT_EQ(0, zLog.Count());
}

// The pairs are expected to be tried as (0,0), (0,1), (1,0), (1,1), with an equal distance never
// replacing an earlier pair. In the third case the distances are 3, 1, 1 and 5, so (0,1) stays
// ahead of (1,0). In the last they are 1, 3, 1 and 1, so (0,0) stays.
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
        // Starting at -1, which is no valid index, shows up an output that was not written.
        int ai[2] = {-1, -1};
        EXPECT_EQ(c.d, st_GetClosestPair(c.aadA, c.aadB, ai));
        EXPECT_EQ(c.i, ai[0]);
        EXPECT_EQ(c.j, ai[1]);
    }
    // The farthest pair decides whether two pairs run against each other.
    const double aadP[2][3] = {{0, 0, 0}, {1, 0, 0}};
    // The points of aadP and aadSame with equal index are 0.1 apart and the crossed ones about
    // 1.005, so the farthest pair is a crossed one and the order agrees. In aadOther the farthest
    // pairs have equal indices, which means reversed.
    const double aadSame[2][3] = {{0, 0.1, 0}, {1, 0.1, 0}}, aadOther[2][3] = {{1, 0.1, 0}, {0, 0.1, 0}};
    EXPECT_FALSE(st_IsReversedOrderOf2Points(aadP, aadSame));
    EXPECT_TRUE(st_IsReversedOrderOf2Points(aadP, aadOther));
}

} // namespace

#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

namespace {

class CuboidFilletRefTest : public rmtest::RemoveFacesFixture {};

// The box [0, 2] x [0, 1] x [0, 1] whose edge at y = z = 1 is rounded by a
// fillet of radius 0.25: the STEdges of the fillet S-edge take their ends
// where the fillet meets each side face, at x = 0 and x = 2 in the order of
// the original ends handed in.
TEST_F(CuboidFilletRefTest, AFilletSEdgeEndsWhereTheFilletMeetsItsSide)
{
    _AX_BODY* pzBody = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(pzBody).Build(0.25);
    ASSERT_NE(nullptr, pzFillet);
    AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // The S-structure is built before the fillet check, which works on the same body and gets the
    // same values 0.2, 1.0 and 20.0.
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBodyElement, 0.2, 1.0, 20.0, 1, 0));
    ASSERT_EQ(0, st_CheckAllFilletInBody(pzBodyElement, 0.2, 1.0, 20.0));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(pzBodyElement, &n, &apz));
    std::vector<AX_ELEMENT*> vFilletSEdge;
    for (AX_ELEMENT* pzSEdge : TakeArray(n, apz)) {
        int eType = -1;
        ASSERT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        // Type 1 is the S-edge type expected for the fillet. Only one box edge is rounded, so
        // exactly one such S-edge must turn up.
        if (eType == 1)
            vFilletSEdge.push_back(pzSEdge);
    }
    ASSERT_EQ(1u, vFilletSEdge.size());
    ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(vFilletSEdge[0], &n, &apz));
    const std::vector<AX_ELEMENT*> vSTEdge = TakeArray(n, apz);
    ASSERT_EQ(2u, vSTEdge.size());
    // Opened only after the body and its S-structure are ready, so the entries reported at the end
    // come from the calls under test.
    QrvErrorLogScope zLog;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        for (double dFirstX : {0.0, 2.0}) {
            // With dFirstX = 0 the ends run from x = 0 to x = 2, with dFirstX = 2 the other way.
            // The point y = z = 0.9 lies on neither line where the fillet ends, so handing the
            // input back unchanged would fail.
            const double aadOrg[2][3] = {{dFirstX, 0.9, 0.9}, {2.0 - dFirstX, 0.9, 0.9}};
            double aadRef[2][3];
            ASSERT_EQ(0, st_CalcOrgVtxCodFromRef(pzSTEdge, aadOrg, aadRef));
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(k == 0 ? dFirstX : 2.0 - dFirstX, aadRef[k][0], 1e-6);
                // A radius of 0.25 at y = z = 1 puts the fillet axis at y = z = 0.75. The fillet
                // therefore meets the top z = 1 at y = 0.75 and the side y = 1 at z = 0.75.
                const bool bOnTop = std::fabs(aadRef[k][2] - 1.0) < 1e-6 && std::fabs(aadRef[k][1] - 0.75) < 1e-6;
                const bool bOnSide = std::fabs(aadRef[k][1] - 1.0) < 1e-6 && std::fabs(aadRef[k][2] - 0.75) < 1e-6;
                // Either line is accepted because the order of the two STEdges is not assumed.
                EXPECT_TRUE(bOnTop || bOnSide) << aadRef[k][1] << " " << aadRef[k][2];
            }
        }
    }
    // Each logged entry becomes its own failure with its name and text, which tells more than a
    // wrong count.
    for (int32_t k = 0; k < zLog.Count(); ++k)
        ADD_FAILURE() << zLog.Entry(k).acName << " " << zLog.Entry(k).acComment;
}

} // namespace
