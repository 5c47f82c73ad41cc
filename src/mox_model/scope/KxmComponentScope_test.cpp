/*
 * Tests of how a component scope numbers, holds, moves and forgets its representations and trees,
 * and how it maps alias ids. The fixture builds a session, one component in it and that
 * component's scope, which the tests then change. Numbering, current tree and alias map are mostly
 * tried with light element owners that carry only a ring hook, so the rings can be checked without
 * a full model. Immigration and tree creation use real trees and representations, because there
 * the root occurrence matters.
 */
#include "mox_model/scope/KxmComponentScope.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

namespace mox {
namespace {

using test::ThrowsWith;

// Stand-ins for representations and occurrence trees: element owners whose
// owner-scope hooks are members of the scope's rings.
class TstScopeRep : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstScopeRep)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return {}; }
    void OnDeleteElement() override
    {
        m_ruhOwnerScope.Detach(true);
        KxmElementOwner::OnDeleteElement();
    }
    KxmComponentScope::CompRepMemberRUH m_ruhOwnerScope{this};
};
KXM_IMPLEMENT_DYNCREATE(TstScopeRep, KxmElementOwner)

class TstScopeTree : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstScopeTree)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return {}; }
    // Answers from a plain flag, so a test can make a tree look deleted while it is still in the
    // ring with its id unchanged.
    bool IsDeletedObject() const override { return m_bDeleted; }
    void OnDeleteElement() override
    {
        m_ruhOwnerScope.Detach(true);
        KxmElementOwner::OnDeleteElement();
    }
    KxmComponentScope::OccTreeMemberRUH m_ruhOwnerScope{this};
    bool m_bDeleted = false;
};
KXM_IMPLEMENT_DYNCREATE(TstScopeTree, KxmElementOwner)

class KxmComponentScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstScopeRep));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstScopeTree));
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzComponent = Make<KxmComponent>();
        m_pzComponent->SetType(3);
        // Taken from the component and not made alone, so the scope under test has an owner.
        m_pzScope = m_pzComponent->GetComponentScope();
    }

    // Puts the object into the session's family, the one the component was made in, so members and
    // scope belong together.
    template <class T>
    KxmSmartPtr<T> Make()
    {
        return MogCreateObject<T>(m_pzSession->GetObjectFamily());
    }
    KxmSmartPtr<TstScopeTree> AddTree()
    {
        KxmSmartPtr<TstScopeTree> pzTree = Make<TstScopeTree>();
        m_pzScope->AddOccTreeRUHForMoxInternalUse(&pzTree->m_ruhOwnerScope);
        return pzTree;
    }
    KxmSmartPtr<TstScopeRep> AddRep()
    {
        KxmSmartPtr<TstScopeRep> pzRep = Make<TstScopeRep>();
        m_pzScope->AddRepresentationRUHForMoxInternalUse(&pzRep->m_ruhOwnerScope);
        return pzRep;
    }
    // Wraps the same object header in another pointer type without converting the object, which is
    // no KxmOccTree. The tests only hand the result to the scope; members declared by KxmOccTree
    // itself must not be called through it. AsRep works alike, and its results also serve as alias
    // map keys.
    static KxmSmartPtr<KxmOccTree> AsTree(const KxmSmartPtr<TstScopeTree>& pzTree)
    {
        return KxmSmartPtr<KxmOccTree>(pzTree.GetObjectHeader());
    }
    static KxmSmartPtr<KxmCompRep> AsRep(const KxmSmartPtr<TstScopeRep>& pzRep)
    {
        return KxmSmartPtr<KxmCompRep>(pzRep.GetObjectHeader());
    }

    // Declared first and so destroyed last: the scope and component pointers let go before the
    // session pointer does.
    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    KxmSmartPtr<KxmComponentScope> m_pzScope;
};

} // namespace

