// Occurrence-tree element groups: type, occurrences (direct or through
// element references), difference flags, and the failed checks.
#include "mox_assembly/KxmCompOccTreeElementGroup.h"

#include "mox_assembly/KxmAssemblyTestSupport.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"

namespace mox {
namespace asmtest {
namespace {

using Occs = std::vector<KxmOccurrencePtr>;

// Test-side shorthands for picking occurrences; m_pzTA, m_pzRA, m_pzTP and MirroredInstances()
// come from the base fixture. Which helper a test uses decides how the group stores the link,
// since an occurrence of another owner is held in a different way.
class KxmCompOccTreeElementGroupTest : public KxmAssemblyFixture {
public:
    // The group lives in the assembly's tree: RA and the instances' children
    // are its own, TP's root belongs to another owner.
    KxmSmartPtr<KxmElementOwner> Owner() const { return KxmSmartPtr<KxmElementOwner>(m_pzTA); }
    // The index is not checked here, so a test must stay within MirroredInstances(). Child(0) and
    // Child(1) have to be different occurrences, or the replace and order checks below would prove
    // nothing.
    KxmOccurrencePtr Child(size_t i) const { return MirroredInstances()[i]->GetChildOccurrence(); }
    KxmOccurrencePtr Foreign() const { return m_pzTP->GetRootOccurrence(); }
};

// A pair can hold an occurrence in two ways, and the getters must hide the difference: both return
// the occurrence that was passed in, whichever way it is linked.
TEST_F(KxmCompOccTreeElementGroupTest, APairRelatesItsOccurrencesDirectlyOrByReference)
{
    KxmCompOccTreeElementGroup zGroup(KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), m_pzRA, Foreign()));
    // CreateOccurrencePair takes no type argument; a pair always reads back as type 1.
    EXPECT_EQ(zGroup.GetType(), 1);
    EXPECT_EQ(zGroup.GetAttribute()->GetAttributeType(), ZRD_COMP_OCCTREE_ELEM_GROUP);
    EXPECT_EQ(zGroup.GetAttribute()->GetElementOwner(), Owner());
    EXPECT_EQ(zGroup.GetSourceOccurrence(), m_pzRA);
    EXPECT_EQ(zGroup.GetTargetOccurrence(), Foreign());

    // The foreign target hangs on an element reference of the group's owner.
    int32_t n = 0;
    // The list argument is null because the count is enough here. n starts at 0, so a call that
    // finds nothing cannot pass by accident.
    zGroup.GetAttribute()->GetElementPropertyAsElement("$rkd-target-occ", &n, nullptr);
    EXPECT_EQ(n, 1);
    std::vector<KxmGenericRUHListRelation*> vecRel;
    zGroup.GetAttribute()->GetElementProperty("$rkd-target-occ", &n, &vecRel);
    // ASSERT, not EXPECT, because vecRel[0] is read next and an empty list would make that access
    // invalid.
    ASSERT_EQ(vecRel.size(), 1u);
    KxmSmartPtr<KxmImportedElementBase> pzReference;
    // A successful cast shows that the relation's slave is an imported element standing between
    // the group and the foreign occurrence, not the occurrence itself.
    EXPECT_TRUE(vecRel[0]->GetSlaveElement().DynamicCast(pzReference));

    // Deleting the references drops the foreign target and keeps the source.
    zGroup.DeleteOccurrenceReferences();
    EXPECT_TRUE(zGroup.GetTargetOccurrence().IsNull());
    EXPECT_EQ(zGroup.GetSourceOccurrence(), m_pzRA);

