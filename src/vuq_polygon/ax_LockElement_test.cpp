#include "vuq_polygon/ax_LockElement.h"

#include "vuq_polygon/KelXmlParserInitializer.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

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

TEST_F(LockElementTest, LockPinsOnceAndUnlockDropsThePin)
{
    KxmSmartPtr<KxmBrepEdge> pzEdge = MogCreateObject<KxmBrepEdge>(m_pzSession->GetObjectFamily());
    KxmObjectHeader* pzHeader = pzEdge.GetObjectHeader();
    const uint32_t nCount = pzHeader->GetCount();

    ASSERT_EQ(0, ax_LockElement(pzEdge));
    EXPECT_TRUE(pzHeader->IsLocked());
    EXPECT_EQ(nCount + 3, pzHeader->GetCount()) << "one pinned reference plus the lock bit";
    ASSERT_EQ(0, ax_LockElement(pzEdge));
    EXPECT_EQ(nCount + 3, pzHeader->GetCount()) << "a locked element is not pinned twice";

    ASSERT_EQ(0, ax_UnlockElement(pzEdge));
    EXPECT_FALSE(pzHeader->IsLocked());
    EXPECT_EQ(nCount, pzHeader->GetCount());
    ASSERT_EQ(0, ax_UnlockElement(pzEdge)) << "unlocking an unlocked element does nothing";
    EXPECT_EQ(nCount, pzHeader->GetCount());

    ASSERT_EQ(0, ax_LockElement(pzEdge));
    ASSERT_EQ(0, ax_UnlockAllElement(pzEdge));
    EXPECT_EQ(nCount, pzHeader->GetCount());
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

TEST(XmlParserInitializer, InitialisesOnceAndTerminatesWhatItDid)
{
    vuq::KelXmlParserInitializer zIdle;
    EXPECT_FALSE(zIdle.IsInitialized());
    {
        vuq::KelXmlParserInitializer zInit;
        zInit.Initialize();
        zInit.Initialize();
        EXPECT_TRUE(zInit.IsInitialized());
        // The platform is usable while a holder keeps it.
        EXPECT_NE(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager);
        zInit.Terminate();
        EXPECT_FALSE(zInit.IsInitialized());
        zInit.Initialize();
    }
    zIdle.Terminate();
    EXPECT_FALSE(zIdle.IsInitialized());
}

} // namespace