// The adds are interleaved as tree, representation, representation, tree. One shared counter would
// give the second tree 4, while two counters give it 2.
TEST_F(KxmComponentScopeTest, RepresentationsAndTreesAreNumberedInTwoSequences)
{
    KxmSmartPtr<TstScopeTree> pzTree1 = AddTree();
    KxmSmartPtr<TstScopeRep> pzRep1 = AddRep();
    KxmSmartPtr<TstScopeRep> pzRep2 = AddRep();
    KxmSmartPtr<TstScopeTree> pzTree2 = AddTree();
    EXPECT_EQ(1, pzTree1->GetElementId());
    EXPECT_EQ(2, pzTree2->GetElementId());
    EXPECT_EQ(1, pzRep1->GetElementId());
    EXPECT_EQ(2, pzRep2->GetElementId());

    // Adding a member again keeps its place but gives it a new id.
    m_pzScope->AddRepresentationRUHForMoxInternalUse(&pzRep1->m_ruhOwnerScope);
    // The counter stood at 2, so the repeated add yields 3. The ring still has two members with
    // this one in front, which shows that it was not appended a second time.
    EXPECT_EQ(3, pzRep1->GetElementId());
    EXPECT_EQ(2u, m_pzScope->GetCompRepRUHList().GetSize());
    EXPECT_EQ(pzRep1->GetObjectHeader(), m_pzScope->GetCompRepRUHList().GetFirstRUH()->GetOwner()->GetObjectHeader());

    // Ids are not reused after a deletion.
    pzRep2->DeleteElement();
    // Only one representation is left here, yet the next id is 4, because the counter goes on from
    // 3 and does not look at the ring. The tree counter has stayed at 2 throughout.
    EXPECT_EQ(4, AddRep()->GetElementId());
    EXPECT_EQ(2, m_pzScope->GetLastOccTreeId());
}

// Creates real trees, once through the scope and once through the component. Ids 1 and 2 show that
// both ways draw on the same counter.
TEST_F(KxmComponentScopeTest, CreatedTreesAreNumberedAndTheFirstIsCurrent)
{
    EXPECT_TRUE(m_pzScope->GetCurrentOccTree().IsNull());
    KxmSmartPtr<KxmOccTree> pzTree1 = m_pzScope->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    KxmSmartPtr<KxmOccTree> pzTree2 = m_pzComponent->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    EXPECT_EQ(1, pzTree1->GetElementId());
    EXPECT_EQ(2, pzTree2->GetElementId());
    EXPECT_EQ(m_pzComponent, pzTree2->GetOwnerComponent());
    // No tree has been recorded at this point, so the answer comes from the front of the ring.
    EXPECT_EQ(pzTree1, m_pzScope->GetCurrentOccTree());
    EXPECT_EQ(pzTree1, m_pzComponent->GetFirstOccTree());

    m_pzScope->SetCurrentOccTree(pzTree2);
    // The recorded tree goes away, so the next question falls back to the first tree. The tree
    // made after that gets 3, not the freed 2.
    pzTree2->DeleteElement();
    EXPECT_EQ(pzTree1, m_pzComponent->GetCurrentOccTree());
    EXPECT_EQ(3, m_pzScope->CreateOccTree(KxmSmartPtr<KxmCompRep>())->GetElementId());
    // The expected text is the condition that fails, so rewording the check in the scope means
    // changing the string here too.
    EXPECT_TRUE(ThrowsWith([&] { m_pzScope->AddRepresentation(KxmSmartPtr<KxmCompRep>()); }, "!pzRep.IsNull()"));
}

