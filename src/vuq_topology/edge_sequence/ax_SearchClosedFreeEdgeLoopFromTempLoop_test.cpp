#include "vuq_topology/edge_sequence/ax_SearchClosedFreeEdgeLoopFromTempLoop.h"

#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::FacePairKind;

class FreeEdgeClosing : public shapetest::ElementShapesFixture {
protected:
    struct Result {
        int iRc = -1;
        int bFound = -1;
        std::vector<AX_ELEMENT*> vEdge;
    };

    // Closes the temporary loop of the edges (by index) and deletes it.
    Result Close(const std::vector<int>& vIndex)
    {
        std::vector<AX_ELEMENT*> vChain;
        for (int i : vIndex)
            vChain.push_back(m_zShape.vEdge.at(static_cast<size_t>(i)));
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vChain.size()), vChain.data(), &pLoop, nullptr));
        Result r;
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        r.iRc = ax_SearchClosedFreeEdgeLoopFromTempLoop(pLoop, &r.bFound, &n, &ap);
        if (r.bFound == 1)
            r.vEdge.assign(ap, ap + n);
        else
            EXPECT_TRUE(n == 0 && ap == nullptr);
        void* pv = ap;
        ax_free(&pv);
        EXPECT_EQ(0, ax_dellop(1, pLoop));
        return r;
    }

    std::vector<AX_ELEMENT*> EdgesOf(const std::vector<int>& vIndex) const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : vIndex)
            v.push_back(m_zShape.vEdge.at(static_cast<size_t>(i)));
        return v;
    }

    bool Touch(int i, int j) const
    {
        AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
        ax_GetEdgeVertices(m_zShape.vEdge.at(static_cast<size_t>(i)), &a0, &a1);
        ax_GetEdgeVertices(m_zShape.vEdge.at(static_cast<size_t>(j)), &b0, &b1);
        return a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1;
    }

    // One planar face on an n-gon; edge i runs from corner i to i + 1.
    void BuildPolygonFace(int n)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vVertex;
        for (int i = 0; i < n; ++i)
            vVertex.push_back(b.AddVertex({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n), 0}));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (int i = 0; i < n; ++i)
            vUse.push_back({b.AddLineEdge(vVertex[static_cast<size_t>(i)], vVertex[static_cast<size_t>((i + 1) % n)]), 1});
        b.AddPlanarFace(nullptr, vUse);
        m_zShape = b.Handles();
    }
};

TEST_F(FreeEdgeClosing, ChainsClosedThroughFreeEdges)
{
    struct Case {
        const char* acName;
        bool bPair; // the flat face pair, else the plate with a hole
        std::vector<int> vChain;
        int bFound;
        std::vector<int> vExpected;
    };
    const std::vector<Case> vCase = {
        // The plate's outer ring: the rest of it closes the chain, the hole
        // is not reached.
        {"two sides of the plate", false, {0, 1}, 1, {0, 1, 2, 3}},
        {"closed already", false, {0, 1, 2, 3}, 1, {0, 1, 2, 3}},
        // Round the pair's outline past the shared side, which two faces use.
        {"round the face pair", true, {3, 0}, 1, {3, 0, 4, 5, 6, 2}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        if (c.bPair)
            BuildFacePair(FacePairKind::FLAT);
        else
            BuildPlateWithHole();
        const Result r = Close(c.vChain);
        EXPECT_EQ(0, r.iRc);
        EXPECT_EQ(c.bFound, r.bFound);
        EXPECT_EQ(EdgesOf(c.vExpected), r.vEdge);
    }

    // Every edge of a closed shell has two faces: nothing closes a chain
    // of two of them.
    BuildCube();
    int iNext = 1;
    while (!Touch(0, iNext))
        ++iNext;
    const Result r = Close({0, iNext});
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(0, r.bFound);
}

TEST_F(FreeEdgeClosing, LongSearchIsGivenUp)
{
    // A chain of 101 sides of a 103-gon: the first free side added makes
    // 102 edges.
    BuildPolygonFace(103);
    std::vector<int> vChain;
    for (int i = 0; i < 101; ++i)
        vChain.push_back(i);
    EXPECT_EQ(31, Close(vChain).iRc);
    // Within the limit the polygon closes.
    BuildPolygonFace(101);
    vChain.resize(99);
    const Result r = Close(vChain);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ(101u, r.vEdge.size());
}

TEST_F(FreeEdgeClosing, OutputsAreRequired)
{
    BuildPlateWithHole();
    AX_ELEMENT* pLoop = shapetest::LoopsOf(m_zShape.vFace.at(0)).at(0);
    int bFound = -1, n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_SearchClosedFreeEdgeLoopFromTempLoop(pLoop, nullptr, &n, &ap));
    EXPECT_EQ(1, ax_SearchClosedFreeEdgeLoopFromTempLoop(pLoop, &bFound, nullptr, &ap));
    EXPECT_EQ(1, ax_SearchClosedFreeEdgeLoopFromTempLoop(pLoop, &bFound, &n, nullptr));
}

} // namespace
