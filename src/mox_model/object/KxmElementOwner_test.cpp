/*
 * Tests attribute numbering and lookup, aliases, attribute copies and the list of waiting imported
 * elements, using small concrete owner, scope and child classes in a real model session. The
 * fixture gives each owner its own child scope; an owner made with a parent also points at the
 * parent's child scope, and that link forms the owner chain. Children only point at a scope and
 * are numbered by the test, while attributes are added and numbered by the scope. Expected
 * exceptions are matched by the text of the failed check, so rewording an assertion in the model
 * code breaks these tests.
 */
#include "mox_model/object/KxmElementOwner.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

// The child scope of a test owner.
class TstOwnerScope : public KxmElementOwnerScope {
    KXM_DECLARE_DYNCREATE(TstOwnerScope)
public:
    // The back pointer is raw and gets wrapped on each call, so this field does not keep the owner
    // alive. The owner must outlive its use here.
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override { return KxmSmartPtr<KxmElementOwner>(m_pOwner); }
    KxmElementOwner* m_pOwner = nullptr;
};
KXM_IMPLEMENT_DYNCREATE(TstOwnerScope, KxmElementOwnerScope)

// An owner with its own child scope, itself held by the scope of a parent (or none).
class TstOwner : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstOwner)
public:
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return m_pzChildScope; }
    // Null for an owner made without a parent, which is where a walk up the owner chain ends.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzOwnerScope; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    void OnFinalize() override
    {
        // Both scope references go before the base class finalizes, so a finalized owner keeps no
        // scope alive.
        m_pzChildScope = nullptr;
        m_pzOwnerScope = nullptr;
        KxmElementOwner::OnFinalize();
    }
    KxmSmartPtr<KxmElementOwnerScope> m_pzChildScope;
    KxmSmartPtr<KxmElementOwnerScope> m_pzOwnerScope;
};
KXM_IMPLEMENT_DYNCREATE(TstOwner, KxmElementOwner)

// A child element held in a scope.
class TstChild : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstChild)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzScope; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    void OnFinalize() override
    {
        m_pzScope = nullptr;
        KxmElement::OnFinalize();
    }
    KxmSmartPtr<KxmElementOwnerScope> m_pzScope;
};
KXM_IMPLEMENT_DYNCREATE(TstChild, KxmElement)

class KxmElementOwnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        // These are the concrete classes the tests need, including attributes and aliases that
        // they obtain only through model calls. The table must be filled before the session is
        // created from it.
        for (KxmRuntimeClass* pClass :
             {KXM_RUNTIME_CLASS(TstOwnerScope), KXM_RUNTIME_CLASS(TstOwner), KXM_RUNTIME_CLASS(TstChild),
              KXM_RUNTIME_CLASS(KxmAttribute), KXM_RUNTIME_CLASS(KxmElementAlias),
              KXM_RUNTIME_CLASS(KxmImportedElement)}) {
            pzTable->AddRuntimeClass(pClass);
        }
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }

    KxmObjectFamily* Family() { return m_pzSession->GetObjectFamily(); }

    KxmSmartPtr<TstOwner> MakeOwner(const KxmSmartPtr<TstOwner>& pzParent = KxmSmartPtr<TstOwner>())
    {
        KxmSmartPtr<TstOwner> pzOwner = MogCreateObject<TstOwner>(Family());
        KxmSmartPtr<TstOwnerScope> pzScope = MogCreateObject<TstOwnerScope>(Family());
        // The scope needs its way back to the owner before use: elements in this scope find their
        // owner through it.
        pzScope->m_pOwner = pzOwner.Get();
        pzOwner->m_pzChildScope = pzScope;
        if (!pzParent.IsNull()) {
            pzOwner->m_pzOwnerScope = pzParent->m_pzChildScope;
            // The new owner is not added through the parent's scope, so nothing else numbers it.
            // The id is fixed, so a second owner under the same parent would also get 1.
            pzOwner->SetElementIdForMoxInternalUse(1);
        }
        m_vzOwners.push_back(pzOwner);
        return pzOwner;
    }

    KxmSmartPtr<TstChild> MakeChild(const KxmSmartPtr<TstOwner>& pzOwner, int32_t iId)
    {
        KxmSmartPtr<TstChild> pzChild = MogCreateObject<TstChild>(Family());
        // The child knows its scope, but the scope is not told about the child. That is enough for
        // finding the owner and for aliases.
        pzChild->m_pzScope = pzOwner->m_pzChildScope;
        pzChild->SetElementIdForMoxInternalUse(iId);
        return pzChild;
    }

    void TearDown() override
    {
        // Owners and scopes point at each other: cut the links before the session goes.
        for (KxmSmartPtr<TstOwner>& pzOwner : m_vzOwners) {
            if (!pzOwner.IsNull()) {
                pzOwner->m_pzOwnerScope = nullptr;
                if (!pzOwner->m_pzChildScope.IsNull()) {
                    // The scope is taken down while the owner's pointer still keeps it alive; only
                    // then is that pointer dropped.
                    pzOwner->m_pzChildScope->OnDeleteElement();
                }
                pzOwner->m_pzChildScope = nullptr;
            }
        }
        m_vzOwners.clear();
    }

    // Declared before the owners: members are destroyed in reverse order, so the session outlives
    // whatever the vector still holds.
    KxmModelSessionPtr m_pzSession;
    std::vector<KxmSmartPtr<TstOwner>> m_vzOwners;
};

} // namespace

