/*
 * Exercises the vector functions through small int, double, short and pointer vectors, checking
 * return codes, resulting contents and, where a failure is reported, the error record it leaves.
 * Most tests build an IntVector, call the plain or typed functions on its handle, and compare a
 * copy of the elements with an expected list. Growth tests also read capacity and buffer straight
 * from the record. A QrvErrorLogScope opened at the start of a test gathers the records that
 * HasRecord later searches, so it must exist before the calls under test. Vectors made without the
 * IntVector wrapper have to be deleted by the test itself.
 */
#include "vuq_utility/ax_QVector.h"

#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVectorRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A vector released at the end of the test whatever happened.
class IntVector {
public:
    // A failed creation is recorded as a test failure but does not stop the test, so the handle
    // may still be null afterwards.
    IntVector() { EXPECT_EQ(ax_IVectorNew(&m_pz), 0); }
    // Delegating first means the object counts as constructed before the pushes start, so the
    // destructor releases the vector even if the loop is left by an exception.
    explicit IntVector(const std::vector<int>& v) : IntVector()
    {
        for (int i : v)
            EXPECT_EQ(ax_IVectorPushBack(m_pz, i), 0);
    }
    ~IntVector()
    {
        // The handle is null when the test has already deleted the vector through addr().
        // Otherwise protection must come off first, because deleting a protected vector succeeds
        // without releasing it and would leak it here.
        if (m_pz != nullptr) {
            ax_QVectorUnprotect(m_pz);
            ax_QVectorDelete(&m_pz);
        }
    }
    QVector* get() const { return m_pz; }
    // Gives delete the address of the member itself, so that the null it writes there also tells
    // the destructor that nothing is left to release.
    QVector** addr() { return &m_pz; }
    // Copies the elements out one by one through the checked getter, so later changes to the
    // vector do not affect the result. A null handle has size 0 and gives an empty list.
    std::vector<int> Values() const
    {
        std::vector<int> v(ax_QVectorGetSize(m_pz));
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(ax_QVectorGet(m_pz, static_cast<int>(i), &v[i]), 0);
        return v;
    }

private:
    QVector* m_pz = nullptr;
};

std::vector<int> Iota(int n)
{
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i;
    return v;
}

// Looks through all records gathered so far, not just the latest, so a match may stem from an
// earlier call unless the log was cleared. Name and code must be equal; the comment must start
// with the given text followed directly by ",[". Thus "ax_QVectorFind" does not match a comment
// beginning "ax_QVectorFindIdx,[".
bool HasRecord(const char* acName, int32_t iCode, const char* acComment)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        if (std::string(e.acName) == acName && e.iCode == iCode &&
            std::string(e.acComment).rfind(std::string(acComment) + ",[", 0) == 0)
            return true;
    }
    return false;
}

TEST(QVector, GrowsFrom128ByDoublingAndKeepsTheOrder)
{
    QrvErrorLogScope zLog;
    IntVector v;
    EXPECT_EQ(v.get()->nCapacity, 0u);
    EXPECT_EQ(v.get()->pBuffer, nullptr);
    EXPECT_EQ(ax_IVectorPushBack(v.get(), 0), 0);
    EXPECT_EQ(v.get()->nCapacity, 128u);
    for (int i = 1; i < 128; ++i)
        ASSERT_EQ(ax_IVectorPushBack(v.get(), i), 0);
    EXPECT_EQ(v.get()->nCapacity, 128u);
    // Elements 0 to 127 fill the first allocation exactly, so this 129th push is the one that
    // doubles 128 to 256. The comparison with Iota(129) then shows that the old elements were
    // carried over.
    ASSERT_EQ(ax_IVectorPushBack(v.get(), 128), 0);
    EXPECT_EQ(v.get()->nCapacity, 256u);
    EXPECT_EQ(v.Values(), Iota(129));

    // Clearing keeps buffer and capacity.
    void* pBefore = v.get()->pBuffer;
    EXPECT_EQ(ax_QVectorClear(v.get()), 0);
    EXPECT_EQ(ax_QVectorGetSize(v.get()), 0);
    EXPECT_EQ(v.get()->pBuffer, pBefore);
    EXPECT_EQ(v.get()->nCapacity, 256u);

    IntVector w;
    // Without a buffer, reserving only notes the capacity: the buffer stays null until the first
    // push, which then allocates 1000 elements instead of 128.
    EXPECT_EQ(ax_QVectorReserve(w.get(), 1000), 0);
    EXPECT_EQ(w.get()->pBuffer, nullptr);
    EXPECT_EQ(ax_IVectorPushBack(w.get(), 7), 0);
    EXPECT_EQ(w.get()->nCapacity, 1000u);

    // Reserving beyond a buffer grows the buffer with it.
    EXPECT_EQ(ax_QVectorReserve(w.get(), 5000), 0);
    EXPECT_EQ(w.get()->nCapacity, 5000u);
    EXPECT_EQ(w.Values(), std::vector<int>{7});
    EXPECT_EQ(zLog.Count(), 0);
}

