/*
 * Tests how occurrence trees, their scopes and the occurrences and instances in them are made,
 * numbered, cloned, archived, moved between trees, merged and deleted. A tree makes its scope on
 * first request and its root on first request after that; the scope hands out element numbers from
 * two separate counters. Most cases build small assemblies with the fixture's helpers, make one
 * call, and then check both sides of the links it touched. Refusals are checked together with the
 * state left behind, since a failed call must change nothing. The order of calls matters in many
 * places, because getters create objects and use up numbers.
 */
#include "mox_model/rep/KxmOccTree.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmOccTreeTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mox {
namespace test {
namespace {

using Bytes = std::vector<uint8_t>;

// Adds nothing to the shared fixture; the separate class gives these tests their own suite name
// next to the clone tests, which need more setup.
class KxmOccTreeScopeTest : public KxmOccTreeTest {};

// ---- Scope and root -------------------------------------------------------

TEST_F(KxmOccTreeScopeTest, NewTreeMakesItsScopeOnceAndAConfiguredRoot)
{
    // The question about the scope has to come before the first GetOccTreeScope call, because that
    // getter creates the scope. Asked afterwards, it could no longer show that a new tree starts
    // without one.
    KxmOccTreePtr pzTree = MakeTree();
    EXPECT_FALSE(pzTree->HasOccTreeScope());
    KxmOccTreeScopePtr pzScope = pzTree->GetOccTreeScope();
    ASSERT_FALSE(pzScope.IsNull());
    EXPECT_EQ(pzTree->GetOccTreeScope(), pzScope);
    EXPECT_EQ(pzTree->OnGetChildScope(), pzScope);
    EXPECT_EQ(pzScope->GetOccTree(), pzTree);
    EXPECT_EQ(pzScope->GetOwnerElement(), pzTree);
    // Making the scope does not make a root. The root appears with the GetRootOccurrence call
    // below, and a second call returns the same one instead of numbering another.
    EXPECT_FALSE(pzScope->HasRootOccurrence());

    KxmOccurrencePtr pzRoot = pzTree->GetRootOccurrence();
    ASSERT_FALSE(pzRoot.IsNull());
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzRoot);
    EXPECT_EQ(pzRoot->GetElementId(), 1);
    EXPECT_TRUE(pzRoot->IsRoot());
    EXPECT_TRUE(pzRoot->IsConfigured());
    EXPECT_TRUE(pzRoot->GetUsedRepresentation().IsNull());
    EXPECT_EQ(pzRoot->GetOwnerOccTree(), pzTree);
    EXPECT_EQ(pzRoot->GetElementOwner(), pzTree);
    // The root took occurrence number 1, so that counter stands at 1, while the instance counter
    // has not moved from 0.
    EXPECT_EQ(pzScope->GetOccurrenceCounter(), 1);
    EXPECT_EQ(pzScope->GetOccInstCounter(), 0);
}

TEST_F(KxmOccTreeScopeTest, OccurrencesAndInstancesAreNumberedIndependently)
{
    KxmOccTreePtr pzTree = MakeTree();
    KxmOccTreeScopePtr pzScope = pzTree->GetOccTreeScope();
    // The argument is the base of the new element, null for none. Each kind gets one element
    // without a base and one derived from it, so both counters run 1, 2 side by side without
    // influencing each other.
    KxmOccurrencePtr pzFirst = pzScope->CreateOccurrence(nullptr);
    KxmOccurrencePtr pzSecond = pzScope->CreateOccurrence(pzFirst);
    KxmOccInstPtr pzInst = pzScope->CreateOccInst(nullptr);
    KxmOccInstPtr pzDerivedInst = pzScope->CreateOccInst(pzInst);

    EXPECT_EQ(pzFirst->GetElementId(), 1);
    EXPECT_EQ(pzSecond->GetElementId(), 2);
    EXPECT_EQ(pzInst->GetElementId(), 1);
    EXPECT_EQ(pzDerivedInst->GetElementId(), 2);
    EXPECT_EQ(pzScope->GetOccurrenceCounter(), 2);
    EXPECT_EQ(pzScope->GetOccInstCounter(), 2);
    EXPECT_EQ(pzScope->GetOccurrenceList().GetSize(), 2u);
    EXPECT_EQ(pzScope->GetOccInstList().GetSize(), 2u);

    // The bases are taken over.
    EXPECT_EQ(pzSecond->GetBaseOccurrence(), pzFirst);
    EXPECT_TRUE(pzFirst->GetBaseOccurrence().IsNull());
    EXPECT_EQ(pzDerivedInst->GetBaseOccInst(), pzInst);
    EXPECT_EQ(pzInst->GetOwnerOccTree(), pzTree);
    EXPECT_EQ(pzSecond->GetOwnerOccTree(), pzTree);
    // No root was asked for, so none was made.
    EXPECT_FALSE(pzScope->HasRootOccurrence());
}

TEST_F(KxmOccTreeScopeTest, ANewRootLeavesTheFormerOneInTheTree)
{
    KxmOccTreePtr pzTree = MakeTree();
    KxmOccTreeScopePtr pzScope = pzTree->GetOccTreeScope();
    KxmOccurrencePtr pzFormer = pzTree->GetRootOccurrence();
    KxmObjectHeader* pFormerHeader = pzFormer.GetObjectHeader();
    // The count is read while the scope still links to the root. Only the difference is compared
    // later, so the references held by this test do not matter as long as none is added or dropped
    // in between.
    const uint32_t uCountWithRootLink = pFormerHeader->GetCount();

    KxmOccurrencePtr pzRoot = pzScope->CreateRootOccurrence(nullptr);
    EXPECT_NE(pzRoot, pzFormer);
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzRoot);
    // A replaced root keeps number 1 and the new one takes 2: numbers go on from the counter and
    // are not reused for the new holder of the role.
    EXPECT_EQ(pzRoot->GetElementId(), 2);
    EXPECT_TRUE(pzRoot->IsRoot());
    EXPECT_FALSE(pzFormer->IsRoot());
    // The scope's reference on the former root went with the link; the
    // occurrence list still holds it.
    EXPECT_EQ(pFormerHeader->GetCount(), uCountWithRootLink - 2);
    EXPECT_EQ(pzScope->GetOccurrenceList().GetSize(), 2u);
    EXPECT_EQ(pzFormer->GetOwnerOccTree(), pzTree);