    // Setting again replaces; null clears.
    zGroup.SetSourceOccurrence(Child(0));
    zGroup.SetSourceOccurrence(Child(1));
    // The whole list is compared, so a setter that appended would show up as {Child(0), Child(1)}.
    EXPECT_EQ(zGroup.GetSourceOccurrences(), (Occs{Child(1)}));
    zGroup.SetSourceOccurrence(KxmOccurrencePtr());
    EXPECT_TRUE(zGroup.GetSourceOccurrences().empty());
}

// Order here means the caller's order. Child(1) is passed before Child(0) on purpose, so that a
// result sorted by tree position would fail.
TEST_F(KxmCompOccTreeElementGroupTest, AGroupKeepsItsOccurrencesInOrder)
{
    // The null in the middle is skipped without an error: three sources go in and two come out,
    // still in the order given.
    KxmSmartPtr<KxmAttribute> pzAttr =
        KxmCompOccTreeElementGroup::Create(Owner(), 2, Occs{Child(1), KxmOccurrencePtr(), Child(0)}, Occs{Foreign()});
    KxmCompOccTreeElementGroup zGroup(pzAttr.Get());
    EXPECT_EQ(zGroup.GetType(), 2);
    EXPECT_EQ(zGroup.GetSourceOccurrences(), (Occs{Child(1), Child(0)}));
    EXPECT_EQ(zGroup.GetTargetOccurrences(), (Occs{Foreign()}));

    // Empty lists are valid input. The single getter then answers with a null pointer and the list
    // getter with an empty vector.
    KxmCompOccTreeElementGroup zEmpty(KxmCompOccTreeElementGroup::Create(Owner(), 2, Occs(), Occs()));
    EXPECT_EQ(zEmpty.GetType(), 2);
    EXPECT_TRUE(zEmpty.GetSourceOccurrence().IsNull());
    EXPECT_TRUE(zEmpty.GetTargetOccurrences().empty());
}

// A flag has three states: 1 and 0 are stored values, and -1 says that nothing is stored. Callers
// must therefore not treat the result as a plain boolean.
TEST_F(KxmCompOccTreeElementGroupTest, DifferenceFlagsAreAbsentUntilSet)
{
    KxmCompOccTreeElementGroup zGroup(KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), m_pzRA, Child(0)));
    for (int32_t e = 0; e < KxmCompOccTreeElementGroup::OCC_PAIR_DIFF_TYPE_NUM; ++e)
        EXPECT_EQ(zGroup.HasDifference(e), -1);
    zGroup.SetHasDifference(2, 1);
    EXPECT_EQ(zGroup.HasDifference(2), 1);
    bool b = false;
    // The flag of index 2 is kept as a boolean property under this key. The return value is what
    // matters here: it tells that the property exists.
    EXPECT_TRUE(zGroup.GetAttribute()->GetBoolProperty("$HasPartNumberDiff", &b));
    zGroup.SetHasDifference(2, 0);
    EXPECT_EQ(zGroup.HasDifference(2), 0);
    // Writing -1 takes the flag back to the unset state, which stays distinct from the 0 written
    // just before.
    zGroup.SetHasDifference(2, -1);
    EXPECT_EQ(zGroup.HasDifference(2), -1);

    KxmCompOccTreeElementGroup zOther(KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), m_pzRA, Child(1)));
    zOther.SetHasDifference(0, 1);
    // Gives the target a flag that zOther does not have, so that the copy has something to clear.
    zGroup.SetHasDifference(4, 0);
    // The copy replaces, it does not merge: flag 0 becomes 1 as in zOther, and flag 4, which held
    // 0, goes back to -1.
    zGroup.CopyOccPairDifferencesFrom(zOther);
    EXPECT_EQ(zGroup.HasDifference(0), 1);
    for (int32_t e = 1; e < KxmCompOccTreeElementGroup::OCC_PAIR_DIFF_TYPE_NUM; ++e)
        EXPECT_EQ(zGroup.HasDifference(e), -1);
}

