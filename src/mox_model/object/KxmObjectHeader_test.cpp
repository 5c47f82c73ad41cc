/*
 * Exercises the reference count, the pin and the deletion of objects through their shared header,
 * mostly by comparing a log of delete calls and destructor runs with an exact expected order. Test
 * classes write to the file-wide log s_vLog, so the order of its entries shows which release ended
 * which object. The count is read straight from the header as references come and go. Later tests
 * go on to headers that outlive their object, by a late reference, a hold or deferral, and to a
 * header reused for a new object. The last pair runs a check in a child process, because the
 * memory mode cannot be switched within one process.
 */
#include "mox_model/object/KxmObjectHeader.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/object/KxmMemoryConsumeTestAid.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmTestErrorStack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mox {
namespace {

// Records which delete path ran and when the object was destroyed.
std::vector<std::string> s_vLog;

// Each override logs before it calls its base, so a delete entry stands ahead of the "destroyed"
// entry that the same call leads to. The reverse order would hide which path was taken first in a
// nested deletion.
class TstHdrNode : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstHdrNode)
public:
    ~TstHdrNode() override { s_vLog.push_back("destroyed"); }
    void OnDeleteThis() override
    {
        s_vLog.push_back("DeleteThis");
        KxmObject::OnDeleteThis();
    }
    void OnDeleteThisBySmartPtr() override
    {
        s_vLog.push_back("DeleteThisBySmartPtr");
        KxmObject::OnDeleteThisBySmartPtr();
    }
    // The relation-hook style reference to another node.
    void OnFinalize() override { m_pzNext = nullptr; }
    uint8_t GetObjectTypeCode() const override { return 8; }

    // Kind 0, so a node whose last reference is this member goes through DeleteThis and not
    // through DeleteThisBySmartPtr.
    KxmSmartPtr<TstHdrNode, 0> m_pzNext;
};

// Overrides nothing: the logging and type code 8 are inherited, and the class serves as a more
// derived type for casts and for reused headers.
class TstHdrLeaf : public TstHdrNode {
    KXM_DECLARE_DYNCREATE(TstHdrLeaf)
};

KXM_IMPLEMENT_DYNCREATE(TstHdrNode, KxmObject)
KXM_IMPLEMENT_DYNCREATE(TstHdrLeaf, TstHdrNode)

class KxmObjectHeaderTest : public ::testing::Test {
protected:
    // The log is shared by the whole file, so entries left by one test would otherwise show up in
    // the comparisons of the next.
    void SetUp() override { s_vLog.clear(); }
    void TearDown() override { s_vLog.clear(); }
};

TEST_F(KxmObjectHeaderTest, SmartPointersCountInStepsOfTwo)
{
    TstHdrNode* pNode = new TstHdrNode;
    KxmSmartPtr<TstHdrNode> pzA(pNode);
    KxmObjectHeader* pHeader = pNode->GetObjectHeader();
    ASSERT_NE(nullptr, pHeader);
    EXPECT_EQ(pNode, pHeader->GetObject());
    EXPECT_EQ(8, pHeader->GetTypeCode());
    EXPECT_EQ(0, pHeader->GetFlags()); // this class has no persistent id
    EXPECT_EQ(2u, pHeader->GetCount());
    {
        KxmSmartPtr<TstHdrNode> pzB(pzA);
        KxmSmartPtr<KxmObject> pzC(pzB);
        KxmSmartPtr<TstHdrNode, 0> pzHook(pNode);
        // Four references of 2 each: pzA, pzB, pzC and pzHook. The kind affects how a last release
        // ends the object, not the size of the step.
        EXPECT_EQ(8u, pHeader->GetCount());
        EXPECT_TRUE(pzC == pzA);
        pzB = pzA; // same header: nothing changes
        EXPECT_EQ(8u, pHeader->GetCount());
        KxmSmartPtr<TstHdrNode>& rzSelf = pzB;  // a move onto itself, through a second name
        // A move that gave up the reference before noticing that both sides are one pointer would
        // leave 6 here, or an empty pzB.
        pzB = std::move(rzSelf);
        EXPECT_EQ(8u, pHeader->GetCount());
    }
    // The inner scope took three references with it, 8 - 6 = 2. The kind-0 pointer went first, but
    // pzA still held the node, so no delete path ran.
    EXPECT_EQ(2u, pHeader->GetCount());
    EXPECT_TRUE(s_vLog.empty());
    // From 2 to 0, which is below one step, so the object ends inside this assignment. pHeader
    // must not be read after it.
    pzA = nullptr;
    EXPECT_EQ((std::vector<std::string>{"DeleteThisBySmartPtr", "destroyed"}), s_vLog);
    EXPECT_TRUE(pzA.IsNull());
}

