/*
 * Checks a component from its first state to its deletion: numbering and symbol, the scope made on
 * first use, what holds the scope alive, the archive record, and temporary lists. The fixture
 * gives each test its own session, whose class table also knows two small element owner classes
 * that can join the scope's two rings. These classes count their deletions, and the representation
 * class its destructions too, so a test can tell an element that was asked to delete itself from
 * one whose last reference went away. Tests that need a component in a list get it from the model;
 * the others make a loose one in the session's family.
 */
#include "mox_model/object/KxmComponent.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <string>

namespace mox {
namespace {

using test::Bytes;

// Stands for a representation: an element owner whose owner-scope hook is a
// member of the component scope's representation ring.
class TstComponentRep : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstComponentRep)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return {}; }
    void OnDeleteElement() override
    {
        // Counted here and not in the destructor: a test that still holds a pointer can read the
        // member after the deletion, when the element has left the ring but still exists.
        ++m_nDeleteCalls;
        m_ruhOwnerScope.Detach(true);
        KxmElementOwner::OnDeleteElement();
    }
    // The counter is static because the object is gone when it is read. It also keeps its value
    // from test to test, so a test has to compare with a value read beforehand and not with 0.
    ~TstComponentRep() override { ++s_nDestroyed; }
    KxmComponentScope::CompRepMemberRUH m_ruhOwnerScope{this};
    int m_nDeleteCalls = 0;
    static int s_nDestroyed;
};
KXM_IMPLEMENT_DYNCREATE(TstComponentRep, KxmElementOwner)
int TstComponentRep::s_nDestroyed = 0;

class TstComponentTree : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstComponentTree)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return {}; }
    void OnDeleteElement() override
    {
        ++m_nDeleteCalls;
        m_ruhOwnerScope.Detach(true);
        KxmElementOwner::OnDeleteElement();
    }
    KxmComponentScope::OccTreeMemberRUH m_ruhOwnerScope{this};
    int m_nDeleteCalls = 0;
};
KXM_IMPLEMENT_DYNCREATE(TstComponentTree, KxmElementOwner)

class KxmComponentTest : public ::testing::Test {
protected:
    // The table is filled before the session is created from it, with the library's own classes
    // first and then the two test classes.
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstComponentRep));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstComponentTree));
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzModel = m_pzSession->GetModel();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null model.
        ASSERT_FALSE(m_pzModel.IsNull());
    }

    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    template <class T>
    KxmSmartPtr<T> Make()
    {
        return MogCreateObject<T>(Family());
    }

    // Declared before the model pointer, so it is destroyed after it: members go in reverse order
    // and the model pointer is released while the session is still held.
    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmModel> m_pzModel;
};

} // namespace

TEST_F(KxmComponentTest, NewComponentIsDeletedUntilNumberedAndItsSymbolIsTheId)
{
    KxmSmartPtr<KxmComponent> pzComp = Make<KxmComponent>();
    ASSERT_FALSE(pzComp.IsNull());
    EXPECT_EQ(-1, pzComp->GetComponentID());
    EXPECT_TRUE(pzComp->IsDeletedObject());
    EXPECT_TRUE(pzComp->IsDirectlyReferable());
    EXPECT_TRUE(pzComp->GetElementOwnerScope().IsNull());
    EXPECT_EQ(nullptr, pzComp->GetElementLayerRecord());
    EXPECT_EQ(0, pzComp->GetSymbolType());

    struct Case {
        int32_t nId;
        const char* acPostfix;
    };
    // 0 is the lower edge, since only a negative id counts as deleted, and 2147483647 is the
    // largest int32_t. Both must come out as plain decimal digits.
    for (const Case& c : {Case{0, "0"}, Case{12, "12"}, Case{2147483647, "2147483647"}}) {
        pzComp->SetComponentID(c.nId);
        EXPECT_FALSE(pzComp->IsDeletedObject());
        KxuString strPostfix;
        pzComp->OnGetSymbolPostfix(strPostfix);
        EXPECT_EQ(std::string(c.acPostfix), strPostfix.GetUTF8String());
        KxuString strSymbol;
        pzComp->MakeSymbol(strSymbol);
        EXPECT_EQ("Component:" + std::string(c.acPostfix), strSymbol.GetUTF8String());
    }
    // The formatting takes negative numbers as they are, although a component with such an id
    // counts as deleted.
    EXPECT_EQ(std::string("-7"), pzComp->FormatSymbolNumber(-7).GetUTF8String());
    KxuString strSymbol;
    // The component still has the id 2147483647 from the last case, so "Component:5" shows that
    // the number passed in is used and not the component's own.
    pzComp->MakeHatchingPatternSymbol(strSymbol, 5);
    EXPECT_EQ(std::string("Component:5"), strSymbol.GetUTF8String());
}

