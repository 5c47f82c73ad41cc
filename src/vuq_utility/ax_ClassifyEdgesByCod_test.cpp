/*
 * Tests edge grouping on a few edges between four corner points. It covers reversed edges, the
 * numbering of the groups, the tolerance, edges that meet no other, and null arguments. The
 * expected values follow from the point groups: an edge gets a number when another edge has the
 * same pair of them.
 */
#include "vuq_utility/ax_ClassifyEdgesByCod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Point = std::array<double, 3>;

// Builds the flat input array, six doubles an edge: start point, then end point.
struct Edges {
    std::vector<double> vPoint;
    void Add(const Point& a, const Point& b)
    {
        vPoint.insert(vPoint.end(), a.begin(), a.end());
        vPoint.insert(vPoint.end(), b.begin(), b.end());
    }
    int Count() const { return static_cast<int>(vPoint.size() / 6); }
};

const Point P = {0, 0, 0};
const Point Q = {1, 0, 0};
const Point R = {0, 1, 0};
const Point S = {0, 0, 1};

TEST(ClassifyEdges, EdgesSharingBothEndsFormAGroupInEitherDirection)
{
    Edges z;
    z.Add(P, Q);
    z.Add(Q, P);
    z.Add(P, R);
    std::vector<int> vGroup(3, 0), vOrder(3, -1);
    // A start value of -1 shows that the count is written.
    int nGroup = -1;
    ASSERT_EQ(ax_ClassifyEdgesByCod(1e-6, z.Count(), z.vPoint.data(), vGroup.data(), &nGroup, vOrder.data()), 0);
    EXPECT_EQ(vGroup, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(nGroup, 1);
    // Point groups: P 1, Q 2, R none; pairs (1,2), (1,2), (0,1) sort P-R first.
    EXPECT_EQ(vOrder, (std::vector<int>{2, 0, 1}));
}

TEST(ClassifyEdges, GroupsAreNumberedInPairOrderAndNeedTwoSharedEnds)
{
    Edges z;
    z.Add(R, S);        // 0
    z.Add(P, Q);        // 1
    z.Add(S, R);        // 2
    // Lies 1e-9 from P, well inside the tolerance of 1e-6, so this edge pairs with edge 1.
    z.Add({1e-9, 0, 0}, Q); // 3: P within tolerance
    z.Add(P, S);        // 4: shares P and S, but no other edge runs P-S
    std::vector<int> vGroup(5, 0);
    int nGroup = 0;
    ASSERT_EQ(ax_ClassifyEdgesByCod(1e-6, z.Count(), z.vPoint.data(), vGroup.data(), &nGroup, nullptr), 0);
    // Point groups by coordinates: P 1, S 2, R 3, Q 4; pairs P-S (1,2), P-Q (1,4) twice, R-S (2,3) twice.
    EXPECT_EQ(vGroup, (std::vector<int>{2, 1, 2, 1, 0}));
    // P-Q is group 1 because (1,4) sorts before (2,3), although an R-S edge was added first. P-S
    // sorts ahead of both but stands alone and takes no number.
    EXPECT_EQ(nGroup, 2);
}

TEST(ClassifyEdges, EdgesMeetingNoOtherGetNoGroup)
{
    // No two of the six end points coincide, so the three edges have the same pair (0,0) and must
    // still not be grouped.
    Edges z;
    z.Add(P, Q);
    z.Add({5, 5, 5}, {6, 6, 6});
    z.Add({7, 0, 0}, {8, 0, 0});
    std::vector<int> vGroup(3, 0);
    int nGroup = -1;
    ASSERT_EQ(ax_ClassifyEdgesByCod(1e-6, z.Count(), z.vPoint.data(), vGroup.data(), &nGroup, nullptr), 0);
    EXPECT_EQ(vGroup, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(nGroup, 0);
}

TEST(ClassifyEdges, NullArgumentsAreRecorded)
{
    QrvErrorLogScope zLog;
    Edges z;
    z.Add(P, Q);
    int aiGroup[1] = {0};
    int nGroup = 0;
    EXPECT_EQ(ax_ClassifyEdgesByCod(1e-6, 1, z.vPoint.data(), nullptr, &nGroup, nullptr), 1);
    EXPECT_EQ(ax_ClassifyEdgesByCod(1e-6, 1, z.vPoint.data(), aiGroup, nullptr, nullptr), 1);
    EXPECT_EQ(ax_ClassifyEdgesByCod(1e-6, 1, nullptr, aiGroup, &nGroup, nullptr), 1);
    EXPECT_TRUE(zLog.Has("ax_ClassifyEdgesByCod", "NULL pointer"));
    // With no edges the missing points are no error, and the group count is set to 0.
    EXPECT_EQ(ax_ClassifyEdgesByCod(1e-6, 0, nullptr, aiGroup, &nGroup, nullptr), 0);
    EXPECT_EQ(nGroup, 0);
}

} // namespace
