#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Each component, taken as an unsigned number, is at most 255: a negative
// one wraps to a large value and makes the colour invalid.
TEST(FilletCornerColour, ComponentsUpTo255AreValid)
{
    struct Case {
        int r, g, b;
        bool bValid;
    } const aCase[] = {
        {0, 0, 0, true},      {255, 255, 255, true}, {255, 0, 128, true}, {256, 0, 0, false},
        {0, 256, 0, false},   {0, 0, 256, false},    {-1, 0, 0, false},   {0, -1, 0, false},
        {0, 0, -1, false},    {INT_MIN, 0, 0, false}, {INT_MAX, 0, 0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
        EXPECT_EQ(c.bValid, st_IsColorValid(c.r, c.g, c.b));
    }
}

}  // namespace
