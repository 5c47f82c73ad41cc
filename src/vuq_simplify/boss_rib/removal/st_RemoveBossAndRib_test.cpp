// The removal of one set of bosses and ribs: nothing to do, a set that
// fails, and the edge-pair callback of the free-edge filling given back.
#include "vuq_simplify/boss_rib/removal/st_RemoveBossAndRib.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgesPairCallback.h"

namespace bossribremovaltest {

namespace {

int NoPair(AX_ELEMENT*, AX_ELEMENT*, int* pbFlag)
{
    *pbFlag = 0;
    return 0;
}

AX_ELEMENT* BossOf(Faces vFace)
{
    AX_ELEMENT* pzBoss = nullptr;
    EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), &pzBoss));
    return pzBoss;
}

} // namespace

// Empty lists: 0 and nothing changes. A boss to be extracted without an
// extraction record fails: its faces stay, the set answers -1 (not done)
// and the filling's edge-pair callback is the caller's again.
TEST_F(BossRibRemovalTest, ASetThatFailsKeepsItsFacesAndSaysSo)
{
    std::vector<Faces> vvBoss = BossPlate(1);
    ASSERT_EQ(1u, vvBoss.size());
    AX_ELEMENT* const pzBoss = BossOf(vvBoss[0]);
    const KspAutoRestoreFillFreeEdgesPairCallback zCaller(NoPair);
    EXPECT_EQ(0, st_RemoveBossAndRib(st_AttrList(), st_AttrList(), false, nullptr));
    EXPECT_EQ(9u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(-1, st_RemoveBossAndRib(st_AttrList{pzBoss}, st_AttrList(), true, nullptr));
    erClear();
    EXPECT_EQ(9u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(&NoPair, ax_GetFillFreeEdgesPairCallback());
    // The same boss without extraction goes.
    EXPECT_EQ(0, st_RemoveBossAndRib(st_AttrList{pzBoss}, st_AttrList(), false, nullptr));
    erClear();
    EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(&NoPair, ax_GetFillFreeEdgesPairCallback());
}

} // namespace bossribremovaltest
