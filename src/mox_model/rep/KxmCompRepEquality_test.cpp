// Groups of equal representations: one membership and one reference per
// representation, moves between groups, a group that dies with its last
// member, and groups that come back from an archive with their ring order.
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_model/rep/KxmCompRepEquality.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Representations read back into a second session are new objects, so the archive test compares
// groups by the "$Name" property instead of by pointer.
class KxmCompRepEqualityTest : public BrepTest {
protected:
    static KxmModelSessionPtr NewSession() { return QrvNewMoxSession(); }
    static Bytes Write(const KxmModelSessionPtr& pzSession) { return QrvWriteSessionArchive(pzSession, true); }
    static void Read(const KxmModelSessionPtr& pzSession, const Bytes& v) { QrvReadSessionArchive(pzSession, v); }
    // A null pointer gives an empty name, so a failed cast shows up as a name mismatch and not as
    // a crash.
    static std::string NameOf(const KxmCompRepPtr& pzRep)
    {
        std::string str;
        if (!pzRep.IsNull())
            pzRep->GetTextProperty("$Name", &str);
        return str;
    }
    // The names of a group's members in ring order.
    static std::vector<std::string> GroupOf(const KxmCompRepPtr& pzRep)
    {
        std::vector<std::string> v;
        KxmCompRepEqualityPtr pzGroup = pzRep->GetCompRepEquality();
        // A representation without a group gives an empty list, which differs from any expected
        // list of names.
        if (pzGroup.IsNull())
            return v;
        for (const KxmCompRepPtr& pzMember : pzGroup->GetCompRepRUHList().CollectMembers())
            v.push_back(NameOf(pzMember));
        return v;
    }
};

TEST_F(KxmCompRepEqualityTest, AMemberJoinsOnceAndHoldsItsGroup)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep(), pzB = MakeRep();
    KxmCompRepEqualityPtr pzGroup = Make<KxmCompRepEquality>();
    EXPECT_TRUE(pzGroup->IsDeletedObject());
    // The baseline includes the reference the test itself holds. Each further reference raises the
    // count by two, so the checks below are written as differences from it.
    const uint32_t uAlone = CountOf(pzGroup);
    // The second pass offers hooks that are already in the ring. Each call must still return its
    // hook, but order and count stay put: two members give uAlone + 4, where a fresh reference on
    // each of the four calls would give uAlone + 8.
    for (int i = 0; i < 2; ++i) {
        KxmCompRep::EqualityRUH* pRUH = &pzA->GetEqualityRUHForMoxInternalUse();
        EXPECT_EQ(pzGroup->AddCompRepForMoxInternalUse(pRUH), pRUH);
        pzGroup->AddCompRepForMoxInternalUse(&pzB->GetEqualityRUHForMoxInternalUse());
    }
    EXPECT_FALSE(pzGroup->IsDeletedObject());
    EXPECT_EQ(MembersOf(pzGroup->GetCompRepRUHList()), (std::vector<const void*>{pzA.Get(), pzB.Get()}));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 4);
    EXPECT_EQ(pzA->GetCompRepEquality(), pzGroup);

    // A member of another group moves; the old group goes with its last member.
    KxmCompRepEqualityPtr pzOther = Make<KxmCompRepEquality>();
    // The hook can sit in one ring only, so joining pzOther takes A out of pzGroup and drops its
    // reference there: uAlone + 4 becomes uAlone + 2.
    pzOther->AddCompRepForMoxInternalUse(&pzA->GetEqualityRUHForMoxInternalUse());
    EXPECT_EQ(MembersOf(pzGroup->GetCompRepRUHList()), (std::vector<const void*>{pzB.Get()}));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 2);
    // The address serves only to find the object's events later. Once the test's pointer is
    // released, A's membership alone keeps this group alive.
    const KxmObject* pOther = pzOther.Get();
    pzOther.Release();
    // Earlier events are dropped, so what is recorded from here on belongs to the move.
    m_zEvents.m_vEvents.clear();
    pzGroup->AddCompRepForMoxInternalUse(&pzA->GetEqualityRUHForMoxInternalUse());
    EXPECT_TRUE(IsDestroyed(pOther));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 4);
    // A comes back as a new member and is appended, so the order is now B, A and no longer A, B.
    EXPECT_EQ(MembersOf(pzGroup->GetCompRepRUHList()), (std::vector<const void*>{pzB.Get(), pzA.Get()}));

    {
        QrvErrorLogScope zLog;
        // The ring's own check throws inside the guard, so the log has both the check's text and
        // the name of the operation.
        EXPECT_THROW(pzGroup->AddCompRepForMoxInternalUse(nullptr), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::Raised("pzPairRUH != NULL"));
        EXPECT_TRUE(QrvErrorLogScope::HasName("KxmCompRepEquality::AddCompRepForMoxInternalUse"));
    }
    // The failed call left both members in place.
    EXPECT_EQ(pzGroup->GetCompRepCount(), 2u);
}

