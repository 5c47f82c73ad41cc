// The cuts across a ruled face follow the points of its long side: ten
// points give ten cut lines and nine strips, a point closer than the
// tolerance to the previous cut is passed over, and the ends snap onto the
// patch range.
#include "tessellator/meshing/qvsurfkind.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using QvTess::st_RuledCutValues;

TEST(QvRuledCuts, FollowTheLongSide)
{
    struct Case {
        const char* acName;
        std::vector<double> vdSorted;
        double dF, dLow, dHigh;
        std::vector<double> vdCut;
    };
    const Case aCase[] = {
        {"ten points", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1e-3, 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"close point passed over", {0, 1, 1.0001, 2, 3}, 0.01, 0, 3, {0, 1, 2, 3}},
        {"ends snap", {0.005, 1, 2, 2.996}, 0.01, 0, 3, {0, 1, 2, 3}},
        {"ends kept beyond the tolerance", {0.5, 1, 2.5}, 0.01, 0, 3, {0.5, 1, 2.5}},
        {"two points", {0, 4}, 0.01, 0, 4, {0, 4}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.vdCut, st_RuledCutValues(c.vdSorted, c.dF, c.dLow, c.dHigh));
    }
}

}  // namespace