TEST_F(KxmElementOwnerTest, AttributesGetIdsInOrderAndAreFoundByType)
{
    KxmSmartPtr<TstOwner> pzOwner = MakeOwner();
    EXPECT_TRUE(pzOwner->GetFirstAttribute().IsNull());
    // A null vector asks for the count only, and an owner without attributes answers 0.
    EXPECT_EQ(0, pzOwner->GetAllAttributeOfType(5, nullptr));

    std::vector<KxmSmartPtr<KxmAttribute>> vzMade;
    // Type 5 appears twice around a 6, so the checks below can tell list order from type order.
    for (int32_t iType : {5, 6, 5}) {
        KxmSmartPtr<KxmAttribute> pzAttribute = pzOwner->CreateAttribute();
        pzAttribute->SetAttributeType(iType);
        vzMade.push_back(pzAttribute);
    }
    EXPECT_EQ(1, vzMade[0]->GetElementId());
    EXPECT_EQ(2, vzMade[1]->GetElementId());
    EXPECT_EQ(3, vzMade[2]->GetElementId());
    EXPECT_EQ(vzMade[0], pzOwner->GetFirstAttribute());
    EXPECT_EQ(vzMade[1], pzOwner->GetFirstAttributeOfType(6));
    EXPECT_TRUE(pzOwner->GetFirstAttributeOfType(7).IsNull());
    EXPECT_EQ(2, pzOwner->GetAllAttributeOfType(5, nullptr));
    // The vector starts with a wrong entry to prove that it is cleared: it must end as the first
    // and third attribute, not as three entries.
    std::vector<KxmSmartPtr<KxmAttribute>> vzFound = {vzMade[1]};
    EXPECT_EQ(2, pzOwner->GetAllAttributeOfType(5, &vzFound));
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmAttribute>>{vzMade[0], vzMade[2]}), vzFound);
    EXPECT_EQ(KxmSmartPtr<KxmElementOwner>(pzOwner), vzMade[0]->GetElementOwner());
}

