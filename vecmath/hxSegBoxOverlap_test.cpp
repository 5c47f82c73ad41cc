/*
 * Runs a table of segments against the unit box and checks each return code, printing the case
 * name on a mismatch.
 */
#include "vecmath/hxSegBoxOverlap.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct OverlapCase {
    const char* name;
    std::array<double, 3> p, q;
    double tol;
    int result;
};

TEST(HxSegBoxOverlap, UnitBoxTable)
{
    const double adBox[6] = {0, 0, 0, 1, 1, 1};
    // For the corner pair m is (0.85, 0.85, 0) and d is (-1.15, 1.15, 0): the last cross axis
    // gives 1.955 against 1.15, a miss, while tolerance 0.5 raises the limit to 2.3.
    const OverlapCase aCase[] = {
        {"inside", {0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}, 0, 1},
        {"through", {-1, 0.5, 0.5}, {2, 0.5, 0.5}, 0, 1},
        {"above", {-1, 2, 0.5}, {2, 2, 0.5}, 0, 0},
        {"short of the box", {-2, 0.5, 0.5}, {-0.5, 0.5, 0.5}, 0, 0},
        // Its box overlaps the unit box, the segment passes beside the edge.
        {"past the corner", {2.5, 0.2, 0.5}, {0.2, 2.5, 0.5}, 0, 0},
        {"past the corner within tol", {2.5, 0.2, 0.5}, {0.2, 2.5, 0.5}, 0.5, 1},
        {"touching a face", {1, 0.5, 0.5}, {2, 0.5, 0.5}, 0, 1},
        {"a point inside", {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, 0, 1},
    };
    for (const OverlapCase& k : aCase)
        EXPECT_EQ(k.result, hxSegBoxOverlap(k.tol, adBox, k.p.data(), k.q.data())) << k.name;
}

} // namespace