TEST_F(KxmObjectHeaderTest, LastReleaseChoosesTheDeletePathByKind)
{
    {
        KxmSmartPtr<TstHdrNode, 0> pzHook(new TstHdrNode);
    }
    EXPECT_EQ((std::vector<std::string>{"DeleteThis", "destroyed"}), s_vLog);
    s_vLog.clear();
    {
        KxmSmartPtr<TstHdrNode, 1> pzPtr(new TstHdrNode);
    }
    EXPECT_EQ((std::vector<std::string>{"DeleteThisBySmartPtr", "destroyed"}), s_vLog);
}

// Two smart pointers and a pin: 7; releasing both leaves 3; the unpin ends it.
TEST_F(KxmObjectHeaderTest, PinKeepsTheObjectUntilUnpinned)
{
    TstHdrNode* pNode = new TstHdrNode;
    // The pointers live on the heap so that each can be dropped at a chosen moment, ahead of the
    // unpin.
    KxmSmartPtr<TstHdrNode>* ppzA = new KxmSmartPtr<TstHdrNode>(pNode);
    KxmSmartPtr<TstHdrNode>* ppzB = new KxmSmartPtr<TstHdrNode>(pNode);
    KxmObjectHeader* pHeader = pNode->GetObjectHeader();
    // Two pointers make 4; the pin adds a reference of 2 and sets bit 0, which gives 7.
    pHeader->Lock();
    EXPECT_EQ(7u, pHeader->GetCount());
    pHeader->Lock(); // pinning twice adds one reference only
    EXPECT_EQ(7u, pHeader->GetCount());
    EXPECT_TRUE(pHeader->IsLocked());
    delete ppzA;
    delete ppzB;
    EXPECT_EQ(3u, pHeader->GetCount());
    EXPECT_TRUE(s_vLog.empty());
    // Clearing bit 0 takes 3 to 2, and releasing the pinned reference takes 2 to 0. The release
    // counts as a smart pointer's, hence the delete path expected below.
    pHeader->Unlock();
    EXPECT_EQ((std::vector<std::string>{"DeleteThisBySmartPtr", "destroyed"}), s_vLog);
}

TEST_F(KxmObjectHeaderTest, UnpinWithReferencesLeftKeepsTheObject)
{
    KxmSmartPtr<TstHdrNode> pzA(new TstHdrNode);
    KxmObjectHeader* pHeader = pzA.GetObjectHeader();
    pHeader->Unlock(); // not pinned: nothing
    EXPECT_EQ(2u, pHeader->GetCount());
    // The count goes 2, 5, 2: the unpin gives back just what the pin added.
    pHeader->Lock();
    pHeader->Unlock();
    EXPECT_EQ(2u, pHeader->GetCount());
    EXPECT_FALSE(pHeader->IsLocked());
    EXPECT_TRUE(s_vLog.empty());
}

