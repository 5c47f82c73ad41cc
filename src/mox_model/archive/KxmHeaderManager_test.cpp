/*
 * Exercises the map from persistent ids to extended headers, mostly through the public calls on
 * objects: creating elements, setting ids, looking them up and dropping them, and then counting
 * the entries left under an id. The fixture gives each test a fresh session in which ids are
 * checked for duplicates until a test sets the tolerant flag. A file-level list records the calls
 * of the duplicate callback, so it has to be emptied between tests. Elements are held by smart
 * pointers, and setting one to null is how a test makes a header and its entries go away.
 */
#include "mox_model/archive/KxmHeaderManager.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

// The smallest element that can be registered: it has no owner scope and says that it can have a
// persistent id, which is what the tests need from it.
class TstHmElement : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstHmElement)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    bool CanHavePersistId() const override { return true; }
};
// An object that claims an id but is no element.
class TstHmNotElement : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstHmNotElement)
public:
    bool CanHavePersistId() const override { return true; }
};
KXM_IMPLEMENT_DYNCREATE(TstHmElement, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstHmNotElement, KxmObject)

struct DuplicateCall {
    // Both ids are kept as copies, because the callback receives bare character pointers that need
    // not outlive the call.
    std::string strFirst;
    std::string strSecond;
    void* pUserData;
};
// Lives at file level because the callback is a plain function without a fixture, and one test
// passes null as its user data.
std::vector<DuplicateCall> s_vCalls;
void st_OnDuplicate(KxmElement* /*pElement*/, const char* acFirst, const char* acSecond, void* pUserData)
{
    s_vCalls.push_back({acFirst, acSecond, pUserData});
}

// Each call builds its own class table and registers both test classes in it before the model is
// created from it, so that two sessions in one test share no table.
KxmModelSessionPtr st_NewSession()
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstHmElement));
    pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstHmNotElement));
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    return KxmModelSession::CreateModel(pzTable);
}

class KxmHeaderManagerTest : public ::testing::Test {
protected:
    // A skip here returns before the session exists. The test body is then not run, but TearDown
    // still is, so TearDown must not rely on the session.
    void SetUp() override
    {
        if (MogIsPersistIdImplementationDisabled())
            GTEST_SKIP() << "persistent ids are disabled for this run";
        s_vCalls.clear();
        m_pzSession = st_NewSession();
    }
    void TearDown() override { s_vCalls.clear(); }

    // A null session stands for the fixture's own; pass another one to place the element in that
    // session's object family.
    KxmSmartPtr<TstHmElement> NewElement(KxmModelSession* pSession = nullptr)
    {
        return MogCreateObject<TstHmElement>((pSession ? pSession : m_pzSession.Get())->GetObjectFamily());
    }
    // Hands out the header's pointer without copying, and needs an element that has an extended
    // header. A test that uses an id after dropping its element takes a copy with
    // GetPersistIdBinary first.
    static const uint8_t* IdOf(const KxmSmartPtr<TstHmElement>& pz)
    {
        return pz.GetObjectHeader()->GetHeaderEx()->GetPersistId();
    }

    // As a fixture member it outlives the locals of the test body, so the elements are released
    // before this reference to their session.
    KxmModelSessionPtr m_pzSession;
};

TEST_F(KxmHeaderManagerTest, NewElementsGetARegisteredRandomId)
{
    KxmSmartPtr<TstHmElement> pzElem = NewElement();
    KxmObjectHeader* pHeader = pzElem.GetObjectHeader();
    ASSERT_NE(nullptr, pHeader->GetHeaderEx());
    EXPECT_EQ(KxmObjectHeader::FLAG_EXTENDED, pHeader->GetFlags());
    EXPECT_TRUE(pHeader->GetHeaderEx()->IsPersistIdValid());
    const std::string strId = pzElem->GetPersistId();
    // 16 bytes make 32 hex digits, and the four hyphens of the usual UUID text bring that to 36.
    EXPECT_EQ(36u, strId.size());
    EXPECT_EQ(strId, MogPersistIdFromBinary(pzElem->GetPersistIdBinary()));
    // The header's id is copied into the element's property.
    std::string strProperty;
    EXPECT_TRUE(pzElem->GetPersistIdProperty(&strProperty));
    EXPECT_EQ(strId, strProperty);

    // Starts as true so that the check for false proves that the lookup wrote it. Other tests
    // preset their flags in the same way.
    bool bDuplicated = true;
    EXPECT_EQ(pzElem.Get(), KxmObject::FromPersistId(m_pzSession.Get(), strId, bDuplicated));
    EXPECT_FALSE(bDuplicated);
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(IdOf(pzElem)));

    // The entry goes with the header.
    const std::vector<uint8_t> vucId = pzElem->GetPersistIdBinary();
    pzElem = nullptr;
    EXPECT_EQ(0u, KxmHeaderManager::GetUuidMapEntryCount(vucId.data()));
    EXPECT_EQ(nullptr, KxmObject::FromUuid(m_pzSession.Get(), vucId.data(), bDuplicated));
}

