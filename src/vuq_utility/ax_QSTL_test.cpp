#include "vuq_utility/ax_QSTL.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pointer vector released at the end of the test.
struct PVector {
    AX_QSTL_VECTOR z{};
    explicit PVector(int n = 0)
    {
        EXPECT_EQ(ax_QSTL_PVectorNew(&z), 0);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(ax_QSTL_PVectorPushBack(&z, Ptr(i)), 0);
    }
    ~PVector() { ax_QSTL_PVectorDelete(&z); }
    static void* Ptr(int i) { return reinterpret_cast<void*>(static_cast<uintptr_t>(0x1000 + 8 * i)); }
    std::vector<void*> Values() const
    {
        std::vector<void*> v(z.nCount);
        for (int i = 0; i < z.nCount; ++i)
            EXPECT_EQ(ax_QSTL_PVectorGet(&z, i, &v[i]), 0);
        return v;
    }
};

std::vector<void*> Ptrs(int iFrom, int iTo)
{
    std::vector<void*> v;
    for (int i = iFrom; i < iTo; ++i)
        v.push_back(PVector::Ptr(i));
    return v;
}

TEST(QstlVector, GrowsFrom128ByDoublingAndKeepsTheOrder)
{
    AX_QSTL_VECTOR z{};
    ASSERT_EQ(ax_QSTL_DVectorNew(&z), 0);
    EXPECT_EQ(z.nCapacity, 128);
    EXPECT_EQ(z.nCount, 0);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(ax_QSTL_DVectorPushBack(&z, 0.5 * i), 0);
    EXPECT_EQ(z.nCapacity, 128);
    ASSERT_EQ(ax_QSTL_DVectorPushBack(&z, 64.0), 0);
    EXPECT_EQ(z.nCapacity, 256);
    EXPECT_EQ(z.nCount, 129);
    for (int i = 0; i < 129; ++i) {
        double d = -1.0;
        ASSERT_EQ(ax_QSTL_DVectorGet(&z, i, &d), 0);
        EXPECT_EQ(d, 0.5 * i);
    }
    EXPECT_EQ(ax_QSTL_DVectorDelete(&z), 0);
    EXPECT_EQ(z.nCapacity, 0);
    EXPECT_EQ(z.nCount, 0);
    EXPECT_EQ(z.pBuffer, nullptr);

    // A deleted (all-zero) record starts again at 128 on its next append.
    ASSERT_EQ(ax_QSTL_DVectorPushBack(&z, 1.0), 0);
    EXPECT_EQ(z.nCapacity, 128);
    ax_QSTL_DVectorDelete(&z);
}

TEST(QstlVector, PointsAreThreeConsecutiveDoubles)
{
    QrvErrorLogScope zLog;
    AX_QSTL_VECTOR z{};
    ASSERT_EQ(ax_QSTL_DVectorNew(&z), 0);
    for (int i = 0; i < 3; ++i) {
        const double p[3] = {10.0 * i, 10.0 * i + 1, 10.0 * i + 2};
        ASSERT_EQ(ax_QSTL_DVectorPushBackPoint(&z, p), 0);
    }
    double p[3];
    ASSERT_EQ(ax_QSTL_DVectorGetPoint(&z, 2, p), 0); // elements 6, 7, 8
    EXPECT_EQ(p[0], 20.0);
    EXPECT_EQ(p[1], 21.0);
    EXPECT_EQ(p[2], 22.0);
    EXPECT_EQ(ax_QSTL_DVectorGetPoint(&z, 3, p), 10);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_DVectorGetPoint", "ax_QSTL_DVectorGet"));

    double d = 0.0;
    EXPECT_EQ(ax_QSTL_DVectorGet(&z, 9, &d), 30);
    EXPECT_EQ(ax_QSTL_DVectorGet(&z, -1, &d), 30);
    EXPECT_EQ(ax_QSTL_DVectorGet(&z, 0, nullptr), 5);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_DVectorGet", "ret is NULL"));
    ax_QSTL_DVectorDelete(&z);
}

TEST(QstlVector, UninitialisedRecordsAreRefused)
{
    QrvErrorLogScope zLog;
    void* aSlot[8] = {};
    AX_QSTL_VECTOR z{5, 6, aSlot};
    EXPECT_EQ(st_QSTL_PVectorTestUninitialized(&z), 1);
    EXPECT_EQ(st_QSTL_DVectorTestUninitialized(&z), 1);
    EXPECT_EQ(ax_QSTL_PVectorPushBack(&z, nullptr), 15);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorPushBack", "pQstlVector uninitialized"));
    EXPECT_EQ(ax_QSTL_DVectorPushBack(&z, 1.0), 15);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_DVectorPushBack_", "pQstlVector uninitialized"));
    void* p = nullptr;
    EXPECT_EQ(ax_QSTL_PVectorGet(&z, 0, &p), 20);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorGet", "uninitialized"));
    double d = 0.0;
    EXPECT_EQ(ax_QSTL_DVectorGet(&z, 0, &d), 10);
    int i = 0;
    EXPECT_EQ(ax_QSTL_PVectorFind(&z, nullptr, &i), 10);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorFind", "QSTL vector uninitialized"));
    EXPECT_EQ(ax_QSTL_PVectorPushBackNoOverlap(&z, nullptr), 5);
    EXPECT_EQ(z.nCount, 6);

    AX_QSTL_VECTOR zNeg{-1, 0, nullptr};
    EXPECT_EQ(st_QSTL_PVectorTestUninitialized(&zNeg), 1);
    AX_QSTL_VECTOR zZero{};
    EXPECT_EQ(st_QSTL_PVectorTestUninitialized(&zZero), 0);

    // Null records are refused, not followed.
    EXPECT_EQ(ax_QSTL_PVectorNew(nullptr), 20);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorNew", "NULL pQstlVector"));
    EXPECT_NE(ax_QSTL_PVectorPushBack(nullptr, nullptr), 0);
    EXPECT_NE(ax_QSTL_DVectorDelete(nullptr), 0);
    EXPECT_NE(ax_QSTL_PVectorFind(nullptr, nullptr, &i), 0);
    PVector v(1);
    EXPECT_NE(ax_QSTL_PVectorFind(&v.z, nullptr, nullptr), 0);
}