    // Set back, the former root is root again.
    pzScope->SetRootOccurrence(pzFormer);
    EXPECT_TRUE(pzFormer->IsRoot());
    EXPECT_FALSE(pzRoot->IsRoot());
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzFormer);
}

TEST_F(KxmOccTreeScopeTest, SetRootOccurrenceRefusesWhatCannotBeARoot)
{
    KxmOccTreePtr pzPart = MakeTree();
    KxmOccTreePtr pzAssy = MakeTree();
    // The instance goes below the assembly's root, and its child occurrence therefore has a parent
    // instance. That alone rules it out as a root, although it belongs to the right tree.
    KxmOccInstPtr pzInst = Show(pzAssy->GetRootOccurrence(), pzPart);
    KxmOccurrencePtr pzPlaced = pzInst->GetChildOccurrence();
    ASSERT_FALSE(pzPlaced.IsNull());
    KxmOccTreeScopePtr pzScope = pzAssy->GetOccTreeScope();
    // This one has no parent instance and would pass the parent check, but it is listed in the
    // part's scope, so the membership check has to stop it.
    KxmOccurrencePtr pzForeign = pzPart->GetOccTreeScope()->CreateOccurrence(nullptr);

    struct Case {
        KxmOccurrencePtr pzRoot;
        const char* acCheck;
    };
    // Each row is built to break one condition and carries the text of that condition, so a
    // refusal for some other reason does not count as a pass.
    const Case aCases[] = {
        {KxmOccurrencePtr(), "!pzRoot.IsNull()"},
        {pzPlaced, "pzRoot->GetParentOccInst().IsNull()"},
        {pzForeign, "m_zOccurrenceRUH.IsMember(&pzRoot->GetOwnerScopeRUHForMoxInternalUse())"},
    };
    // Fetched once before the loop, so that after each refusal the root can be compared with the
    // one from before. A call that cleared the old link before checking its argument would show up
    // here.
    const KxmOccurrencePtr pzRoot = pzAssy->GetRootOccurrence();
    for (const Case& c : aCases) {
        EXPECT_TRUE(FailsWith([&] { pzScope->SetRootOccurrence(c.pzRoot); }, "KxmOccTreeScope::SetRootOccurrence",
                              c.acCheck))
            << c.acCheck;
        EXPECT_EQ(pzAssy->GetRootOccurrence(), pzRoot) << c.acCheck;
    }
    EXPECT_TRUE(pzPart->GetRootOccurrence()->IsRoot());
}

TEST_F(KxmOccTreeScopeTest, AFailedAssemblyElementLeavesNothingInTheScope)
{
    KxmOccTreePtr pzTree = MakeTree();
    KxmOccTreeScopePtr pzScope = pzTree->GetOccTreeScope();
    KxmOccurrencePtr pzRoot = pzTree->GetRootOccurrence();
    // The occurrence is valid and only the alias is null. The list is checked afterwards because
    // an element entered before the alias is tested would stay behind half made.
    EXPECT_TRUE(FailsWith([&] { pzScope->CreateAssyElement(pzRoot, KxmSmartPtr<KxmElementAlias>()); },
                          "KxmOccTreeScope::CreateAssyElement", "!pzReferredAlias.IsNull()"));
    EXPECT_TRUE(pzScope->GetImportedElementList().IsEmpty());
}