TEST(QVector, AnElementOfTheVectorItselfSurvivesGrowth)
{
    // 128 elements leave no room in the first allocation, so the next push has to move to a new
    // buffer while its source still points into the old one.
    IntVector v(Iota(128));
    void* pFirst = nullptr;
    ASSERT_EQ(ax_QVectorAt(v.get(), 5, &pFirst), 0);
    EXPECT_EQ(ax_QVectorPushBack(v.get(), pFirst), 0); // grows and frees the old buffer
    // The pointer must be fetched again, since the push above released the buffer it pointed into.
    ASSERT_EQ(ax_QVectorAt(v.get(), 3, &pFirst), 0);
    // There is room now, so the buffer stays and the elements shift up by one instead. Slot 3
    // holds 3 before the shift and 2 after it, so the value has to be taken before anything moves;
    // the expected list begins with 3.
    EXPECT_EQ(ax_QVectorInsertAt(v.get(), 0, pFirst), 0);
    std::vector<int> vExpected = Iota(128);
    vExpected.push_back(5);
    vExpected.insert(vExpected.begin(), 3);
    EXPECT_EQ(v.Values(), vExpected);
}

TEST(QVector, AccessOutsideTheElementsIsRefused)
{
    QrvErrorLogScope zLog;
    IntVector v({10, 11, 12});
    void* p = nullptr;
    int iValue = 0;
    // The two indexes just outside the valid range 0 to 2. The log is cleared in each round so
    // that the records found belong to the current index.
    for (int iIndex : {-1, 3}) {
        zLog.Clear();
        EXPECT_EQ(ax_QVectorAt(v.get(), iIndex, &p), 20);
        EXPECT_TRUE(HasRecord("ax_QVectorAt", 20, "over bound"));
        EXPECT_EQ(ax_QVectorGet(v.get(), iIndex, &iValue), 30);
        EXPECT_TRUE(HasRecord("ax_QVectorGet", 30, "out of bound"));
        EXPECT_EQ(ax_IVectorReplace(v.get(), iIndex, 1), 30);
        EXPECT_TRUE(HasRecord("ax_QVectorReplace", 30, "ax_QVectorReplace"));
    }
    EXPECT_EQ(ax_QVectorGet(v.get(), 2, &iValue), 0);
    EXPECT_EQ(iValue, 12);
    EXPECT_EQ(ax_QVectorBack(v.get(), &p), 0);
    EXPECT_EQ(*static_cast<int*>(p), 12);
    EXPECT_EQ(ax_QVectorFront(v.get(), &p), 0);
    EXPECT_EQ(*static_cast<int*>(p), 10);

    IntVector empty;
    EXPECT_EQ(ax_QVectorBack(empty.get(), &p), 40);
    EXPECT_TRUE(HasRecord("ax_QVectorBack", 40, "vector empty"));
    // Front and back differ on an empty vector: back fails with 40, while front succeeds and
    // answers a null pointer. Callers of front must therefore check the pointer as well as the
    // result.
    EXPECT_EQ(ax_QVectorFront(empty.get(), &p), 0);
    EXPECT_EQ(p, nullptr);

    EXPECT_EQ(ax_QVectorAt(nullptr, 0, &p), 10);
    EXPECT_EQ(ax_QVectorGet(nullptr, 0, &iValue), 20);
    // Starts at 5 so that the check proves the count is really set to 0 for a null vector, which
    // is no error here, unlike in ax_QVectorAt or ax_QVectorEmpty.
    int n = 5;
    EXPECT_EQ(ax_QVectorSize(nullptr, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ax_QVectorGetSize(nullptr), 0);
    int bEmpty = 0;
    EXPECT_EQ(ax_QVectorEmpty(empty.get(), &bEmpty), 0);
    EXPECT_EQ(bEmpty, 1);
    EXPECT_EQ(ax_QVectorEmpty(v.get(), &bEmpty), 0);
    EXPECT_EQ(bEmpty, 0);
    EXPECT_EQ(ax_QVectorEmpty(nullptr, &bEmpty), 10);
}

TEST(QVector, InsertAndEraseCheckTheirIndexAndEraseReportsAMiss)
{
    QrvErrorLogScope zLog;
    IntVector v({1, 2, 3});
    int iNew = 9;
    EXPECT_EQ(ax_QVectorInsertAt(v.get(), -1, &iNew), 30);
    // With three elements, 3 is a valid place to insert (append) but not to erase, so the first
    // refused indexes are 4 and 3 respectively.
    EXPECT_EQ(ax_QVectorInsertAt(v.get(), 4, &iNew), 30);
    EXPECT_TRUE(HasRecord("ax_QVectorInsertAt", 30, "over bound"));
    EXPECT_EQ(ax_QVectorEraseAt(v.get(), -1), 30);
    EXPECT_EQ(ax_QVectorEraseAt(v.get(), 3), 30);
    EXPECT_TRUE(HasRecord("ax_QVectorEraseAt", 30, "over bound"));
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(ax_QVectorInsertAt(v.get(), 3, &iNew), 0); // at the end
    EXPECT_EQ(ax_IVectorInsertAt(v.get(), 0, 0), 0);
    EXPECT_EQ(ax_IVectorInsertAt(v.get(), 2, 7), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{0, 1, 7, 2, 3, 9}));
    EXPECT_EQ(ax_QVectorEraseAt(v.get(), 0), 0);
    // After the first erase the vector is {1, 7, 2, 3, 9}, so index 4 is the last element, the 9.
    EXPECT_EQ(ax_QVectorEraseAt(v.get(), 4), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 7, 2, 3}));

    zLog.Clear();
    // A miss is an error for erase although the search itself treats it as success with a null
    // result. The record carries erase's name, with the search function in its comment.
    EXPECT_EQ(ax_IVectorErase(v.get(), 42, nullptr), 30);
    EXPECT_TRUE(HasRecord("ax_QVectorErase", 30, "ax_QVectorFind"));
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 7, 2, 3}));
    EXPECT_EQ(ax_IVectorPushBack(v.get(), 7), 0);
    EXPECT_EQ(ax_IVectorErase(v.get(), 7, nullptr), 0); // the first match only
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 2, 3, 7}));
    // A null key is accepted and removes nothing, whereas a null vector fails with 10.
    EXPECT_EQ(ax_QVectorErase(v.get(), nullptr, nullptr), 0);
    EXPECT_EQ(ax_QVectorErase(nullptr, &iNew, nullptr), 10);
    EXPECT_EQ(ax_QVectorInsertAt(nullptr, 0, &iNew), 20);
    EXPECT_EQ(ax_QVectorEraseAt(nullptr, 0), 20);
}

