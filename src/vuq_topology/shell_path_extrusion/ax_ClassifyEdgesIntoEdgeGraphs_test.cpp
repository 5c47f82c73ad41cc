#include "vuq_topology/shell_path_extrusion/ax_ClassifyEdgesIntoEdgeGraphs.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Groups = std::vector<std::vector<int>>;

class EdgeGraphsTest : public edgegraph::EdgeGraphFixture {
protected:
    // The graphs as indices into the edges passed, in the order of their
    // first edge (the order of the graphs themselves is the grouping's);
    // frees what it was given.
    int Classify(const std::vector<AX_ELEMENT*>& vEdge, Groups* pvGroup)
    {
        int nGraph = -1;
        int* aiSize = nullptr;
        AX_ELEMENT*** apapzGraph = nullptr;
        std::vector<AX_ELEMENT*> v = vEdge;
        const int iRc = ax_ClassifyEdgesIntoEdgeGraphs(static_cast<int>(v.size()), v.empty() ? nullptr : v.data(),
                                                       &nGraph, &aiSize, &apapzGraph);
        pvGroup->clear();
        if (iRc == 0 && nGraph == 0) {
            EXPECT_EQ(nullptr, aiSize);
            EXPECT_EQ(nullptr, apapzGraph);
        }
        for (int g = 0; iRc == 0 && g < nGraph; ++g) {
            pvGroup->emplace_back();
            for (int k = 0; k < aiSize[g]; ++k) {
                const auto it = std::find(v.begin(), v.end(), apapzGraph[g][k]);
                pvGroup->back().push_back(it == v.end() ? -1 : static_cast<int>(it - v.begin()));
            }
        }
        std::sort(pvGroup->begin(), pvGroup->end());
        if (apapzGraph != nullptr)
            MogFreePointerArray(nGraph, &apapzGraph);
        MogFreeMemory(&aiSize);
        return iRc;
    }

    // An edge of the current body on a short line, with the given end
    // vertices (either may be null).
    AX_ELEMENT* EdgeWithEnds(int iId, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
    {
        geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {1, 0, 0});
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEdge2(iId, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pz->mord, pz->ncpnt, nullptr, nullptr,
                                    pz.get(), &pEdge));
        if (pzStart != nullptr || pzEnd != nullptr) {
            EXPECT_EQ(0, ax_AttachVertexToEdge(pEdge, pzStart, pzEnd));
        }
        return pEdge;
    }
};

// Groups by hand: vertices 0 .. 6 on a row, edges as index pairs; within a
// graph the edges keep their input order.
TEST_F(EdgeGraphsTest, ConnectedByCommonVertices)
{
    const struct {
        const char* acName;
        std::vector<edgegraph::EdgeIndex> vEdge;
        Groups vGroup;
    } azCase[] = {
        {"NoEdges", {}, {}},
        {"OneEdge", {{0, 1}}, {{0}}},
        {"ChainGivenBackwards", {{2, 3}, {1, 2}, {0, 1}}, {{0, 1, 2}}},
        {"BranchAtOneVertex", {{0, 1}, {2, 1}, {1, 3}}, {{0, 1, 2}}},
        {"TwoInterleavedChains", {{3, 4}, {0, 1}, {4, 5}, {1, 2}}, {{0, 2}, {1, 3}}},
        // The chain 0-1 joins 2-3 only through the later edge 1-2.
        {"JoinedByALaterEdge", {{0, 1}, {2, 3}, {5, 6}, {1, 2}}, {{0, 1, 3}, {2}}},
        {"ClosedEdgeJoinsItsVertex", {{1, 2}, {0, 0}, {3, 0}, {4, 0}, {5, 6}}, {{0}, {1, 2, 3}, {4}}},
        {"ClosedLoop", {{0, 1}, {1, 2}, {2, 0}, {3, 4}}, {{0, 1, 2}, {3}}},
    };
    for (const auto& c : azCase) {
        BuildGraph({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}}, c.vEdge);
        Groups v;
        ASSERT_EQ(0, Classify(m_vEdge, &v)) << c.acName;
        EXPECT_EQ(c.vGroup, v) << c.acName;
    }
}

// Ends that coincide in space without being one vertex do not join.
TEST_F(EdgeGraphsTest, CoincidentVerticesAreNotShared)
{
    BuildGraph({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {2, 3}});
    Groups v;
    ASSERT_EQ(0, Classify(m_vEdge, &v));
    EXPECT_EQ((Groups{{0}, {1}}), v);
}

// Edges lacking a vertex at an end are never joined there, neither to each
// other nor to anything else; their real vertices still join.
TEST_F(EdgeGraphsTest, MissingVerticesNeverMatch)
{
    BuildGraph({{0, 0, 0}, {1, 0, 0}}, {{0, 1}});
    AX_ELEMENT* v0 = m_vVertex[0];
    const std::vector<AX_ELEMENT*> vEdge = {EdgeWithEnds(11, nullptr, nullptr), EdgeWithEnds(12, nullptr, nullptr),
                                            EdgeWithEnds(13, v0, nullptr), EdgeWithEnds(14, nullptr, nullptr),
                                            m_vEdge[0], EdgeWithEnds(15, nullptr, v0)};
    Groups v;
    ASSERT_EQ(0, Classify(vEdge, &v));
    EXPECT_EQ((Groups{{0}, {1}, {2, 4, 5}, {3}}), v);
}

TEST_F(EdgeGraphsTest, OutputsAreOptionalAndBadInputRefused)
{
    BuildGraph({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 1}, {2, 3}});
    int nGraph = -1;
    EXPECT_EQ(0, ax_ClassifyEdgesIntoEdgeGraphs(2, m_vEdge.data(), &nGraph, nullptr, nullptr));
    EXPECT_EQ(2, nGraph);
    EXPECT_EQ(0, ax_ClassifyEdgesIntoEdgeGraphs(2, m_vEdge.data(), nullptr, nullptr, nullptr));

    nGraph = -1;
    std::vector<AX_ELEMENT*> vWithNull = {m_vEdge[0], nullptr};
    EXPECT_EQ(99, ax_ClassifyEdgesIntoEdgeGraphs(2, vWithNull.data(), &nGraph, nullptr, nullptr));
    EXPECT_EQ(99, ax_ClassifyEdgesIntoEdgeGraphs(2, nullptr, &nGraph, nullptr, nullptr));
    EXPECT_EQ(99, ax_ClassifyEdgesIntoEdgeGraphs(-1, m_vEdge.data(), &nGraph, nullptr, nullptr));
    EXPECT_EQ(-1, nGraph);
}

} // namespace
