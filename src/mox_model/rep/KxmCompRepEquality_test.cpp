// Groups of equal representations: one membership and one reference per
// representation, moves between groups, and a group that dies with its last
// member.
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

namespace mox {
namespace brep_test {
namespace {

class KxmCompRepEqualityTest : public BrepTest {};

TEST_F(KxmCompRepEqualityTest, AMemberJoinsOnceAndHoldsItsGroup)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep(), pzB = MakeRep();
    KxmCompRepEqualityPtr pzGroup = Make<KxmCompRepEquality>();
    const uint32_t uAlone = CountOf(pzGroup);
    for (int i = 0; i < 2; ++i) {
        pzGroup->AddCompRepForMoxInternalUse(&pzA->GetEqualityRUHForMoxInternalUse());
        pzGroup->AddCompRepForMoxInternalUse(&pzB->GetEqualityRUHForMoxInternalUse());
    }
    EXPECT_EQ(MembersOf(pzGroup->GetCompRepRUHList()), (std::vector<const void*>{pzA.Get(), pzB.Get()}));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 4);
    EXPECT_EQ(pzA->GetCompRepEquality(), pzGroup);

    // A member of another group moves; the old group goes with its last member.
    KxmCompRepEqualityPtr pzOther = Make<KxmCompRepEquality>();
    pzOther->AddCompRepForMoxInternalUse(&pzA->GetEqualityRUHForMoxInternalUse());
    EXPECT_EQ(MembersOf(pzGroup->GetCompRepRUHList()), (std::vector<const void*>{pzB.Get()}));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 2);
    const KxmObject* pOther = pzOther.Get();
    pzOther.Release();
    m_zEvents.m_vEvents.clear();
    pzGroup->AddCompRepForMoxInternalUse(&pzA->GetEqualityRUHForMoxInternalUse());
    EXPECT_TRUE(IsDestroyed(pOther));
    EXPECT_EQ(CountOf(pzGroup), uAlone + 4);

    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(pzGroup->AddCompRepForMoxInternalUse(nullptr), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::HasName("KxmCompRepEquality::AddCompRepForMoxInternalUse"));
    }
    EXPECT_EQ(pzGroup->GetCompRepCount(), 2u);
}

TEST_F(KxmCompRepEqualityTest, TheGroupLivesAsLongAsOneMember)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep(), pzB = MakeRep();
    pzA->AddEqualCompRep(pzB);
    const KxmObject* pGroup = pzA->GetCompRepEquality().Get();
    ASSERT_NE(pGroup, nullptr);
    m_zEvents.m_vEvents.clear();
    pzA.Release();
    EXPECT_FALSE(IsDestroyed(pGroup));
    EXPECT_EQ(pzB->GetCompRepEquality()->GetCompRepCount(), 1u);
    pzB.Release();
    EXPECT_TRUE(IsDestroyed(pGroup));
}

} // namespace
} // namespace brep_test
} // namespace mox
