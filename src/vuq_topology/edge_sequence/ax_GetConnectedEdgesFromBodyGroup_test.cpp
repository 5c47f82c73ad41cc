#include "vuq_topology/edge_sequence/ax_GetConnectedEdgesFromBodyGroup.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"
#include "vuq_topology/edge_sequence/ax_ExtractFreeEdges.h"

#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using shapetest::FacePairKind;
using EdgeSet = std::set<AX_ELEMENT*>;

class BodyGroupChains : public edgegraph::EdgeGraphFixture {
protected:
    AX_ELEMENT* Group(const std::vector<AX_ELEMENT*>& vEdge)
    {
        AX_ELEMENT* pGroup = nullptr;
        EXPECT_EQ(0, ax_CreateGroup(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, &pGroup));
        return pGroup;
    }

    static std::vector<AX_ELEMENT*> Members(AX_ELEMENT* pGroup)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetBodyGroupData(pGroup, nullptr, &n, nullptr, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }

    // The edges in the order of the vertex's uses.
    static std::vector<AX_ELEMENT*> UseOrder(AX_ELEMENT* pVertex)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllVxe(pVertex, &n, &ap));
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetVxeEdge(ap[i], &pEdge));
            v.push_back(pEdge);
        }
        void* pv = ap;
        ax_free(&pv);
        return v;
    }

    struct Result {
        int iRc = -99;
        std::vector<AX_ELEMENT*> vChain;
        std::vector<AX_ELEMENT*> vOtherGroup;
    };
    // Form 2 with both group outputs (iLastOldId -1 is the short form).
    static Result Chain2(AX_ELEMENT* pGroup, int iLastOldId)
    {
        Result r;
        int n = -1, nOther = -1;
        AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(8);
        AX_ELEMENT** apOther = reinterpret_cast<AX_ELEMENT**>(8);
        r.iRc = iLastOldId == -1 ? ax_GetConnectedEdgesFromBodyGroup2(pGroup, &n, &ap, &nOther, &apOther)
                                 : ax_GetConnectedEdgesFromBodyGroup2(pGroup, iLastOldId, &n, &ap, &nOther, &apOther);
        if (ap != nullptr)
            r.vChain.assign(ap, ap + n);
        else
            EXPECT_EQ(0, n);
        if (apOther != nullptr)
            r.vOtherGroup.assign(apOther, apOther + nOther);
        else
            EXPECT_EQ(0, nOther);
        for (AX_ELEMENT** p : {ap, apOther}) {
            void* pv = p;
            ax_free(&pv);
        }
        return r;
    }

    // A unit square face on edges 1 to 4 of its own (0 -> 1 -> 2 -> 3),
    // beside a wire edge 0 from corner 1 to (2, 0, 0) made first, so that
    // its use comes first at corner 1.
    void BuildFaceWithWire()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_vVertex = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}), b.AddVertex({0, 1, 0}),
                     b.AddVertex({2, 0, 0})};
        m_vEdge = {b.AddLineEdge(m_vVertex[1], m_vVertex[4])};
        for (int i = 0; i < 4; ++i)
            m_vEdge.push_back(b.AddLineEdge(m_vVertex[static_cast<size_t>(i)], m_vVertex[(i + 1) % 4]));
        b.AddPlanarFace(nullptr, {{m_vEdge[1], 1}, {m_vEdge[2], 1}, {m_vEdge[3], 1}, {m_vEdge[4], 1}});
    }
};

TEST_F(BodyGroupChains, FirstChainAndTheOthersAsGroups)
{
    // Chains 0-1-2 and 3-4, given mixed.
    BuildGraph({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 5, 0}, {1, 5, 0}, {2, 5, 0}},
               {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}});
    AX_ELEMENT* pGroup = Group(EdgesOf({1, 3, 0, 4, 2}));

    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetConnectedEdgesFromBodyGroup(pGroup, &n, &ap));
    EXPECT_EQ((EdgeSet{m_vEdge[0], m_vEdge[1], m_vEdge[2]}), EdgeSet(ap, ap + n));
    void* pv = ap;
    ax_free(&pv);

    const Result r = Chain2(pGroup, -1);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ((EdgeSet{m_vEdge[0], m_vEdge[1], m_vEdge[2]}), EdgeSet(r.vChain.begin(), r.vChain.end()));
    ASSERT_EQ(1u, r.vOtherGroup.size());
    const std::vector<AX_ELEMENT*> vMember = Members(r.vOtherGroup[0]);
    EXPECT_EQ((EdgeSet{m_vEdge[3], m_vEdge[4]}), EdgeSet(vMember.begin(), vMember.end()));

    // Without the group output only the number comes back, and no group is made.
    int nOther = -1;
    ASSERT_EQ(0, ax_GetConnectedEdgesFromBodyGroup2(pGroup, 0, &n, &ap, &nOther, nullptr));
    EXPECT_EQ(1, nOther);
    pv = ap;
    ax_free(&pv);
}

