// Checks 111 and 112 on plane faces (x = 10 u, y = 10 v) with planted
// crossings, the parameters worked by hand on the line edges (each over
// [0, 1] from its first vertex to its second):
//   bow tie (0, 0)-(10, 10)-(10, 0)-(0, 10): edges 0 and 2 cross at their
//     middles, (5, 5);
//   two holes, A (2, 2)-(6, 6) and B (4, 4)-(8, 8), in the square
//     (0, 0)-(10, 10): A's right side (6, 2)-(6, 6) meets B's bottom side
//     (4, 4)-(8, 4) at (6, 4), at 1/2 on both; A's top side (6, 6)-(2, 6)
//     meets B's left side (4, 8)-(4, 4) at (4, 6), at 1/2 on both.
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/KutAxBlock.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

class LoopCrossingCheckTest : public illegaltest::IllegalFaceFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Records(int iType) const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n);
    }
    // The edge index (in the order the fixture made them) of a UV curve.
    int EdgeIndexOf(AX_ELEMENT* pzUvc) const
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
        return static_cast<int>(std::find(v.begin(), v.end(), pzEdge) - v.begin());
    }
    void NewTwoHoles()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 0}, {6, 2, 0}, {6, 6, 0}, {2, 6, 0},
                  {4, 4, 0}, {8, 4, 0}, {8, 8, 0}, {4, 8, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {8, 9}, {9, 10}, {10, 11}, {11, 8}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}},
                  {{7, -1}, {6, -1}, {5, -1}, {4, -1}},
                  {{11, -1}, {10, -1}, {9, -1}, {8, -1}}});
    }
};

TEST_F(LoopCrossingCheckTest, BowTieLoopCrossesItself)
{
    NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
             {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    unsigned bFound = 9;
    ASSERT_EQ(0, ck_CheckLoopSelfIntersect(pzLoop, 1e-6, &bFound));
    EXPECT_EQ(1u, bFound);
    const std::vector<AX_ELEMENT*> v = Records(111);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    KutAxBlock<double> zPair;
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersect(v[0], apzUvc, &n, zPair.Out()));
    ASSERT_EQ(1, n);
    EXPECT_EQ((std::set<int>{0, 2}), (std::set<int>{EdgeIndexOf(apzUvc[0]), EdgeIndexOf(apzUvc[1])}));
    EXPECT_NEAR(0.5, zPair[0], 1e-6);
    EXPECT_NEAR(0.5, zPair[1], 1e-6);
    // The loops of one face do not cross each other: there is one.
    int bLoops = 9;
    EXPECT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bLoops));
    EXPECT_EQ(0, bLoops);
    EXPECT_TRUE(Records(112).empty());
}

TEST_F(LoopCrossingCheckTest, OverlappingHolesCrossEachOther)
{
    NewTwoHoles();
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bFound));
    EXPECT_EQ(1, bFound);
    std::set<std::set<int>> vPairs;
    for (AX_ELEMENT* pzAttr : Records(112)) {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zPair;
        ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersect(pzAttr, apzUvc, &n, zPair.Out()));
        ASSERT_EQ(1, n);
        EXPECT_NEAR(0.5, zPair[0], 1e-6);
        EXPECT_NEAR(0.5, zPair[1], 1e-6);
        vPairs.insert({EdgeIndexOf(apzUvc[0]), EdgeIndexOf(apzUvc[1])});
    }
    EXPECT_EQ((std::set<std::set<int>>{{5, 8}, {6, 11}}), vPairs);
    // No loop crosses itself.
    for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP)) {
        unsigned b = 9;
        EXPECT_EQ(0, ck_CheckLoopSelfIntersect2(pzLoop, 1e-6, 1e-6, &b));
        EXPECT_EQ(0u, b);
    }
    EXPECT_TRUE(Records(111).empty());
}

TEST_F(LoopCrossingCheckTest, CleanSquareAndRefusals)
{
    NewSquare();
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    unsigned b = 9;
    EXPECT_EQ(0, ck_CheckLoopSelfIntersect(pzLoop, 1e-6, &b));
    EXPECT_EQ(0u, b);
    int bLoops = 9;
    EXPECT_EQ(0, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 0, &bLoops));
    EXPECT_EQ(0, bLoops);
    EXPECT_TRUE(Records(111).empty());
    EXPECT_TRUE(Records(112).empty());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ck_CheckLoopSelfIntersect2(pzLoop, 1e-6, 1e-6, nullptr));
    EXPECT_GE(QrvErrorLogScope::Count(), 1);
    erClear();
    EXPECT_EQ(90, ck_CheckLoopsIntersectInFace(m_pFace, 1e-6, 1, &bLoops));
    AX_ELEMENT* pzUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(0);
    int bHit = 0;
    EXPECT_EQ(1, ck_Check2UvcIntersect(pzUvc, pzUvc, 1e-6, 0, &bHit));
}

} // namespace