TEST_F(KxmOccTreeScopeTest, RootsMadeWithARepresentationUseIt)
{
    KxmComponentPtr pzComponent = MakeComponent();
    KxmCompRepPtr pzRep = MakeRep(pzComponent);
    KxmCompRepPtr pzOtherRep = MakeRep(pzComponent);
    KxmOccTreePtr pzTree = MakeTreeIn(pzComponent);

    KxmOccurrencePtr pzFirst = pzTree->CreateRootOccurrence(pzRep);
    EXPECT_EQ(pzFirst->GetUsedRepresentation(), pzRep);
    EXPECT_TRUE(pzFirst->IsConfigured());
    // The use is a link with two ends: the occurrence names its representation, and the
    // representation finds the occurrence that uses it.
    EXPECT_EQ(pzRep->GetFirstUsingOccurrence(), pzFirst);
    KxmOccurrencePtr pzSecond = pzTree->CreateRootOccurrence(pzOtherRep);
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzSecond);
    EXPECT_EQ(pzSecond->GetUsedRepresentation(), pzOtherRep);
    // Losing the root role does not release the representation. The first occurrence stays in the
    // list, still using the first representation, which is why the list holds two entries.
    EXPECT_FALSE(pzFirst->IsRoot());
    EXPECT_EQ(pzFirst->GetUsedRepresentation(), pzRep);
    EXPECT_EQ(pzTree->GetOccTreeScope()->GetOccurrenceList().GetSize(), 2u);

    EXPECT_TRUE(FailsWith([&] { pzTree->CreateRootOccurrence(KxmCompRepPtr()); }, "KxmOccTree::CreateRootOccurrence",
                          "!pzCompRep.IsNull()"));
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzSecond);
}

// ---- Cloning ---------------------------------------------------------------

class KxmOccTreeCloneTest : public KxmOccTreeTest {
protected:
    void SetUp() override
    {
        KxmOccTreeTest::SetUp();
        m_pzPart = MakeTree();
        m_pzSource = MakeTree();
        // The tree and its root get different names and different values, 3 and 4, so a clone that
        // copied only one of them, or mixed them up, would be noticed.
        m_pzSource->SetIntegerProperty("$Level", 3);
        m_pzSource->GetRootOccurrence()->SetIntegerProperty("$Depth", 4);
        m_pzSourceInst = Show(m_pzSource->GetRootOccurrence(), m_pzPart, m_adPlacement);
        m_pzNewOwner = MakeComponent();
        // The representation is made in the new owner because cloning demands that the two belong
        // together; the refusal test below passes one from another component.
        m_pzNewRep = MakeRep(m_pzNewOwner);
    }
    // The objects go before their session.
    void TearDown() override
    {
        // Members of a fixture are destroyed only after TearDown has returned, so the pointers
        // must be cleared by hand before the base class runs its own TearDown.
        m_pzPart = m_pzSource = nullptr;
        m_pzSourceInst = nullptr;
        m_pzNewOwner = nullptr;
        m_pzNewRep = nullptr;
        KxmOccTreeTest::TearDown();
    }

    // An identity matrix with 4, 5, 6 in entries 12 to 14. A copied instance that fell back to the
    // identity would differ in those three entries.
    const double m_adPlacement[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1};
    KxmOccTreePtr m_pzPart, m_pzSource;
    KxmOccInstPtr m_pzSourceInst;
    KxmComponentPtr m_pzNewOwner;
    KxmCompRepPtr m_pzNewRep;
};

TEST_F(KxmOccTreeCloneTest, TheCloneIsANewTreeOfTheNewOwnerWithTheSameProperties)
{
    KxmElementMap zMap;
    // The last argument leaves the children out, and the map collects pairs of source and clone;
    // the old root must lead to the new root there.
    KxmOccTreePtr pzClone = m_pzSource->CreateCloneIntoComponent(m_pzNewOwner, m_pzNewRep, &zMap, false);
    ASSERT_FALSE(pzClone.IsNull());
    EXPECT_NE(pzClone, m_pzSource);
    EXPECT_EQ(pzClone->GetOwnerComponent(), m_pzNewOwner);
    KxmOccurrencePtr pzRoot = pzClone->GetRootOccurrence();
    EXPECT_EQ(pzRoot->GetUsedRepresentation(), m_pzNewRep);
    EXPECT_EQ(zMap.FindOccurrence(m_pzSource->GetRootOccurrence()), pzRoot);
    int32_t iValue = 0;
    EXPECT_TRUE(pzClone->GetIntegerProperty("$Level", &iValue));
    EXPECT_EQ(iValue, 3);
    EXPECT_TRUE(pzRoot->GetIntegerProperty("$Depth", &iValue));
    EXPECT_EQ(iValue, 4);
    // Without copying children the new root has none.
    EXPECT_TRUE(Children(pzRoot).empty());
    EXPECT_EQ(Children(m_pzSource->GetRootOccurrence()).size(), 1u);
}

