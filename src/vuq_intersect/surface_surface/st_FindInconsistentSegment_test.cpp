/*
 * Checks how two lists of classified segments over one parameter range are compared. A table of
 * cases runs through st_FindInconsistentSegment at tolerance 1e-8, and a second test covers what
 * the call does with the output list it is given.
 */
#include "vuq_intersect/surface_surface/st_FindInconsistentSegment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vuq::KitSsi2BoundarySegment;
using vuq::KitSsi2InconsistentSegment;

// The last value of each input segment is its classification, the one before it an id. Expected
// entries hold positions in the two lists, not ids: "half" expects 0 and 0 although the ids are 7
// and 3.
struct StretchCase {
    const char* acName;
    std::vector<KitSsi2BoundarySegment> vzUpper;
    std::vector<KitSsi2BoundarySegment> vzLower;
    std::vector<KitSsi2InconsistentSegment> vzExpected;
};

TEST(FindInconsistentSegment, ReportsOnlyDisagreeingClassifiedStretchesLongerThanTheTolerance)
{
    const std::vector<StretchCase> vzCase = {
        // One leaf above on the surface against two below, the first
        // positive: only the first half disagrees.
        {"half", {{0.0, 1.0, 7, 0}}, {{0.0, 0.5, 3, 1}, {0.5, 1.0, 4, 0}}, {{0, 0, 0.0, 0.5}}},
        {"agree", {{0.0, 1.0, 7, 1}}, {{0.0, 0.4, 3, 1}, {0.4, 1.0, 4, 1}}, {}},
        // Unclassified and need-subdivide segments never count.
        {"unclassified", {{0.0, 1.0, 7, -1}}, {{0.0, 1.0, 3, 2}}, {}},
        {"need subdivide", {{0.0, 1.0, 7, 4}}, {{0.0, 1.0, 3, 0}}, {}},
        // Staggered splits on both sides: three stretches, each bounded by
        // the nearest events.
        {"staggered",
         {{0.0, 0.3, 1, 0}, {0.3, 1.0, 2, 1}},
         {{0.0, 0.6, 5, 1}, {0.6, 1.0, 6, 2}},
         {{0, 0, 0.0, 0.3}, {1, 1, 0.6, 1.0}}},
        // A disagreement shorter than the tolerance is dropped.
        {"tiny", {{0.0, 0.5 + 5e-9, 1, 0}, {0.5 + 5e-9, 1.0, 2, 1}}, {{0.0, 0.5, 5, 0}, {0.5, 1.0, 6, 1}}, {}},
        {"one side only", {{0.0, 1.0, 1, 0}}, {}, {}},
    };
    for (const StretchCase& zCase : vzCase) {
        SCOPED_TRACE(zCase.acName);
        std::vector<KitSsi2InconsistentSegment> vzOut;
        // The "tiny" case disagrees only from 0.5 to 0.5 + 5e-9, half the tolerance passed here,
        // so nothing may come out.
        vuq::st_FindInconsistentSegment(1e-8, zCase.vzUpper, zCase.vzLower, &vzOut);
        // A fatal check, because the loop below indexes vzExpected by the size of vzOut.
        ASSERT_EQ(zCase.vzExpected.size(), vzOut.size());
        for (size_t i = 0; i < vzOut.size(); ++i) {
            EXPECT_EQ(zCase.vzExpected[i].m_iUpper, vzOut[i].m_iUpper);
            EXPECT_EQ(zCase.vzExpected[i].m_iLower, vzOut[i].m_iLower);
            EXPECT_DOUBLE_EQ(zCase.vzExpected[i].m_dStart, vzOut[i].m_dStart);
            EXPECT_DOUBLE_EQ(zCase.vzExpected[i].m_dEnd, vzOut[i].m_dEnd);
        }
    }
}

// The {9, 9} marker must stay in front. Classifications 0 and 3 disagree over the whole range,
// which adds one entry ending at 1.0. The null list must throw even with both inputs empty, when
// there would be nothing to write.
TEST(FindInconsistentSegment, AppendsToTheListAndRefusesANullOne)
{
    std::vector<KitSsi2InconsistentSegment> vzOut = {{9, 9, 0.0, 0.0}};
    vuq::st_FindInconsistentSegment(1e-8, {{0.0, 1.0, 1, 0}}, {{0.0, 1.0, 2, 3}}, &vzOut);
    ASSERT_EQ(2u, vzOut.size());
    EXPECT_EQ(9, vzOut[0].m_iUpper);
    EXPECT_DOUBLE_EQ(1.0, vzOut[1].m_dEnd);
    EXPECT_ANY_THROW(vuq::st_FindInconsistentSegment(1e-8, {}, {}, nullptr));
}

} // namespace
