#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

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

} // namespace