TEST_F(KxmOccTreeCloneTest, CopyingChildrenRepeatsTheStructureAndThePlacements)
{
    KxmOccTreePtr pzClone = m_pzSource->CreateCloneIntoComponent(m_pzNewOwner, m_pzNewRep, nullptr, true);
    const std::vector<KxmOccInstPtr> vecChildren = Children(pzClone->GetRootOccurrence());
    ASSERT_EQ(vecChildren.size(), 1u);
    EXPECT_NE(vecChildren[0], m_pzSourceInst);
    EXPECT_EQ(vecChildren[0]->GetOwnerOccTree(), pzClone);
    // The copied instance is new, but it still shows the same part: its child is based on the
    // part's own root, so the part has not been cloned along with the assembly.
    EXPECT_EQ(vecChildren[0]->GetChildOccurrence()->GetBaseOccurrence(), m_pzPart->GetRootOccurrence());
    double adPlacement[16] = {};
    EXPECT_TRUE(vecChildren[0]->GetTransformationProperty("$Xform", adPlacement));
    EXPECT_TRUE(std::equal(adPlacement, adPlacement + 16, m_adPlacement));
}

TEST_F(KxmOccTreeCloneTest, CloningRefusesMissingOrForeignArguments)
{
    KxmComponentPtr pzStranger = MakeComponent();
    KxmCompRepPtr pzForeignRep = MakeRep(pzStranger);
    struct Case {
        KxmComponentPtr pzOwner;
        KxmCompRepPtr pzRep;
        const char* acCheck;
    };
    const Case aCases[] = {
        {KxmComponentPtr(), m_pzNewRep, "!pzNewOwner.IsNull()"},
        {m_pzNewOwner, KxmCompRepPtr(), "!pzCompRep.IsNull()"},
        {m_pzNewOwner, pzForeignRep, "pzCompRep->GetOwnerComponent() == pzNewOwner"},
    };
    for (const Case& c : aCases) {
        EXPECT_TRUE(FailsWith([&] { m_pzSource->CreateCloneIntoComponent(c.pzOwner, c.pzRep, nullptr, true); },
                              "KxmOccTree::CreateCloneIntoComponent", c.acCheck))
            << c.acCheck;
    }
    // The three refusals must come before a tree is registered. With one clone entered and then
    // abandoned, this list would have size 1 instead of 0.
    EXPECT_EQ(m_pzNewOwner->GetComponentScope()->GetOccTreeRUHList().GetSize(), 0u);
}

// ---- Archive ---------------------------------------------------------------

TEST_F(KxmOccTreeScopeTest, CountersAreArchivedAsCompactNumbersAndReadBack)
{
    KxmOccTreePtr pzTree = MakeTree();
    KxmOccTreeScopePtr pzScope = pzTree->GetOccTreeScope();
    // No root is asked for, so three calls leave the occurrence counter at exactly 3. The 255
    // instances below bring the other counter to the smallest value that no longer fits the
    // one-byte form.
    for (int i = 0; i < 3; ++i)
        pzScope->CreateOccurrence(nullptr);
    std::vector<KxmOccInstPtr> vecInsts;
    for (int i = 0; i < 255; ++i)
        vecInsts.push_back(pzScope->CreateOccInst(nullptr));

    KxuMemFile zFile(1024, nullptr);
    {
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, 4096);
        // Compact mode is set on the writing and on the reading archive before any contents pass,
        // since the two sides must agree on how numbers are laid out.
        ar.SetCompactMode(true);
        pzScope->SerializeContents(ar);
        ar.Close();
    }
    const Bytes vecBytes = QrvFileBytes(zFile);
    // 3 fits one byte; 255 is the escape byte followed by four little-endian bytes.
    const Bytes vecTail = {0x03, 0xFF, 0xFF, 0x00, 0x00, 0x00};
    ASSERT_GE(vecBytes.size(), vecTail.size());
    // The counters come last in the contents, so the tail alone is compared and the test does not
    // depend on the bytes in front of them.
    EXPECT_EQ(Bytes(vecBytes.end() - vecTail.size(), vecBytes.end()), vecTail);

    KxmOccTreeScopePtr pzRead = MakeTree()->GetOccTreeScope();
    {
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(true);
        pzRead->SerializeContents(ar);
    }
    EXPECT_EQ(pzRead->GetOccurrenceCounter(), 3);
    EXPECT_EQ(pzRead->GetOccInstCounter(), 255);

    // A stream cut inside the second counter fails instead of inventing a value.
    KxuMemFile zCut(1024, nullptr);
    // Dropping two bytes turns the tail 03 FF FF 00 00 00 into 03 FF FF 00. The first counter is
    // complete, while the second has its escape byte and only two of the four bytes that must
    // follow.
    zCut.OnWrite(vecBytes.data(), vecBytes.size() - 2);
    zCut.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmOccTreeScopePtr pzCutRead = MakeTree()->GetOccTreeScope();
    KxmTestErrorStack zStack;
    EXPECT_THROW(
        {
            KxmArchive ar(&zCut, KxmArchive::MODE_LOAD, 4096);
            ar.SetCompactMode(true);
            pzCutRead->SerializeContents(ar);
        },
        KxuException);
    EXPECT_TRUE(zStack.Has("KxmOccTreeScope::SerializeContents", ""));
}