TEST(QVector, ReverseCoversTheGivenRange)
{
    struct Case {
        int iStart;
        int n;
        int iResult;
        const char* acComment;
        std::vector<int> vExpected;
    };
    // Start 2 with 4 elements turns positions 2 to 5 around; start 3 with -1 runs to position 9.
    // Start 8 with 5 would end at 13, beyond the 10 elements, and gives 30, while a start outside
    // 0 to 10 gives 20. Start 10 itself is allowed with -1 and covers an empty range. Refused
    // calls must leave the order untouched.
    const Case azCase[] = {
        {2, 4, 0, "", {0, 1, 5, 4, 3, 2, 6, 7, 8, 9}},
        {3, -1, 0, "", {0, 1, 2, 9, 8, 7, 6, 5, 4, 3}},
        {0, 10, 0, "", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {8, 5, 30, "too many elements", Iota(10)},
        {11, 1, 20, "Out of bound", Iota(10)},
        {-1, 1, 20, "Out of bound", Iota(10)},
        {10, -1, 0, "", Iota(10)},
        {4, 1, 0, "", Iota(10)},
    };
    for (const Case& c : azCase) {
        QrvErrorLogScope zLog;
        // A new vector for each case, so that one reversal does not feed into the next.
        IntVector v(Iota(10));
        EXPECT_EQ(ax_QVectorReverse(v.get(), c.iStart, c.n), c.iResult) << c.iStart << " " << c.n;
        EXPECT_EQ(v.Values(), c.vExpected) << c.iStart << " " << c.n;
        if (c.iResult != 0) {
            EXPECT_TRUE(HasRecord("ax_QVectorReverse", c.iResult, c.acComment));
        }
    }
}

// Positive when the second value is larger, which puts larger values first. The subtraction stays
// within int for the small values sorted here.
int CompareDescending(const void* pA, const void* pB)
{
    return *static_cast<const int*>(pB) - *static_cast<const int*>(pA);
}

TEST(QVector, SortsBasicTypesWithoutCallbackAndRefusesOtherSizes)
{
    QrvErrorLogScope zLog;
    IntVector v({5, -3, 9, 0, -3});
    EXPECT_EQ(ax_QVectorSort(v.get(), nullptr), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{-3, -3, 0, 5, 9}));
    EXPECT_EQ(ax_IVectorSort(v.get(), CompareDescending), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{9, 5, 0, -3, -3}));

    QVector* pzD = nullptr;
    ASSERT_EQ(ax_DVectorNew(&pzD), 0);
    for (double d : {2.5, -1.0, 1e-3})
        ax_DVectorPushBack(pzD, d);
    EXPECT_EQ(ax_DVectorSort(pzD, nullptr), 0);
    double a[3];
    for (int i = 0; i < 3; ++i)
        ax_DVectorGet(pzD, i, &a[i]);
    EXPECT_EQ(a[0], -1.0);
    EXPECT_EQ(a[1], 1e-3);
    EXPECT_EQ(a[2], 2.5);
    ax_DVectorDelete(&pzD);

    QVector* pzShort = nullptr;
    // Two-byte elements have no default order, since sorting without a callback covers sizes 4 and
    // 8 only, so the call is refused with 20.
    ASSERT_EQ(ax_QVectorNew(&pzShort, 2), 0);
    int16_t s = 4;
    ax_QVectorPushBack(pzShort, &s);
    ax_QVectorPushBack(pzShort, &s);
    EXPECT_EQ(ax_QVectorSort(pzShort, nullptr), 20);
    EXPECT_TRUE(HasRecord("ax_QVectorSort", 20, "Uusupported basic type"));
    ax_QVectorDelete(&pzShort);
    EXPECT_EQ(pzShort, nullptr);
}

