#include "vuq_simplify/step_recognition/st_SearchF1Chain2.h"

#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include <gtest/gtest.h>

namespace {

class F1ChainTest : public steptest::SimpleStepFixture {};

// The riser of the stepped block is a chain of its own: its short edges end
// at the two caps, which are no slivers and do not carry the band on.
TEST_F(F1ChainTest, RiserOfSteppedBlockIsOpenChainWithOneLongEdgePerSide)
{
    const axtest::BrepHandles z = BuildSteppedBlock();
    for (bool bPass : {true, false}) {
        StF1Chain zChain;
        ASSERT_EQ(0, st_SearchF1Chain2(kLimit + 0.01, Body(), z.vFace[5], bPass, false, &zChain));
        ASSERT_EQ(1u, zChain.vFace.size());
        EXPECT_EQ(z.vFace[5], zChain.vFace[0]);
        EXPECT_EQ(ST_F1_CHAIN_OPEN, zChain.iType);
        EXPECT_TRUE(zChain.sEndFace.empty());
        ASSERT_EQ(1u, zChain.avEdge[0].size());
        ASSERT_EQ(1u, zChain.avEdge[1].size());
        // The two sides are the long edges along x (length 10), one on each tread.
        for (const StElementList& vSide : zChain.avEdge) {
            int nFace = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeAllFace(vSide[0], &nFace, &apz));
            const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apz);
            ASSERT_EQ(2u, vFace.size());
            EXPECT_TRUE(vFace[0] == z.vFace[5] || vFace[1] == z.vFace[5]);
            const bool bTread = vFace[0] == z.vFace[4] || vFace[1] == z.vFace[4] || vFace[0] == z.vFace[6] ||
                                vFace[1] == z.vFace[6];
            EXPECT_TRUE(bTread);
        }
    }
}

// Wide faces start no chain.
TEST_F(F1ChainTest, WideFacesStartNoChain)
{
    const axtest::BrepHandles z = BuildSteppedBlock();
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {
        StF1Chain zChain;
        ASSERT_EQ(0, st_SearchF1Chain2(kLimit + 0.01, Body(), z.vFace[static_cast<size_t>(i)], false, false, &zChain));
        EXPECT_TRUE(zChain.vFace.empty()) << "face " << i;
    }
}

// The four boss walls close a ring: both sides are closed loops of four
// edges; from the plate top, which has two loops, no chain starts.
TEST_F(F1ChainTest, BossWallsCloseARing)
{
    const axtest::BrepHandles z = BuildBossOnPlate();
    StF1Chain zChain;
    ASSERT_EQ(0, st_SearchF1Chain2(kLimit + 0.01, Body(), z.vFace[6], true, false, &zChain));
    EXPECT_EQ(ST_F1_CHAIN_CLOSED, zChain.iType);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.vFace[6], z.vFace[7], z.vFace[8], z.vFace[9]}),
              std::set<AX_ELEMENT*>(zChain.vFace.begin(), zChain.vFace.end()));
    EXPECT_EQ(4u, zChain.vFace.size());
    EXPECT_EQ(z.vFace[6], zChain.vFace[0]);
    for (const StElementList& vSide : zChain.avEdge) {
        EXPECT_EQ(4u, vSide.size());
        int nFree = -1;
        ASSERT_EQ(0, st_GetEdgeChainFreeVertex(vSide, &nFree, nullptr));
        EXPECT_EQ(0, nFree);
    }
    StF1Chain zNone;
    ASSERT_EQ(0, st_SearchF1Chain2(kLimit + 0.01, Body(), z.vFace[1], false, false, &zNone));
    EXPECT_TRUE(zNone.vFace.empty());
}

} // namespace
