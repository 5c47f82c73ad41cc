/*
 * Drives the growable array, the array reallocation, the matrix norm and the interrupt poll
 * through their C interface, checking return codes as well as results. The fixture turns the ts
 * error records on, so a failing call can be followed by popping its record as text. It restores
 * only the error switch, so arrays, callbacks and the interrupt status are released or put back by
 * the tests themselves.
 */
#include "ts_utility/ts_array.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Error records of the ts layer switched on, and the stack emptied around each test.
class TsArray : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before it is forced on; with the switch off ts_ErrorPush would record nothing for
        // the tests to pop.
        m_iSwitch = ts_GetErrorPushSwitch();
        ts_SetErrorPushSwitch(1);
        erClear();
    }
    void TearDown() override
    {
        ts_SetErrorPushSwitch(m_iSwitch);
        erClear();
    }
    static std::string Top() { return ertest::PopTop(); }

private:
    int m_iSwitch = 0;
};

struct Point3 {
    double x, y, z;
};

} // namespace

TEST_F(TsArray, PushBackGrowsByDoublingAndKeepsElements)
{
    // Starts as a junk address, so the call has to overwrite it before the capacity can be read.
    ts_QVector* pz = reinterpret_cast<ts_QVector*>(1);
    ASSERT_EQ(0, ts_QVectorNew(&pz, sizeof(Point3)));
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(0u, pz->capacity);
    for (int i = 0; i < 129; ++i) {
        const Point3 z{double(i), -double(i), 0.5};
        ASSERT_EQ(0, ts_QVectorPushBack(pz, &z));
        // Capacity goes from 0 to 128 at the first push and holds until the 129th (i = 128)
        // doubles it to 256.
        EXPECT_EQ(i < 128 ? 128u : 256u, pz->capacity);
    }
    int32_t n = 0;
    ASSERT_EQ(0, ts_QVectorSize(pz, &n));
    EXPECT_EQ(129, n);
    for (int i = 0; i < 129; ++i) {
        void* p = nullptr;
        ASSERT_EQ(0, ts_QVectorAt(pz, i, &p));
        EXPECT_EQ(double(i), static_cast<Point3*>(p)->x);
        EXPECT_EQ(-double(i), static_cast<Point3*>(p)->y);
    }
    void* p = nullptr;
    // The bound is the count, not the capacity: 129 is refused although 256 elements would fit.
    EXPECT_EQ(20, ts_QVectorAt(pz, 129, &p));
    EXPECT_EQ(20, ts_QVectorAt(pz, -1, &p));
    EXPECT_EQ(0, ts_QVectorDelete(&pz));
    EXPECT_EQ(nullptr, pz);
}