// Pointers and doubles are both 8 bytes here, so the element size alone cannot tell which order
// applies. By address 0xFFF0000000000000 comes last; read as a double it is minus infinity and
// would come first. The values are stored and compared but not dereferenced, and they need a
// 64-bit uintptr_t.
TEST(QVector, PointerVectorsSortByAddress)
{
    // Read as doubles these would be NaNs, a negative zero tied with zero,
    // an infinity and denormals: every one in its place by address.
    const std::vector<uintptr_t> vAddress = {0x8000000000000000u, 0x7FF8000000000001u, 0x10u,
                                             0xFFF0000000000000u, 0x0u,                 0x7FF8000000000001u,
                                             0x8u,                0x7FF0000000000000u};
    std::vector<uintptr_t> vSorted = vAddress;
    std::sort(vSorted.begin(), vSorted.end());
    QVector* pzP = nullptr;
    ASSERT_EQ(ax_PVectorNew(&pzP), 0);
    for (uintptr_t u : vAddress)
        ASSERT_EQ(ax_PVectorPushBack(pzP, reinterpret_cast<void*>(u)), 0);
    EXPECT_EQ(ax_PVectorSort(pzP, nullptr), 0);
    std::vector<uintptr_t> vGot;
    for (int i = 0; i < ax_PVectorGetSize(pzP); ++i) {
        void* p = nullptr;
        ASSERT_EQ(ax_PVectorGet(pzP, i, &p), 0);
        vGot.push_back(reinterpret_cast<uintptr_t>(p));
    }
    EXPECT_EQ(vGot, vSorted);
    ax_PVectorDelete(&pzP);
}