// More entries than one block of the map's node store, half of them gone
// and their places taken by new ones: every live id is found as itself and
// no gone id is found at all.
TEST_F(KxmHeaderManagerTest, ManyEntriesComeAndGoAndEachLiveOneIsFound)
{
    std::vector<KxmSmartPtr<TstHmElement>> vzLive;
    for (int i = 0; i < 3000; ++i)
        vzLive.push_back(NewElement());
    std::vector<std::vector<uint8_t>> vvucGone;
    // Drops the even places, 1500 of 3000. The emptied pointers stay in the vector, which is why
    // the loop over it below skips nulls.
    for (size_t i = 0; i < vzLive.size(); i += 2) {
        vvucGone.push_back(vzLive[i]->GetPersistIdBinary());
        vzLive[i] = nullptr;
    }
    // After this the vector has 4500 places, 3000 of them live.
    for (int i = 0; i < 1500; ++i)
        vzLive.push_back(NewElement());

    bool bAmbiguous = true;
    for (const KxmSmartPtr<TstHmElement>& pz : vzLive) {
        if (pz.IsNull())
            continue;
        ASSERT_EQ(pz.Get(), KxmObject::FromUuid(m_pzSession.Get(), IdOf(pz), bAmbiguous));
        EXPECT_FALSE(bAmbiguous);
        EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(IdOf(pz)));
    }
    for (const std::vector<uint8_t>& vucId : vvucGone) {
        EXPECT_EQ(0u, KxmHeaderManager::GetUuidMapEntryCount(vucId.data()));
        EXPECT_EQ(nullptr, KxmObject::FromUuid(m_pzSession.Get(), vucId.data(), bAmbiguous));
    }
}

TEST_F(KxmHeaderManagerTest, KeepNilIdLeavesTheIdOutOfTheMap)
{
    // The last argument, true, asks for the nil id to be kept. The extended header is made all the
    // same, but its id is not valid and has no entry.
    KxmObject* pRaw = MogCreateObjectWithoutThrowPostCreate(
        m_pzSession->GetObjectFamily(), KXM_RUNTIME_CLASS(TstHmElement)->GetClassId(), nullptr, true);
    KxmSmartPtr<KxmObject> pzElem(pRaw);
    const KxmObjectHeaderEx* pHeader = pzElem.GetObjectHeader()->GetHeaderEx();
    ASSERT_NE(nullptr, pHeader);
    EXPECT_FALSE(pHeader->IsPersistIdValid());
    EXPECT_EQ("", pzElem->GetPersistId());
    EXPECT_EQ(0u, KxmHeaderManager::GetUuidMapEntryCount(pHeader->GetPersistId()));

    KxmTestErrorStack zStack;
    // This class says it can have an id but does not derive from KxmElement, so its creation must
    // fail with an error instead of returning an object.
    EXPECT_THROW(MogCreateObject<TstHmNotElement>(m_pzSession->GetObjectFamily()), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "pzAddElem != NULL"));
}