TEST_F(KxmOccTreeScopeTest, ATreeReadWithoutANumberTakesTheComponentScopesNext)
{
    KxmComponentPtr pzComponent = MakeComponent();
    KxmOccTreePtr pzRead = MakeTreeIn(pzComponent);
    KxmOccTreePtr pzNumbered = MakeTreeIn(pzComponent);
    // The value -1 marks a tree without a number. It had 1 and the other tree has 2, so the
    // component scope's last number is 2 and the next one is 3; the freed 1 is not given out
    // again.
    pzRead->SetElementIdForMoxInternalUse(-1);

    KxuMemFile zFile(1024, nullptr);
    KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, 4096);
    pzRead->OnPostSerialize(ar);
    pzNumbered->OnPostSerialize(ar);
    EXPECT_EQ(pzRead->GetElementId(), 3);
    EXPECT_EQ(pzNumbered->GetElementId(), 2);
    EXPECT_EQ(pzComponent->GetComponentScope()->GetLastOccTreeId(), 3);
    EXPECT_EQ(pzComponent->GetComponentScope()->GetOccTreeRUHList().GetSize(), 2u);
}

TEST_F(KxmOccTreeScopeTest, CountersOutsideTheSignedRangeAreRefused)
{
    // The bytes of an empty scope's contents, whose last two bytes are the counters.
    KxuMemFile zFile(1024, nullptr);
    {
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(true);
        MakeTree()->GetOccTreeScope()->SerializeContents(ar);
        ar.Close();
    }
    Bytes vecBytes = QrvFileBytes(zFile);
    ASSERT_GE(vecBytes.size(), 2u);
    ASSERT_EQ(Bytes(vecBytes.end() - 2, vecBytes.end()), (Bytes{0x00, 0x00}));
    // What is left is a valid beginning without counters. Each case below appends its own counter
    // bytes to a copy of it.
    vecBytes.resize(vecBytes.size() - 2);

    auto fnRead = [&](const Bytes& vecCounters, const KxmOccTreeScopePtr& pzScope) {
        Bytes vecAll = vecBytes;
        vecAll.insert(vecAll.end(), vecCounters.begin(), vecCounters.end());
        KxuMemFile zIn(1024, nullptr);
        zIn.OnWrite(vecAll.data(), vecAll.size());
        zIn.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmArchive ar(&zIn, KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(true);
        pzScope->SerializeContents(ar);
    };

    // The largest counter is read, and the next number is refused, not wrapped.
    KxmOccTreeScopePtr pzFull = MakeTree()->GetOccTreeScope();
    // The escape byte FF is followed by FF FF FF 7F, which is 0x7FFFFFFF in little-endian order,
    // the largest signed 32-bit value. The final 00 is an instance counter of 0.
    fnRead({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}, pzFull);
    EXPECT_EQ(pzFull->GetOccurrenceCounter(), 0x7FFFFFFF);
    EXPECT_TRUE(FailsWith([&] { pzFull->CreateOccurrence(nullptr); }, "KxmOccTreeScope::CreateOccurrence",
                          "m_iOccurrenceCounter < 0x7FFFFFFF"));
    EXPECT_TRUE(pzFull->GetOccurrenceList().IsEmpty());

    KxmOccTreeScopePtr pzBad = MakeTree()->GetOccTreeScope();
    // The bytes FF 00 00 00 80 give 0x80000000, one more than the limit. Stored in a signed
    // counter it would turn negative, so it is refused and the counter below still reads 0.
    EXPECT_TRUE(FailsWith([&] { fnRead({0x00, 0xFF, 0x00, 0x00, 0x00, 0x80}, pzBad); },
                          "KxmOccTreeScope::SerializeContents", "uOccInstCounter <= 0x7FFFFFFF"));
    EXPECT_EQ(pzBad->GetOccInstCounter(), 0);
}

// ---- Tree ------------------------------------------------------------------

TEST_F(KxmOccTreeScopeTest, OwnerComponentIsThatOfTheComponentScope)
{
    KxmOccTreePtr pzLoose = MakeTree();
    EXPECT_TRUE(pzLoose->GetOwnerComponent().IsNull());
    EXPECT_TRUE(pzLoose->GetElementOwnerScope().IsNull());

    KxmComponentPtr pzComponent = MakeComponent();
    KxmOccTreePtr pzFirst = MakeTreeIn(pzComponent);
    KxmOccTreePtr pzSecond = MakeTreeIn(pzComponent);
    EXPECT_EQ(pzSecond->GetOwnerComponent(), pzComponent);
    EXPECT_EQ(pzSecond->GetElementOwnerScope(), pzComponent->GetComponentScope());
    // Numbers are given per component scope, so the two trees of this component get 1 and 2
    // whatever other trees exist.
    EXPECT_EQ(pzFirst->GetElementId(), 1);
    EXPECT_EQ(pzSecond->GetElementId(), 2);
    EXPECT_EQ(pzSecond->GetRootOccurrence()->GetComponent(), pzComponent);
}

TEST_F(KxmOccTreeScopeTest, DeletingATreeDeletesTheInstancesThatShowItElsewhere)
{
    KxmComponentPtr pzPartComp = MakeComponent();
    KxmOccTreePtr pzPart = MakeTreeIn(pzPartComp);
    KxmOccTreePtr pzSpare = MakeTreeIn(pzPartComp);
    // The tree about to be deleted is made the current one, so that the component has to choose
    // another; the spare tree is there to be chosen.
    pzPartComp->SetCurrentOccTree(pzPart);
    KxmOccTreePtr pzAssyA = MakeTree();
    KxmOccTreePtr pzAssyB = MakeTree();
    KxmOccInstPtr pzInA = Show(pzAssyA->GetRootOccurrence(), pzPart);
    KxmOccInstPtr pzInB = Show(pzAssyB->GetRootOccurrence(), pzPart);
    KxmOccInstPtr pzOther = Show(pzAssyB->GetRootOccurrence(), pzSpare);
    // Taken before the deletion, because the test looks into the scope afterwards, when it no
    // longer leads back to its tree.
    KxmOccTreeScopePtr pzPartScope = pzPart->GetOccTreeScope();
    pzPartScope->CreateOccurrence(nullptr);

    pzPart->DeleteElement();

    EXPECT_TRUE(Children(pzAssyA->GetRootOccurrence()).empty());
    const std::vector<KxmOccInstPtr> vecLeft = Children(pzAssyB->GetRootOccurrence());
    ASSERT_EQ(vecLeft.size(), 1u);
    EXPECT_EQ(vecLeft[0], pzOther);
    // The test still holds these instances, so they can be asked after the deletion; they have
    // lost their parents, while the instance of the spare tree stays in place.
    EXPECT_TRUE(pzInA->GetParentOccurrence().IsNull());
    EXPECT_TRUE(pzInB->GetParentOccurrence().IsNull());
    // The deleted tree's scope is empty and has let go of the tree.
    EXPECT_TRUE(pzPartScope->GetOccurrenceList().IsEmpty());
    EXPECT_TRUE(pzPartScope->GetOccInstList().IsEmpty());
    EXPECT_TRUE(pzPartScope->GetOccTree().IsNull());
    EXPECT_TRUE(pzPart->IsDeletedObject());
    EXPECT_TRUE(pzPart->GetOwnerComponent().IsNull());
    // The component took its other tree as current.
    EXPECT_EQ(pzPartComp->GetCurrentOccTree(), pzSpare);
    EXPECT_EQ(pzPartComp->GetComponentScope()->GetOccTreeRUHList().GetSize(), 1u);
}

TEST_F(KxmOccTreeScopeTest, ImmigratedInstancesTakeTheNextNumbersOfTheirNewTree)
{
    KxmOccTreePtr pzBolt = MakeTree();
    KxmOccTreePtr pzPart = MakeTree();
    Show(pzPart->GetRootOccurrence(), pzBolt);
    KxmOccTreePtr pzFrom = MakeTree();
    KxmOccInstPtr pzInst = Show(pzFrom->GetRootOccurrence(), pzPart);
    KxmOccurrencePtr pzChild = pzInst->GetChildOccurrence();
    // The child mirrors the part's structure: one instance with a bolt below.
    const std::vector<KxmOccInstPtr> vecBelow = pzChild->GetChildOccInstRuhList(true).CollectMembers();
    ASSERT_EQ(vecBelow.size(), 1u);
    KxmOccurrencePtr pzGrandChild = vecBelow[0]->GetChildOccurrence();

    KxmOccTreePtr pzTo = MakeTree();
    KxmOccTreeScopePtr pzToScope = pzTo->GetOccTreeScope();
    // Uses up numbers in the target: the root is occurrence 1, the next call makes occurrence 2,
    // and the extra instance is number 1. The arrivals must therefore start at occurrence 3 and
    // instance 2.
    pzTo->GetRootOccurrence();
    pzToScope->CreateOccurrence(nullptr);
    pzToScope->CreateOccInst(nullptr);
    const uint64_t nFromOccurrences = pzFrom->GetOccTreeScope()->GetOccurrenceList().GetSize();

    // Only the top instance is passed, and what hangs below it follows. Numbers are given from the
    // top down: instance 2 with child 3, then instance 3 with child 4. The owner changes, but the
    // parent link still points into the old tree.
    pzTo->ImmigrateOccInst(pzInst);

    EXPECT_EQ(pzInst->GetElementId(), 2);
    EXPECT_EQ(pzChild->GetElementId(), 3);
    EXPECT_EQ(vecBelow[0]->GetElementId(), 3);
    EXPECT_EQ(pzGrandChild->GetElementId(), 4);
    EXPECT_EQ(pzToScope->GetOccurrenceCounter(), 4);
    EXPECT_EQ(pzToScope->GetOccInstCounter(), 3);
    for (const KxmSmartPtr<KxmElement>& pzMoved :
         {KxmSmartPtr<KxmElement>(pzInst), KxmSmartPtr<KxmElement>(pzChild), KxmSmartPtr<KxmElement>(vecBelow[0]),
          KxmSmartPtr<KxmElement>(pzGrandChild)})
        EXPECT_EQ(pzMoved->GetElementOwner(), pzTo);
    EXPECT_TRUE(pzFrom->GetOccTreeScope()->GetOccInstList().IsEmpty());
    // The child and the grandchild have left, hence two fewer; the old tree keeps its root.
    EXPECT_EQ(pzFrom->GetOccTreeScope()->GetOccurrenceList().GetSize(), nFromOccurrences - 2);
    // The structure itself is untouched.
    EXPECT_EQ(pzInst->GetParentOccurrence(), pzFrom->GetRootOccurrence());
    EXPECT_EQ(pzChild->GetBaseOccurrence(), pzPart->GetRootOccurrence());
}

TEST_F(KxmOccTreeScopeTest, TransformingATreeMovesItsOwnAndItsAttributesPlacements)
{
    // Starting from the identity makes the result equal to the move itself, whichever way round
    // the matrices are multiplied. The comparison can then be exact, but it says nothing about the
    // order of multiplication.
    const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double adMove[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1};
    KxmOccTreePtr pzTree = MakeTree();
    pzTree->SetTransformationProperty("$Frame", adIdentity);
    KxmSmartPtr<KxmAttribute> pzAttribute = pzTree->CreateAttribute();
    pzAttribute->SetTransformationProperty("$Frame", adIdentity);

    pzTree->TransformOccTree(1e-9, adMove);

    double adResult[16] = {};
    EXPECT_TRUE(pzTree->GetTransformationProperty("$Frame", adResult));
    EXPECT_TRUE(std::equal(adResult, adResult + 16, adMove));
    EXPECT_TRUE(pzAttribute->GetTransformationProperty("$Frame", adResult));
    EXPECT_TRUE(std::equal(adResult, adResult + 16, adMove));
}

TEST_F(KxmOccTreeScopeTest, MergeWithItselfOrNothingChangesNothing)
{
    KxmOccTreePtr pzTree = MakeTree();
    KxmOccurrencePtr pzRoot = pzTree->GetRootOccurrence();

    // The merge takes the address of a pointer and clears it once the tree behind it is gone. A
    // separate copy shows that merging with itself leaves the pointer as it was. Below, a pointer
    // that is null is accepted, while a null address is refused.
    KxmOccTreePtr pzSame = pzTree;
    pzTree->MergeOccTreeWith(&pzSame);
    EXPECT_EQ(pzSame, pzTree);
    EXPECT_FALSE(pzTree->IsDeletedObject());
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzRoot);

    KxmOccTreePtr pzNone;
    pzTree->MergeOccTreeWith(&pzNone);
    EXPECT_TRUE(pzNone.IsNull());

    EXPECT_TRUE(FailsWith([&] { pzTree->MergeOccTreeWith(nullptr); }, "KxmOccTree::MergeOccTreeWith",
                          "ppzTreeToBeDeleted != NULL"));
}