TEST_F(BodyGroupChains, NoChainAndNoFaceEdge)
{
    BuildGraph({{0, 0, 0}, {1, 0, 0}}, {{0, 1}});
    int n = -1;
    AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(8);
    // A group without edges has no chain.
    AX_ELEMENT* pEmpty = Group({});
    EXPECT_EQ(-1, ax_GetConnectedEdgesFromBodyGroup(pEmpty, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(-1, Chain2(pEmpty, -1).iRc);
    // No edge of the group has a uv-curve: nothing to fill.
    const Result r = Chain2(Group(m_vEdge), 100);
    EXPECT_EQ(0, r.iRc);
    EXPECT_TRUE(r.vChain.empty());
    EXPECT_TRUE(r.vOtherGroup.empty());

    EXPECT_EQ(1, ax_GetConnectedEdgesFromBodyGroup(pEmpty, nullptr, &ap));
    EXPECT_EQ(1, ax_GetConnectedEdgesFromBodyGroup2(pEmpty, 0, &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(11, ax_GetConnectedEdgesFromBodyGroup(nullptr, &n, &ap));
}

TEST_F(BodyGroupChains, NewFreeEdgesJoinTheChain)
{
    // Ids: e12 1, shared 2, e34 3, e41 4, e25 5, e56 6, e63 7. The group
    // holds e41 and e12.
    BuildFacePair(FacePairKind::FLAT);
    const std::vector<AX_ELEMENT*>& e = m_zShape.vEdge;
    AX_ELEMENT* pGroup = Group({e[3], e[0]});
    struct Case {
        int iLastOldId;
        EdgeSet setChain;
    };
    // From id 1 the free e34 and e25 meet the group, the shared edge has
    // two faces; from id 4 only e25 does; without an id nothing joins.
    for (const Case& c : {Case{1, {e[2], e[3], e[0], e[4]}}, Case{4, {e[3], e[0], e[4]}}, Case{0, {e[3], e[0]}},
                          Case{-1, {e[3], e[0]}}}) {
        SCOPED_TRACE(c.iLastOldId);
        const Result r = Chain2(pGroup, c.iLastOldId);
        EXPECT_EQ(0, r.iRc);
        EXPECT_EQ(c.setChain, EdgeSet(r.vChain.begin(), r.vChain.end()));
        EXPECT_EQ(c.setChain.size(), r.vChain.size());
        EXPECT_TRUE(r.vOtherGroup.empty());
    }
}

TEST_F(BodyGroupChains, WireFrameEdgesComeLastAtTheirVertices)
{
    // At corner 1 the wire edge 0 comes first; the chain from side 1
    // follows it unless the uses are reordered.
    BuildFaceWithWire();
    AX_ELEMENT* pGroup = Group(EdgesOf({0, 1, 2}));
    ASSERT_EQ(m_vEdge[0], UseOrder(m_vVertex[1]).front());
    Result r = Chain2(pGroup, 0);
    EXPECT_EQ((EdgeSet{m_vEdge[1], m_vEdge[0]}), EdgeSet(r.vChain.begin(), r.vChain.end()));
    EXPECT_EQ(m_vEdge[0], UseOrder(m_vVertex[1]).front());

    // With a last old id the face edges come first and stay so.
    r = Chain2(pGroup, 100);
    EXPECT_EQ(0, r.iRc);
    EXPECT_EQ((EdgeSet{m_vEdge[1], m_vEdge[2]}), EdgeSet(r.vChain.begin(), r.vChain.end()));
    ASSERT_EQ(1u, r.vOtherGroup.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[0]}), Members(r.vOtherGroup[0]));
    EXPECT_EQ(m_vEdge[0], UseOrder(m_vVertex[1]).back());
}

TEST_F(BodyGroupChains, ExtractFreeEdgesCompactsInPlace)
{
    // Free: the four sides; not: the wire edge 0.
    BuildFaceWithWire();
    std::vector<AX_ELEMENT*> v = EdgesOf({1, 0, 2, 0, 3});
    int n = 5;
    ASSERT_EQ(0, ax_ExtractFreeEdges(&n, v.data()));
    EXPECT_EQ(3, n);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[1], m_vEdge[2], m_vEdge[3], m_vEdge[0], nullptr}), v);
    EXPECT_EQ(1, ax_ExtractFreeEdges(nullptr, v.data()));
    n = 1;
    AX_ELEMENT* apNull[1] = {nullptr};
    EXPECT_EQ(11, ax_ExtractFreeEdges(&n, apNull));
    EXPECT_EQ(1, n);
}

} // namespace
