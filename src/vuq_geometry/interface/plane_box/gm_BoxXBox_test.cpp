// Box-box overlap and box-segment crossings against hand-placed boxes.
#include "vuq_geometry/interface/plane_box/gm_BoxXBox.h"
#include "vuq_geometry/interface/plane_box/gm_BoxXSegment.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Box = std::array<double, 6>;

// Each row holds two boxes, the tolerance, the expected verdict and the common box. The nested
// pair appears in both orders because the code treats its two boxes differently when it picks the
// bounds.
TEST(BoxXBox, OverlapAndCommonBox)
{
    struct Case {
        Box a, b;
        double t;
        int iOverlap;
        Box common;
    };
    const Case aCase[] = {
        {{0, 0, 0, 1, 1, 1}, {1, 0, 0, 2, 1, 1}, 0.0, 1, {1, 0, 0, 1, 1, 1}},          // touching faces
        {{0, 0, 0, 1, 1, 1}, {1.05, 0, 0, 2, 1, 1}, 0.1, 1, {1.05, 0, 0, 2, 1, 1}},    // gap below t: box 2 on x
        {{0, 0, 0, 1, 1, 1}, {1.05, 0, 0, 2, 1, 1}, 0.01, 0, {}},                      // gap above t
        {{0, 0, 0, 4, 4, 4}, {1, 2, 1, 2, 3, 3}, 0.0, 1, {1, 2, 1, 2, 3, 3}},          // nested
        {{1, 2, 1, 2, 3, 3}, {0, 0, 0, 4, 4, 4}, 0.0, 1, {1, 2, 1, 2, 3, 3}},
        {{0, 0, 0, 2, 2, 2}, {1, -1, 1, 3, 1, 5}, 0.0, 1, {1, 0, 1, 2, 1, 2}},         // corner overlap
        {{0, 0, 0, 1, 1, 1}, {0, 0, 3, 1, 1, 4}, 0.0, 0, {}},                          // apart in z only
    };
    for (const Case& c : aCase) {
        // A start value that is neither verdict, so an output left unwritten fails the comparison.
        int iOverlap = 7;
        Box common = {9, 9, 9, 9, 9, 9};
        ASSERT_EQ(0, gm_BoxXBox(c.t, c.a.data(), c.b.data(), &iOverlap, common.data()));
        EXPECT_EQ(c.iOverlap, iOverlap);
        // Exact comparison is possible because the common box is made of copied input bounds, with
        // no arithmetic on them.
        if (c.iOverlap == 1)
            EXPECT_EQ(c.common, common);
        else
            EXPECT_EQ((Box{9, 9, 9, 9, 9, 9}), common) << "no common box without an overlap";
    }
    QrvErrorLogScope zLog;
    // The y minimum 2 of the bad box lies above its y maximum 1. The calls pass null for both
    // outputs, which also shows that these are optional.
    const Box ok = {0, 0, 0, 1, 1, 1}, bad = {0, 2, 0, 1, 1, 1};
    EXPECT_EQ(11, gm_BoxXBox(0.0, bad.data(), ok.data(), nullptr, nullptr));
    EXPECT_EQ(12, gm_BoxXBox(0.0, ok.data(), bad.data(), nullptr, nullptr));
    EXPECT_EQ(13, gm_BoxXBox(-1.0, ok.data(), ok.data(), nullptr, nullptr));
}

// Rows hold the segment's ends, the number of points on its line and on the segment itself, then
// the points with their parameters in the order the faces are tried.
TEST(BoxXSegment, EntryAndExitPoints)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    const Box box = {0, 0, 0, 2, 2, 2};
    struct Case {
        std::array<double, 3> p0, p1;
        int nFound, nOn;
        std::array<double, 3> x1, x2;
        double t1, t2;
    };
    // In the first row x runs from -1 to 3, so x = 0 is reached after 1 of 4 units, t = 0.25, and
    // x = 2 after 3 of 4, t = 0.75. In the second, 3 units long, x = 2 comes at t = 4/3, which
    // counts as found but not as on the segment.
    const Case aCase[] = {
        // Through the centre along x: the two x faces.
        {{-1, 1, 1}, {3, 1, 1}, 2, 2, {0, 1, 1}, {2, 1, 1}, 0.25, 0.75},
        // Ending inside: the exit lies beyond the segment's end.
        {{-2, 1, 1}, {1, 1, 1}, 2, 1, {0, 1, 1}, {2, 1, 1}, 2.0 / 3, 4.0 / 3},
        // Touching the edge x = 2, y = 0: found on both faces, kept once.
        {{1, -1, 1}, {3, 1, 1}, 1, 1, {2, 0, 1}, {}, 0.5, 0},
        // Diagonal through two opposite corners.
        {{-1, -1, -1}, {3, 3, 3}, 2, 2, {0, 0, 0}, {2, 2, 2}, 0.25, 0.75},
        // Past the box.
        {{-1, 5, 1}, {3, 5, 1}, 0, 0, {}, {}, 0, 0},
    };
    for (const Case& c : aCase) {
        // Start values outside the expected results; the 9 in t2 must survive when just one point
        // is found.
        int nFound = -1, nOn = -1;
        double ad1[3] = {9, 9, 9}, ad2[3] = {9, 9, 9}, t1 = 9, t2 = 9;
        ASSERT_EQ(0, gm_BoxXSegment(adTol, box.data(), c.p0.data(), c.p1.data(), &nFound, &nOn, ad1, &t1, ad2, &t2));
        EXPECT_EQ(c.nFound, nFound);
        EXPECT_EQ(c.nOn, nOn);
        if (c.nFound < 1)
            continue;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.x1[k], ad1[k], 1e-12);
        EXPECT_NEAR(c.t1, t1, 1e-12);
        if (c.nFound < 2) {
            EXPECT_EQ(9.0, t2) << "no second point";
            continue;
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.x2[k], ad2[k], 1e-12);
        EXPECT_NEAR(c.t2, t2, 1e-12);
    }
    QrvErrorLogScope zLog;
    const double adP[3] = {1, 1, 1};
    const Box bad = {0, 0, 3, 2, 2, 2};
    EXPECT_EQ(12, gm_BoxXSegment(adTol, box.data(), adP, adP, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    // A real segment is needed here: the degenerate test comes before the box test and would
    // return 12 first.
    const double adQ[3] = {2, 2, 2};
    EXPECT_EQ(13, gm_BoxXSegment(adTol, bad.data(), adP, adQ, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