TEST_F(KxmComponentScopeTest, RepresentationMovesBetweenScopes)
{
    KxmSmartPtr<TstScopeRep> pzRep = AddRep();
    KxmSmartPtr<KxmComponent> pzOther = Make<KxmComponent>();
    KxmSmartPtr<KxmComponentScope> pzOtherScope = pzOther->GetComponentScope();
    // Nothing takes the member out of the first scope beforehand: adding the hook to the second
    // ring has to do that by itself.
    pzOtherScope->AddRepresentationRUHForMoxInternalUse(&pzRep->m_ruhOwnerScope);
    EXPECT_TRUE(m_pzScope->GetCompRepRUHList().IsEmpty());
    EXPECT_EQ(1u, pzOtherScope->GetCompRepRUHList().GetSize());
    // Compares identities because the two pointers have different types for the same object.
    EXPECT_EQ(pzRep.GetIdentity(), pzOther->GetFirstCompRep().GetIdentity());
}

TEST_F(KxmComponentScopeTest, CurrentTreeIsChosenOnDemandAndForgottenWhenGone)
{
    EXPECT_TRUE(m_pzScope->GetCurrentOccTree().IsNull());
    KxmSmartPtr<TstScopeTree> pzTree1 = AddTree();
    KxmSmartPtr<TstScopeTree> pzTree2 = AddTree();
    // Asked without a recorded tree, the scope takes the first of the two.
    EXPECT_EQ(pzTree1.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity());

    m_pzScope->SetCurrentOccTree(AsTree(pzTree2));
    EXPECT_EQ(pzTree2.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity());

    // A tree that reports itself deleted is forgotten.
    pzTree2->m_bDeleted = true;
    EXPECT_EQ(pzTree1.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity());
    // Reset so that the next step tests a tree that leaves the ring, not one rejected because of
    // its flag.
    pzTree2->m_bDeleted = false;

    // So is one that left the scope, even after its header has gone.
    m_pzScope->SetCurrentOccTree(AsTree(pzTree2));
    pzTree2->DeleteElement();
    // Drops the test's own pointer as well. The scope does not count its recorded tree, so it has
    // to find out from the ring that the tree is gone.
    pzTree2.Release();
    EXPECT_EQ(pzTree1.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity());

    // Null clears the record, but while the ring has a tree the answer is still that tree and not
    // null.
    m_pzScope->SetCurrentOccTree(KxmSmartPtr<KxmOccTree>());
    EXPECT_EQ(pzTree1.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity());
    pzTree1->DeleteElement();
    EXPECT_TRUE(m_pzScope->GetCurrentOccTree().IsNull());
}

TEST_F(KxmComponentScopeTest, CurrentTreeDoesNotComeBackThroughAReusedHeader)
{
    KxmSmartPtr<TstScopeTree> pzTree1 = AddTree();
    KxmSmartPtr<TstScopeTree> pzTree2 = AddTree();
    m_pzScope->SetCurrentOccTree(AsTree(pzTree2));
    // Kept as a bare address for comparison and never dereferenced, since the tree is released
    // just below.
    const KxmObjectHeader* pOldHeader = pzTree2.GetObjectHeader();
    pzTree2->DeleteElement();
    pzTree2.Release();
    // The freed header is often handed to the next object made; a tree that
    // gets it is still not the tree that was current.
    std::vector<KxmSmartPtr<TstScopeTree>> vecNew;
    // The old tree had id 2 and these four get 3 to 6, so even one that receives the old header
    // differs in its id. The vector keeps all four alive, so that each needs a header of its own.
    for (int i = 0; i < 4; ++i)
        vecNew.push_back(AddTree());
    bool bReused = false;
    for (const KxmSmartPtr<TstScopeTree>& pzNew : vecNew)
        bReused = bReused || pzNew.GetObjectHeader() == pOldHeader;
    // Whether a header was reused is only printed when the check fails. The expected result is the
    // same either way, so the test does not depend on how headers are handed out.
    EXPECT_EQ(pzTree1.GetIdentity(), m_pzScope->GetCurrentOccTree().GetIdentity()) << "header reused: " << bReused;
}