TEST_F(KxmCompRepEqualityTest, TheGroupLivesAsLongAsOneMember)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep(), pzB = MakeRep();
    pzA->AddEqualCompRep(pzB);
    // Only the bare address is kept. A smart pointer here would hold the group and it could not
    // die with its last member.
    const KxmObject* pGroup = pzA->GetCompRepEquality().Get();
    ASSERT_NE(pGroup, nullptr);
    m_zEvents.m_vEvents.clear();
    pzA.Release();
    EXPECT_FALSE(IsDestroyed(pGroup));
    // The destroyed A has left the ring, and B's reference still carries the group.
    EXPECT_EQ(pzB->GetCompRepEquality()->GetCompRepCount(), 1u);
    pzB.Release();
    EXPECT_TRUE(IsDestroyed(pGroup));
}

// Four forms of one part: "c" and "a" equal (in that order), "b" and "d"
// in a second group, and "e" alone.
TEST_F(KxmCompRepEqualityTest, GroupsReadBackWithTheirMembersInRingOrder)
{
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    KxmComponentPtr pzPart = pzModel->CreateComponent(3);
    std::vector<KxmCompRepPtr> vReps;
    for (const char* acName : {"a", "b", "c", "d", "e"}) {
        KxmCompRepPtr pzRep = Make<KxmCompRep>();
        pzRep->SetTextProperty("$Name", acName);
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        vReps.push_back(pzRep);
    }
    // The ring order is chosen to differ from the component's order: "c" precedes "a" here, while
    // the component lists "a" first. Rings rebuilt from the component's order would come back as
    // "a", "c" and fail.
    vReps[2]->AddEqualCompRep(vReps[0]);
    vReps[1]->AddEqualCompRep(vReps[3]);
    // The temporary pointer returned by the getter is part of this count. The check at the end
    // uses the same expression, so it cancels out.
    const uint32_t uGroupCount = CountOf(vReps[0]->GetCompRepEquality());

    const Bytes v = Write(m_pzSession);
    // Choice 4: the fuzz target reads it into a session, as here.
    QrvWriteFuzzSeed("archive_objects", "comp_rep_equality", 4, v.data(), v.size());
    KxmModelSessionPtr pzRead = NewSession();
    Read(pzRead, v);
    // Writing the session just read must give the same bytes, which also covers data that the
    // checks by name do not look at.
    EXPECT_EQ(Write(pzRead), v);

    // The component is found by its id, because pzPart belongs to the session that was written.
    KxmComponentPtr pzReadPart = pzRead->GetModel()->LookupComponentByID(pzPart->GetComponentID());
    ASSERT_FALSE(pzReadPart.IsNull());
    std::vector<KxmCompRepPtr> vRead;
    for (const KxmSmartPtr<KxmElementOwner>& pzOwner :
         pzReadPart->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
        KxmCompRepPtr pzRep;
        // The list hands out its members as element owners, so each is cast back to a
        // representation before its group can be asked for.
        EXPECT_TRUE(pzOwner.DynamicCast(pzRep));
        vRead.push_back(pzRep);
    }
    // The checks below index up to vRead[4], so a wrong size has to end the test here.
    ASSERT_EQ(vRead.size(), 5u);
    for (size_t i = 0; i < vRead.size(); ++i)
        EXPECT_EQ(NameOf(vRead[i]), NameOf(vReps[i]));
    EXPECT_EQ(GroupOf(vRead[0]), (std::vector<std::string>{"c", "a"}));
    // Equal names alone could come from two separate groups with the same content; "a" and "c"
    // must share one object.
    EXPECT_EQ(vRead[0]->GetCompRepEquality(), vRead[2]->GetCompRepEquality());
    EXPECT_EQ(GroupOf(vRead[3]), (std::vector<std::string>{"b", "d"}));
    EXPECT_NE(vRead[0]->GetCompRepEquality(), vRead[1]->GetCompRepEquality());
    EXPECT_TRUE(vRead[4]->GetCompRepEquality().IsNull());
    // One reference per member, as before the archive.
    EXPECT_EQ(CountOf(vRead[0]->GetCompRepEquality()), uGroupCount);
}

} // namespace
} // namespace brep_test
} // namespace mox
