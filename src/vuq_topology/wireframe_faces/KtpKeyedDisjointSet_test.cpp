#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Groups = std::vector<std::vector<int32_t>>;

TEST(KeyedDisjointSet, GroupsInKeyOrderOfTheirRoots)
{
    const struct {
        const char* acName;
        std::vector<int32_t> vAdd;
        std::vector<std::pair<int32_t, int32_t>> vUnite;
        Groups vvExpected;
    } azCase[] = {
        {"Empty", {}, {}, {}},
        {"AddedInAnyOrder", {7, 3, 5}, {}, {{3}, {5}, {7}}},
        {"AddTwiceIsOneKey", {4, 4}, {}, {{4}}},
        // Face ids 7, 3, 5 with (7, 3): root 3, then root 5.
        {"PairAndSingle", {7, 3, 5}, {{7, 3}}, {{3, 7}, {5}}},
        {"UniteAddsKeys", {}, {{9, 2}, {1, 2}}, {{1, 2, 9}}},
        {"SelfUnion", {}, {{6, 6}}, {{6}}},
        // Roots 2 and 1 (each the second argument): listed by root, so the
        // group of root 1 comes first.
        {"OrderedByRoot", {}, {{8, 2}, {5, 1}}, {{1, 5}, {2, 8}}},
        // The root 9 of rank 2 takes the single 0 although 0 is its
        // second argument.
        {"HigherRankSurvives", {}, {{1, 9}, {9, 0}}, {{0, 1, 9}}},
    };
    for (const auto& c : azCase) {
        KtpKeyedDisjointSet<int32_t> z;
        for (int32_t k : c.vAdd)
            z.Add(k);
        for (const auto& u : c.vUnite)
            z.Unite(u.first, u.second);
        Groups vv = {{-1}};
        z.GetGroups(vv);
        EXPECT_EQ(c.vvExpected, vv) << c.acName;
    }
}

TEST(KeyedDisjointSet, RootsFollowRankAndSecondArgument)
{
    KtpKeyedDisjointSet<int32_t> z;
    EXPECT_EQ(4, z.Find(4));  // a key never added is its own set
    z.Unite(4, 6);            // equal ranks: 6 becomes the root
    EXPECT_EQ(6, z.Find(4));
    z.Unite(1, 3);
    EXPECT_EQ(3, z.Find(1));
    z.Unite(1, 4);  // two roots of rank 2: 4's root survives
    for (int32_t k : {1, 3, 4, 6})
        EXPECT_EQ(6, z.Find(k)) << k;
    z.Unite(8, 3);  // rank 1 under rank 3
    EXPECT_EQ(6, z.Find(8));
}

TEST(KeyedDisjointSet, OrderingDecidesKeysAndGroupOrder)
{
    // Under descending order the groups come out from the largest root.
    KtpKeyedDisjointSet<int32_t, std::greater<int32_t>> z;
    z.Unite(2, 5);
    z.Add(9);
    Groups vv;
    z.GetGroups(vv);
    EXPECT_EQ((Groups{{9}, {5, 2}}), vv);
}

// Element handles in element-id order: a null handle counts as -1 and so
// comes before every element; faces 0..5 of the cube carry ids 1..6.
class KeyedDisjointSetOfElements : public axtest::BrepCubeFixture {
};

TEST_F(KeyedDisjointSetOfElements, NullHandleComesFirst)
{
    const std::vector<AX_ELEMENT*>& vFace = m_zCube.vFace;
    KtpKeyedDisjointSet<AX_ELEMENT*, KelCompareIdElementPtr> z;
    z.Unite(vFace[4], vFace[1]);
    z.Add(nullptr);
    z.Unite(vFace[2], nullptr);
    std::vector<std::vector<AX_ELEMENT*>> vv;
    z.GetGroups(vv);
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{nullptr, vFace[2]}, {vFace[1], vFace[4]}}), vv);
    EXPECT_EQ(-1, KelCompareIdElementPtr::IdOf(nullptr));
}

} // namespace
