/*
 * Checks the allocation functions and their second set of names, including empty requests, null
 * arguments and repeated release, plus product, copy and unit matrix from the dense matrix
 * functions.
 */
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

TEST(HxMemory, AllocZeroFilledAndFreeNulls)
{
    EXPECT_EQ(1, hxMemAlc(1, 1, nullptr));
    // A non-null start value makes the null written for an empty request visible.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(0, hxMemAlc(0, 8, &p));
    EXPECT_EQ(nullptr, p);
    ASSERT_EQ(0, hxMemAlc(4, sizeof(double), &p));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0.0, static_cast<double*>(p)[i]);
    hxMemFre(&p);
    EXPECT_EQ(nullptr, p);
    hxMemFre(&p);
    hxMemFre(nullptr);
    // count * size overflows: refused, not wrapped.
    EXPECT_EQ(2, hxMemAlc(SIZE_MAX / 2, 4, &p));
}

TEST(HxMemory, FreeArrayReleasesElementsAndArray)
{
    void** ap = nullptr;
    ASSERT_EQ(0, hxMemAlc(3, sizeof(void*), reinterpret_cast<void**>(&ap)));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, hxMemAlc(2, 8, &ap[i]));
    // Frees the three elements and then the array; the repeated call below finds a null array and
    // returns at once.
    hxMemFreArray(3, &ap);
    EXPECT_EQ(nullptr, ap);
    hxMemFreArray(3, &ap);
}

TEST(HxMatrix, ProductCopyAndIdentity)
{
    const double adA[6] = {1, 2, 3, 4, 5, 6};     // 2x3
    const double adB[6] = {7, 8, 9, 10, 11, 12};  // 3x2
    double adR[4];
    ASSERT_EQ(0, hxMtxPrd(2, 3, 2, adA, adB, adR));
    // First row: 7 + 18 + 33 = 58 and 8 + 20 + 36 = 64; second row: 28 + 45 + 66 = 139 and 32 + 50
    // + 72 = 154.
    const double adExpected[4] = {58, 64, 139, 154};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(adExpected[i], adR[i]);
    EXPECT_EQ(1, hxMtxPrd(0, 3, 2, adA, adB, adR));
    EXPECT_EQ(1, hxMtxPrd(2, 3, 2, nullptr, adB, adR));

    double adI[9];
    ASSERT_EQ(0, hxMtxUnt(3, adI));
    double adC[9];
    ASSERT_EQ(0, hxMtxCpy(3, 3, adI, adC));
    // In a flat 3 x 3 array the diagonal sits at 0, 4 and 8.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i % 4 == 0 ? 1.0 : 0.0, adC[i]);
    EXPECT_EQ(1, hxMtxUnt(0, adI));
    EXPECT_EQ(1, hxMtxCpy(3, 3, nullptr, adC));
}

TEST(HxMemory, GeometryLayerNamesShareTheBlocks)
{
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(0, hxCalloc(0, 8, &p));
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(1, hxCalloc(1, 8, nullptr));
    ASSERT_EQ(0, hxCalloc(2, 8, &p));
    hxMemFre(&p); // a block of one name is freed by the other
    EXPECT_EQ(nullptr, p);
    void** ap = nullptr;
    ASSERT_EQ(0, hxCalloc(2, sizeof(void*), reinterpret_cast<void**>(&ap)));
    // Element 0 stays null from the zero fill, so the release has to cope with a gap.
    ASSERT_EQ(0, hxCalloc(1, 8, &ap[1]));
    hxFreeArray(2, &ap);
    EXPECT_EQ(nullptr, ap);
    hxFree(nullptr);
    hxFreePointerArray(1, nullptr);
}
