/*
 * Checks which model events an object sends when it is created, changed, moved through its hooks
 * and deleted, and how it behaves on a reused header or without a family. The fixture makes a
 * session with one registered test class and a listener that records event types and object
 * addresses. Each test clears the record, acts, and compares the whole sequence, so an extra event
 * fails it as surely as a missing one.
 */
#include "mox_model/object/KxmObject.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mox {
namespace {

class TstObjPart : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstObjPart)
public:
    void OnPostSerialize(KxmArchive&) override { ++m_nPostSerialize; }
    int m_nPostSerialize = 0;
    // A relation reference, so the linked part ends by the other delete path than a part held by
    // an ordinary smart pointer, and sends another event.
    KxmSmartPtr<TstObjPart, 0> m_pzLink;
    void OnFinalize() override { m_pzLink = nullptr; }
};
KXM_IMPLEMENT_DYNCREATE(TstObjPart, KxmObject)

// Records (type, object) of every model event; with bMarkChanged it acts
// like the undo manager and marks an object changed on event 3.
class TstObjRecorder : public KxmModelEventListener {
public:
    void OnEvent(const KxmModelEvent& event) override
    {
        // The address is stored uncounted so that recording does not prolong the object's life. It
        // may dangle later; the tests compare it and do not follow it.
        m_vEvents.emplace_back(event.m_iType, event.m_pObject);
        if (m_bMarkChanged && event.m_iType == KXM_MODEL_EVENT_OBJECT_PRE_CHANGE)
            event.m_pObject->SetChanged(true);
    }
    std::vector<int32_t> Types() const
    {
        std::vector<int32_t> v;
        for (const auto& e : m_vEvents)
            v.push_back(e.first);
        return v;
    }
    std::vector<std::pair<int32_t, KxmObject*>> m_vEvents;
    bool m_bMarkChanged = false;
};

class KxmObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstObjPart));
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzSession->GetModelEventDispatcher().AddListener(&m_zRecorder);
    }
    // The recorder is declared after the session and so is destroyed before it. Without this
    // removal the dispatcher would still know a dead listener while the session ends.
    void TearDown() override { m_pzSession->GetModelEventDispatcher().RemoveListener(&m_zRecorder); }

    KxmObjectFamily* Family() { return m_pzSession->GetObjectFamily(); }

    KxmModelSessionPtr m_pzSession;
    TstObjRecorder m_zRecorder;
};

TEST_F(KxmObjectTest, CreationAndBothDeletePathsSendTheirEvents)
{
    KxmSmartPtr<TstObjPart> pzPart = MogCreateObject<TstObjPart>(Family());
    TstObjPart* pPart = pzPart.Get();
    EXPECT_EQ((std::vector<std::pair<int32_t, KxmObject*>>{{0, pPart}}), m_zRecorder.m_vEvents);
    EXPECT_EQ(m_pzSession.Get(), pPart->GetModelSession().Get());

    pzPart->m_pzLink = MogCreateObject<TstObjPart>(Family());
    // The address is taken while the link exists, for comparison once both parts are gone.
    TstObjPart* pLinked = pzPart->m_pzLink.Get();
    m_zRecorder.m_vEvents.clear();
    pzPart = nullptr;
    // The smart pointer's release sends 2, the relation reference's release 1.
    EXPECT_EQ((std::vector<std::pair<int32_t, KxmObject*>>{{2, pPart}, {1, pLinked}}), m_zRecorder.m_vEvents);
}

TEST_F(KxmObjectTest, PrepareChangeSendsOncePerStepWhenTheListenerMarksChanged)
{
    KxmSmartPtr<TstObjPart> pzPart = MogCreateObject<TstObjPart>(Family());
    m_zRecorder.m_vEvents.clear();
    pzPart->PrepareChange();
    pzPart->PrepareChange();
    // With no listener setting the changed flag, PrepareChange has nothing to remember the first
    // call by and sends again.
    EXPECT_EQ((std::vector<int32_t>{3, 3}), m_zRecorder.Types());

    m_zRecorder.m_vEvents.clear();
    m_zRecorder.m_bMarkChanged = true;
    pzPart->PrepareChange();
    pzPart->PrepareChange();
    // The listener sets the flag during the first call, so the second sends nothing. Clearing the
    // flag below starts a new step, and the next call sends a second 3.
    EXPECT_EQ((std::vector<int32_t>{3}), m_zRecorder.Types());
    EXPECT_TRUE(pzPart->IsChanged());
    pzPart->SetChanged(false);
    pzPart->PrepareChange();
    EXPECT_EQ((std::vector<int32_t>{3, 3}), m_zRecorder.Types());
}

