// Clusters of touching boss-rib groups on the plate with three bosses:
// groups of separate bosses stay apart, groups that share or border faces
// join (also through a chain), and the clusters do not depend on the order
// the groups come in.
#include "vuq_simplify/boss_rib/removal/st_GroupingNeighboringBossRibGroup.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"

namespace bossribremovaltest {

namespace {

// A boss-rib group holding one boss attribute on the faces.
AX_ELEMENT* GroupOfFaces(Faces vFace)
{
    AX_ELEMENT* pzBoss = nullptr;
    EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), &pzBoss));
    AX_ELEMENT* pzGroup = nullptr;
    EXPECT_EQ(0, sp_CreateBossRibGroupAttr(1, &pzBoss, 0, nullptr, &pzGroup));
    return pzGroup;
}

std::vector<st_AttrList> Clusters(std::vector<AX_ELEMENT*> vGroup)
{
    std::vector<st_AttrList> vvCluster;
    EXPECT_EQ(0, st_GroupingNeighboringBossRibGroup(static_cast<int>(vGroup.size()), vGroup.data(), vvCluster));
    return vvCluster;
}

} // namespace

TEST_F(BossRibRemovalTest, GroupsClusterByTouchingFaces)
{
    std::vector<Faces> vvBoss = BossPlate(3);
    ASSERT_EQ(3u, vvBoss.size());
    // The plate's top borders every boss.
    AX_ELEMENT* pzPlateTop = nullptr;
    for (AX_ELEMENT* pzFace : Neighbors(vvBoss[0][0]))
        if (std::find(vvBoss[0].begin(), vvBoss[0].end(), pzFace) == vvBoss[0].end())
            pzPlateTop = pzFace;
    ASSERT_NE(nullptr, pzPlateTop);
    const std::vector<AX_ELEMENT*> vSeparate = {GroupOfFaces(vvBoss[0]), GroupOfFaces(vvBoss[1]),
                                                GroupOfFaces(vvBoss[2])};
    // Three separate bosses: three clusters, in group-id order, whatever
    // the order of the input.
    const std::vector<st_AttrList> vvExpected = {{vSeparate[0]}, {vSeparate[1]}, {vSeparate[2]}};
    EXPECT_EQ(vvExpected, Clusters(vSeparate));
    EXPECT_EQ(vvExpected, Clusters({vSeparate[2], vSeparate[0], vSeparate[1]}));
    // A group on the top of the first boss shares its face: one cluster.
    AX_ELEMENT* const pzOnTop = GroupOfFaces({vvBoss[0][2]});
    const std::vector<st_AttrList> vvShared = Clusters({vSeparate[0], pzOnTop, vSeparate[1]});
    ASSERT_EQ(2u, vvShared.size());
    EXPECT_EQ((st_AttrList{vSeparate[0], pzOnTop}), vvShared[0]);
    EXPECT_EQ((st_AttrList{vSeparate[1]}), vvShared[1]);
    // The plate's top borders the first and the third boss, which do not
    // touch each other: all three join, in the order they came.
    AX_ELEMENT* const pzPlate = GroupOfFaces({pzPlateTop});
    const std::vector<st_AttrList> vvChain = Clusters({vSeparate[2], pzPlate, vSeparate[0]});
    ASSERT_EQ(1u, vvChain.size());
    EXPECT_EQ((st_AttrList{vSeparate[2], pzPlate, vSeparate[0]}), vvChain[0]);
    EXPECT_TRUE(Clusters({}).empty());
}

} // namespace bossribremovaltest