TEST(QVector, ProtectedVectorSurvivesDelete)
{
    IntVector v({1});
    QVector* pzKeep = v.get();
    EXPECT_EQ(ax_QVectorProtect(v.get()), 0);
    // Deleting a protected vector answers 0 and not an error, so only the handle that is still set
    // shows that it survived.
    EXPECT_EQ(ax_QVectorDelete(v.addr()), 0);
    EXPECT_EQ(v.get(), pzKeep);
    EXPECT_EQ(v.Values(), std::vector<int>{1});
    EXPECT_EQ(ax_QVectorUnprotect(v.get()), 0);
    EXPECT_EQ(ax_QVectorDelete(v.addr()), 0);
    EXPECT_EQ(v.get(), nullptr);
    // The handle is null by now, and deleting it again is harmless; only a null address for the
    // handle is an error.
    EXPECT_EQ(ax_QVectorDelete(v.addr()), 0);
    EXPECT_EQ(ax_QVectorDelete(nullptr), 10);
    EXPECT_EQ(ax_QVectorProtect(nullptr), 20);
}

TEST(QVector, BadSizesAreRefusedAtCreation)
{
    QrvErrorLogScope zLog;
    // A non-null start value makes it visible that a refused creation sets the output to null.
    QVector* pz = reinterpret_cast<QVector*>(1);
    EXPECT_EQ(ax_QVectorNew(&pz, 0), 30);
    EXPECT_EQ(pz, nullptr);
    EXPECT_EQ(ax_QVectorNew(&pz, -8), 30);
    EXPECT_EQ(ax_QVectorNew(nullptr, 4), 10);
    IntVector v;
    EXPECT_EQ(ax_QVectorWrap(v.get(), 4, -1, nullptr), 20);
}

TEST(QVector, NoOverlapAppendsOnlyWhatIsMissing)
{
    IntVector v({1, 2});
    EXPECT_EQ(ax_IVectorPushBackNoOverlap(v.get(), 2, nullptr), 0);
    EXPECT_EQ(ax_IVectorPushBackNoOverlap(v.get(), 3, nullptr), 0);
    const int a[] = {3, 4, 1, 4, 5};
    // Elements are checked against the growing vector, not just its starting contents: 3 and 1 are
    // already there, the first 4 is appended, the second 4 then finds it, and 5 is appended.
    EXPECT_EQ(ax_QVectorPushBackArrayNoOverlap(v.get(), 5, a, nullptr), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ax_QVectorPushBackArray(v.get(), 2, a), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{1, 2, 3, 4, 5, 3, 4}));
    EXPECT_EQ(ax_QVectorPushBackArray(nullptr, 2, a), 5);
    EXPECT_EQ(ax_QVectorPushBackArrayNoOverlap(nullptr, 2, a, nullptr), 5);
    EXPECT_EQ(ax_QVectorPushBack(v.get(), nullptr), 20);
    EXPECT_EQ(ax_QVectorPushBack(nullptr, a), 10);
}

struct Visits {
    std::vector<int> vIndex;
};

// Notes the index before deciding, so the failing element appears in the visit list too. The 17 is
// an arbitrary code that the test can recognise in the result.
int FailAtThree(int iIndex, void* pElement, void* pUser)
{
    static_cast<Visits*>(pUser)->vIndex.push_back(iIndex);
    return *static_cast<int*>(pElement) == 3 ? 17 : 0;
}

TEST(QVector, DoForAllGoesOnOrStopsByTheErrorMode)
{
    QrvErrorLogScope zLog;
    IntVector v(Iota(6));
    Visits z;
    // With stop mode 0 the failure at value 3 neither ends the walk nor reaches the caller: all
    // six elements are visited and the result is 0.
    EXPECT_EQ(ax_QVectorDoForAll(v.get(), FailAtThree, 0, &z), 0);
    EXPECT_EQ(z.vIndex, Iota(6));
    EXPECT_EQ(zLog.Count(), 0); // reported and cleared

    z.vIndex.clear();
    // With stop mode 1 the callback's own code is passed on, and the visits end with index 3,
    // hence Iota(4).
    EXPECT_EQ(ax_QVectorDoForAll(v.get(), FailAtThree, 1, &z), 17);
    EXPECT_EQ(z.vIndex, Iota(4));
    EXPECT_TRUE(HasRecord("ax_QVectorDoForAll", 17, "fpCallBack"));

    EXPECT_EQ(ax_QVectorDoForAll(v.get(), nullptr, 1, nullptr), 10);
    IntVector empty;
    // A null callback is an error only when there is something to visit; on an empty vector the
    // call succeeds.
    EXPECT_EQ(ax_QVectorDoForAll(empty.get(), nullptr, 1, nullptr), 0);
    EXPECT_EQ(ax_QVectorDoForAll(nullptr, FailAtThree, 1, &z), 5);
}

