#include "vuq_polygon/ax_LockElement.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mox;

namespace {

class LockElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    void TearDown() override { m_pzSession.Reset(); }
    KxmModelSessionPtr m_pzSession;
};

// One step on an element held by one smart pointer (count 2): 'L' lock,
// 'U' unlock, 'A' unlock all; then the count word the header must show.
struct LockStep {
    char cOp;
    uint32_t nCount;
};

struct LockCase {
    const char* acName;
    std::vector<LockStep> vzStep;
};

TEST_F(LockElementTest, LocksNestAndEveryUnlockDropsOnePin)
{
    // Each lock pins 2; bit 0 is set while any lock is held.
    const LockCase azCase[] = {
        {"nested locks pin one reference each",
         {{'L', 5}, {'L', 7}, {'L', 9}, {'U', 7}, {'U', 5}, {'U', 2}, {'U', 2}}},
        {"unlock all drops every pin at once", {{'L', 5}, {'L', 7}, {'L', 9}, {'A', 2}, {'U', 2}}},
        {"unlock of an unlocked element does nothing", {{'U', 2}, {'A', 2}}},
        {"locked again after a full unlock", {{'L', 5}, {'A', 2}, {'L', 5}, {'U', 2}}},
    };
    for (const LockCase& c : azCase) {
        SCOPED_TRACE(c.acName);
        KxmSmartPtr<KxmBrepEdge> pzEdge = MogCreateObject<KxmBrepEdge>(m_pzSession->GetObjectFamily());
        KxmObjectHeader* pzHeader = pzEdge.GetObjectHeader();
        ASSERT_EQ(2u, pzHeader->GetCount());
        for (const LockStep& z : c.vzStep) {
            const int iRc = z.cOp == 'L' ? ax_LockElement(pzEdge)
                            : z.cOp == 'U' ? ax_UnlockElement(pzEdge)
                                           : ax_UnlockAllElement(pzEdge);
            ASSERT_EQ(0, iRc) << z.cOp;
            EXPECT_EQ(z.nCount, pzHeader->GetCount()) << z.cOp;
            EXPECT_EQ(z.nCount != 2, pzHeader->IsLocked()) << z.cOp;
        }
    }
}

TEST_F(LockElementTest, OneHoldersUnlockKeepsTheElementOfTheOther)
{
    KxmSmartPtr<KxmBrepEdge> pzEdge = MogCreateObject<KxmBrepEdge>(m_pzSession->GetObjectFamily());
    KxmObjectHeader* pzHeader = pzEdge.GetObjectHeader();
    ASSERT_EQ(0, ax_LockElement(pzEdge)); // first holder
    ASSERT_EQ(0, ax_LockElement(pzEdge)); // second holder
    pzEdge = nullptr;
    ASSERT_EQ(0, ax_UnlockElement(KxmSmartPtr<KxmObject>(pzHeader)));
    // The second holder's pin alone keeps the element.
    ASSERT_TRUE(pzHeader->IsLocked());
    EXPECT_EQ(3u, pzHeader->GetCount());
    ASSERT_NE(nullptr, pzHeader->GetObject());
    ASSERT_EQ(0, ax_UnlockElement(KxmSmartPtr<KxmObject>(pzHeader)));
}

TEST_F(LockElementTest, DeletingALockedElementLeavesTheOtherPinsToTheirHolders)
{
    KxmSmartPtr<KxmBrepEdge> pzEdge = MogCreateObject<KxmBrepEdge>(m_pzSession->GetObjectFamily());
    KxmObjectHeader* pzHeader = pzEdge.GetObjectHeader();
    ASSERT_EQ(0, ax_LockElement(pzEdge));
    ASSERT_EQ(0, ax_LockElement(pzEdge));
    // The deletion drops the lock bit with one pin; the other holder still
    // owns its pin and drops it with its own unlock.
    pzEdge->DeleteElement();
    EXPECT_FALSE(pzHeader->IsLocked());
    EXPECT_EQ(4u, pzHeader->GetCount());
    ASSERT_EQ(0, ax_UnlockElement(pzEdge));
    EXPECT_EQ(2u, pzHeader->GetCount());
    ASSERT_EQ(0, ax_UnlockElement(pzEdge));
    EXPECT_EQ(2u, pzHeader->GetCount());
}

TEST_F(LockElementTest, LockedElementOutlivesItsLastSmartPointer)
{
    KxmSmartPtr<KxmBrepEdge> pzEdge = MogCreateObject<KxmBrepEdge>(m_pzSession->GetObjectFamily());
    KxmObjectHeader* pzHeader = pzEdge.GetObjectHeader();
    ASSERT_EQ(0, ax_LockElement(pzEdge));
    pzEdge = nullptr;
    ASSERT_NE(nullptr, pzHeader->GetObject());
    // The handle alone brings it back and the unlock lets it go.
    ASSERT_EQ(0, ax_UnlockAllElement(KxmSmartPtr<KxmObject>(pzHeader)));
}

TEST_F(LockElementTest, NullReferencesAreRefused)
{
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_LockElement(KxmSmartPtr<KxmObject>()));
    EXPECT_TRUE(log.Has("ax_LockElement", "doesn't have ObjectHeader"));
    EXPECT_EQ(99, ax_UnlockElement(KxmSmartPtr<KxmObject>()));
    EXPECT_EQ(99, ax_UnlockAllElement(KxmSmartPtr<KxmObject>()));
    EXPECT_TRUE(log.Has("ax_UnlockAllElement", "doesn't have ObjectHeader"));
}

} // namespace
