#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_utility/ax_QVector.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace axtest;

// The cube with its top front edge (edge 5, v5 -> v6) cut into two free
// edges: the old one keeps the front face's use, the new one the top's.
class EdgeGroupPairingTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_QVectorNew(&m_pzGroup, static_cast<int>(sizeof(ST_EDGE_ITEM))));
    }
    void TearDown() override
    {
        ax_QVectorDelete(&m_pzGroup);
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* TopFront() const { return m_zCube.vEdge[4]; }
    static AX_ELEMENT* UvcOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzOnFace)
    {
        for (AX_ELEMENT* pzUvc : BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace == pzOnFace)
                return pzUvc;
        }
        return nullptr;
    }
    AX_ELEMENT* TopUvcOf(AX_ELEMENT* pzEdge) const { return UvcOnFace(pzEdge, m_zCube.vFace[1]); }
    // The face's use cut off the edge; the old and the new edge join the group.
    void UnstitchAt(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzUvc = UvcOnFace(pzEdge, pzFace);
        ASSERT_NE(nullptr, pzUvc);
        AX_ELEMENT* pzNew = nullptr;
        ASSERT_EQ(0, ax_UnstitchEdgeTopology(pzUvc, &pzNew));
        ASSERT_NE(nullptr, pzNew);
        Add(pzEdge);
        Add(pzNew);
    }
    // Cuts the top's use off the edge; the group holds old and new edge.
    void Unstitch()
    {
        AX_ELEMENT* pzUvc = TopUvcOf(TopFront());
        ASSERT_NE(nullptr, pzUvc);
        ASSERT_EQ(0, ax_UnstitchEdgeTopology(pzUvc, &m_pzNewEdge));
        ASSERT_NE(nullptr, m_pzNewEdge);
        Add(TopFront());
        Add(m_pzNewEdge);
        ASSERT_EQ(13u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        erClear();
    }
    void Add(AX_ELEMENT* pzEdge)
    {
        const ST_EDGE_ITEM zItem{pzEdge, -1};
        ASSERT_EQ(0, ax_QVectorPushBack(m_pzGroup, &zItem));
    }
    // Twelve edges of two uses each again, on one shell of six faces.
    void ExpectMergedBack() const
    {
        EXPECT_EQ(12u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(8u, BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
        EXPECT_EQ(m_zCube.vFace, BrepFacesOfShell(m_zCube.vShell[0]));
    }

    QVector* m_pzGroup = nullptr;
    AX_ELEMENT* m_pzNewEdge = nullptr;
};

TEST_F(EdgeGroupPairingTest, RelatedShellIsTheShellOfTheFirstUse)
{
    AX_ELEMENT* pzShell = reinterpret_cast<AX_ELEMENT*>(1);
    EXPECT_EQ(0, st_GetRelatedShell(TopFront(), &pzShell));
    EXPECT_EQ(m_zCube.vShell[0], pzShell);
    EXPECT_NE(0, st_GetRelatedShell(TopFront(), nullptr));
    erClear();
}

// Round v5: front (edge 9, v5-v1), left (edge 8, v8-v5), top (the new
// edge); round v6 likewise front (edge 10), right (edge 6), top. Both
// walks reach the partner after two steps.
TEST_F(EdgeGroupPairingTest, VertexWalkFindsThePartnerOnBothSides)
{
    Unstitch();
    AX_ELEMENT* apzEdge[2] = {TopFront(), m_pzNewEdge};
    for (int iSide : {1, 2}) {
        int aiMate[2] = {-1, -1};
        int iMate = 7;
        int nSteps = 7;
        EXPECT_EQ(0, st_FindMergingMate(2, apzEdge, aiMate, 0, iSide, &iMate, &nSteps)) << iSide;
        EXPECT_EQ(1, iMate) << iSide;
        EXPECT_EQ(2, nSteps) << iSide;
        // A partner already paired is no mate: the walk ends at the next free edge.
        aiMate[1] = 0;
        EXPECT_EQ(0, st_FindMergingMate(2, apzEdge, aiMate, 0, iSide, &iMate, &nSteps)) << iSide;
        EXPECT_EQ(-1, iMate) << iSide;
        EXPECT_EQ(-1, nSteps) << iSide;
    }
}

// Each pairing mode on the cut edge: a group of two is left to the vertex
// walk, so the shell and orientation passes leave it alone.
TEST_F(EdgeGroupPairingTest, GroupOfTwoIsMergedBackByTheWalkOnly)
{
    struct Case {
        int iMode;
        int nFree;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 0}, Case{2, 2}}) {
        TearDown();
        SetUp();
        Unstitch();
        std::set<int32_t> sVertexIds;
        int nFree = -1;
        int bSeparated = -1;
        EXPECT_EQ(0, st_MergeIdenticalEdgeGroups(m_pzGroup, c.iMode, &sVertexIds, &nFree, &bSeparated)) << c.iMode;
        EXPECT_EQ(c.nFree, nFree) << c.iMode;
        EXPECT_EQ(0, bSeparated) << c.iMode;
        const std::set<int32_t> sExpected{BrepIdOf(m_zCube.vVertex[4]), BrepIdOf(m_zCube.vVertex[5])};
        EXPECT_EQ(sExpected, sVertexIds) << c.iMode;
        EXPECT_EQ(0, TakeErrors()) << c.iMode;
        if (c.nFree == 0)
            ExpectMergedBack();
        else
            EXPECT_EQ(13u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    }
}

// A group whose other edge went elsewhere: the one free edge left finds its
// partner between the same vertices.
TEST_F(EdgeGroupPairingTest, LoneFreeEdgeMergesWithTheEdgeOnItsVertices)
{
    Unstitch();
    ax_QVectorClear(m_pzGroup);
    Add(TopFront());
    int bMerged = -1;
    EXPECT_EQ(0, st_MergeEdgesWithCommonVertices(m_pzGroup, &bMerged));
    EXPECT_EQ(1, bMerged);
    EXPECT_EQ(0, TakeErrors());
    ExpectMergedBack();
}

// Items of edges that are gone or still shared are passed over.
TEST_F(EdgeGroupPairingTest, CleanCubeIsLeftAlone)
{
    const BrepArchiveBytes zBefore = Archive();
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
        Add(pzEdge);
    const ST_EDGE_ITEM zStale{TopFront(), 999};
    ASSERT_EQ(0, ax_QVectorPushBack(m_pzGroup, &zStale));
    for (int iMode : {0, 1, 2}) {
        std::set<int32_t> sVertexIds;
        int nFree = -1;
        EXPECT_EQ(0, st_MergeIdenticalEdgeGroups(m_pzGroup, iMode, &sVertexIds, &nFree, nullptr));
        EXPECT_EQ(0, nFree);
        EXPECT_TRUE(sVertexIds.empty());
    }
    int bMerged = -1;
    EXPECT_EQ(0, st_MergeEdgesWithCommonVertices(m_pzGroup, &bMerged));
    EXPECT_EQ(0, bMerged);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(zBefore, Archive());
}

TEST_F(EdgeGroupPairingTest, BadInputIsRefused)
{
    std::set<int32_t> sVertexIds;
    int nFree = -1;
    EXPECT_NE(0, st_MergeIdenticalEdgeGroups(nullptr, 0, &sVertexIds, &nFree, nullptr));
    EXPECT_EQ(0, nFree);
    EXPECT_NE(0, st_MergeIdenticalEdgeGroups(m_pzGroup, 3, &sVertexIds, nullptr, nullptr));
    EXPECT_NE(0, st_MergeEdgesWithCommonVertices(m_pzGroup, nullptr));
    int iMate = 0;
    int nSteps = 0;
    AX_ELEMENT* apzEdge[1] = {TopFront()};
    const int aiMate[1] = {-1};
    EXPECT_NE(0, st_FindMergingMate(1, apzEdge, aiMate, 0, 3, &iMate, &nSteps));
    int nRemaining = 4;
    EXPECT_EQ(0, st_DetermineMergingPairByFaceOrientation(0, nullptr, nullptr, &nRemaining));
    EXPECT_EQ(4, nRemaining);
    erClear();
}

// A second cube at (1, 1, 0) touches the first along x = y = 1: that edge
// of each cube is cut into two free edges, four in one group. Round the
// edge the sheets lie at +x, +y (second cube's front and left faces) and
// -x, -y (first cube's back and right faces), alternately oriented, so the
// face order pairs each cube's two edges, as the shells do and the walk.
TEST_F(EdgeGroupPairingTest, TwoCubesOnOneEdgeArePairedCubeByCube)
{
    for (int iMode : {0, 1, 2}) {
        TearDown();
        SetUp();
        BrepBodyBuilder zBuilder(m_pzBody);
        const BrepHandles zSecond = AddCube(zBuilder, {1, 1, 0});
        UnstitchAt(m_zCube.vEdge[10], m_zCube.vFace[4]);
        UnstitchAt(zSecond.vEdge[8], zSecond.vFace[5]);
        ASSERT_EQ(26u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        erClear();
        std::set<int32_t> sVertexIds;
        int nFree = -1;
        int bSeparated = -1;
        EXPECT_EQ(0, st_MergeIdenticalEdgeGroups(m_pzGroup, iMode, &sVertexIds, &nFree, &bSeparated)) << iMode;
        EXPECT_EQ(0, nFree) << iMode;
        EXPECT_EQ(0, bSeparated) << iMode;
        EXPECT_EQ(0, TakeErrors()) << iMode;
        EXPECT_EQ(24u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size()) << iMode;
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, true)) << iMode;
        EXPECT_EQ(m_zCube.vFace, BrepFacesOfShell(m_zCube.vShell[0])) << iMode;
        EXPECT_EQ(zSecond.vFace, BrepFacesOfShell(zSecond.vShell[0])) << iMode;
        const std::set<int32_t> sExpected{BrepIdOf(m_zCube.vVertex[2]), BrepIdOf(m_zCube.vVertex[6])};
        EXPECT_EQ(sExpected, sVertexIds) << iMode;
    }
}