TEST_F(KxmElementOwnerTest, AliasesAreMadeOnceAlongTheChainAndCleared)
{
    KxmSmartPtr<TstOwner> pzParent = MakeOwner();
    KxmSmartPtr<TstOwner> pzOwner = MakeOwner(pzParent);
    KxmSmartPtr<TstChild> pzChild = MakeChild(pzOwner, 4);
    EXPECT_EQ(KxmSmartPtr<KxmElementOwner>(pzOwner), pzChild->GetElementOwner());
    EXPECT_FALSE(pzChild->IsDeletedObject());
    // Looking up an alias does not create one; that is left to PrepareElementAlias().
    EXPECT_TRUE(pzOwner->LookupElementAliasFor(pzChild).IsNull());

    const KxmSmartPtr<KxmElementAlias> pzAlias = pzChild->PrepareElementAlias();
    ASSERT_FALSE(pzAlias.IsNull());
    // Preparing again returns the same alias instead of adding a second one.
    EXPECT_EQ(pzAlias, pzChild->PrepareElementAlias());
    EXPECT_EQ(pzAlias, pzOwner->LookupElementAliasFor(pzChild));
    EXPECT_EQ(pzAlias->GetAliasIndex(), pzChild->PrepareAliasIndex());
    // The owner got its alias in the parent's scope as well.
    EXPECT_FALSE(pzParent->LookupElementAliasFor(pzOwner).IsNull());

    pzChild->SetSavedAliasIndexForMoxInternalUse(9);
    // Clearing drops both the alias and the saved index, which goes from 9 back to 0.
    pzChild->ClearRelationsInElementOwner();
    EXPECT_TRUE(pzOwner->LookupElementAliasFor(pzChild).IsNull());
    EXPECT_EQ(0, pzChild->GetSavedAliasIndex());

    // A saved index comes back as the index of the new alias.
    pzChild->SetSavedAliasIndexForMoxInternalUse(9);
    EXPECT_EQ(9u, pzChild->PrepareAliasIndex());

    KxmSmartPtr<TstOwner> pzOther = MakeOwner();
    // The child belongs to another owner, so the lookup throws rather than answering null.
    EXPECT_TRUE(ThrowsWith([&] { pzOther->LookupElementAliasFor(pzChild); },
                           "pzChildElement->GetElementOwner().GetPointer() == this"));
    EXPECT_TRUE(ThrowsWith([&] { pzOther->LookupElementAliasFor(KxmSmartPtr<KxmElement>()); },
                           "!pzChildElement.IsNull()"));
    // An element without a scope can neither get an alias nor clear its relations. The two calls
    // fail on different checks, one on the scope and one on the owner.
    KxmSmartPtr<TstChild> pzLoose = MogCreateObject<TstChild>(Family());
    EXPECT_TRUE(ThrowsWith([&] { pzLoose->PrepareElementAlias(); }, "!pzScope.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzLoose->ClearRelationsInElementOwner(); }, "!pzOwner.IsNull()"));
}

TEST_F(KxmElementOwnerTest, CopyAllAttributesMapsEverySourceToOneCopyInOrder)
{
    KxmSmartPtr<TstOwner> pzSource = MakeOwner();
    KxmSmartPtr<TstOwner> pzTarget = MakeOwner();
    std::vector<KxmSmartPtr<KxmAttribute>> vzSource;
    for (int32_t iType : {5, 6}) {
        KxmSmartPtr<KxmAttribute> pzAttribute = pzSource->CreateAttribute();
        pzAttribute->SetAttributeType(iType);
        // The layer is ten times the type, 50 and 60, so the value 60 further down identifies the
        // copy of the second attribute.
        pzAttribute->SetIntegerProperty("$Layer", iType * 10);
        vzSource.push_back(pzAttribute);
    }
    KxmElementMap zMap;
    pzTarget->CopyAllAttributeFrom(pzSource, &zMap);
    std::vector<KxmSmartPtr<KxmAttribute>> vzCopies;
    pzTarget->GetAllAttributeOfType(5, &vzCopies);
    ASSERT_EQ(1u, vzCopies.size());
    EXPECT_EQ(KxmSmartPtr<KxmElement>(vzCopies[0]), zMap.FindElement(vzSource[0]));
    const KxmSmartPtr<KxmElement> pzSecond = zMap.FindElement(vzSource[1]);
    ASSERT_FALSE(pzSecond.IsNull());
    int32_t iLayer = 0;
    EXPECT_TRUE(pzSecond->GetIntegerProperty("$Layer", &iLayer));
    EXPECT_EQ(60, iLayer);
    EXPECT_EQ(pzTarget->GetFirstAttribute(), zMap.FindElement(vzSource[0]));
    // Without a map only the attributes themselves are copied.
    pzTarget->CopyAllAttributeFrom(pzSource, nullptr);
    EXPECT_EQ(2, pzTarget->GetAllAttributeOfType(5, nullptr));
    EXPECT_TRUE(ThrowsWith([&] { pzSource->CopyAllElementPropertyOfAttributeTo(pzTarget, nullptr); },
                           "pzOrgToNew != NULL"));
}

TEST_F(KxmElementOwnerTest, AttributeUsesAreCopiedOnceWhenReused)
{
    KxmSmartPtr<TstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<TstChild> pzFirst = MakeChild(pzOwner, 1);
    KxmSmartPtr<TstChild> pzSecond = MakeChild(pzOwner, 2);
    KxmSmartPtr<KxmAttribute> pzAttribute = pzOwner->CreateAttribute();
    const int32_t iCode = pzAttribute->PrepareGruhMeaningCode("$AttrUseTest");
    // The attribute is the master and the child is the slave; this direction is what makes the
    // relation an attribute use.
    ASSERT_NE(nullptr, pzAttribute->AddGruhPair(pzFirst, iCode, 0, false));

    pzSecond->CopyAttrUseFrom(pzFirst, true);
    // The repeated call finds the use made by the first one. The attribute ends with two uses, one
    // for each child, where a second copy would make three.
    pzSecond->CopyAttrUseFrom(pzFirst, true);
    EXPECT_EQ(2, pzAttribute->GetGruhListSize(iCode, true, false));
    EXPECT_EQ(1, pzSecond->GetGruhListSize(iCode, false, true));
    // The copy stands before the use it was made from.
    const KxmGenericRUHListRelationHook* pHook = pzAttribute->GetGenericRUHListPointer()->FindRelationHook(iCode);
    EXPECT_EQ(pzSecond.Get(), pHook->GetFirstMasterRelation()->GetSlaveElementPointer());

    // Not an attribute: nothing is copied.
    KxmSmartPtr<TstChild> pzThird = MakeChild(pzOwner, 3);
    // Here a plain child is the master, so the relation is no attribute use even though it has the
    // same code.
    pzFirst->AddGruhPair(pzThird, iCode, 0, false);
    KxmSmartPtr<TstChild> pzFourth = MakeChild(pzOwner, 4);
    pzFourth->CopyAttrUseFrom(pzThird, false);
    EXPECT_EQ(0, pzFourth->GetGruhWholeListSize(true, true));
    EXPECT_TRUE(ThrowsWith([&] { pzFourth->CopyOneAttrUseForVuqInternalUse(nullptr, false); }, "pzOrgAttrUse"));
}

TEST_F(KxmElementOwnerTest, ImportedElementsWaitingForAnAliasAreDeletedOrMoved)
{
    KxmSmartPtr<TstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<TstOwner> pzOther = MakeOwner();
    // Deleting from an empty list is allowed and does nothing.
    pzOwner->DeleteAliasUnloadedImportedElement();
    EXPECT_EQ(0u, pzOwner->GetCount());

    std::vector<KxmSmartPtr<KxmImportedElementBase>> vzImported;
    for (int i = 0; i < 2; ++i) {
        KxmSmartPtr<KxmImportedElementBase> pzImported = MogCreateObject<KxmImportedElement>(Family());
        pzOwner->AddImportedElementOfReferredUnloadedAlias(pzImported);
        EXPECT_TRUE(pzImported->IsWaitingForUnloadedAlias());
        vzImported.push_back(pzImported);
    }
    EXPECT_EQ(2u, pzOwner->GetCount());
    // The entry is already in this list, and the linked list refuses to insert an element that
    // belongs to a list.
    EXPECT_TRUE(ThrowsWith([&] { pzOwner->AddImportedElementOfReferredUnloadedAlias(vzImported[0]); },
                           "pInserted->GetLinkedList() == NULL"));

    // The entries were never taken off by hand: the move itself must unlink them from the first
    // owner, as the counts of 0 and 2 show.
    pzOther->MoveImportedElementOfReferredUnloadedAliasFrom(pzOwner);
    EXPECT_EQ(0u, pzOwner->GetCount());
    EXPECT_EQ(2u, pzOther->GetCount());
    EXPECT_TRUE(ThrowsWith([&] { pzOther->AddImportedElementOfReferredUnloadedAlias(nullptr); },
                           "!pzImportedElement.IsNull()"));
    // Deleted entries leave the list.
    vzImported.clear();
    pzOther->DeleteAliasUnloadedImportedElement();
    EXPECT_EQ(0u, pzOther->GetCount());
}

} // namespace mox