TEST_F(KxmHeaderManagerTest, CheckingSessionRenewsADuplicate)
{
    KxmSmartPtr<TstHmElement> pzA = NewElement();
    KxmSmartPtr<TstHmElement> pzB = NewElement();
    const std::vector<uint8_t> vucA = pzA->GetPersistIdBinary();
    m_pzSession->SetDuplicatedPersistIdCallback(&st_OnDuplicate, this);

    bool bDuplicated = true;
    pzA->SetPersistId(vucA.data(), &bDuplicated); // its own id: nothing
    EXPECT_FALSE(bDuplicated);
    EXPECT_TRUE(s_vCalls.empty());

    // The element that already has the id keeps it and the newcomer is renewed. The callback gets
    // the contested id first and the replacement second.
    pzB->SetPersistId(vucA.data(), &bDuplicated);
    EXPECT_TRUE(bDuplicated);
    EXPECT_NE(vucA, pzB->GetPersistIdBinary());
    // One entry means that the refused attempt left nothing of pzB behind under the id of pzA.
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(vucA.data()));
    EXPECT_EQ(pzA.Get(), KxmObject::FromUuid(m_pzSession.Get(), vucA.data(), bDuplicated));
    EXPECT_FALSE(bDuplicated);
    ASSERT_EQ(1u, s_vCalls.size());
    EXPECT_EQ(MogPersistIdFromBinary(vucA), s_vCalls[0].strFirst);
    EXPECT_EQ(pzB->GetPersistId(), s_vCalls[0].strSecond);
    EXPECT_EQ(this, s_vCalls[0].pUserData);
    // The property follows the renewed id.
    std::string strProperty;
    pzB->GetPersistIdProperty(&strProperty);
    EXPECT_EQ(pzB->GetPersistId(), strProperty);
}

TEST_F(KxmHeaderManagerTest, TolerantSessionKeepsDuplicatesUntilCheckingResumes)
{
    // With flag 1 the session tolerates duplicates; 0, set further down, brings checking back.
    m_pzSession->SetPersistIdDuplicationCheckFlags(1);
    m_pzSession->SetDuplicatedPersistIdCallback(&st_OnDuplicate, nullptr);
    KxmSmartPtr<TstHmElement> pzA = NewElement();
    KxmSmartPtr<TstHmElement> pzB = NewElement();
    const std::vector<uint8_t> vucA = pzA->GetPersistIdBinary();
    bool bDuplicated = true;
    pzB->SetPersistId(vucA.data(), &bDuplicated);
    // False although the id is now shared: from SetPersistId the flag means that a new id was
    // given, and none was. The callback still runs, with the same id in both places.
    EXPECT_FALSE(bDuplicated);
    EXPECT_EQ(vucA, pzB->GetPersistIdBinary());
    EXPECT_EQ(2u, KxmHeaderManager::GetUuidMapEntryCount(vucA.data()));
    ASSERT_EQ(1u, s_vCalls.size());
    EXPECT_EQ(s_vCalls[0].strFirst, s_vCalls[0].strSecond);

    // Here the same variable means something else: the lookup reports that more than one live
    // object has the id. Which of the two it returns is left open.
    KxmObject* pFound = KxmObject::FromUuid(m_pzSession.Get(), vucA.data(), bDuplicated);
    EXPECT_TRUE(pFound == pzA.Get() || pFound == pzB.Get());
    EXPECT_TRUE(bDuplicated);
    const auto vvGroups = KxmObject::CollectObjectsWithDuplicatedPersistId(m_pzSession.Get());
    ASSERT_EQ(1u, vvGroups.size());
    EXPECT_EQ(2u, vvGroups[0].size());

    // Back to checking: every object but the first of a group gets a new id.
    s_vCalls.clear();
    // The setter itself renews the duplicates before it returns, with no further call. The group
    // has two members, so one is renewed and the callback runs once.
    m_pzSession->SetPersistIdDuplicationCheckFlags(0);
    EXPECT_NE(pzA->GetPersistIdBinary(), pzB->GetPersistIdBinary());
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(vucA.data()));
    EXPECT_TRUE(KxmObject::CollectObjectsWithDuplicatedPersistId(m_pzSession.Get()).empty());
    ASSERT_EQ(1u, s_vCalls.size());
    EXPECT_EQ(MogPersistIdFromBinary(vucA), s_vCalls[0].strFirst);
    EXPECT_NE(s_vCalls[0].strFirst, s_vCalls[0].strSecond);
}