TEST_F(KxmObjectTest, NotificationsAndMementoHooks)
{
    KxmSmartPtr<TstObjPart> pzPart = MogCreateObject<TstObjPart>(Family());
    m_zRecorder.m_vEvents.clear();
    pzPart->NotifyPreShapeChange();
    pzPart->NotifyAttached();
    pzPart->NotifyDetached();
    pzPart->OnPreDeleteThisWithoutThrowEvent();
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9, 7}), m_zRecorder.Types());

    m_zRecorder.m_vEvents.clear();
    pzPart.Get()->DeleteThisWithoutThrowEvent();
    // This way of deleting is silent: neither the 1 nor the 2 of the ordinary paths is sent,
    // though pzPart still turns null.
    EXPECT_TRUE(m_zRecorder.m_vEvents.empty());
    EXPECT_TRUE(pzPart.IsNull());
}

// Undo re-creates an object on the header its mementos hold.
TEST_F(KxmObjectTest, CreationOnAReusedHeader)
{
    KxmSmartPtr<TstObjPart> pzPart = MogCreateObject<TstObjPart>(Family());
    // The fixture's pointer is the only one counted; a living part adds no reference to its
    // session.
    EXPECT_EQ(1u, m_pzSession->GetRefCount());
    // GetModelSession returns a counted pointer, and that temporary lasts until the end of the
    // expression: 1 + 1 = 2.
    EXPECT_EQ(2u, pzPart->GetModelSession()->GetRefCount());
    KxmObjectHeader* pHeader = pzPart.GetObjectHeader();
    // Without the hold the header would be freed with the last reference, and pHeader could not be
    // handed to the new object.
    KxmHeaderManager::HoldHeader(pHeader);
    pzPart = nullptr;
    ASSERT_EQ(nullptr, pHeader->GetObject());

    m_zRecorder.m_vEvents.clear();
    KxmObject* pAgain = MogCreateObjectWithoutThrowPostCreate(Family(), KXM_RUNTIME_CLASS(TstObjPart)->GetClassId(),
                                                              pHeader, true);
    EXPECT_EQ(pHeader, pAgain->GetObjectHeader());
    EXPECT_EQ(pAgain, pHeader->GetObject());
    // The new object reports its creation with event 0 like any other, although it took over an
    // old header.
    EXPECT_EQ((std::vector<std::pair<int32_t, KxmObject*>>{{0, pAgain}}), m_zRecorder.m_vEvents);
    // Built from the header instead of the object; it reaches the new object because the header
    // was re-pointed.
    KxmSmartPtr<KxmObject> pzAgain(pHeader);
    EXPECT_EQ(pAgain, pzAgain.Get());
    pzAgain = nullptr;
    EXPECT_TRUE(KxmHeaderManager::ReleaseHeldHeader(pHeader));
}

TEST_F(KxmObjectTest, PostLoadMementoByOperation)
{
    KxmSmartPtr<TstObjPart> pzPart = MogCreateObject<TstObjPart>(Family());
    KxuMemFile zFile(1024, nullptr);
    KxmArchive ar(&zFile, 6u);
    struct Case {
        int32_t iOperation;
        std::vector<int32_t> vEvents;
        int nPostSerialize;
    };
    // Each row is operation, expected events, expected OnPostSerialize calls. Operation 3 alone
    // sends an event, a 7; operations 2, 5 and 6 skip OnPostSerialize.
    const Case aCase[] = {{0, {}, 1}, {1, {}, 1}, {2, {}, 0}, {3, {7}, 1}, {4, {}, 1}, {5, {}, 0}, {6, {}, 0}};
    for (const Case& c : aCase) {
        m_zRecorder.m_vEvents.clear();
        pzPart->m_nPostSerialize = 0;
        pzPart->OnPostLoadMemento(c.iOperation, ar, nullptr);
        EXPECT_EQ(c.vEvents, m_zRecorder.Types()) << c.iOperation;
        EXPECT_EQ(c.nPostSerialize, pzPart->m_nPostSerialize) << c.iOperation;
    }
}

// The part is made with plain new, so it belongs to no family and has no way to a session or its
// dispatcher. The calls must then do nothing instead of failing.
TEST(KxmObjectWithoutFamily, SendsNothingAndHasNoSession)
{
    TstObjRecorder zRecorder;
    KxmSmartPtr<TstObjPart> pzPart(new TstObjPart);
    pzPart->PrepareChange();
    pzPart->NotifyPreShapeChange();
    EXPECT_TRUE(pzPart->GetModelSession().IsNull());
    EXPECT_EQ(nullptr, pzPart->GetObjectFamily());
    // Having no family is enough to count as deleted, even while the object is alive and
    // referenced.
    EXPECT_TRUE(pzPart->IsDeletedObject());
    EXPECT_EQ(255, pzPart->GetObjectTypeCode());
    // The header takes over the object's 255, which is NO_TYPE_CODE.
    EXPECT_EQ(255, pzPart.GetObjectHeader()->GetTypeCode());
    EXPECT_FALSE(pzPart->CanHavePersistId());
    EXPECT_EQ("", pzPart->GetPersistId());
    EXPECT_TRUE(pzPart->GetPersistIdBinary().empty());
    EXPECT_EQ(nullptr, pzPart->CreateStoreData());
}

} // namespace
} // namespace mox