// The face order alone: each cube's two edges pair; an odd count or fewer
// than four unpaired edges is left alone.
TEST_F(EdgeGroupPairingTest, FaceOrderPairsOnlyFullEvenGroups)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zSecond = AddCube(zBuilder, {1, 1, 0});
    UnstitchAt(m_zCube.vEdge[10], m_zCube.vFace[4]);
    UnstitchAt(zSecond.vEdge[8], zSecond.vFace[5]);
    std::vector<AX_ELEMENT*> vEdge;
    for (int i = 0; i < 4; ++i)
        vEdge.push_back(static_cast<ST_EDGE_ITEM*>(ax_QVectorAtNoCheck(m_pzGroup, i))->pzEdge);
    erClear();

    std::vector<int> vMate(4, -1);
    int nRemaining = 4;
    EXPECT_EQ(0, st_DetermineMergingPairByFaceOrientation(4, vEdge.data(), vMate.data(), &nRemaining));
    EXPECT_EQ((std::vector<int>{1, 0, 3, 2}), vMate);
    EXPECT_EQ(0, nRemaining);

    for (int nGiven : {3, 2}) {
        std::vector<int> vNone(4, -1);
        nRemaining = nGiven;
        EXPECT_EQ(0, st_DetermineMergingPairByFaceOrientation(4, vEdge.data(), vNone.data(), &nRemaining));
        EXPECT_EQ(std::vector<int>(4, -1), vNone) << nGiven;
        EXPECT_EQ(nGiven, nRemaining);
    }
    // The shells alone pair the same way.
    std::vector<int> vByShell(4, -1);
    nRemaining = 4;
    int bSeparated = -1;
    EXPECT_EQ(0, st_DetermineMergingPairByShell(4, vEdge.data(), 1, vByShell.data(), &nRemaining, &bSeparated));
    EXPECT_EQ((std::vector<int>{1, 0, 3, 2}), vByShell);
    EXPECT_EQ(0, nRemaining);
    EXPECT_EQ(0, bSeparated);
    EXPECT_EQ(0, TakeErrors());
}

// A second cube on the first: its sheets lie on the first cube's, at no
// angle apart, so the face order pairs nothing.
TEST_F(EdgeGroupPairingTest, CoincidentSheetsAreNotPairedByFaceOrder)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zSecond = AddCube(zBuilder);
    UnstitchAt(m_zCube.vEdge[10], m_zCube.vFace[4]);
    UnstitchAt(zSecond.vEdge[10], zSecond.vFace[4]);
    erClear();
    std::set<int32_t> sVertexIds;
    int nFree = -1;
    EXPECT_EQ(0, st_MergeIdenticalEdgeGroups(m_pzGroup, 2, &sVertexIds, &nFree, nullptr));
    EXPECT_EQ(4, nFree);
    EXPECT_EQ(26u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(0, TakeErrors());
}

} // namespace