TEST_F(KxmOccTreeScopeTest, MergeMovesTheOtherTreesInstancesBelowThisRootAndDeletesIt)
{
    KxmComponentPtr pzComponent = MakeComponent();
    KxmOccTreePtr pzThis = MakeTreeIn(pzComponent);
    KxmOccTreePtr pzOther = MakeTreeIn(pzComponent);
    KxmOccTreePtr pzPart = MakeTree();
    KxmOccTreePtr pzUser = MakeTree();
    KxmOccInstPtr pzOwn = Show(pzThis->GetRootOccurrence(), pzPart);
    KxmOccInstPtr pzMoved = Show(pzOther->GetRootOccurrence(), pzPart);
    // Another tree shows the other tree; afterwards it shows this one.
    KxmOccInstPtr pzShowing = Show(pzUser->GetRootOccurrence(), pzOther);
    KxmOccurrencePtr pzShown = pzShowing->GetChildOccurrence();
    pzOther->SetIntegerProperty("$Level", 7);

    // The merge clears the pointer it is given, so a second one is used and pzOther remains to ask
    // whether the tree was deleted.
    KxmOccTreePtr pzDoomed = pzOther;
    pzThis->MergeOccTreeWith(&pzDoomed);

    EXPECT_TRUE(pzDoomed.IsNull());
    EXPECT_TRUE(pzOther->IsDeletedObject());
    const std::vector<KxmOccInstPtr> vecChildren = Children(pzThis->GetRootOccurrence());
    ASSERT_EQ(vecChildren.size(), 2u);
    EXPECT_EQ(vecChildren[0], pzOwn);
    EXPECT_EQ(vecChildren[1], pzMoved);
    EXPECT_EQ(pzMoved->GetOwnerOccTree(), pzThis);
    EXPECT_EQ(pzMoved->GetChildOccurrence()->GetOwnerOccTree(), pzThis);
    // Both moved and own instance had number 1 in their former trees. The own one keeps it, and
    // the arrival takes the next number, 2.
    EXPECT_EQ(pzMoved->GetElementId(), 2);
    // Unlike a plain deletion, a merge keeps the instances that show the vanishing tree: their
    // occurrences are based on this tree's root from now on.
    EXPECT_EQ(pzShown->GetBaseOccurrence(), pzThis->GetRootOccurrence());
    EXPECT_EQ(Children(pzUser->GetRootOccurrence()).size(), 1u);
    int32_t iLevel = 0;
    EXPECT_TRUE(pzThis->GetIntegerProperty("$Level", &iLevel));
    EXPECT_EQ(iLevel, 7);
    EXPECT_EQ(pzComponent->GetComponentScope()->GetOccTreeRUHList().GetSize(), 1u);
}

