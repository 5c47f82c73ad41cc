// Copies and orderings of gap tables.
#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "vuq_geometry/fitting_points/CurvePointFitTestSupport.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"

#include <gtest/gtest.h>

namespace {

TEST(GapTableContent, CopyCarriesEveryArrayAndSortKeepsEqualKeysInOrder)
{
    // Entries 0 to 3 sit at (0.5, 0.9), (0.1, 0.2), (0.5, 0.1) and (0.3, 0.9), so each sort meets
    // one pair of equal keys.
    cpfittest::Table t({0.5, 0.9, 0.1, 0.2, 0.5, 0.1, 0.3, 0.9}, {1, 2, 3, 4});
    int32_t* piTag = nullptr;
    ASSERT_TRUE(st_Alloc(4, &piTag));
    // Tags 10 to 13 name the entries, which shows later which entry landed in which slot.
    for (int k = 0; k < 4; ++k)
        piTag[k] = 10 + k;
    t.z.tags = piTag;
    st_AutoCurveGap zCopy;
    ASSERT_EQ(0, gm_CopyGapTable(&t.z, zCopy.Get()));
    const GR_GAP_TABLE& c = *zCopy.Get();
    ASSERT_EQ(4, c.count);
    EXPECT_EQ(4.0, c.largestGap);
    EXPECT_EQ(nullptr, c.params);
    ASSERT_NE(nullptr, c.tags);
    // The copy must have arrays of its own, or sorting t.z below would reorder it too.
    EXPECT_NE(t.z.uvs, c.uvs);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(10 + k, c.tags[k]);
        EXPECT_EQ(gm_GapValues(&t.z)[k], gm_GapValues(&c)[k]);
    }
    // By u: 0.1 (entry 1), 0.3 (3), 0.5 (0), 0.5 (2): equal keys in order.
    ASSERT_EQ(0, gm_SortGapTableContent(&t.z, 1));
    const int aiByU[4] = {1, 3, 0, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(10 + aiByU[k], t.z.tags[k]);
        EXPECT_EQ(1.0 + aiByU[k], gm_GapValues(&t.z)[k]);
        // The z values follow the entries like the gaps, so a sort that left the point triples
        // behind fails here.
        EXPECT_EQ(1.0 + aiByU[k], gm_GapCurvePoints(&t.z)[3 * k + 2]);
    }
    // By v: 0.1, 0.2, 0.9, 0.9 of the entries as they now stand.
    ASSERT_EQ(0, gm_SortGapTableContent(&t.z, 0));
    // The u order 1, 3, 0, 2 has v values 0.2, 0.9, 0.9, 0.1, so this sort gives 2, 1, 3, 0.
    const double adV[4] = {0.1, 0.2, 0.9, 0.9};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(adV[k], t.z.uvs[2 * k + 1]);
    EXPECT_EQ(13, t.z.tags[2]);  // both at v 0.9: entry 3 stood before entry 0
    EXPECT_EQ(10, t.z.tags[3]);
    // Empty tables and missing ones.
    st_AutoCurveGap zEmpty;
    EXPECT_EQ(0, gm_SortGapTableContent(zEmpty.Get(), 1));
    EXPECT_EQ(0, zEmpty.Get()->count);
    EXPECT_EQ(1, gm_SortGapTableContent(nullptr, 1));
    EXPECT_EQ(1, gm_CopyGapTable(nullptr, zEmpty.Get()));
}

} // namespace
