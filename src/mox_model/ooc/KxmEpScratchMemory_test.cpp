// Scratch lists on both sides of the size from which they are mapped: they
// keep what is written through growth, swaps and copies, and the mapped
// ones start on a large-page boundary.
#include "mox_model/ooc/KxmEpScratchMemory.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace mox;

TEST(KxmEpScratchMemoryTest, ListsKeepTheirContentFromHeapToMappingAndBack)
{
    // 3 million entries pass the mapping size (4 MB) while growing one at a
    // time: each move to a larger block copies and frees the last one.
    KxmEpScratchVector<int32_t> v;
    for (int32_t i = 0; i < 3000000; ++i)
        v.push_back(i * 7);
    ASSERT_EQ(v.size(), 3000000u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % (uintptr_t(2) << 20), 0u);
    for (int32_t i = 0; i < 3000000; i += 9973)
        ASSERT_EQ(v[static_cast<size_t>(i)], i * 7);
    KxmEpScratchVector<int32_t> vCopy(v);
    KxmEpScratchVector<int32_t> vSmall(100, 5);
    vSmall.swap(v);
    EXPECT_EQ(vSmall, vCopy);
    ASSERT_EQ(v.size(), 100u);
    EXPECT_EQ(v.back(), 5);
    // Shrunk to a heap block again.
    vSmall.resize(10);
    vSmall.shrink_to_fit();
    EXPECT_EQ(vSmall[9], 63);
    // Sized without values, then written in full.
    KxmEpScratchVector<int64_t> vSized(1u << 20);
    for (size_t i = 0; i < vSized.size(); ++i)
        vSized[i] = static_cast<int64_t>(i) - 1;
    EXPECT_EQ(vSized.front(), -1);
    EXPECT_EQ(vSized.back(), static_cast<int64_t>(vSized.size()) - 2);
}
