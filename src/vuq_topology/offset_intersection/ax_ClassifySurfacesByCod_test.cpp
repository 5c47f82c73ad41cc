/*
 * Tests the grouping of four-point elements through a table of small cases and a few refused
 * calls. Each table case is flattened into one coordinate array, and the groups found are compared
 * with a string of letters that fixes who belongs together but not which number a group gets. The
 * returned order is then checked against the group numbers, and the overload without it must give
 * the same result.
 */
#include "vuq_topology/offset_intersection/ax_ClassifySurfacesByCod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Point = std::array<double, 3>;
using Quad = std::array<Point, 4>;

// The corners of a unit square; the Q points below are the same square moved by 5 in x and 2 in z,
// so no P meets a Q.
const Point P0 = {0, 0, 0}, P1 = {1, 0, 0}, P2 = {1, 1, 0}, P3 = {0, 1, 0};
const Point Q0 = {5, 0, 2}, Q1 = {6, 0, 2}, Q2 = {6, 1, 2}, Q3 = {5, 1, 2};
const Point FAR = {9, 9, 9};
// Off P2 by 1e-9, well within the 1e-6 that the test passes as tolerance.
const Point NEAR_P2 = {1 + 1e-9, 1, 0};

struct GroupCase {
    const char* acName;
    std::vector<Quad> vQuad;
    // Expected: elements with the same letter share a group, '.' none.
    const char* acGroups;
};

// In the case of two groups, elements 0 and 3 hold the Q points and 1 and 4 the P points, while
// element 2 shares three P points but ends in FAR. In the last case each corner meets one of the
// other element, yet P0 twice and P1 twice give different sorted classes.
const GroupCase GROUP_CASES[] = {
    {"same points in another order", {{P0, P1, P2, P3}, {P2, P0, P3, P1}}, "aa"},
    {"three alike are one group", {{P0, P1, P2, P3}, {P3, P2, P1, P0}, {P1, P2, P3, P0}}, "aaa"},
    {"three shared points are not enough", {{P0, P1, P2, P3}, {P0, P1, P2, FAR}}, ".."},
    {"a single element", {{P0, P1, P2, P3}}, "."},
    {"within the tolerance", {{P0, P1, P2, P3}, {P0, P1, NEAR_P2, P3}}, "aa"},
    {"two groups and a loner",
     {{Q0, Q1, Q2, Q3}, {P0, P1, P2, P3}, {P0, P1, P2, FAR}, {Q3, Q2, Q1, Q0}, {P1, P0, P3, P2}},
     "ab.ab"},
    // Coinciding corners of one element do not make it a twin of another
    // element that repeats a different corner.
    {"degenerate elements differ by their repeated point", {{P0, P0, P1, P2}, {P0, P1, P1, P2}}, ".."},
};

TEST(ClassifySurfaces, GroupsOfCoincidentElements)
{
    for (const GroupCase& z : GROUP_CASES) {
        SCOPED_TRACE(z.acName);
        std::vector<double> vPoint;
        for (const Quad& q : z.vQuad)
            for (const Point& p : q)
                vPoint.insert(vPoint.end(), p.begin(), p.end());
        const int n = static_cast<int>(z.vQuad.size());
        // The fill values show which entries were written: -5 must survive for elements without a
        // group.
        std::vector<int> vGroup(z.vQuad.size(), -5), vOrder(z.vQuad.size(), -1);
        int nGroup = -1;
        ASSERT_EQ(0, ax_ClassifySurfacesByCod(1e-6, n, vPoint.data(), vGroup.data(), &nGroup, vOrder.data()));
        // The letters map one to one onto group numbers 1..count.
        std::vector<char> vLetter;
        for (int i = 0; i < n; ++i) {
            const char c = z.acGroups[i];
            if (c == '.') {
                EXPECT_EQ(-5, vGroup[i]) << i;
                continue;
            }
            // Collects the distinct letters; their number is the expected group count.
            if (std::find(vLetter.begin(), vLetter.end(), c) == vLetter.end())
                vLetter.push_back(c);
            EXPECT_GE(vGroup[i], 1) << i;
            for (int j = 0; j < n; ++j) {
                if (z.acGroups[j] != '.') {
                    // Comparing pairs checks membership without assuming which letter gets which
                    // number.
                    EXPECT_EQ(c == z.acGroups[j], vGroup[i] == vGroup[j]) << i << " " << j;
                }
            }
        }
        EXPECT_EQ(static_cast<int>(vLetter.size()), nGroup);
        // The order is a permutation that keeps each group together, its
        // members in index order, and numbers groups as they come.
        std::vector<int> vSorted = vOrder;
        // Sorted, a permutation of the indices reads 0, 1, 2 and so on.
        std::sort(vSorted.begin(), vSorted.end());
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(i, vSorted[i]);
        // Starting at 0 makes the first grouped element carry number 1; after that a number may
        // repeat or rise by one.
        int iLastGroup = 0;
        for (int k = 0; k < n; ++k) {
            const int g = vGroup[vOrder[k]];
            if (g < 0)
                continue;
            EXPECT_TRUE(g == iLastGroup || g == iLastGroup + 1) << k;
            if (g == iLastGroup) {
                // Index k - 1 is in range here: with group numbers from 1 on, the first grouped
                // entry cannot equal the initial 0.
                EXPECT_LT(vOrder[k - 1], vOrder[k]);
            }
            iLastGroup = g;
        }
        // The short form groups alike.
        std::vector<int> vShort(z.vQuad.size(), -5);
        int nShort = -1;
        ASSERT_EQ(0, ax_ClassifySurfacesByCod(1e-6, n, vPoint.data(), vShort.data(), &nShort));
        // Comparing whole vectors also covers the untouched -5 entries.
        EXPECT_EQ(vGroup, vShort);
        EXPECT_EQ(nGroup, nShort);
    }
}

TEST(ClassifySurfaces, MissingOutputs)
{
    QrvErrorLogScope zLog;
    // One element of four points with three coordinates each.
    const double ad[12] = {0};
    int aiGroup[1] = {0}, nGroup = -1;
    EXPECT_EQ(1, ax_ClassifySurfacesByCod(1e-6, 1, ad, nullptr, &nGroup));
    EXPECT_EQ(1, ax_ClassifySurfacesByCod(1e-6, 1, ad, aiGroup, nullptr));
    // The null check comes before the count is cleared, so nGroup still holds -1 after this call.
    EXPECT_EQ(1, ax_ClassifySurfacesByCod(1e-6, 1, nullptr, aiGroup, &nGroup));
    EXPECT_TRUE(zLog.Has("ax_ClassifySurfacesByCod", "NULL pointer"));
    // With a count of 0 null points are accepted, and the group count is set to 0.
    EXPECT_EQ(0, ax_ClassifySurfacesByCod(1e-6, 0, nullptr, aiGroup, &nGroup));
    EXPECT_EQ(0, nGroup);
}

} // namespace
