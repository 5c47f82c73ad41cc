// The marks of the two feet of a rib and the edge-pair question the
// free-edge filling asks of them, on edges of the plate with bosses.
#include "vuq_simplify/boss_rib/removal/st_MarkRootEdgePairsOfRib.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

namespace bossribremovaltest {

TEST_F(BossRibRemovalTest, EdgesFaceEachOtherOnlyAcrossOneRib)
{
    BossPlate(1);
    const Faces vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
    ASSERT_GE(vEdge.size(), 6u);
    int iMaxId = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(BodyElm(), &iMaxId));
    // Rib A: edges 0, 1 on side 0, edge 2 on side 1; rib B: edge 3 on side
    // 0, no edge on side 1. Edge 5 carries no mark.
    AX_ELEMENT* apzA[2] = {nullptr, nullptr};
    AX_ELEMENT* apzB[2] = {nullptr, nullptr};
    ASSERT_EQ(0, st_CreateRibRootAttr(m_pzBody, {vEdge[0], vEdge[1]}, &apzA[0]));
    ASSERT_EQ(0, st_CreateRibRootAttr(m_pzBody, {vEdge[2]}, &apzA[1]));
    AX_ELEMENT* pzPairA = nullptr;
    ASSERT_EQ(0, st_CreateRibRootPair(m_pzBody, apzA, &pzPairA));
    ASSERT_EQ(0, st_CreateRibRootAttr(m_pzBody, {vEdge[3]}, &apzB[0]));
    ASSERT_EQ(0, st_CreateRibRootAttr(m_pzBody, {}, &apzB[1]));
    AX_ELEMENT* pzPairB = nullptr;
    ASSERT_EQ(0, st_CreateRibRootPair(m_pzBody, apzB, &pzPairB));
    // Each mark takes the next attribute id of the body, with its type.
    const AX_ELEMENT* const apzMade[] = {apzA[0], apzA[1], pzPairA, apzB[0], apzB[1], pzPairB};
    const int aiType[] = {AX_SP_RIB_ROOT_EDGES, AX_SP_RIB_ROOT_EDGES, AX_SP_RIB_ROOT_PAIR,
                          AX_SP_RIB_ROOT_EDGES, AX_SP_RIB_ROOT_EDGES, AX_SP_RIB_ROOT_PAIR};
    for (int i = 0; i < 6; ++i) {
        int32_t iId = -1;
        ASSERT_EQ(0, ax_getidx(apzMade[i], &iId));
        EXPECT_EQ(iMaxId + 1 + i, iId);
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(const_cast<AX_ELEMENT*>(apzMade[i]), &iType));
        EXPECT_EQ(aiType[i], iType);
    }
    const struct {
        const char* acName;
        int i1, i2;
        int bSame;
    } aCase[] = {{"the two feet of one rib", 0, 2, 1}, {"the other way round", 2, 1, 1},
                 {"one foot", 0, 1, 0},                {"one edge", 0, 0, 0},
                 {"two ribs", 0, 3, 0},                {"an unmarked edge", 5, 2, 0}};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        int bSame = -1;
        EXPECT_EQ(0, st_IsEdgePairInSameRibRootPair(vEdge[w.i1], vEdge[w.i2], &bSame));
        EXPECT_EQ(w.bSame, bSame);
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, st_IsEdgePairInSameRibRootPair(vEdge[0], vEdge[2], nullptr));
        EXPECT_EQ(99, st_CreateRibRootAttr(m_pzBody, {vEdge[0]}, nullptr));
        EXPECT_EQ(99, st_CreateRibRootPair(m_pzBody, apzA, nullptr));
    }
    erClear();
}

} // namespace bossribremovaltest
