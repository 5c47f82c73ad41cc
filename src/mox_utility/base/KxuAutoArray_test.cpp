/*
 * Checks that the scoped array applies its deleter to its elements both at a normal scope end and
 * when an exception passes, that size zero is valid, and that a failed allocation throws. The
 * deleter records the values it frees in a shared vector, which has to be cleared before each
 * scenario.
 */
#include "mox_utility/base/KxuAutoArray.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<int> s_viFreed;

struct RecordFree {
    void operator()(int*& p) const
    {
        // Slots that were never filled are still passed to the deleter, so it must accept null.
        if (p != nullptr)
            s_viFreed.push_back(*p);
        delete p;
        p = nullptr;
    }
};

TEST(KxuAutoArrayTest, EveryElementIsFreedOnEveryWayOut)
{
    s_viFreed.clear();
    {
        KxuAutoArray<int*, RecordFree> zArray(3);
        EXPECT_EQ(3u, zArray.Size());
        for (int* p : zArray)
            EXPECT_EQ(nullptr, p);  // value-initialised
        zArray[0] = new int(7);
        zArray[2] = new int(9);
    }
    // Slot 1 stayed null and left no record; the order shows that elements are released from the
    // front.
    EXPECT_EQ((std::vector<int>{7, 9}), s_viFreed);

    s_viFreed.clear();
    const auto FailHalfWay = [] {
        KxuAutoArray<int*, RecordFree> zArray(2);
        zArray[1] = new int(4);
        throw std::runtime_error("on the way");
    };
    EXPECT_THROW(FailHalfWay(), std::runtime_error);
    EXPECT_EQ((std::vector<int>{4}), s_viFreed);
}

TEST(KxuAutoArrayTest, EmptyArrayHoldsNothing)
{
    KxuAutoArray<std::string> zArray(0);
    EXPECT_EQ(0u, zArray.Size());
    EXPECT_EQ(nullptr, zArray.Get());
    EXPECT_EQ(zArray.begin(), zArray.end());
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KXU_TEST_NO_HUGE_ALLOCATION
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KXU_TEST_NO_HUGE_ALLOCATION
#endif
// The sanitizers' allocators stop the run on a request this large.
#ifndef KXU_TEST_NO_HUGE_ALLOCATION
TEST(KxuAutoArrayTest, FailedAllocationRaisesItsCheck)
{
    // With a 64-bit size_t and 8-byte doubles this asks for just under 2^63 bytes: the byte count
    // doesn't overflow, but no allocator can supply it.
    const size_t nHuge = SIZE_MAX / sizeof(double) / 2;
    const QrvErrorLogScope zLog;
    EXPECT_THROW(KxuAutoArray<double> zArray(nHuge), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("m_aData != NULL"));
}
#endif

} // namespace