// Groups of one id built while the table grows many times over, then thinned
// at their head, middle and tail: each group keeps its members together, the
// newest first, and an id left with one member is no group.
TEST_F(KxmHeaderManagerTest, GroupsOfOneIdKeepTheirOrderAsTheMapGrowsAndShrinks)
{
    // Must come before the ids are shared, or each later member would be given a new id and no
    // group would form.
    m_pzSession->SetPersistIdDuplicationCheckFlags(1);
    struct Case {
        size_t nMembers;
        std::vector<size_t> vDropped; // by the order the members took the id
    };
    const std::vector<Case> vCases = {
        {2, {}}, {3, {0}}, {4, {3}}, {5, {2}}, {6, {0, 5}}, {3, {0, 1}}, {7, {1, 3, 5}},
    };
    std::vector<std::vector<KxmSmartPtr<TstHmElement>>> vvzGroups(vCases.size());
    std::vector<KxmSmartPtr<TstHmElement>> vzOthers;
    // Seven rounds suffice for the largest case. A case with more members needs more rounds, or
    // its group stays short and the counts at the end fail.
    for (size_t nRound = 0; nRound < 7; ++nRound) {
        for (size_t i = 0; i < vCases.size(); ++i) {
            if (nRound >= vCases[i].nMembers)
                continue;
            KxmSmartPtr<TstHmElement> pz = NewElement();
            // The first member keeps the random id it was created with, and that becomes the id of
            // the group; later members take it over.
            if (nRound > 0) {
                bool bDuplicated = true;
                pz->SetPersistId(IdOf(vvzGroups[i].front()), &bDuplicated);
                EXPECT_FALSE(bDuplicated);
            }
            vvzGroups[i].push_back(pz);
        }
        // Others in between, so that the table grows between the members.
        for (int k = 0; k < 700; ++k)
            vzOthers.push_back(NewElement());
    }
    // Taken before anything is dropped, because some cases drop member 0, whose pointer is the one
    // read here.
    std::vector<std::vector<uint8_t>> vvucIds;
    for (const auto& vzGroup : vvzGroups)
        vvucIds.push_back(vzGroup.front()->GetPersistIdBinary());
    for (size_t i = 0; i < vCases.size(); ++i)
        for (size_t iDrop : vCases[i].vDropped)
            vvzGroups[i][iDrop] = nullptr;
    for (size_t k = 0; k < vzOthers.size(); k += 3)
        vzOthers[k] = nullptr;

    const auto vvFound = KxmObject::CollectObjectsWithDuplicatedPersistId(m_pzSession.Get());
    std::vector<bool> vbSeen(vCases.size(), false);
    for (const auto& vFound : vvFound) {
        ASSERT_FALSE(vFound.empty());
        const std::vector<uint8_t> vucId = vFound.front()->GetPersistIdBinary();
        // Finds the case by its id. Running off the end means that the id belongs to none of them.
        size_t i = 0;
        while (i < vvucIds.size() && vvucIds[i] != vucId)
            ++i;
        ASSERT_LT(i, vvucIds.size()) << "a group no case made";
        EXPECT_FALSE(vbSeen[i]) << "case " << i << " split";
        vbSeen[i] = true;
        std::vector<KxmObject*> vExpected;
        // Counts down because the newest member is expected first: with seven members and 1, 3 and
        // 5 dropped, the order is 6, 4, 2, 0.
        for (size_t j = vvzGroups[i].size(); j-- > 0;)
            if (!vvzGroups[i][j].IsNull())
                vExpected.push_back(vvzGroups[i][j].Get());
        EXPECT_EQ(vExpected, vFound) << "case " << i;
    }
    for (size_t i = 0; i < vCases.size(); ++i) {
        // Three members with two dropped leave one: no group is expected, but the id must still
        // have its single entry.
        const size_t nLeft = vCases[i].nMembers - vCases[i].vDropped.size();
        EXPECT_EQ(nLeft >= 2, vbSeen[i]) << "case " << i;
        EXPECT_EQ(nLeft, KxmHeaderManager::GetUuidMapEntryCount(vvucIds[i].data())) << "case " << i;
    }
    bool bAmbiguous = true;
    for (const KxmSmartPtr<TstHmElement>& pz : vzOthers) {
        if (pz.IsNull())
            continue;
        ASSERT_EQ(pz.Get(), KxmObject::FromUuid(m_pzSession.Get(), IdOf(pz), bAmbiguous));
        EXPECT_FALSE(bAmbiguous);
    }
}