TEST_F(KxmComponentTest, ScopeIsMadeOnceInTheComponentsFamilyAndPointsBack)
{
    KxmSmartPtr<KxmComponent> pzComp = Make<KxmComponent>();
    // Has to be checked before any getter is called, because asking for the scope, or for its
    // first representation, creates it.
    EXPECT_FALSE(pzComp->GetScopeRUHForMoxInternalUse().IsPaired());

    // Asking for the first representation of an empty scope leaves the scope behind.
    EXPECT_TRUE(pzComp->GetFirstCompRep().IsNull());
    ASSERT_TRUE(pzComp->GetScopeRUHForMoxInternalUse().IsPaired());
    EXPECT_TRUE(pzComp->GetFirstOccTree().IsNull());
    EXPECT_TRUE(pzComp->GetCurrentOccTree().IsNull());

    KxmSmartPtr<KxmComponentScope> pzScope = pzComp->GetComponentScope();
    KxmSmartPtr<KxmComponentScope> pzAgain = pzComp->GetComponentScope();
    EXPECT_EQ(pzScope, pzAgain);
    EXPECT_EQ(Family(), pzScope->GetObjectFamily());
    EXPECT_EQ(pzScope, pzComp->OnGetChildScope());
    EXPECT_EQ(KxmSmartPtr<KxmElementOwner>(pzComp), pzScope->OnGetOwnerElement());

    // The link's reference keeps the scope alive after the smart pointers go.
    KxmObjectHeader* pScopeHeader = pzScope.GetObjectHeader();
    // Two releases lower the count by 4, so each smart pointer accounts for 2. The header is read
    // through a plain pointer taken beforehand, which stays usable only because the component's
    // link still holds the scope.
    const uint32_t nWithPointers = pScopeHeader->GetCount();
    pzScope.Release();
    pzAgain.Release();
    EXPECT_EQ(nWithPointers - 4, pScopeHeader->GetCount());
    EXPECT_NE(nullptr, pScopeHeader->GetObject());
}

TEST_F(KxmComponentTest, TheLastReleaseOfAComponentEndsItsScope)
{
    KxmSmartPtr<KxmComponent> pzComp = Make<KxmComponent>();
    KxmSmartPtr<TstComponentRep> pzRep = Make<TstComponentRep>();
    pzComp->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(&pzRep->m_ruhOwnerScope);
    pzRep.Release();
    // Read after the test's own pointer is gone. Had the representation died with that pointer,
    // its destruction would already be in this number and the check for one more below would fail.
    const int nBefore = TstComponentRep::s_nDestroyed;
    // The component's link held the scope, the scope's ring the representation.
    pzComp.Release();
    EXPECT_EQ(nBefore + 1, TstComponentRep::s_nDestroyed);
}

TEST_F(KxmComponentTest, FirstRepresentationAndTreeAreTheFirstRingMembers)
{
    KxmSmartPtr<KxmComponent> pzComp = Make<KxmComponent>();
    KxmSmartPtr<KxmComponentScope> pzScope = pzComp->GetComponentScope();
    KxmSmartPtr<TstComponentRep> pzRep1 = Make<TstComponentRep>();
    KxmSmartPtr<TstComponentRep> pzRep2 = Make<TstComponentRep>();
    KxmSmartPtr<TstComponentTree> pzTree = Make<TstComponentTree>();
    pzScope->AddRepresentationRUHForMoxInternalUse(&pzRep1->m_ruhOwnerScope);
    pzScope->AddRepresentationRUHForMoxInternalUse(&pzRep2->m_ruhOwnerScope);
    pzScope->AddOccTreeRUHForMoxInternalUse(&pzTree->m_ruhOwnerScope);

    // The test classes do not derive from the types the getters return, so only identities are
    // compared and nothing is called through the returned pointers.
    EXPECT_EQ(pzRep1.GetIdentity(), pzComp->GetFirstCompRep().GetIdentity());
    EXPECT_EQ(pzTree.GetIdentity(), pzComp->GetFirstOccTree().GetIdentity());
    // No current tree was set, so the answer is the only tree in the ring.
    EXPECT_EQ(pzTree.GetIdentity(), pzComp->GetCurrentOccTree().GetIdentity());
}

TEST_F(KxmComponentTest, DeletingEmptiesTheScopeLeavesTheListAndClearsBothIds)
{
    KxmSmartPtr<KxmComponent> pzComp = m_pzModel->CreateComponent(3);
    // The model component has the id 0, so the first component created in a new model gets 1.
    ASSERT_EQ(1, pzComp->GetComponentID());
    KxmSmartPtr<KxmComponentScope> pzScope = pzComp->GetComponentScope();
    KxmSmartPtr<TstComponentRep> pzRep = Make<TstComponentRep>();
    // The pointers to the representation, the tree and the scope are kept through the deletion, so
    // that their counters and rings can still be read afterwards.
    KxmSmartPtr<TstComponentTree> pzTree = Make<TstComponentTree>();
    pzScope->AddRepresentationRUHForMoxInternalUse(&pzRep->m_ruhOwnerScope);
    pzScope->AddOccTreeRUHForMoxInternalUse(&pzTree->m_ruhOwnerScope);
    const uint64_t nBefore = m_pzModel->GetComponentCount();

    pzComp->DeleteElement();

    EXPECT_EQ(-1, pzComp->GetComponentID());
    EXPECT_EQ(-1, pzComp->GetElementId());
    EXPECT_TRUE(pzComp->IsDeletedObject());
    EXPECT_FALSE(pzComp->GetModelListRUHForMoxInternalUse().IsAttached());
    EXPECT_EQ(nBefore - 1, m_pzModel->GetComponentCount());
    // The scope is emptied but stays linked to the component.
    EXPECT_EQ(1, pzRep->m_nDeleteCalls);
    EXPECT_EQ(1, pzTree->m_nDeleteCalls);
    EXPECT_TRUE(pzScope->GetCompRepRUHList().IsEmpty());
    EXPECT_TRUE(pzScope->GetOccTreeRUHList().IsEmpty());
    EXPECT_TRUE(pzComp->GetScopeRUHForMoxInternalUse().IsPaired());
    EXPECT_EQ(pzScope, pzComp->GetComponentScope());
}