TEST(QstlVector, GetReadsSlotsUpToTheCapacity)
{
    QrvErrorLogScope zLog;
    PVector v(3);
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(ax_QSTL_PVectorGet(&v.z, 5, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ax_QSTL_PVectorGet(&v.z, 128, &p), 30);
    EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorGet", "out of bound"));
    EXPECT_EQ(ax_QSTL_PVectorGet(&v.z, -1, &p), 30);
    EXPECT_EQ(ax_QSTL_PVectorGet(&v.z, 0, nullptr), 10);
}

TEST(QstlVector, FindAndNoOverlap)
{
    PVector v(7);
    int i = -1;
    EXPECT_EQ(ax_QSTL_PVectorFind(&v.z, PVector::Ptr(99), &i), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(ax_QSTL_PVectorFind(&v.z, PVector::Ptr(4), &i), 0);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(ax_QSTL_PVectorPushBackNoOverlap(&v.z, PVector::Ptr(4)), 0);
    EXPECT_EQ(v.z.nCount, 7);
    EXPECT_EQ(ax_QSTL_PVectorPushBackNoOverlap(&v.z, PVector::Ptr(7)), 0);
    EXPECT_EQ(v.Values(), Ptrs(0, 8));
    PVector empty;
    EXPECT_EQ(ax_QSTL_PVectorFind(&empty.z, PVector::Ptr(0), &i), 0);
    EXPECT_EQ(i, 0);
}

TEST(QstlVector, AppendCopyAndMerge)
{
    {
        PVector v(2), w(3);
        EXPECT_EQ(ax_QSTL_PVectorAppend(&v.z, nullptr), 0);
        EXPECT_EQ(v.Values(), Ptrs(0, 2));
        EXPECT_EQ(ax_QSTL_PVectorAppend(&v.z, &w.z), 0);
        std::vector<void*> vExpected = Ptrs(0, 2);
        vExpected.push_back(PVector::Ptr(0));
        vExpected.push_back(PVector::Ptr(1));
        vExpected.push_back(PVector::Ptr(2));
        EXPECT_EQ(v.Values(), vExpected);
        EXPECT_EQ(ax_QSTL_PVectorAppend(&w.z, &w.z), 0); // itself, once
        EXPECT_EQ(w.z.nCount, 6);
        EXPECT_EQ(ax_QSTL_PVectorAppend(nullptr, &w.z), 5);
    }
    {
        PVector v(4), empty;
        void* pBuffer = v.z.pBuffer;
        EXPECT_EQ(ax_QSTL_PVectorCopy(&v.z, &empty.z), 0);
        EXPECT_EQ(v.z.nCount, 0);
        EXPECT_EQ(v.z.pBuffer, pBuffer);
        PVector w(3);
        EXPECT_EQ(ax_QSTL_PVectorCopy(&v.z, &w.z), 0);
        EXPECT_EQ(v.Values(), Ptrs(0, 3));
        EXPECT_EQ(ax_QSTL_PVectorCopy(&w.z, &w.z), 0); // a copy of itself stays
        EXPECT_EQ(w.Values(), Ptrs(0, 3));
        QrvErrorLogScope zLog;
        AX_QSTL_VECTOR zBad{1, 2, nullptr};
        EXPECT_EQ(ax_QSTL_PVectorCopy(&v.z, &zBad), 7);
        EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorCopy", "Uninitialized vector"));
    }
    {
        PVector a(100), b(50);
        AX_QSTL_VECTOR zOut{};
        EXPECT_EQ(ax_QSTL_PVectorMerge(&zOut, &a.z, &b.z), 0);
        EXPECT_EQ(zOut.nCapacity, 150);
        EXPECT_EQ(zOut.nCount, 150);
        ax_QSTL_PVectorDelete(&zOut);

        PVector c(3), d;
        for (int i = 10; i < 14; ++i)
            ax_QSTL_PVectorPushBack(&d.z, PVector::Ptr(i));
        EXPECT_EQ(ax_QSTL_PVectorMerge(&zOut, &c.z, &d.z), 0);
        EXPECT_EQ(zOut.nCapacity, 128);
        EXPECT_EQ(zOut.nCount, 7);
        std::vector<void*> vExpected = Ptrs(0, 3);
        for (int i = 10; i < 14; ++i)
            vExpected.push_back(PVector::Ptr(i));
        PVector out;
        ax_QSTL_PVectorDelete(&out.z);
        out.z = zOut;
        EXPECT_EQ(out.Values(), vExpected);

        // Merging into one of the inputs releases that input's old buffer.
        EXPECT_EQ(ax_QSTL_PVectorMerge(&c.z, &c.z, &d.z), 0);
        EXPECT_EQ(c.z.nCount, 7);

        QrvErrorLogScope zLog;
        EXPECT_EQ(ax_QSTL_PVectorMerge(nullptr, &c.z, &d.z), 10);
        EXPECT_TRUE(zLog.HasExact("ax_QSTL_PVectorMerge", "NULL pointer"));
    }
}

} // namespace