// A chain of relation references dies link by link in one release.
TEST_F(KxmObjectHeaderTest, ReleaseCascadesThroughHeldReferences)
{
    KxmSmartPtr<TstHdrNode> pzFirst(new TstHdrNode);
    pzFirst->m_pzNext = new TstHdrNode;
    pzFirst->m_pzNext->m_pzNext = new TstHdrLeaf;
    pzFirst = nullptr;
    // The three delete entries come before the first "destroyed" because OnFinalize drops the link
    // while its node still exists. Were the link left to the member's destructor, each node would
    // log "destroyed" before its successor logged "DeleteThis".
    EXPECT_EQ((std::vector<std::string>{"DeleteThisBySmartPtr", "DeleteThis", "DeleteThis", "destroyed",
                                        "destroyed", "destroyed"}),
              s_vLog);
}

// A reference taken during deletion keeps the header, never the object.
class TstHdrRescuer : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstHdrRescuer)
public:
    // Takes a reference while the last release is still running. The count rises to 2 again, yet
    // the object is destroyed all the same; what survives is the header.
    void OnDeleteThisBySmartPtr() override { s_pzRescued = this; }
    static KxmSmartPtr<KxmObject> s_pzRescued;
};
KxmSmartPtr<KxmObject> TstHdrRescuer::s_pzRescued;
KXM_IMPLEMENT_DYNCREATE(TstHdrRescuer, KxmObject)

TEST_F(KxmObjectHeaderTest, ReferenceTakenDuringDeletionOutlivesTheObject)
{
    KxmSmartPtr<KxmObject> pzObject(new TstHdrRescuer);
    KxmObjectHeader* pHeader = pzObject.GetObjectHeader();
    pzObject = nullptr;
    // IsNull tells whether there is an object, not whether there is a header: the pointer reads as
    // null while it still holds pHeader.
    EXPECT_TRUE(TstHdrRescuer::s_pzRescued.IsNull());
    EXPECT_EQ(pHeader, TstHdrRescuer::s_pzRescued.GetObjectHeader());
    EXPECT_EQ(nullptr, pHeader->GetObject());
    EXPECT_EQ(2u, pHeader->GetCount());
    TstHdrRescuer::s_pzRescued = nullptr; // frees the orphan header (checked by the sanitizer)
}

TEST_F(KxmObjectHeaderTest, ObjectDestroyedBesideItsHeaderLeavesAnEmptyHeader)
{
    TstHdrNode* pNode = new TstHdrNode;
    KxmSmartPtr<TstHdrNode> pzA(pNode);
    // This path passes by both overridden delete hooks, so "destroyed" is the sole entry. pzA
    // keeps its reference to a header that no longer has an object.
    pNode->DeleteThisWithoutThrowEvent();
    EXPECT_EQ((std::vector<std::string>{"destroyed"}), s_vLog);
    EXPECT_TRUE(pzA.IsNull());
    EXPECT_EQ(nullptr, pzA.Get());
    pzA = nullptr;

    // Without any reference the header goes with the object.
    TstHdrNode* pLone = new TstHdrNode;
    // Create adds no reference, so the count is 0 and no later release could free this header; it
    // has to go when the object does.
    KxmObjectHeader::Create(pLone, false);
    pLone->DeleteThis();
}

TEST_F(KxmObjectHeaderTest, DynamicCastFollowsTheClassChain)
{
    KxmSmartPtr<KxmObject> pzObject(new TstHdrLeaf);
    KxmSmartPtr<TstHdrNode> pzNode;
    // Success makes the target a second reference to the same header, hence the count of 4 below.
    EXPECT_TRUE(pzObject.DynamicCast(pzNode));
    EXPECT_EQ(pzObject, pzNode);
    EXPECT_EQ(4u, pzObject.GetObjectHeader()->GetCount());
    KxmSmartPtr<TstHdrRescuer> pzOther(new TstHdrRescuer);
    // A failed cast empties its target instead of leaving it alone: pzOther loses the object it
    // held, and its header pointer too.
    EXPECT_FALSE(pzObject.DynamicCast(pzOther));
    EXPECT_TRUE(pzOther.IsNull());
    EXPECT_EQ(nullptr, pzOther.GetObjectHeader());
    s_vLog.clear();
}