// The component's record through an archive with a document mapper: the
// symbol is registered with the archive's table on both sides.
TEST_F(KxmComponentTest, ArchiveRoundTripOfSymbolTypeAndIdAndLoadingSetsTheElementId)
{
    KxmSmartPtr<KxmComponent> pzComp = Make<KxmComponent>();
    pzComp->SetType(3);
    pzComp->SetComponentID(300);
    // Differs from the component id on purpose: after loading, the element id must be 300 and not
    // the 5 that was written with the element part.
    pzComp->SetElementIdForMoxInternalUse(5);

    struct Case {
        bool bCompact;
        Bytes vTail;
    };
    // The element part comes first; then the symbol "Component:300" (compact:
    // no prefix, 255), type and id, little-endian.
    const Bytes vText = {'C', 'o', 'm', 'p', 'o', 'n', 'e', 'n', 't', ':', '3', '0', '0'};
    // The text "Component:300" has 13 characters, here counted in four bytes. The number 300 is
    // 0x12C, so its bytes below are 2C 01 00 00.
    Bytes vFull = {13, 0, 0, 0};
    vFull.insert(vFull.end(), vText.begin(), vText.end());
    vFull.insert(vFull.end(), {3, 0, 0, 0, 0x2C, 0x01, 0, 0});
    Bytes vCompact = {0xFF, 13};
    vCompact.insert(vCompact.end(), vText.begin(), vText.end());
    // In compact form the type 3 fits in one byte, while 300 does not: a byte FF comes first and
    // the full four bytes follow.
    vCompact.insert(vCompact.end(), {3, 0xFF, 0x2C, 0x01, 0, 0});
    for (const Case& c : {Case{false, vFull}, Case{true, vCompact}}) {
        SCOPED_TRACE(c.bCompact ? "compact" : "full width");
        KxuMemFile zFile(1024, nullptr);
        {
            // The mapper is declared before the archive that points to it, so it outlives the
            // archive. It ends with this block, and loading starts with a mapper that has seen no
            // symbols.
            KxmDocArchiveMapper zMapper;
            KxmArchive ar(&zFile, KxmArchive::MODE_STORE, &zMapper, Family(), 2, KxmLibInfoTable(), 4096,
                          c.bCompact);
            pzComp->SerializeContents(ar);
            ar.Close();
            ASSERT_EQ(zMapper.GetSymbolTable()->GetSymbolCount(), 1u);
        }
        const Bytes vBytes = test::FileBytes(zFile);
        // Something must precede the tail, namely the element part. The check also keeps the
        // iterator arithmetic of the next line inside the vector. Only the tail is compared, so
        // the test does not depend on the layout of the element part.
        ASSERT_GT(vBytes.size(), c.vTail.size());
        EXPECT_EQ(c.vTail, Bytes(vBytes.end() - static_cast<std::ptrdiff_t>(c.vTail.size()), vBytes.end()));

        KxmSmartPtr<KxmComponent> pzRead = Make<KxmComponent>();
        // Writing left the file position behind the record, so it goes back to the start before
        // loading.
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, Family(), 2, KxmLibInfoTable(), 4096, c.bCompact);
        pzRead->SerializeContents(ar);
        EXPECT_EQ(3, pzRead->GetType());
        EXPECT_EQ(300, pzRead->GetComponentID());
        EXPECT_EQ(300, pzRead->GetElementId());
        // A symbol read later in the same archive names the read component.
        EXPECT_EQ(zMapper.OnGetPointerFromSymbol(KxuString("Component:300", KXU_CHARSET_UTF8)),
                  static_cast<KxmSymbolDefinable*>(pzRead.Get()));
    }
}

TEST_F(KxmComponentTest, ListMembershipTellsTemporaryComponentsApart)
{
    KxmSmartPtr<KxmComponent> pzPermanent = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzTemporary = m_pzModel->CreateTemporaryComponent("root", 3);
    // Belongs to no list at all, which has to give a plain false just like membership in the
    // model's permanent list.
    KxmSmartPtr<KxmComponent> pzLoose = Make<KxmComponent>();
    EXPECT_FALSE(pzPermanent->IsTemporaryComponentForMoxInternalUse());
    EXPECT_TRUE(pzTemporary->IsTemporaryComponentForMoxInternalUse());
    EXPECT_FALSE(pzLoose->IsTemporaryComponentForMoxInternalUse());
}

} // namespace mox
