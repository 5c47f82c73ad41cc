#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// More bytes than size_t can count: the request fails before any allocator.
const size_t HUGE_COUNT = SIZE_MAX / 2;

TEST(Memory, CallocReportsEveryOutcomeByCode)
{
    EXPECT_EQ(ax_calloc(1, 8, nullptr), 1);

    void* p = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(ax_calloc(0, 8, &p), 0);
    EXPECT_EQ(p, nullptr);
    p = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(ax_calloc(8, 0, &p), 0);
    EXPECT_EQ(p, nullptr);

    p = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(ax_calloc(HUGE_COUNT, 8, &p), 2);
    EXPECT_EQ(p, nullptr);

    ASSERT_EQ(ax_calloc(16, 4, &p), 0);
    ASSERT_NE(p, nullptr);
    const unsigned char acZero[64] = {};
    EXPECT_EQ(std::memcmp(p, acZero, 64), 0);
    EXPECT_EQ(ax_free(&p), 0);
    EXPECT_EQ(p, nullptr);
}

TEST(Memory, ReallocOnlyGrowsAndKeepsTheOldArrayOnFailure)
{
    int32_t* pi = nullptr;
    void** pp = reinterpret_cast<void**>(&pi);
    ASSERT_EQ(ax_calloc(4, sizeof(int32_t), pp), 0);
    for (int32_t i = 0; i < 4; ++i)
        pi[i] = i + 1;
    int32_t* piOld = pi;

    EXPECT_EQ(ax_realloc(4, 8, 4, nullptr), 1);
    EXPECT_EQ(ax_realloc(4, sizeof(int32_t), 4, pp), 2);
    EXPECT_EQ(ax_realloc(4, sizeof(int32_t), 2, pp), 2);
    EXPECT_EQ(ax_realloc(4, sizeof(int32_t), HUGE_COUNT, pp), 3);
    EXPECT_EQ(pi, piOld);

    ASSERT_EQ(ax_realloc(4, sizeof(int32_t), 7, pp), 0);
    const int32_t aiExpected[7] = {1, 2, 3, 4, 0, 0, 0};
    EXPECT_EQ(std::memcmp(pi, aiExpected, sizeof(aiExpected)), 0);
    ax_free(pp);
}

TEST(Memory, ReleaseFunctionsNullTheirPointers)
{
    void* p = nullptr;
    EXPECT_EQ(ax_free(&p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ax_free(nullptr), 1);
    EXPECT_EQ(ax_FreeBuffer(nullptr), 99);
    ASSERT_EQ(ax_calloc(3, 1, &p), 0);
    EXPECT_EQ(ax_FreeBuffer(&p), 0);
    EXPECT_EQ(p, nullptr);

    void** pp = nullptr;
    ASSERT_EQ(ax_calloc(3, sizeof(void*), reinterpret_cast<void**>(&pp)), 0);
    ASSERT_EQ(ax_calloc(5, 1, &pp[0]), 0);
    ASSERT_EQ(ax_calloc(5, 1, &pp[2]), 0); // pp[1] stays null
    EXPECT_EQ(ax_FreePointerArray(3, &pp), 0);
    EXPECT_EQ(pp, nullptr);
    EXPECT_EQ(ax_FreePointerArray(3, &pp), 0);
    EXPECT_EQ(ax_FreePointerArray(3, nullptr), 0);
}

TEST(Memory, AutoPtrOwnsReplacesAndHandsOver)
{
    KutAutoPtr<double> zEmpty(0);
    EXPECT_EQ(zEmpty.Get(), nullptr);

    KutAutoPtr<int64_t> zFilled(3, int64_t{-7});
    EXPECT_EQ(zFilled[0], -7);
    EXPECT_EQ(zFilled[2], -7);
    zFilled.Allocate(5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zFilled[i], 0);

    int64_t* p = zFilled.Detach();
    EXPECT_EQ(zFilled.Get(), nullptr);
    void* pv = p;
    EXPECT_EQ(ax_free(&pv), 0);

    QrvErrorLogScope zLog;
    try {
        KutAutoPtr<int64_t> zHuge(HUGE_COUNT);
        FAIL() << "no exception";
    } catch (const KxuRuntimeError&) {
        EXPECT_TRUE(zLog.Raised("iNum == 0 || m_p != 0"));
    }
}

} // namespace