TEST_F(KxmObjectHeaderTest, EmptyPointerAccessThrows)
{
    KxmTestErrorStack zStack;
    KxmSmartPtr<TstHdrNode> pzEmpty;
    EXPECT_THROW(pzEmpty->GetObjectTypeCode(), KxuRuntimeError);
    // The failure can be found on the stack by the exception's name together with the text of the
    // failed condition.
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "pObject != NULL"));
}

// Deferred and held release of headers whose objects are gone.
TEST_F(KxmObjectHeaderTest, HeaderManagerKeepsHeldAndDeferredHeaders)
{
    KxmSmartPtr<TstHdrNode> pzA(new TstHdrNode);
    KxmObjectHeader* pHeader = pzA.GetObjectHeader();
    // Holds are counted. After two of them the first release answers false and the header stays;
    // the second answers true.
    KxmHeaderManager::HoldHeader(pHeader);
    KxmHeaderManager::HoldHeader(pHeader);
    pzA = nullptr; // terminated; held headers stay
    EXPECT_EQ(nullptr, pHeader->GetObject());
    EXPECT_TRUE(KxmHeaderManager::IsHeldHeader(pHeader));
    EXPECT_FALSE(KxmHeaderManager::ReleaseHeldHeader(pHeader));
    KxmHeaderManager::SetDeferHeaderRelease(true);
    const uint64_t nDeferred = KxmHeaderManager::GetDeferredHeaderCount();
    // With deferral on, giving up the last hold queues the header instead of freeing it, which is
    // why the deferred count grows by one.
    EXPECT_TRUE(KxmHeaderManager::ReleaseHeldHeader(pHeader));
    EXPECT_FALSE(KxmHeaderManager::IsHeldHeader(pHeader));
    EXPECT_EQ(nDeferred + 1, KxmHeaderManager::GetDeferredHeaderCount());

    // With deferral on, terminated headers wait for the flush.
    { KxmSmartPtr<TstHdrNode> pzB(new TstHdrNode); }
    // One from the header released above and one from pzB, whose object and last reference ended
    // together.
    EXPECT_EQ(nDeferred + 2, KxmHeaderManager::GetDeferredHeaderCount());
    KxmHeaderManager::FreeDeferredHeaders();
    EXPECT_EQ(0u, KxmHeaderManager::GetDeferredHeaderCount());
    // The switch is static, so leaving it on would make the tests that follow queue their headers
    // too.
    KxmHeaderManager::SetDeferHeaderRelease(false);

    // A held header whose object is alive is not released.
    KxmSmartPtr<TstHdrNode> pzC(new TstHdrNode);
    KxmHeaderManager::HoldHeader(pzC.GetObjectHeader());
    KxmObjectHeader* pHeaderC = pzC.GetObjectHeader();
    // The answer is false because the object is alive, but the hold is used up: after one new hold
    // a single release succeeds at the end, where two outstanding holds would have needed two.
    EXPECT_FALSE(KxmHeaderManager::ReleaseHeldHeader(pHeaderC));
    KxmHeaderManager::HoldHeader(pHeaderC);
    pzC = nullptr;
    EXPECT_EQ(nullptr, pHeaderC->GetObject());
    EXPECT_TRUE(KxmHeaderManager::ReleaseHeldHeader(pHeaderC));
}

