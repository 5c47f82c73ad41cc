/*
 * Checks that an append grows the count, the uv array and the index array together, and that a
 * refused one changes none of them.
 */
#include "tessellator/meshing/qvuvpntlist.h"

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvtessellator.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using QvTess::UvPair;
using QvTess::UvPntList;

TEST(QvUvPntListTest, PointsWithoutIndicesGetMinusOneAndGivenIndicesFollow)
{
    UvPntList z;
    const UvPair azTwo[2] = {{0.1, 0.2}, {0.3, 0.4}};
    z.Add(2, azTwo, nullptr);
    EXPECT_EQ(z.nCount, 2);
    EXPECT_EQ(z.xyzIndex, (std::vector<int32_t>{-1, -1}));
    const UvPair zOne = {0.5, 0.6};
    const int32_t aiSeven[1] = {7};
    z.Add(1, &zOne, aiSeven);
    EXPECT_EQ(z.nCount, 3);
    EXPECT_EQ(z.xyzIndex, (std::vector<int32_t>{-1, -1, 7}));
    EXPECT_EQ(z.uvs, (std::vector<UvPair>{{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}}));
    // Null points pass here because n is 0; with n = 1 the same null throws, as the next test
    // checks.
    z.Add(0, nullptr, nullptr);
    EXPECT_EQ(z.nCount, 3);
}

TEST(QvUvPntListTest, ABadCountLeavesTheListAsItWas)
{
    UvPntList z;
    const UvPair zOne = {1.0, 2.0};
    z.Add(1, &zOne, nullptr);
    // With one point stored, the largest int32 fails as 1 > max - max = 0, so neither count gets
    // as far as reading past the single point in zOne.
    for (int32_t n : {-1, std::numeric_limits<int32_t>::max()}) {
        EXPECT_THROW(z.Add(n, &zOne, nullptr), _eTessError);
        EXPECT_EQ(z.nCount, 1);
        EXPECT_EQ(z.uvs.size(), 1u);
        EXPECT_EQ(z.xyzIndex.size(), 1u);
    }
    EXPECT_THROW(z.Add(1, nullptr, nullptr), _eTessError);
}

// A face's points stop at the limit: one more is refused for memory and
// leaves the list as it was.
TEST(QvUvPntListTest, TheFacePointLimitIsKept)
{
    UvPntList z;
    const std::vector<UvPair> vUv(static_cast<size_t>(QvTess::kMaxFacePoints), UvPair{0.5, 0.5});
    z.Add(QvTess::kMaxFacePoints - 1, vUv.data(), nullptr);
    try {
        // The count would become limit - 1 + 2 = limit + 1.
        z.Add(2, vUv.data(), nullptr);
        ADD_FAILURE() << "past the limit";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_MEMORY, e);
    }
    EXPECT_EQ(z.nCount, QvTess::kMaxFacePoints - 1);
    EXPECT_EQ(z.uvs.size(), static_cast<size_t>(QvTess::kMaxFacePoints - 1));
    // The earlier refusal must not block a smaller append: this one lands exactly on the limit,
    // which the strict comparison allows.
    z.Add(1, vUv.data(), nullptr);
    EXPECT_EQ(z.nCount, QvTess::kMaxFacePoints);
}

}  // namespace
