/*
 * Checks how event records become typed calls, and when a session's state holds them back. CallLog
 * writes down the calls it receives, and AcceptAll does the same with the target test switched
 * off, so comparing the two shows what the default test filters. The first test feeds records
 * straight into OnEvent, while the second sends them through a session's dispatcher. The last one
 * checks that a listener outliving its session is no longer tied to the dispatcher.
 */
#include "mox_model/object/KxmModelEventListener.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mox;

namespace {

// Records each typed call as text.
class CallLog : public KxmModelEventListener {
public:
    void OnObjectCreated(KxmObject* p) override { Add("created", p); }
    void OnObjectDeleted(KxmObject* p) override { Add("deleted", p); }
    void OnObjectPreChange(KxmObject* p) override { Add("prechange", p); }
    void OnObjectEvent4(KxmObject* p, uint64_t a, uint64_t b) override { Add("event4", p, a, b); }
    void OnObjectEvent5(KxmObject* p, uint64_t a, uint64_t b) override { Add("event5", p, a, b); }
    // Widening through int64_t keeps the sign, so -2 is logged as 2^64 - 2, or
    // 18446744073709551614. Going through uint32_t would log 4294967294 and hide a lost sign.
    void OnObjectPropertyModified(KxmObject* p, int32_t i) override { Add("property", p, (uint64_t)(int64_t)i); }
    void OnObjectPreShapeChange(KxmObject* p) override { Add("preshape", p); }
    void OnObjectPostSerialize(KxmObject* p) override { Add("postserialize", p); }
    void OnObjectPreDeleteWithoutThrowEvent(KxmObject* p) override { Add("predelete", p); }
    void OnObjectPersistIdChanged(KxmObject* p, uint64_t a, uint64_t b) override { Add("persistid", p, a, b); }

    // Calls without arguments log two zeros, so "created 0 0" also shows that the record's own
    // arguments were not passed on.
    void Add(const char* acName, KxmObject* p, uint64_t a = 0, uint64_t b = 0)
    {
        m_vecCall.push_back(std::string(acName) + " " + std::to_string(a) + " " + std::to_string(b));
        m_vecObject.push_back(p);
    }
    std::vector<std::string> m_vecCall;
    // Runs parallel to m_vecCall: entry i is the object of call i.
    std::vector<KxmObject*> m_vecObject;
};

// Accepts every event, as the undo manager does.
class AcceptAll : public CallLog {
public:
    // Replaces the default test completely, so neither suppression nor a load in progress holds an
    // event back here.
    bool IsEventTarget(const KxmModelEvent&) override { return true; }
};

KxmModelSessionPtr NewSession()
{
    return QrvNewMoxSession();
}

} // namespace

TEST(KxmModelEventListener, EachTypeReachesItsOperationWithItsArguments)
{
    CallLog log;
    // The object is only passed on, never touched.
    KxmObject* pObject = nullptr;
    const struct {
        KxmModelEvent event;
        const char* acCall; // null: nothing is called
    } aCase[] = {
        {KxmModelEvent(0, pObject, 1, 2, 3, 4), "created 0 0"},
        {KxmModelEvent(1, pObject, 1, 2, 3, 4), "deleted 0 0"},
        // The default of event 2 forwards to OnObjectDeleted.
        {KxmModelEvent(2, pObject, 1, 2, 3, 4), "deleted 0 0"},
        {KxmModelEvent(3, pObject, 1, 2, 3, 4), "prechange 0 0"},
        {KxmModelEvent(4, pObject, 11, 12, 13, 14), "event4 11 12"},
        {KxmModelEvent(5, pObject, 21, 22, 23, 24), "event5 21 22"},
        // Event 6 keeps a signed 32-bit value in the low half of argument 1.
        {KxmModelEvent(6, pObject, UINT64_C(0x7777FFFFFFFE), 9, 9, 9), "property 18446744073709551614 0"},
        {KxmModelEvent(7, pObject, 1, 2, 3, 4), "preshape 0 0"},
        {KxmModelEvent(8, pObject, 1, 2, 3, 4), "postserialize 0 0"},
        {KxmModelEvent(9, pObject, 1, 2, 3, 4), "predelete 0 0"},
        {KxmModelEvent(10, pObject, 1, 2, 31, 32), "persistid 31 32"},
        {KxmModelEvent(11, pObject, 1, 2, 3, 4), nullptr},
        {KxmModelEvent(-1, pObject, 1, 2, 3, 4), nullptr},
    };
    for (const auto& c : aCase) {
        log.m_vecCall.clear();
        // Called directly, without a dispatcher. With a null object the default target test finds
        // no session and lets the record through.
        log.OnEvent(c.event);
        if (c.acCall == nullptr) {
            EXPECT_TRUE(log.m_vecCall.empty()) << c.event.m_iType;
        } else {
            // Comparing the whole vector also catches a second call, which a missing break in the
            // switch would cause.
            EXPECT_EQ(log.m_vecCall, std::vector<std::string>{c.acCall}) << c.event.m_iType;
        }
    }
}