TEST(QVector, BufferAndUnwrapHandTheElementsToTheCaller)
{
    QrvErrorLogScope zLog;
    IntVector empty;
    int n = -1;
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(ax_QVectorUnwrap(empty.get(), &n, &p), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ax_QVectorUnwrap(nullptr, &n, &p), 0);
    EXPECT_EQ(ax_QVectorUnwrap(empty.get(), nullptr, &p), 1);
    // Taking the buffer of an empty vector fails with 10, while unwrapping it succeeds with count
    // 0 and a null buffer.
    EXPECT_EQ(ax_QVectorBuffer(empty.get(), &p), 10);
    EXPECT_TRUE(HasRecord("ax_QVectorBuffer", 10, "ax_QVectorAt"));

    IntVector v({4, 5, 6});
    EXPECT_EQ(ax_QVectorUnwrap(v.get(), &n, &p), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(static_cast<int*>(p)[2], 6);
    // The vector no longer reaches the elements it gave away.
    void* pAt = nullptr;
    EXPECT_NE(ax_QVectorAt(v.get(), 0, &pAt), 0);
    // After unwrapping, the caller owns the buffer and must release it, as the vector's destructor
    // no longer does.
    ax_free(&p);

    // Wrapping hands a caller's buffer back to a vector, which releases it.
    void* pBuf = nullptr;
    // The buffer must come from ax_calloc because the vector takes ownership and releases it
    // itself, here when growth replaces it.
    ASSERT_EQ(ax_calloc(2, sizeof(int), &pBuf), 0);
    static_cast<int*>(pBuf)[0] = 8;
    static_cast<int*>(pBuf)[1] = 9;
    EXPECT_EQ(ax_IVectorWrap(v.get(), 2, pBuf), 0);
    EXPECT_EQ(v.Values(), (std::vector<int>{8, 9}));
    // Wrapping two elements gives capacity 2, so growth doubles to 4; the 128 minimum applies only
    // to a first allocation.
    EXPECT_EQ(ax_IVectorPushBack(v.get(), 10), 0); // a full wrapped buffer doubles
    EXPECT_EQ(v.get()->nCapacity, 4u);
    EXPECT_EQ(v.Values(), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(ax_QVectorBuffer(v.get(), &p), 0);
    EXPECT_EQ(static_cast<int*>(p)[2], 10);
    ax_free(&p);
}

TEST(QVector, SetOperations)
{
    QrvErrorLogScope zLog;
    {
        // The first vector is filtered in place and keeps its own order and repeats: both 2s stay
        // although the second vector has one, and the 9 is not added.
        IntVector a({1, 2, 3, 4, 2}), b({2, 4, 9});
        EXPECT_EQ(ax_QVectorAND(a.get(), b.get(), nullptr), 0);
        EXPECT_EQ(a.Values(), (std::vector<int>{2, 4, 2}));
    }
    {
        IntVector a({1, 2, 3, 2}), b({2, 7, 3});
        // Each element of the second vector removes one match at most: 2 leaves {1, 3, 2}, 7 finds
        // nothing, and 3 leaves {1, 2}.
        EXPECT_EQ(ax_QVectorSubtract(a.get(), b.get(), nullptr), 0);
        EXPECT_EQ(a.Values(), (std::vector<int>{1, 2})); // only the first 2 goes
        EXPECT_EQ(zLog.Count(), 0); // 7 is not a failure of the subtraction
        // The vector being read is also the one being shortened, yet it must end up empty with no
        // element skipped.
        EXPECT_EQ(ax_QVectorSubtract(a.get(), a.get(), nullptr), 0);
        EXPECT_EQ(a.Values(), std::vector<int>{});
    }
    {
        // Containment with equal counts.
        IntVector a({5, 5}), b({5, 6});
        int bSame = -1;
        EXPECT_EQ(ax_QVectorHasSameElements(a.get(), b.get(), nullptr, &bSame), 0);
        EXPECT_EQ(bSame, 1);
        EXPECT_EQ(ax_QVectorHasSameElements(b.get(), a.get(), nullptr, &bSame), 0);
        EXPECT_EQ(bSame, 0);
        IntVector c({5});
        EXPECT_EQ(ax_QVectorHasSameElements(c.get(), a.get(), nullptr, &bSame), 0);
        EXPECT_EQ(bSame, 0);
        EXPECT_EQ(ax_QVectorHasSameElements(nullptr, a.get(), nullptr, &bSame), 20);
    }
    {
        IntVector a({1, 2}), b({2, 3});
        EXPECT_EQ(ax_QVectorMerge(a.get(), b.get()), 0);
        EXPECT_EQ(a.Values(), (std::vector<int>{1, 2, 2, 3}));
        // Of {1, 2, 2, 3} only the 1 is missing from {2, 3}, so it alone is appended.
        EXPECT_EQ(ax_QVectorMergeNoOverlap(b.get(), a.get(), nullptr), 0);
        EXPECT_EQ(b.Values(), (std::vector<int>{2, 3, 1}));
        // Copying replaces the contents: the four elements held before give way to three.
        EXPECT_EQ(ax_QVectorCopy(a.get(), b.get()), 0);
        EXPECT_EQ(a.Values(), (std::vector<int>{2, 3, 1}));
        EXPECT_EQ(ax_QVectorMerge(a.get(), nullptr), 0);
        EXPECT_EQ(ax_QVectorMerge(nullptr, a.get()), 10);
        IntVector big(Iota(128));
        EXPECT_EQ(ax_QVectorMerge(big.get(), big.get()), 0); // grows while it is read
        std::vector<int> vTwice = Iota(128);
        vTwice.insert(vTwice.end(), vTwice.begin(), vTwice.end());
        EXPECT_EQ(big.Values(), vTwice);
    }
    {
        // Different element sizes are refused, not over-read.
        IntVector a({1});
        // Ints take 4 bytes and doubles 8, so comparing or copying with the wrong size would run
        // past the element. All three operations must therefore refuse the pair.
        QVector* pzD = nullptr;
        ax_DVectorNew(&pzD);
        ax_DVectorPushBack(pzD, 1.0);
        EXPECT_EQ(ax_QVectorSubtract(a.get(), pzD, nullptr), 10);
        EXPECT_TRUE(HasRecord("ax_QVectorSubtract", 10, "ax_QVectorSubtract"));
        EXPECT_NE(ax_QVectorAND(a.get(), pzD, nullptr), 0);
        EXPECT_NE(ax_QVectorMerge(a.get(), pzD), 0);
        EXPECT_EQ(ax_QVectorAND(nullptr, pzD, nullptr), 5);
        EXPECT_EQ(ax_QVectorSubtract(a.get(), nullptr, nullptr), 5);
        ax_DVectorDelete(&pzD);
    }
}

TEST(QVector, FindReportsTheFirstMatch)
{
    QrvErrorLogScope zLog;
    IntVector v({4, 8, 8});
    int iKey = 8;
    void* p = nullptr;
    EXPECT_EQ(ax_QVectorFind(v.get(), &iKey, nullptr, &p), 0);
    EXPECT_EQ(p, ax_QVectorAtNoCheck(v.get(), 1));
    int iIndex = 0;
    EXPECT_EQ(ax_QVectorFindIdx(v.get(), &iKey, nullptr, &iIndex), 0);
    EXPECT_EQ(iIndex, 1);
    // The key now matches nothing, which is a success for both searches. The index and pointer
    // still hold the earlier hit, so -1 and null prove that the outputs are reset.
    iKey = 5;
    EXPECT_EQ(ax_QVectorFindIdx(v.get(), &iKey, nullptr, &iIndex), 0);
    EXPECT_EQ(iIndex, -1);
    EXPECT_EQ(ax_QVectorFind(v.get(), &iKey, nullptr, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ax_QVectorFindNoCheck(v.get(), &iKey), nullptr);
    EXPECT_EQ(ax_IVectorFindNoCheck(v.get(), 4), ax_QVectorAtNoCheck(v.get(), 0));

    // The code tells which argument was null: result pointer, vector and key give 5, 10 and 20
    // here, and 11, 21 and 31 for the index search.
    EXPECT_EQ(ax_QVectorFind(v.get(), &iKey, nullptr, nullptr), 5);
    EXPECT_EQ(ax_QVectorFind(nullptr, &iKey, nullptr, &p), 10);
    EXPECT_EQ(ax_QVectorFind(v.get(), nullptr, nullptr, &p), 20);
    EXPECT_EQ(ax_QVectorFindIdx(v.get(), &iKey, nullptr, nullptr), 11);
    EXPECT_EQ(ax_QVectorFindIdx(nullptr, &iKey, nullptr, &iIndex), 21);
    EXPECT_EQ(ax_QVectorFindIdx(v.get(), nullptr, nullptr, &iIndex), 31);
}

TEST(QVector, TypedFamiliesFixTheElementSize)
{
    QrvErrorLogScope zLog;
    QVector* pzD = nullptr;
    QVector* pzP = nullptr;
    ASSERT_EQ(ax_DVectorNew(&pzD), 0);
    ASSERT_EQ(ax_PVectorNew(&pzP), 0);
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    ax_DVectorPushBack(pzD, 1.5);
    ax_DVectorPushBack(pzD, dNan);
    EXPECT_NE(ax_DVectorFindNoCheck(pzD, 1.5), nullptr);
    EXPECT_EQ(ax_DVectorFindNoCheck(pzD, dNan), nullptr); // == never matches a NaN
    EXPECT_EQ(ax_DVectorReplace(pzD, 1, -2.0), 0);
    EXPECT_NE(ax_DVectorFindNoCheck(pzD, -2.0), nullptr);

    int a = 0, b = 0;
    EXPECT_EQ(ax_PVectorPushBack(pzP, &a), 0);
    EXPECT_EQ(ax_PVectorPushBack(pzP, &b), 0);
    // Pointer elements are compared by address, not by what they point to: a and b both hold 0 yet
    // are separate entries, and only the repeated address of a is left out.
    EXPECT_EQ(ax_PVectorPushBackNoOverlap(pzP, &a, nullptr), 0);
    EXPECT_EQ(ax_PVectorGetSize(pzP), 2);
    void* pFound = nullptr;
    EXPECT_EQ(ax_PVectorFind(pzP, &b, nullptr, &pFound), 0);
    // A search answers the address of the slot inside the vector, so a pointer element needs one
    // more dereference to get the stored pointer.
    EXPECT_EQ(*static_cast<void**>(pFound), &b);
    EXPECT_EQ(ax_PVectorErase(pzP, &a, nullptr), 0);
    void* pFirst = nullptr;
    EXPECT_EQ(ax_PVectorGet(pzP, 0, &pFirst), 0);
    EXPECT_EQ(pFirst, &b);

    // The typed push reports a null vector as 20 under the generic name.
    zLog.Clear();
    EXPECT_EQ(ax_IVectorPushBack(nullptr, 1), 20);
    EXPECT_TRUE(HasRecord("ax_QVectorPushBack", 20, "NULL"));

    // A by-value entry on a vector of another element size is refused.
    QVector* pzI = nullptr;
    ASSERT_EQ(ax_IVectorNew(&pzI), 0);
    // The vector has 4-byte slots and the value 8 bytes, so push and insert must fail and leave
    // the count at 0.
    EXPECT_NE(ax_DVectorPushBack(pzI, 1.0), 0);
    EXPECT_NE(ax_DVectorInsertAt(pzI, 0, 1.0), 0);
    EXPECT_EQ(ax_IVectorGetSize(pzI), 0);
    EXPECT_EQ(ax_DVectorFindNoCheck(pzI, 1.0), nullptr);

    ax_IVectorDelete(&pzI);
    ax_DVectorDelete(&pzD);
    ax_PVectorDelete(&pzP);
    EXPECT_EQ(pzD, nullptr);
}

} // namespace
