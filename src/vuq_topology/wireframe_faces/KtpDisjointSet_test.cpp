#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Groups = std::vector<std::vector<int>>;

TEST(DisjointSet, GroupsOrderedByRootWithMembersAscending)
{
    const struct {
        const char* acName;
        int n;
        std::vector<std::pair<int, int>> vUnite;
        Groups vvExpected;
    } azCase[] = {
        {"NoIndices", 0, {}, {}},
        {"NoUnion", 3, {}, {{0}, {1}, {2}}},
        {"SelfUnion", 3, {{2, 2}}, {{0}, {1}, {2}}},
        // Equal ranks: 1 becomes the root.
        {"OnePair", 2, {{0, 1}}, {{0, 1}}},
        // Roots 0 and 2 (each the second argument of equal ranks).
        {"TwoPairsByRoot", 4, {{3, 0}, {1, 2}}, {{0, 3}, {1, 2}}},
        {"RepeatedUnion", 4, {{3, 0}, {0, 3}, {3, 0}}, {{0, 3}, {1}, {2}}},
        // Roots 1 and 4: the roots order the groups, not their smallest
        // members.
        {"RootIndexNotSmallestMember", 5, {{2, 1}, {0, 4}, {3, 4}}, {{1, 2}, {0, 3, 4}}},
        {"Chain", 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {{0, 1, 2, 3, 4}}},
    };
    for (const auto& c : azCase) {
        KtpDisjointSet z(c.n);
        for (const auto& u : c.vUnite)
            z.Unite(u.first, u.second);
        Groups vv = {{7, 7}, {8}};
        z.GetGroups(vv);
        EXPECT_EQ(c.vvExpected, vv) << c.acName;
    }
}

TEST(DisjointSet, UnionByRankKeepsTheTallerRoot)
{
    KtpDisjointSet z(4);
    z.Unite(0, 1);
    EXPECT_EQ(1, z.Find(0));
    EXPECT_EQ(1, z.Find(1));
    // The root of 2 has rank 0, that of 0 rank 1: 1 stays the root
    // whichever side it is on.
    z.Unite(2, 0);
    EXPECT_EQ(1, z.Find(2));
    z.Unite(1, 3);
    EXPECT_EQ(1, z.Find(3));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1, z.Find(i)) << i;
    EXPECT_TRUE(z.IsSameGroup(0, 3));
}

TEST(DisjointSet, EqualRanksLetTheSecondRootSurvive)
{
    KtpDisjointSet z(4);
    z.Unite(0, 1);  // root 1, rank 1
    z.Unite(2, 3);  // root 3, rank 1
    z.Unite(0, 2);  // equal ranks: 3 survives
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(3, z.Find(i)) << i;
    EXPECT_FALSE(KtpDisjointSet(2).IsSameGroup(0, 1));
}

TEST(DisjointSet, IndexOutOfRangeRaisesAndKeepsTheSets)
{
    KtpDisjointSet z(3);
    z.Unite(0, 1);
    EXPECT_THROW(z.Find(-1), std::out_of_range);
    EXPECT_THROW(z.Find(3), std::out_of_range);
    EXPECT_THROW(z.Unite(0, 3), std::out_of_range);
    EXPECT_THROW(z.Unite(-1, 0), std::out_of_range);
    EXPECT_THROW(z.IsSameGroup(2, 5), std::out_of_range);
    EXPECT_THROW(KtpDisjointSet(0).Find(0), std::out_of_range);
    Groups vv;
    z.GetGroups(vv);
    EXPECT_EQ((Groups{{0, 1}, {2}}), vv);
}

} // namespace