TEST_F(KxmHeaderManagerTest, EntriesOfOtherSessionsAreNoDuplicates)
{
    KxmModelSessionPtr pzOther = st_NewSession();
    KxmSmartPtr<TstHmElement> pzA = NewElement();
    KxmSmartPtr<TstHmElement> pzB = NewElement(pzOther.Get());
    const std::vector<uint8_t> vucA = pzA->GetPersistIdBinary();
    bool bDuplicated = true;
    // The id is already taken in the first session, yet pzB keeps it, because duplicates are
    // judged within one session.
    pzB->SetPersistId(vucA.data(), &bDuplicated);
    EXPECT_FALSE(bDuplicated);
    EXPECT_EQ(vucA, pzB->GetPersistIdBinary());

    EXPECT_EQ(pzA.Get(), KxmObject::FromUuid(m_pzSession.Get(), vucA.data(), bDuplicated));
    EXPECT_FALSE(bDuplicated);
    EXPECT_EQ(pzB.Get(), KxmObject::FromUuid(pzOther.Get(), vucA.data(), bDuplicated));
    EXPECT_FALSE(bDuplicated);
    // A null session searches both, so either element may come back, and the flag reports the
    // second one.
    EXPECT_NE(nullptr, KxmObject::FromUuid(nullptr, vucA.data(), bDuplicated));
    EXPECT_TRUE(bDuplicated);

    // A session about to be destroyed takes its entries along.
    KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed(pzOther.Get());
    // pzB is still alive at this point; only its entry is gone, which makes the search over all
    // sessions unambiguous again.
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(vucA.data()));
    EXPECT_EQ(pzA.Get(), KxmObject::FromUuid(nullptr, vucA.data(), bDuplicated));
    EXPECT_FALSE(bDuplicated);
}

TEST_F(KxmHeaderManagerTest, UnloadedEntriesAreSkippedAndCleanedUp)
{
    KxmSmartPtr<TstHmElement> pzRep = NewElement();
    KxmSmartPtr<TstHmElement> pzElem = NewElement();
    const std::vector<uint8_t> vucId = pzElem->GetPersistIdBinary();
    KxmObjectHeaderEx* pHeader = pzElem.GetObjectHeader()->GetHeaderEx();

    KxmHeaderManager::SwitchUuidMapStateToUnloaded(pHeader, pzRep.Get());
    // The element's own entry stays, and a second one tied to the representation joins it. The
    // lookup returns neither, even though the element is still alive.
    EXPECT_EQ(2u, KxmHeaderManager::GetUuidMapEntryCount(vucId.data()));
    bool bDuplicated = false;
    EXPECT_EQ(nullptr, KxmObject::FromUuid(m_pzSession.Get(), vucId.data(), bDuplicated));
    // Takes away only the entry tied to the representation, so one of the two is left.
    KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep(vucId.data(), pzRep.Get());
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(vucId.data()));

    pzElem = nullptr; // the element's own (retired) entry goes with its header
    EXPECT_EQ(0u, KxmHeaderManager::GetUuidMapEntryCount(vucId.data()));

    // An unloaded entry names the representation's header: it goes with it.
    KxmSmartPtr<TstHmElement> pzOther = NewElement();
    const std::vector<uint8_t> vucOther = pzOther->GetPersistIdBinary();
    KxmHeaderManager::SwitchUuidMapStateToUnloaded(pzOther.GetObjectHeader()->GetHeaderEx(), pzRep.Get());
    // The other order of release: the element goes first, and the one entry left is the unloaded
    // one, which lasts until the representation is dropped.
    pzOther = nullptr;
    EXPECT_EQ(1u, KxmHeaderManager::GetUuidMapEntryCount(vucOther.data()));
    pzRep = nullptr;
    EXPECT_EQ(0u, KxmHeaderManager::GetUuidMapEntryCount(vucOther.data()));

    KxmTestErrorStack zStack;
    // A null session is allowed, as a search over all sessions; it is the null id that raises the
    // error.
    EXPECT_THROW(KxmHeaderManager::FindFromUuidMap(nullptr, nullptr, bDuplicated), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "acUuid != NULL"));
    EXPECT_THROW(KxmHeaderManager::AddToUuidMap(nullptr, nullptr), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "pzHeader != NULL"));
}

} // namespace
} // namespace mox