TEST_F(KxmOccTreeScopeTest, MergeTakesOverOrAbsorbsTheOtherRootsRepresentation)
{
    KxmComponentPtr pzComponent = MakeComponent();
    KxmCompRepPtr pzRep = MakeRep(pzComponent);
    KxmCompRepPtr pzOtherRep = MakeRep(pzComponent);
    KxmOccTreePtr pzPart = MakeTree();

    KxmOccTreePtr pzThis = MakeTreeIn(pzComponent);
    KxmOccTreePtr pzOther = MakeTreeIn(pzComponent);
    // Only the other root uses a representation here, so there is nothing to combine and this root
    // simply takes it over.
    pzOther->CreateRootOccurrence(pzRep);
    KxmOccTreePtr pzDoomed = pzOther;
    pzThis->MergeOccTreeWith(&pzDoomed);
    EXPECT_TRUE(pzDoomed.IsNull());
    EXPECT_EQ(pzThis->GetRootOccurrence()->GetUsedRepresentation(), pzRep);

    // Two different representations: this root's absorbs the other's, which
    // is deleted, and the other root's instances move over.
    KxmOccTreePtr pzThird = MakeTreeIn(pzComponent);
    pzThird->CreateRootOccurrence(pzOtherRep);
    KxmOccInstPtr pzMoves = Show(pzThird->GetRootOccurrence(), pzPart);
    pzDoomed = pzThird;
    pzThis->MergeOccTreeWith(&pzDoomed);
    EXPECT_TRUE(pzDoomed.IsNull());
    EXPECT_TRUE(pzThird->IsDeletedObject());
    EXPECT_TRUE(pzOtherRep->IsDeletedObject());
    EXPECT_EQ(pzThis->GetRootOccurrence()->GetUsedRepresentation(), pzRep);
    EXPECT_EQ(pzMoves->GetOwnerOccTree(), pzThis);
    // The tree merged first had no instances, so the one moved from the third tree is the only
    // child.
    EXPECT_EQ(1u, Children(pzThis->GetRootOccurrence()).size());
}

} // namespace
} // namespace test
} // namespace mox
