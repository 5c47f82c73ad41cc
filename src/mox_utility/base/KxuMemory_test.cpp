/*
 * Exercises the zero-filled block functions, both reference-counting schemes, the scope-bound
 * finalizers and the version type through GoogleTest. The tests built on LoggedTest start and end
 * with a cleared error stack, so the sizes they check count only what the test itself pushed.
 * Printed error lines reach the fixture through a callback and are searched as text. Ownership is
 * watched from outside: probe destructors and a closing function bump counters, which the tests
 * read before and after a scope ends.
 */
#include "mox_utility/base/KxuMemory.h"

#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuAutoFreePtr.h"
#include "mox_utility/base/KxuDefer.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuRefCount.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Log on, no error file, printed lines captured.
class LoggedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        // The fixture hands itself over as user pointer, so Capture, a plain static function, can
        // find the vector of the running test.
        erSetCallback(this, &Capture);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        // Must happen before the fixture is destroyed, or a later printed line would reach Capture
        // with a dangling pointer.
        erSetCallback(nullptr, nullptr);
        KxuErrorLog::SetLoggingFlag(false);
    }
    static void Capture(void* pUser, const char* acLine)
    {
        static_cast<LoggedTest*>(pUser)->m_vPrinted.push_back(acLine);
    }
    static int32_t StackSize()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }
    bool Printed(const char* acText) const
    {
        for (const std::string& s : m_vPrinted) {
            if (s.find(acText) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> m_vPrinted;
};

using MemoryTest = LoggedTest;

TEST_F(MemoryTest, CallocAndFree)
{
    EXPECT_EQ(MogCallocMemory(0, 8), nullptr);
    EXPECT_EQ(MogCallocMemory(8, 0), nullptr);
    EXPECT_EQ(StackSize(), 0);

    auto* p = static_cast<unsigned char*>(MogCallocMemory(3, 5));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(p[i], 0);
    MogFreeMemory(&p);
    EXPECT_EQ(p, nullptr);
    MogFreeMemory(&p); // a null block: nothing
    MogFreeMemory(static_cast<void**>(nullptr));
}

TEST_F(MemoryTest, FailedAllocationThrowsAndLogs)
{
    // count * size does not fit in 64 bits.
    EXPECT_THROW(MogCallocMemory(UINT64_MAX / 2, 4), KxuRuntimeError);
    // UINT64_MAX / 2 is larger than the size limit divided by 4, so Allocate sets iRcF to 2
    // without calling hxMemAlc. Entry 0 is then the failed condition and entry 1 the guard it
    // passed on its way out. The ASSERT form stops the test before entries that were not pushed
    // are read.
    ASSERT_EQ(StackSize(), 2);
    ER_STACK& z = zbGetThreadContext()->zErStack;
    // Compares just the 10 characters of the condition and its comma; the rest of the entry is
    // left open.
    EXPECT_EQ(std::strncmp(z.aEntry[0].acComment, "iRcF == 0,", 10), 0);
    EXPECT_STREQ(z.aEntry[1].acName, "MogCallocMemory");
}

TEST_F(MemoryTest, ReallocGrowsKeepsAndZeroFillsButNeverShrinks)
{
    auto* p = static_cast<int32_t*>(MogCallocMemory(2, sizeof(int32_t)));
    p[0] = 11;
    p[1] = 22;
    // Growth allocates a zeroed block of 4 elements, copies the 2 old ones (8 bytes) and frees the
    // old block, so p may hold a new address afterwards.
    MogReallocMemory(2, sizeof(int32_t), 4, &p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 11);
    EXPECT_EQ(p[1], 22);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 0);
    int32_t* pBefore = p;
    // 2 is below the old count of 4, so the call returns before allocating and both address and
    // contents stay.
    MogReallocMemory(4, sizeof(int32_t), 2, &p);
    EXPECT_EQ(p, pBefore);
    EXPECT_EQ(p[3], 0);
    MogFreeMemory(&p);

    int32_t* pNone = nullptr; // from no block at all
    // With an old count of 0 and a null block the copy is skipped, which makes this a plain zeroed
    // allocation.
    MogReallocMemory(0, sizeof(int32_t), 3, &pNone);
    ASSERT_NE(pNone, nullptr);
    EXPECT_EQ(pNone[2], 0);
    MogFreeMemory(&pNone);

    EXPECT_THROW(MogReallocMemory(0, 1, 1, static_cast<void**>(nullptr)), KxuRuntimeError);
    EXPECT_STREQ(zbGetThreadContext()->zErStack.aEntry[1].acName, "MogReallocMemory");
    // A failed growth keeps the old block.
    auto* q = static_cast<char*>(MogCallocMemory(1, 1));
    // UINT64_MAX elements of 2 bytes overflow, and Allocate throws before the old block is freed
    // or q is overwritten.
    EXPECT_THROW(MogReallocMemory(1, 2, UINT64_MAX, &q), KxuRuntimeError);
    EXPECT_NE(q, nullptr);
    MogFreeMemory(&q);
}

TEST_F(MemoryTest, PointerArraysAndScopedBlocks)
{
    auto** pp = static_cast<char**>(MogCallocMemory(3, sizeof(char*)));
    for (int i = 0; i < 3; ++i)
        pp[i] = static_cast<char*>(MogCallocMemory(4, 1));
    MogFreePointerArray(3, &pp);
    EXPECT_EQ(pp, nullptr);
    MogFreePointerArray(3, &pp); // null array: nothing

    auto** ppOne = static_cast<char**>(MogCallocMemory(1, sizeof(char*)));
    // A count of 0 skips the element loop, so elements that are still set would have to be freed
    // by the caller first.
    MogFreePointerArray(0, &ppOne); // the array alone
    EXPECT_EQ(ppOne, nullptr);

    // Released on every exit; sanitizers would see a leak otherwise.
    try {
        MogAutoFreeMemory zBlock(MogCallocMemory(16, 1));
        EXPECT_NE(zBlock.Get(), nullptr);
        throw std::runtime_error("leave");
    } catch (std::runtime_error&) {
    }
    MogAutoFreeMemory zNone(nullptr);
}

// A counted object that reports its destruction and may fail in it.
class Probe : public KxuRefCountPointeeBase {
public:
    Probe(int* pnDeleted, bool bThrow = false) : m_pnDeleted(pnDeleted), m_bThrow(bThrow) {}
    // The base destructor is noexcept(false) as well; without that, the throw below would end the
    // process instead of reaching DeleteSelf.
    ~Probe() noexcept(false) override
    {
        // Counted before the possible throw, so a failing destructor is still seen as one
        // deletion.
        ++*m_pnDeleted;
        m_nCountSeen = GetRefCount();
        s_nLastCountSeen = m_nCountSeen;
        if (m_bThrow)
            throw std::runtime_error("probe failed");
    }
    // Static because the test reads it after the object is gone.
    static uint64_t s_nLastCountSeen;

private:
    int* m_pnDeleted;
    bool m_bThrow;
    uint64_t m_nCountSeen = 0;
};
uint64_t Probe::s_nLastCountSeen = 0;

// Gives the tests a second pointee type, for converting a holder of a derived class into a holder
// of its base.
class DerivedProbe : public Probe {
public:
    using Probe::Probe;
};

using RefCountTest = LoggedTest;

TEST_F(RefCountTest, LastHolderDeletesOnce)
{
    int nDeleted = 0;
    {
        KxuRefCountPtr<Probe> p1(new Probe(&nDeleted));
        EXPECT_EQ(p1->GetRefCount(), 1u);
        {
            KxuRefCountPtr<Probe> p2(p1);
            EXPECT_EQ(p1->GetRefCount(), 2u);
            // A move takes the pointer over without touching the count, so it stays 2 and p2 is
            // left null.
            KxuRefCountPtr<Probe> p3(std::move(p2));
            EXPECT_TRUE(p2.IsNull());
            EXPECT_EQ(p1->GetRefCount(), 2u);
            EXPECT_TRUE(p3 == p1);
        }
        EXPECT_EQ(p1->GetRefCount(), 1u);
        auto& rp1 = p1;
        // The assignment copies first, raising the count to 2, then swaps, and the temporary
        // brings it back to 1. Letting go before taking hold would delete the object here.
        p1 = rp1; // self-assignment keeps the object
        EXPECT_EQ(nDeleted, 0);
    }
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(Probe::s_nLastCountSeen, 1u); // never 0 while the destructor runs

    KxuRefCountPtr<DerivedProbe> pDerived(new DerivedProbe(&nDeleted));
    KxuRefCountPtr<Probe> pBase(pDerived);
    EXPECT_EQ(pBase->GetRefCount(), 2u);
    pDerived.Reset();
    // pDerived has already let go, so this drops the count from 1 and deletes the second probe,
    // taking nDeleted from 1 to 2.
    pBase = nullptr;
    EXPECT_EQ(nDeleted, 2);
    EXPECT_EQ(StackSize(), 0);
}

// The holder's destructor is implicitly noexcept, so an exception that got past DeleteSelf would
// terminate the process. The guard there prints the stack and clears it, hence size 0 along with
// captured text.
TEST_F(RefCountTest, ThrowingDestructorIsLoggedPrintedAndStopped)
{
    int nDeleted = 0;
    {
        KxuRefCountPtr<Probe> p(new Probe(&nDeleted, true));
    }
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(StackSize(), 0);
    EXPECT_TRUE(Printed("probe failed"));
    EXPECT_TRUE(Printed("KxuRefCountPointeeBase::DeleteSelf"));
    KxuRefCountPointeeBase::DeleteSelf(nullptr);
}

// Leaves AddRef and Release pure, so it can be created only through KxuRefCountPointeeImpl, which
// supplies the count.
class Counted : public KxuRefCountPointeeInterface {
public:
    explicit Counted(int* pnDeleted) : m_pnDeleted(pnDeleted) {}
    ~Counted() override { ++*m_pnDeleted; }

private:
    int* m_pnDeleted;
};

TEST_F(RefCountTest, CountedInterface)
{
    int nDeleted = 0;
    // The count starts at 0, so a raw owner must call AddRef before Release has a holder to drop.
    auto* p = new KxuRefCountPointeeImpl<Counted>(&nDeleted);
    p->AddRef();
    p->AddRef();
    EXPECT_EQ(p->GetRefCount(), 2u);
    KxuRefCountPointeeInterface* pI = p;
    EXPECT_EQ(pI->Release(), 1u);
    EXPECT_EQ(nDeleted, 0);
    // Takes the count from 1 to 0 and deletes the object; p and pI dangle from here on.
    EXPECT_EQ(pI->Release(), 0u);
    EXPECT_EQ(nDeleted, 1);

    // Held through counted pointers.
    {
        KxuRefCountPtr<Counted, KxuRefCountPtrInterfacePolicy> p1(new KxuRefCountPointeeImpl<Counted>(&nDeleted));
        KxuRefCountPtr<Counted, KxuRefCountPtrInterfacePolicy> p2 = p1;
        p1.Reset();
        EXPECT_EQ(nDeleted, 1);
    }
    EXPECT_EQ(nDeleted, 2);
}

// At namespace scope because CloseProbe is passed as a bare function pointer and has no other
// place to keep a count.
int s_nClosed = 0;
int CloseProbe(int* p)
{
    ++s_nClosed;
    delete p;
    return 0;
}

void Record(std::vector<int>* pv, int i)
{
    pv->push_back(i);
}

void Fail(int, int)
{
    throw std::logic_error("deferred failure");
}

using OwnershipTest = LoggedTest;

TEST_F(OwnershipTest, AutoFreePointersFinalizeOnce)
{
    s_nClosed = 0;
    {
        KxuAutoFreeFuncPtr<int, int (*)(int*)> p(&CloseProbe);
        EXPECT_TRUE(p.IsNull());
        int* pFirst = new int(1);
        p.Reset(pFirst);
        // Finalizing the held pointer here would leave p with a deleted int.
        p.Reset(pFirst); // the same pointer: kept
        EXPECT_EQ(s_nClosed, 0);
        p.Reset(new int(2)); // the old one goes
        EXPECT_EQ(s_nClosed, 1);
        EXPECT_EQ(*p.Get(), 2);
    }
    EXPECT_EQ(s_nClosed, 2);

    // The typical use: a stream closed on every exit.
    KxuAutoFreeFuncPtr<FILE, int (*)(FILE*)> pzFile(&std::fclose);
    pzFile.Reset(std::tmpfile());
    EXPECT_FALSE(pzFile.IsNull());
}

TEST_F(OwnershipTest, DeferredCallsRunOnceAndNeverThrow)
{
    std::vector<int> v;
    {
        // v is declared outside the block because Record writes through its address when zDefer
        // leaves scope.
        KxuDefer zDefer(&Record, &v, 7);
        EXPECT_TRUE(v.empty());
    }
    EXPECT_EQ(v, std::vector<int>{7});
    {
        KxuDefer zNothing(static_cast<KxuCallable*>(nullptr));
    }
    // The deferred call runs as zFail is destroyed inside the braces, so its exception would
    // surface within this check.
    EXPECT_NO_THROW({ KxuDefer zFail(&Fail, 1, 2); });
    EXPECT_EQ(StackSize(), 0);
    EXPECT_TRUE(Printed("Callable2"));
    EXPECT_TRUE(Printed("deferred failure"));
}

TEST(KutVersionInfo, ReadCompareAndPrint)
{
    // A default version has -1 in each part and therefore sorts below 0.0.0.0.
    KutVersionInfo zNone;
    EXPECT_EQ(zNone, KutVersionInfo(-1, -1, -1, -1));
    EXPECT_TRUE(zNone < KutVersionInfo(0, 0, 0, 0));

    // Parts absent from the text read as 0, unlike the -1 of a default version; a fifth part, as
    // in 1.2.3.4.5 below, is ignored.
    KutVersionInfo z34("3.4");
    EXPECT_EQ(z34, KutVersionInfo(3, 4, 0, 0));
    EXPECT_TRUE(z34 < KutVersionInfo(3, 4, 0, 1));
    EXPECT_TRUE(z34 <= KutVersionInfo(3, 4, 0, 0));
    EXPECT_FALSE(KutVersionInfo(3, 5, 0, 0) <= z34);
    EXPECT_TRUE(KutVersionInfo(2, 9, 9, 9) < z34);
    EXPECT_TRUE(z34 != KutVersionInfo(3, 4, 0, 1));
    EXPECT_EQ(KutVersionInfo("10.20.30.40"), KutVersionInfo(10, 20, 30, 40));
    EXPECT_EQ(KutVersionInfo("7"), KutVersionInfo(7, 0, 0, 0));
    EXPECT_EQ(KutVersionInfo("1.2.3.4.5"), KutVersionInfo(1, 2, 3, 4));

    struct Case {
        KutVersionInfo z;
        const char* acText;
    };
    const Case acCase[] = {
        {KutVersionInfo(3, 4, 0, 0), "3.4"},       {KutVersionInfo(3, 4, 1, 0), "3.4.1"},
        {KutVersionInfo(3, 4, 0, 2), "3.4.0.2"},   {KutVersionInfo(), "-1.-1.-1.-1"},
        {KutVersionInfo(0, 0, 0, 0), "0.0"},
    };
    for (const Case& c : acCase) {
        EXPECT_EQ(c.z.ToString(), c.acText);
        EXPECT_EQ(KutVersionInfo(c.z.ToString().c_str()), c.z) << c.acText;
    }
    EXPECT_THROW(KutVersionInfo(static_cast<const char*>(nullptr)), KxuRuntimeError);
}

} // namespace