TEST_F(KxmComponentScopeTest, DeletingTheScopeContentsDeletesRepresentationsAndTrees)
{
    KxmSmartPtr<TstScopeRep> pzRep = AddRep();
    KxmSmartPtr<TstScopeTree> pzTree = AddTree();
    KxmObjectHeader* pRepHeader = pzRep.GetObjectHeader();
    const uint32_t nRepCount = pRepHeader->GetCount();
    m_pzScope->OnDeleteElement();
    EXPECT_TRUE(m_pzScope->GetCompRepRUHList().IsEmpty());
    EXPECT_TRUE(m_pzScope->GetOccTreeRUHList().IsEmpty());
    // The ring's reference went with the member.
    EXPECT_EQ(nRepCount - 2, pRepHeader->GetCount());
    EXPECT_EQ(KxmSmartPtr<KxmElementOwner>(m_pzComponent), m_pzScope->OnGetOwnerElement());
}

TEST_F(KxmComponentScopeTest, ArchiveKeepsBothIdCounters)
{
    // Two representations and one tree give the counters different values, so writing or reading
    // them in the wrong order would show.
    AddRep();
    AddRep();
    AddTree();
    for (bool bCompact : {false, true}) {
        // Only the end of the record is compared, because the base contents come before the
        // counters. The values 2 and 1 take one byte each in compact form, otherwise four bytes
        // each with the lowest byte first.
        const test::Bytes vBytes = test::Store(bCompact, [&](KxmArchive& ar) { m_pzScope->SerializeContents(ar); });
        // The two counters close the record.
        const test::Bytes vTail = bCompact ? test::Bytes{2, 1} : test::Bytes{2, 0, 0, 0, 1, 0, 0, 0};
        // Must stop the test on failure: with fewer bytes than the tail, the iterator below would
        // start before the beginning.
        ASSERT_GE(vBytes.size(), vTail.size());
        EXPECT_EQ(vTail, test::Bytes(vBytes.end() - static_cast<std::ptrdiff_t>(vTail.size()), vBytes.end()));
        KxmSmartPtr<KxmComponentScope> pzRead = Make<KxmComponentScope>();
        test::Load(vBytes, bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(2, pzRead->GetLastCompRepId());
        EXPECT_EQ(1, pzRead->GetLastOccTreeId());
        // Nothing is current after reading: the first tree will be chosen again.
        EXPECT_TRUE(pzRead->GetCurrentOccTree().IsNull());
    }
}

namespace {

// A part tree whose root uses a representation with one referred attribute.
struct ImmigrationFixture {
    KxmSmartPtr<KxmCompRep> pzRep;
    KxmSmartPtr<KxmOccTree> pzTree;
    // The alias index of the attribute in the original representation, later the old id looked up
    // in the alias map.
    uint64_t uReferredIndex = 0;
};

} // namespace

TEST_F(KxmComponentScopeTest, ImmigrationMovesAnUnsharedRepresentationAndClonesASharedOne)
{
    KxmObjectFamily* pFamily = m_pzSession->GetObjectFamily();
    // Builds one complete part in the given component: a representation with an attribute, an
    // alias for it, an imported element made from that alias, and a tree whose root occurrence
    // uses the representation. With the imported element the alias counts as referred, which gives
    // a clone something to record in the alias map.
    auto fnMakePart = [&](const KxmSmartPtr<KxmComponent>& pzOwner) {
        ImmigrationFixture z;
        z.pzRep = MogCreateObject<KxmCompRep>(pFamily);
        pzOwner->GetComponentScope()->AddRepresentation(z.pzRep);
        KxmSmartPtr<KxmAttribute> pzAttr = MogCreateObject<KxmAttribute>(pFamily);
        z.pzRep->GetCompRepScope()->AddAttribute(pzAttr);
        KxmSmartPtr<KxmElementAlias> pzAlias =
            z.pzRep->GetCompRepScope()->CreateElementAlias(KxmSmartPtr<KxmElement>(pzAttr));
        z.uReferredIndex = pzAlias->GetAliasIndex();
        pzOwner->GetComponentScope()->CreateImportedElement(pzAlias);
        z.pzTree = pzOwner->CreateOccTree(z.pzRep);
        return z;
    };
    // Handed over as const void*, so the compiler does not check the type: it has to be the
    // address of a KxmCompRep::CloningPolicy.
    const KxmCompRep::CloningPolicy zPolicy;
    KxmSmartPtr<KxmComponent> pzOld = Make<KxmComponent>();
    pzOld->SetType(3);

    // Used by the root alone: the representation itself moves.
    ImmigrationFixture zMove = fnMakePart(pzOld);
    // Takes tree id 1 in the target scope. The arriving tree had 1 in its old scope and must
    // become 2 here, which shows that it is renumbered.
    AddTree();
    KxmComponentScope::AliasMap mapAlias;
    m_pzScope->ImmigrateOccTree(zMove.pzTree, &zPolicy, &mapAlias);
    EXPECT_EQ(m_pzComponent, zMove.pzTree->GetOwnerComponent());
    EXPECT_EQ(2, zMove.pzTree->GetElementId());
    EXPECT_EQ(m_pzComponent, zMove.pzRep->GetOwnerComponent());
    EXPECT_EQ(1, zMove.pzRep->GetElementId());
    EXPECT_EQ(zMove.pzRep, zMove.pzTree->GetRootOccurrence()->GetUsedRepresentation());
    // The old scope has lost the representation and no alias id has changed, so there is nothing
    // to put into the map.
    EXPECT_TRUE(pzOld->GetComponentScope()->GetCompRepRUHList().IsEmpty());
    EXPECT_TRUE(mapAlias.empty());

    // Again into the same scope: nothing changes, not even the id.
    m_pzScope->ImmigrateOccTree(zMove.pzTree, &zPolicy, &mapAlias);
    EXPECT_EQ(2, zMove.pzTree->GetElementId());

    // A second occurrence uses it: the tree gets a clone, the original stays.
    ImmigrationFixture zClone = fnMakePart(pzOld);
    // This second tree's root occurrence uses the same representation, which is what forces a
    // clone in the next call.
    KxmSmartPtr<KxmOccTree> pzOtherUser = pzOld->CreateOccTree(zClone.pzRep);
    m_pzScope->ImmigrateOccTree(zClone.pzTree, &zPolicy, &mapAlias);
    KxmSmartPtr<KxmCompRep> pzNewRep = zClone.pzTree->GetRootOccurrence()->GetUsedRepresentation();
    ASSERT_FALSE(pzNewRep.IsNull());
    EXPECT_NE(zClone.pzRep, pzNewRep);
    EXPECT_EQ(m_pzComponent, pzNewRep->GetOwnerComponent());
    EXPECT_EQ(pzOld, zClone.pzRep->GetOwnerComponent());
    EXPECT_EQ(3, zClone.pzTree->GetElementId());
    // One attribute was referred to, so there is exactly one entry, found under the original and
    // the clone together. The new id must also name an alias in the clone's own scope.
    ASSERT_EQ(1u, mapAlias.size());
    const int32_t iOld = static_cast<int32_t>(zClone.uReferredIndex);
    const int32_t iNew = KxmComponentScope::LookupNewAliasId(mapAlias, zClone.pzRep, pzNewRep, iOld);
    EXPECT_GT(iNew, 0);
    EXPECT_FALSE(pzNewRep->GetCompRepScope()->LookupElementAliasById(static_cast<uint64_t>(iNew)).IsNull());
    EXPECT_EQ(-1, KxmComponentScope::LookupNewAliasId(mapAlias, zClone.pzRep, pzNewRep, iOld + 1));

    EXPECT_TRUE(ThrowsWith([&] { m_pzScope->ImmigrateOccTree(KxmSmartPtr<KxmOccTree>(), &zPolicy, nullptr); },
                           "!pzOccTree.IsNull()"));
}

TEST_F(KxmComponentScopeTest, AliasMapRecordsEachReferredIdUnderBothRepresentations)
{
    KxmSmartPtr<TstScopeRep> pzOld = AddRep();
    KxmSmartPtr<TstScopeRep> pzNew = AddRep();
    KxmSmartPtr<TstScopeRep> pzThird = AddRep();
    // The third pair lies above 32 bits. If keys were cut to their low half, 0x100000005 would
    // become 5 and the lookup of 5 below would succeed instead of giving -1.
    KxmComponentScope::ReferredIdMap mapReferred = {{1, 11}, {2, 12}, {0x100000005ull, 0x100000007ull}};
    KxmComponentScope::AliasMap mapAlias;
    KxmComponentScope::BuildAliasMap(AsRep(pzOld), AsRep(pzNew), &mapReferred, &mapAlias);
    EXPECT_EQ(3u, mapAlias.size());

    struct Case {
        int64_t iOld;
        int64_t iExpected;
    };
    // Indices keep all 64 bits: one that only shares the low 32 bits of a
    // mapped index is not mapped.
    for (const Case& c : {Case{1, 11}, Case{2, 12}, Case{0x100000005ll, 0x100000007ll}, Case{5, -1}, Case{3, -1}}) {
        EXPECT_EQ(c.iExpected, KxmComponentScope::LookupNewAliasId(mapAlias, AsRep(pzOld), AsRep(pzNew), c.iOld))
            << c.iOld;
    }
    // The pair has a direction: with old and new swapped, or with another new representation, the
    // same id 1 is not found.
    EXPECT_EQ(-1, KxmComponentScope::LookupNewAliasId(mapAlias, AsRep(pzNew), AsRep(pzOld), 1));
    EXPECT_EQ(-1, KxmComponentScope::LookupNewAliasId(mapAlias, AsRep(pzOld), AsRep(pzThird), 1));

    // An existing key keeps its first value.
    KxmComponentScope::ReferredIdMap mapSecond = {{1, 99}};
    KxmComponentScope::BuildAliasMap(AsRep(pzOld), AsRep(pzNew), &mapSecond, &mapAlias);
    EXPECT_EQ(11, KxmComponentScope::LookupNewAliasId(mapAlias, AsRep(pzOld), AsRep(pzNew), 1));

    // Without an alias map only the arguments are checked.
    KxmComponentScope::BuildAliasMap(AsRep(pzOld), AsRep(pzNew), &mapReferred, nullptr);
}

// Each call leaves several arguments wrong or corrects just the earlier ones, so the reported
// condition tells which check runs first.
TEST_F(KxmComponentScopeTest, AliasMapArgumentsAreCheckedInOrder)
{
    KxmSmartPtr<KxmCompRep> pzRep = AsRep(AddRep());
    KxmSmartPtr<KxmCompRep> pzNull;
    KxmComponentScope::ReferredIdMap mapReferred;
    KxmComponentScope::AliasMap mapAlias;
    EXPECT_TRUE(ThrowsWith([&] { KxmComponentScope::BuildAliasMap(pzNull, pzNull, nullptr, &mapAlias); },
                           "! pzOrgRep.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { KxmComponentScope::BuildAliasMap(pzRep, pzNull, nullptr, &mapAlias); },
                           "! pzNewRep.IsNull()"));
    // The same representation serves as old and new here, which gets past the first two checks and
    // leaves the missing id map as the one to be reported.
    EXPECT_TRUE(ThrowsWith([&] { KxmComponentScope::BuildAliasMap(pzRep, pzRep, nullptr, &mapAlias); },
                           "pzReferredIdMap != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { KxmComponentScope::LookupNewAliasId(mapAlias, pzNull, pzRep, 1); },
                           "! pzOldUsedRep.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { KxmComponentScope::LookupNewAliasId(mapAlias, pzRep, pzNull, 1); },
                           "! pzNewUsedRep.IsNull()"));
    // The rejected calls must not have left entries behind.
    EXPECT_TRUE(mapAlias.empty());
}

} // namespace mox
