/*
 * Checks the splitting of shells on small bodies built from unit squares, looking at the returned
 * list, the shell and volume counts and the topology afterwards. The fixture builds one shell with
 * three islands, which the splitting, current-body and null-input tests share. A further test
 * covers shells that must stay as they are.
 */
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"

#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using wftest::Take;

class SeparateShellIslandsTest : public wftest::WireframeFixture {
protected:
    // One shell of four unit squares in three islands, face uses in this
    // order: [0, 1]^2, [5, 6] x [0, 1], [10, 11] x [0, 1], [6, 7] x [0, 1]
    // (joined to the second by the edge x = 6).
    void BuildThreeIslands()
    {
        wftest::QuadBuilder q(m_pzBody);
        m_pShell = q.Shell();
        // The square at x = 6 comes last on purpose: it belongs with the one at x = 5 although
        // another island lies between them in the list.
        for (double x : {0.0, 5.0, 10.0, 6.0})
            m_vFace.push_back(q.Square(m_pShell, x, 0));
    }
    AX_ELEMENT* VolumeOf(AX_ELEMENT* pShell)
    {
        AX_ELEMENT* pVolume = nullptr;
        EXPECT_EQ(0, ax_GetShellVolume(pShell, &pVolume));
        return pVolume;
    }
    AX_ELEMENT* m_pShell = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

TEST_F(SeparateShellIslandsTest, EachIslandGetsAShellTheGivenOneKeepsTheLast)
{
    // The rounds share one fixture, so the face list is cleared and a fresh body made; otherwise
    // old faces would shift the indices and old shells the counts.
    for (int bNewVolume : {0, 1}) {
        SCOPED_TRACE(bNewVolume ? "new volumes" : "same volume");
        m_vFace.clear();
        m_pzBody = AddBody(2 + bNewVolume);
        BuildThreeIslands();
        AX_ELEMENT* pVolume = VolumeOf(m_pShell);
        int bSeparated = -1, nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        ASSERT_EQ(0, ax_SeparateShellIslands2(m_pShell, bNewVolume, &bSeparated, &nShell, &apzShell));
        EXPECT_EQ(1, bSeparated);
        const std::vector<AX_ELEMENT*> v = Take(nShell, apzShell);
        ASSERT_EQ(3u, v.size());
        EXPECT_EQ(m_pShell, v[2]);
        // Island of the first face use at each step.
        EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vFace[0]}), FacesOf(v[0]));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vFace[1], m_vFace[3]}), FacesOf(v[1]));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vFace[2]}), FacesOf(v[2]));
        // New shells take ids above the body's largest.
        EXPECT_EQ(2, axtest::BrepIdOf(v[0]));
        // The given shell holds the largest id, 1, at the start, so the new ones get 1 + 1 = 2 and
        // then 2 + 1 = 3.
        EXPECT_EQ(3, axtest::BrepIdOf(v[1]));
        EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
        // Two splits add two volumes to the first one, or none when the new shells stay in it.
        EXPECT_EQ(bNewVolume ? 3 : 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
        EXPECT_EQ(pVolume, VolumeOf(v[2]));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(bNewVolume == 0, pVolume == VolumeOf(v[i])) << "shell " << i;
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

TEST_F(SeparateShellIslandsTest, AConnectedShellStaysWhole)
{
    wftest::QuadBuilder q(m_pzBody);
    AX_ELEMENT* pOne = q.Shell();
    q.Square(pOne, 0, 0);
    AX_ELEMENT* pTwo = q.Shell();
    q.Square(pTwo, 3, 0);
    q.Square(pTwo, 3, 1);
    AX_ELEMENT* pEmpty = q.Shell();
    // One square and no square stop at the count. The two squares share the edge y = 1, so their
    // connected set of 2 equals the shell's 2 face uses.
    for (AX_ELEMENT* pShell : {pOne, pTwo, pEmpty}) {
        int bSeparated = -1, nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        // New volumes are asked for, so a needless split would show in the volume count below as
        // well.
        ASSERT_EQ(0, ax_SeparateShellIslands2(pShell, 1, &bSeparated, &nShell, &apzShell));
        EXPECT_EQ(0, bSeparated);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pShell}), Take(nShell, apzShell));
    }
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
}

TEST_F(SeparateShellIslandsTest, WorksInTheShellsBodyAndKeepsTheCurrentOne)
{
    BuildThreeIslands();
    _AX_BODY* pzOther = AddBody(9); // current now
    int bSeparated = 0;
    ASSERT_EQ(0, ax_SeparateShellIslands(m_pShell, 0, &bSeparated));
    EXPECT_EQ(1, bSeparated);
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    // A shell made in the body that was current at the call would turn up here.
    EXPECT_EQ(0, axtest::BrepCount(pzOther, AX_LIST_BODY_SHELL));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(SeparateShellIslandsTest, NullInputIsRefused)
{
    BuildThreeIslands();
    int bSeparated = 0;
    EXPECT_EQ(1, ax_SeparateShellIslands(nullptr, 0, &bSeparated));
    EXPECT_EQ(1, ax_SeparateShellIslands(m_pShell, 0, nullptr));
    // The shell still has its three islands, so a call that went ahead despite the refusal would
    // raise this count.
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
}

} // namespace