// A header taken up again by a new object (as undo does) serves it.
TEST_F(KxmObjectHeaderTest, ReusedHeaderPointsAtTheNewObject)
{
    KxmSmartPtr<TstHdrNode> pzA(new TstHdrNode);
    KxmObjectHeader* pHeader = pzA.GetObjectHeader();
    KxmHeaderManager::HoldHeader(pHeader);
    pzA = nullptr;
    TstHdrLeaf* pLeaf = new TstHdrLeaf;
    // Attached before a smart pointer takes the leaf, so that pzAgain finds this header on the
    // object and does not get a new one.
    pHeader->AttachObjectForMoxInternalUse(pLeaf);
    EXPECT_EQ(pHeader, pLeaf->GetObjectHeader());
    KxmSmartPtr<TstHdrNode> pzAgain(pLeaf);
    EXPECT_EQ(pHeader, pzAgain.GetObjectHeader());
    pzAgain = nullptr; // held: the header stays
    EXPECT_TRUE(KxmHeaderManager::ReleaseHeldHeader(pHeader));
}

// The memory-consumption mode is read once per process: a child runs the
// check below with the variable set.
TEST_F(KxmObjectHeaderTest, MemoryConsumeModeChildCheck)
{
    if (std::getenv("QRV_H5_MEMORY_CHILD") == nullptr)
        GTEST_SKIP() << "runs in a child process";
    const char* acMode = std::getenv("QRV_MEMORY_CONSUME_MODE");
    // The same rule for both runs: "1" gives true, while "0" or an unset variable gives false and
    // expects no blocks.
    const bool bOn = acMode != nullptr && std::atoi(acMode) > 0;
    // Headers come and go with their blocks; counts and deletion are as usual.
    const uint64_t nBlocksBefore = QrvMemoryConsumeBlockCount();
    std::vector<KxmSmartPtr<TstHdrNode>> vzNodes;
    for (int i = 0; i < 4; ++i)
        vzNodes.emplace_back(new TstHdrNode);
    EXPECT_EQ(bOn, QrvIsMemoryConsumeModeOn());
    // One block for each header: four nodes add four blocks when the mode is on and none when it
    // is off.
    EXPECT_EQ(nBlocksBefore + (bOn ? 4u : 0u), QrvMemoryConsumeBlockCount());
    for (const auto& pz : vzNodes)
        EXPECT_EQ(2u, pz.GetObjectHeader()->GetCount());
    vzNodes.clear();
    EXPECT_EQ(nBlocksBefore, QrvMemoryConsumeBlockCount());
    // Four nodes with two entries each, a delete call and a destruction.
    EXPECT_EQ(8u, s_vLog.size());
}

TEST_F(KxmObjectHeaderTest, MemoryConsumeModeChangesNoResults)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the mode's blocks of up to 4 GB are beyond the sanitizer's allocator";
#else
    for (const char* acValue : {"1", "0"}) {
        // Forking alone would hand the child a mode that may already have been read; the execv
        // below starts a fresh process image that reads the variable anew.
        const pid_t iPid = fork();
        if (iPid == 0) {
            setenv("QRV_MEMORY_CONSUME_MODE", acValue, 1);
            // The child runs the one check, whatever shard the parent is.
            unsetenv("GTEST_TOTAL_SHARDS");
            unsetenv("GTEST_SHARD_INDEX");
            setenv("QRV_H5_MEMORY_CHILD", "1", 1);
            // The child's own test report is silenced; the parent learns the result from the exit
            // status alone.
            const int iNull = open("/dev/null", O_WRONLY);
            dup2(iNull, 1);
            dup2(iNull, 2);
            char acFilter[] = "--gtest_filter=KxmObjectHeaderTest.MemoryConsumeModeChildCheck";
            char acSelf[] = "/proc/self/exe";
            char* aacArgv[] = {acSelf, acFilter, nullptr};
            execv("/proc/self/exe", aacArgv);
            // Reached only when execv fails. _exit leaves the parent's copied buffers and exit
            // handlers alone, and 127 makes the parent's check fail.
            _exit(127);
        }
        int iStatus = 0;
        waitpid(iPid, &iStatus, 0);
        // A child ended by a signal fails here as well, because WIFEXITED is then false.
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << acValue;
    }
#endif
}

} // namespace
} // namespace mox