TEST_F(KxmCompOccTreeElementGroupTest, FailedChecks)
{
    // The expected text is the checked condition itself, so rewording a condition in the class
    // makes these expectations fail.
    const char* const acRange = "0 <= eType && eType < OCC_PAIR_DIFF_TYPE_NUM";
    KxmCompOccTreeElementGroup zGroup(KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), m_pzRA, Child(0)));
    // 5 is the first index past the end. The next line tries -1, which is legal as a flag value
    // but not as a flag index.
    EXPECT_TRUE(FailsWith([&] { zGroup.HasDifference(5); }, "KxmCompOccTreeElementGroup::HasDifference", acRange));
    EXPECT_TRUE(FailsWith([&] { zGroup.HasDifference(-1); }, "KxmCompOccTreeElementGroup::HasDifference", acRange));
    EXPECT_TRUE(
        FailsWith([&] { zGroup.SetHasDifference(5, 1); }, "KxmCompOccTreeElementGroup::SetHasDifference", acRange));
    EXPECT_TRUE(FailsWith([&] { zGroup.GetOccurrences(nullptr); }, "KxmCompOccTreeElementGroup::GetOccurrences",
                          "pcKey != NULL"));

    // With a null list the call serves as a counter. The number is compared again after the
    // refused Create, to show that no half-made group stays in the owner.
    const size_t nAttributes = m_pzTA->GetAllAttributeOfType(ZRD_COMP_OCCTREE_ELEM_GROUP, nullptr);
    // Types 1 and 2 are accepted above; 3 is refused.
    EXPECT_TRUE(FailsWith([&] { KxmCompOccTreeElementGroup::Create(Owner(), 3, Occs(), Occs()); },
                          "KxmCompOccTreeElementGroup::Create", "false"));
    EXPECT_EQ(m_pzTA->GetAllAttributeOfType(ZRD_COMP_OCCTREE_ELEM_GROUP, nullptr), static_cast<int32_t>(nAttributes));
    const KxmSmartPtr<KxmElementOwner> pzNoOwner;
    const KxmOccurrencePtr pzNoOcc;
    const char* const acPair = "KxmCompOccTreeElementGroup::CreateOccurrencePair";
    // The type and the empty lists are valid on their own, so the null owner is the one thing that
    // can fail.
    EXPECT_TRUE(FailsWith([&] { KxmCompOccTreeElementGroup::Create(pzNoOwner, 1, Occs(), Occs()); },
                          "KxmCompOccTreeElementGroup::Create", "!pzOwner.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), pzNoOcc, m_pzRA); },
                          acPair, "!pzOccSource.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { KxmCompOccTreeElementGroup::CreateOccurrencePair(Owner(), m_pzRA, pzNoOcc); },
                          acPair, "!pzOccTarget.IsNull()"));

    // The handle takes only group attributes; a group without type fails.
    KxmSmartPtr<KxmAttribute> pzNote = m_pzTA->CreateAttribute();
    // A type other than the group's. The same attribute is retyped further down to reach the
    // second case.
    pzNote->SetAttributeType(6);
    {
        KxmTestErrorStack zStack;
        EXPECT_THROW(KxmCompOccTreeElementGroup zBad(pzNote), KxuRuntimeError);
        EXPECT_TRUE(zStack.Raised("m_pzAttribute->GetAttributeType() == ZRD_COMP_OCCTREE_ELEM_GROUP"));
        // Braces are needed: with parentheses this would declare a function instead of
        // constructing a handle.
        EXPECT_THROW(KxmCompOccTreeElementGroup zNull{KxmSmartPtr<KxmAttribute>()}, KxuRuntimeError);
        EXPECT_TRUE(zStack.Raised("!m_pzAttribute.IsNull()"));
    }
    // The right attribute type is enough for the constructor. No group type was ever written, so
    // the failure comes later, in GetType.
    pzNote->SetAttributeType(ZRD_COMP_OCCTREE_ELEM_GROUP);
    KxmCompOccTreeElementGroup zUntyped(pzNote);
    EXPECT_TRUE(FailsWith([&] { zUntyped.GetType(); }, "KxmCompOccTreeElementGroup::GetType", "bFound"));
}

} // namespace
} // namespace asmtest
} // namespace mox
