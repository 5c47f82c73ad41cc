#include "vuq_simplify/fillet_corner/KspSTMergeFilletCorner.h"

#include <gtest/gtest.h>

namespace {

// The settings a new object starts from; the merging step overwrites the
// tolerances from the model and adds only valid colours.
TEST(KspSTMergeFilletCornerTest, StartsFromTheDefaults)
{
    const KspSTMergeFilletCorner z;
    EXPECT_TRUE(z.m_strFirst.empty());
    EXPECT_TRUE(z.m_strSecond.empty());
    EXPECT_EQ(0, z.m_bFirst);
    EXPECT_EQ(0, z.m_bSecond);
    EXPECT_EQ(0.2, z.m_dApproximationTol);
    EXPECT_EQ(10.0, z.m_dRadiusMax);
    EXPECT_EQ(0.0, z.m_dRadiusMin);
    EXPECT_EQ(20.0, z.m_dAngleTol);
    EXPECT_EQ(0.1, z.m_dRadiusCoincTol);
    EXPECT_EQ(0.01, z.m_dFitTol);
    EXPECT_TRUE(z.m_mColor.empty());
}

}  // namespace
