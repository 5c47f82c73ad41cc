/*
 * Checks the boundary loops on a plate with a hole, two squares joined along an edge, a closed
 * cube and the seamed side of a cylinder. Boundary calls the function, checks that neighbouring
 * edges in a loop touch, and returns the loops as unordered sets, so the tests compare which edges
 * form a loop and not where it starts. The last test checks the error codes for missing input.
 */
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using shapetest::FacePairKind;
using EdgeSets = std::multiset<std::set<AX_ELEMENT*>>;

class EdgeLoopsFromFaces : public shapetest::ElementShapesFixture {
protected:
    // The loops as edge sets; every loop's consecutive edges share a vertex.
    EdgeSets Boundary(std::vector<AX_ELEMENT*> vFace, int bOuterOnly)
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        // With n still -1 after a failure, the loop below does not run.
        EXPECT_EQ(0, ax_CreateEdgeLoopsFromFaces2(static_cast<int>(vFace.size()), vFace.data(), bOuterOnly, &n, &an,
                                                  &aap));
        EdgeSets s;
        KtpEdgeLoopArrays zOwned;  // freed on the way out
        zOwned.n = n;
        zOwned.an = an;
        zOwned.aap = aap;
        for (int i = 0; i < n && an != nullptr && aap != nullptr; ++i) {
            s.insert(std::set<AX_ELEMENT*>(aap[i], aap[i] + an[i]));
            // The modulo wraps the last edge to the first, so closure is checked too: with four
            // edges, k = 3 compares edges 3 and 0. A loop of one edge is compared with itself and
            // passes.
            for (int k = 0; k < an[i]; ++k)
                EXPECT_TRUE(Touch(aap[i][k], aap[i][(k + 1) % an[i]]));
        }
        return s;
    }

    // Vertices are compared by pointer, so two vertices at the same position do not count as
    // shared. All four pairings are tried because either edge may run backwards.
    static bool Touch(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
        ax_GetEdgeVertices(a, &a0, &a1);
        ax_GetEdgeVertices(b, &b0, &b1);
        return a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1;
    }

    const std::vector<AX_ELEMENT*>& Edges() const { return m_zShape.vEdge; }
};

TEST_F(EdgeLoopsFromFaces, HolesComeWithoutOuterOnly)
{
    BuildPlateWithHole();
    const std::set<AX_ELEMENT*> setOuter(Edges().begin(), Edges().begin() + 4);
    const std::set<AX_ELEMENT*> setHole(Edges().begin() + 4, Edges().begin() + 8);
    EXPECT_EQ((EdgeSets{setOuter, setHole}), Boundary(m_zShape.vFace, 0));
    EXPECT_EQ((EdgeSets{setOuter}), Boundary(m_zShape.vFace, 1));
    // The short form includes the holes.
    int n = -1;
    std::vector<AX_ELEMENT*> vFace = m_zShape.vFace;
    // Null array outputs are accepted when only the number of loops is wanted.
    EXPECT_EQ(0, ax_CreateEdgeLoopsFromFaces(1, vFace.data(), &n, nullptr, nullptr));
    EXPECT_EQ(2, n);
}

TEST_F(EdgeLoopsFromFaces, SharedEdgesCancel)
{
    // Two squares on one edge: the outline of six edges.
    BuildFacePair(FacePairKind::FLAT);
    // The squares make 4 + 4 = 8 uses of 7 edges; the shared one is used twice and leaves six.
    std::set<AX_ELEMENT*> setOutline(Edges().begin(), Edges().end());
    setOutline.erase(m_pShared);
    EXPECT_EQ((EdgeSets{setOutline}), Boundary(m_zShape.vFace, 0));
    // One face alone keeps the shared edge.
    EXPECT_EQ((EdgeSets{{Edges()[0], m_pShared, Edges()[2], Edges()[3]}}), Boundary({m_zShape.vFace[0]}, 0));
    // A closed cube has no boundary at all.
    BuildCube();
    // A cube's 12 edges are each used by two faces, so 24 uses cancel completely.
    EXPECT_TRUE(Boundary(m_zShape.vFace, 0).empty());
    EXPECT_TRUE(Boundary({}, 0).empty());
}

TEST_F(EdgeLoopsFromFaces, SeamUsedTwiceDropsOut)
{
    // The side of the cylinder keeps its two circles, each a loop alone.
    BuildSeamCylinder();
    AX_ELEMENT* pBottom = m_zShape.vEdge[1];
    AX_ELEMENT* pTop = m_zShape.vEdge[2];
    // Both circles come back even with bOuterOnly set, since they belong to the side's first loop.
    // One input loop can thus give two output loops.
    EXPECT_EQ((EdgeSets{{pBottom}, {pTop}}), Boundary({m_pSide}, 1));
}

TEST_F(EdgeLoopsFromFaces, MissingInputIsRefused)
{
    int n = -1;
    EXPECT_EQ(10, ax_CreateEdgeLoopsFromFaces2(2, nullptr, 0, &n, nullptr, nullptr));
    BuildCube();
    std::vector<AX_ELEMENT*> vFace = {m_zShape.vFace[0], nullptr};
    EXPECT_EQ(10, ax_CreateEdgeLoopsFromFaces2(2, vFace.data(), 0, &n, nullptr, nullptr));
    // The missing pnLoop is noticed only by the classification, hence 40 and not 10.
    EXPECT_EQ(40, ax_CreateEdgeLoopsFromFaces2(1, vFace.data(), 0, nullptr, nullptr, nullptr));
}

} // namespace