TEST_F(TsArray, ErrorsAreRecordedWithTheSourceFile)
{
    ts_QVector* pz = nullptr;
    ASSERT_EQ(0, ts_QVectorNew(&pz, 8));
    void* p = nullptr;
    EXPECT_EQ(20, ts_QVectorAt(pz, 0, &p));
    const std::string str = Top();
    // Position 0 means the record starts with this text; the path and line number after it are
    // left open.
    EXPECT_EQ(0u, str.find("ts_QVectorAt 20 over bound,[ts_QVector],[")) << str;
    EXPECT_EQ(20, ts_QVectorPushBack(pz, nullptr));
    EXPECT_EQ(0u, Top().find("ts_QVectorPushBack 20 NULL,"));
    // The code tells the null arguments apart: 10 for the vector, 20 for the element.
    EXPECT_EQ(10, ts_QVectorPushBack(nullptr, &p));
    EXPECT_EQ(0u, Top().find("ts_QVectorPushBack 10 NULL,"));
    EXPECT_EQ(10, ts_QVectorNew(nullptr, 8));
    EXPECT_EQ(10, ts_QVectorDelete(nullptr));
    ts_QVectorDelete(&pz);

    int32_t n = 5;
    // A null vector counts as empty, but a null count pointer is an error.
    EXPECT_EQ(0, ts_QVectorSize(nullptr, &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(20, ts_QVectorSize(nullptr, nullptr));
    ts_QVector* pzNull = nullptr;
    EXPECT_EQ(0, ts_QVectorDelete(&pzNull));
}

TEST_F(TsArray, UnwrapHandsOverTheArray)
{
    ts_QVector* pz = nullptr;
    ASSERT_EQ(0, ts_QVectorNew(&pz, sizeof(double)));
    int32_t n = -1;
    // Both outputs start with junk, so the 0 and the null must come from the call.
    void* pArray = reinterpret_cast<void*>(1);
    ASSERT_EQ(0, ts_QVectorUnwrap(pz, &n, &pArray));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pArray);
    EXPECT_EQ(0u, pz->capacity);

    for (int i = 0; i < 3; ++i) {
        const double d = 1.5 * i;
        ASSERT_EQ(0, ts_QVectorPushBack(pz, &d));
    }
    ASSERT_EQ(0, ts_QVectorUnwrap(pz, &n, &pArray));
    EXPECT_EQ(3, n);
    EXPECT_EQ(3.0, static_cast<double*>(pArray)[2]);
    EXPECT_EQ(nullptr, pz->array);
    // Unwrapping clears the array pointer but leaves the count at 3, so the count alone does not
    // show that elements are present.
    EXPECT_EQ(3u, pz->count);
    // The refused call must leave pArray as it was, because it is still read and freed below.
    EXPECT_EQ(1, ts_QVectorUnwrap(pz, nullptr, &pArray));
    // the vector no longer owns the array: deleting it leaves the array alive
    ASSERT_EQ(0, ts_QVectorDelete(&pz));
    EXPECT_EQ(3.0, static_cast<double*>(pArray)[2]);
    EXPECT_EQ(0, ts_free(&pArray));
}

TEST_F(TsArray, NotOwnerDeletesNothing)
{
    ts_QVector* pz = nullptr;
    ASSERT_EQ(0, ts_QVectorNew(&pz, 4));
    pz->notowner = 1;
    ts_QVector* pzKeep = pz;
    EXPECT_EQ(0, ts_QVectorDelete(&pz));
    EXPECT_EQ(pzKeep, pz);
    // With the flag cleared the vector can be deleted, so the test leaves no memory behind.
    pz->notowner = 0;
    EXPECT_EQ(0, ts_QVectorDelete(&pz));
}

TEST_F(TsArray, ReallocKeepsTheOldElements)
{
    void* p = nullptr;
    ASSERT_EQ(0, ts_calloc(2, sizeof(int), &p));
    static_cast<int*>(p)[0] = 7;
    static_cast<int*>(p)[1] = 8;
    ASSERT_EQ(0, ts_realloc(2, sizeof(int), 5, &p));
    const int* ai = static_cast<int*>(p);
    EXPECT_EQ(7, ai[0]);
    EXPECT_EQ(8, ai[1]);
    EXPECT_EQ(0, ai[4]);
    void* pKeep = p;
    // Going from 5 to 5 is not growth: code 2, and the old block stays in place.
    EXPECT_EQ(2, ts_realloc(5, sizeof(int), 5, &p));
    EXPECT_EQ(pKeep, p);
    EXPECT_EQ(1, ts_realloc(1, sizeof(int), 5, nullptr));
    ts_free(&p);
    EXPECT_EQ(0, Top().size()); // nothing logged
}

TEST_F(TsArray, MatrixNormAndInterruptPoll)
{
    const double ad[4] = {3, -4, 0, 0};
    double d = 0.0;
    // The root of 9 + 16 is 5; kind 0 would give 4 and kind 1 would give 7, so the result singles
    // out kind 2.
    ASSERT_EQ(0, ts_MtxNorm(2, 2, ad, 2, &d));
    EXPECT_DOUBLE_EQ(5.0, d);
    EXPECT_EQ(1, ts_MtxNorm(-1, 2, ad, 0, &d));
    // The whole text is compared, as these records carry no file and line.
    EXPECT_EQ("ts_MtxNorm 1 NULL_Input", Top());
    EXPECT_EQ(2, ts_MtxNorm(2, 2, ad, 7, &d));
    EXPECT_EQ("ts_MtxNorm 2 Illegal_Input", Top());

    const TS_INTERRUPT_CALLBACK pfOld = ts_GetInterruptCallback();
    const int32_t iOld = ts_GetInterruptStatus();
    // ts_CheckInterrupt also stores the answer, so the status has to be put back below along with
    // the callback.
    ts_SetInterruptCallback([]() -> int32_t { return TS_INTERRUPT_ABORTED; });
    EXPECT_EQ(TS_INTERRUPT_ABORTED, ts_CheckInterrupt());
    EXPECT_EQ(TS_INTERRUPT_ABORTED, ts_GetInterruptStatus());
    ts_SetInterruptCallback(pfOld);
    ts_SetInterruptStatus(iOld);
}