TEST(KxmModelEventListener, SessionStateGatesTheDefaultTarget)
{
    KxmModelSessionPtr pzSession = NewSession();
    CallLog plain;
    AcceptAll accepting;
    pzSession->GetModelEventDispatcher().AddListener(&plain);
    pzSession->GetModelEventDispatcher().AddListener(&accepting);

    // Creating an object through the session's family sends event 0 about it.
    KxmSmartPtr<KxmObject> pzObject = MogCreateObject<KxmObject>(pzSession->GetObjectFamily());
    ASSERT_FALSE(pzObject.IsNull());
    // A single entry shows that making the object sent one event, and that the listener was given
    // the object itself.
    ASSERT_EQ(plain.m_vecObject, std::vector<KxmObject*>{pzObject.Get()});
    EXPECT_EQ(plain.m_vecCall, std::vector<std::string>{"created 0 0"});
    EXPECT_EQ(accepting.m_vecCall, std::vector<std::string>{"created 0 0"});

    const KxmModelEvent event(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzObject.Get());
    pzSession->SetEventSuppressed(true);
    pzSession->GetModelEventDispatcher().Dispatch(event);
    // Suppression ends before the load begins, so the two dispatches test the two conditions
    // separately.
    pzSession->SetEventSuppressed(false);
    // Any non-null representation pointer marks a load in progress.
    pzSession->SetCompRepBeingLoadedForMoxInternalUse(reinterpret_cast<KxmCompRep*>(&plain));
    pzSession->GetModelEventDispatcher().Dispatch(event);
    // Must be reset, as the creation event sent below has to reach the plain listener again.
    pzSession->SetCompRepBeingLoadedForMoxInternalUse(nullptr);
    EXPECT_EQ(plain.m_vecCall.size(), 1u);
    // The creation plus the two dispatches above make 3; the plain listener still has the creation
    // alone, hence 1.
    EXPECT_EQ(accepting.m_vecCall.size(), 3u);

    pzSession->NotifyObjectCreated(pzObject);
    EXPECT_EQ(plain.m_vecCall.back(), "created 0 0");
    EXPECT_EQ(plain.m_vecObject.back(), pzObject.Get());

    // An object without a session has nothing that suppresses its events.
    EXPECT_TRUE(plain.IsEventTarget(KxmModelEvent(0, nullptr)));
    pzObject.Release();
    pzSession->GetModelEventDispatcher().RemoveListener(&plain);
}

TEST(KxmModelEventListener, DestroyedSessionLeavesItsListenersUnregistered)
{
    // Declared outside the inner block so that it outlives the session and can be asked
    // afterwards.
    CallLog listener;
    {
        KxmModelSessionPtr pzSession = NewSession();
        pzSession->GetModelEventDispatcher().AddListener(&listener);
        EXPECT_EQ(listener.GetDispatcher(), &pzSession->GetModelEventDispatcher());
    }
    // The session's end has to clear this link, or the listener would point to a dispatcher that
    // no longer exists.
    EXPECT_EQ(listener.GetDispatcher(), nullptr);
}
