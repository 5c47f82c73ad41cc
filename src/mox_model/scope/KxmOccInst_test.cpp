/*
 * Exercises property inheritance, cancelling, configuring, rebasing, pruning and reading of
 * instances on a small assembly shown inside a top tree. Values are set on the assembly's instance
 * I1 and looked for on its mirror K1, while K2 serves as the neighbour and as a target for copies.
 * The tests lean on the mirrors starting out unconfigured and without values of their own, so that
 * what K1 shows at first comes from I1.
 */
#include "mox_model/scope/KxmOccInst.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmOccurrenceTestSupport.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using occtest::Children;
using ::mox::FailsWith;

// K1 and K2 mirror I1 and I2 inside the top's occurrence X of the assembly.
class KxmOccInstTest : public occtest::KxmOccurrenceFixture {
protected:
    void SetUp() override
    {
        KxmOccurrenceFixture::SetUp();
        m_pzX = ShowAssemblyInTop();
        // The returned list is dropped; the call is made for its effect on X before Children reads
        // the instances.
        m_pzX->GetChildOccInstList();
        m_pzK1 = Children(m_pzX)[0];
        m_pzK2 = Children(m_pzX)[1];
    }
    void TearDown() override
    {
        // The pointers are released before the fixture goes down, so none of them outlives what
        // the fixture takes apart.
        m_pzK1 = m_pzK2 = nullptr;
        m_pzX = nullptr;
        KxmOccurrenceFixture::TearDown();
    }

    static std::vector<std::string> ShownKeys(const KxmOccInstPtr& pzInst)
    {
        KxmPropertyKeySet setKeys;
        pzInst->OnCollectAllPropertyKey(&setKeys);
        // Follows the order of the key set, so expected lists have to be written in that order
        // too.
        std::vector<std::string> vecKeys;
        for (const KxmPropertyKey& key : setKeys)
            vecKeys.push_back(key.GetText());
        return vecKeys;
    }
    static std::string Name(const KxmOccInstPtr& pzInst)
    {
        std::string strName;
        // A missing name gives a text of its own, so it cannot be mistaken for an empty name.
        return pzInst->GetTextProperty("$Name", &strName) ? strName : std::string("<none>");
    }

    KxmOccurrencePtr m_pzX;
    KxmOccInstPtr m_pzK1, m_pzK2;
};

TEST_F(KxmOccInstTest, AnInstanceShowsItsBasesPropertiesUntilItHasItsOwn)
{
    ASSERT_EQ(m_pzI1, m_pzK1->GetBaseOccInst());
    EXPECT_FALSE(m_pzK1->IsConfigured());
    EXPECT_TRUE(m_pzK1->OnIsEmptyPropertyContainer());
    EXPECT_TRUE(ShownKeys(m_pzK1).empty());

    m_pzI1->SetTextProperty("$Name", "a");
    m_pzI1->SetIntegerProperty("$Level", 2);
    EXPECT_EQ("a", Name(m_pzK1));
    m_pzI1->SetTextProperty("$Name", "b");
    EXPECT_EQ("b", Name(m_pzK1));
    // Reading copies nothing: both values show on K1 while it stores none, and it stays
    // unconfigured.
    EXPECT_EQ(0, m_pzK1->GetStoredPropertyNumber());
    EXPECT_FALSE(m_pzK1->OnIsEmptyPropertyContainer());
    EXPECT_EQ((std::vector<std::string>{"$Level", "$Name"}), ShownKeys(m_pzK1));
    EXPECT_FALSE(m_pzK1->IsConfigured());

    // An own value hides the base's and configures the path to the root.
    m_pzK1->SetTextProperty("$Name", "own");
    EXPECT_EQ("own", Name(m_pzK1));
    EXPECT_EQ("b", Name(m_pzI1));
    EXPECT_TRUE(m_pzK1->IsConfigured());
    EXPECT_TRUE(m_pzX->IsConfigured());
    // The climb goes from K1 to its parents and does not reach its sibling.
    EXPECT_FALSE(m_pzK2->IsConfigured());
    int32_t iLevel = 0;
    EXPECT_TRUE(m_pzK1->GetIntegerProperty("$Level", &iLevel));
    EXPECT_EQ(2, iLevel);
}

TEST_F(KxmOccInstTest, PropertiesAreInheritedThroughEveryLevelOfBases)
{
    // A second top shows T: its instances mirror K1, which mirrors I1.
    KxmComponentPtr pzTop2 = MakeComponent(3);
    KxmOccTreePtr pzTree2 = MakeTreeIn(pzTop2);
    KxmOccurrencePtr pzY = pzTree2->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTT)->GetChildOccurrence();
    KxmOccurrencePtr pzYX = pzY->GetFirstChildOccInst()->GetChildOccurrence();
    ASSERT_EQ(2u, pzYX->GetChildOccInstList().GetSize());
    KxmOccInstPtr pzKK = Children(pzYX)[0];
    ASSERT_EQ(m_pzK1, pzKK->GetBaseOccInst());
    m_pzI1->SetTextProperty("$Name", "deep");
    // The lookup finds nothing on pzKK or on K1 and takes the value from I1, two bases further on.
    EXPECT_EQ("deep", Name(pzKK));
    EXPECT_EQ(m_pzI1, pzKK->GetOriginalOccInst());
    EXPECT_EQ(m_pzI1, pzKK->GetOriginalConfiguredOccInst());
    // A marker in the middle stops the lookup at K1, and storing it configures K1. So the first
    // configured instance on the way from pzKK moves from I1 to K1.
    m_pzK1->CancelProperty("$Name");
    EXPECT_EQ("<none>", Name(pzKK));
    EXPECT_EQ(m_pzK1, pzKK->GetOriginalConfiguredOccInst());
    EXPECT_TRUE(ShownKeys(pzKK).empty());
}

TEST_F(KxmOccInstTest, CancellingHidesAnInheritedPropertyAndUnconfiguringShowsItAgain)
{
    m_pzI1->SetTextProperty("$Name", "a");
    m_pzI1->SetIntegerProperty("$Level", 2);

    m_pzK1->CancelProperty("$Name");
    EXPECT_EQ("<none>", Name(m_pzK1));
    EXPECT_EQ(nullptr, m_pzK1->OnGetProperty(m_pzK1->GetMeaningCode("$Name")));
    EXPECT_TRUE(m_pzK1->IsCancelledProperty("$Name"));
    EXPECT_TRUE(m_pzK1->IsCancelledProperty(m_pzK1->GetMeaningCode("$Name")));
    EXPECT_FALSE(m_pzK1->IsCancelledProperty("$Level"));
    EXPECT_EQ(std::vector<std::string>{"$Level"}, ShownKeys(m_pzK1));
    EXPECT_TRUE(m_pzK1->IsConfigured());
    // K1 stores one marker, but the level inherited from I1 is still shown.
    EXPECT_FALSE(m_pzK1->OnIsEmptyPropertyContainer());

    m_pzK1->Unconfigure();
    EXPECT_FALSE(m_pzK1->IsConfigured());
    EXPECT_EQ(0, m_pzK1->GetStoredPropertyNumber());
    // The marker went with the other stored values, so the base's name is visible again.
    EXPECT_EQ("a", Name(m_pzK1));
    EXPECT_FALSE(m_pzK1->IsCancelledProperty("$Name"));
}

TEST_F(KxmOccInstTest, AnInstanceWhoseOnlyOwnValuesHideEverythingIsEmpty)
{
    m_pzI1->SetTextProperty("$Name", "a");
    m_pzK1->CancelProperty("$Name");
    // The one stored value is a marker, so the shown keys are collected: the base's name less the
    // cancelled name leaves nothing. The level added to I1 below changes the answer without
    // touching K1.
    EXPECT_TRUE(m_pzK1->OnIsEmptyPropertyContainer());
    m_pzI1->SetIntegerProperty("$Level", 1);
    EXPECT_FALSE(m_pzK1->OnIsEmptyPropertyContainer());
}

TEST_F(KxmOccInstTest, RemovingLeavesAMarkerOnlyWhereTheBaseStillShows)
{
    m_pzI1->SetTextProperty("$Name", "base");
    m_pzI1->SetIntegerProperty("$Level", 2);
    m_pzK1->SetTextProperty("$Name", "own");
    m_pzK1->SetIntegerProperty("$Extra", 1);
    // The code is taken while the property exists, to look at the bare stored value after the
    // removal.
    const int32_t iExtra = m_pzK1->GetMeaningCode("$Extra");

    // The second column is true where the property was visible before, the third where the base
    // would still show it: the own extra value goes without a marker, the merely inherited level
    // needs one.
    struct Case {
        const char* acKey;
        bool bRemoved;
        bool bCancelled;
    };
    // Own and inherited; own only; inherited only; absent.
    const Case aCase[] = {
        {"$Name", true, true}, {"$Extra", true, false}, {"$Level", true, true}, {"$Nothing", false, false}};
    for (const Case& c : aCase) {
        EXPECT_EQ(c.bRemoved, m_pzK1->RemoveProperty(c.acKey)) << c.acKey;
        EXPECT_FALSE(m_pzK1->GetProperty(c.acKey, nullptr)) << c.acKey;
        EXPECT_EQ(c.bCancelled, m_pzK1->IsCancelledProperty(c.acKey)) << c.acKey;
    }
    EXPECT_EQ(nullptr, m_pzK1->GetStoredProperty(iExtra));
    // The two are the markers for the name and the level.
    EXPECT_EQ(2, m_pzK1->GetStoredPropertyNumber());
    EXPECT_TRUE(ShownKeys(m_pzK1).empty());
    // The base keeps its values.
    EXPECT_EQ("base", Name(m_pzI1));

    // Removing from an unconfigured instance configures it.
    m_pzI2->SetTextProperty("$Name", "b");
    ASSERT_FALSE(m_pzK2->IsConfigured());
    EXPECT_TRUE(m_pzK2->RemoveProperty("$Name"));
    EXPECT_TRUE(m_pzK2->IsConfigured());
}

TEST_F(KxmOccInstTest, CopyingOwnValuesConfiguresOnlyWhenSomethingWasCopied)
{
    KxmOccInstPtr pzEmpty = m_pzTT->GetOccTreeScope()->CreateOccInst(KxmOccInstPtr());
    EXPECT_EQ(0, m_pzK2->CopyOccInstPropertiesFrom(pzEmpty));
    EXPECT_FALSE(m_pzK2->IsConfigured());

    // Inherited values and cancelled markers of the source are not copied.
    m_pzI1->SetTextProperty("$Name", "a");
    m_pzK1->SetIntegerProperty("$Level", 3);
    m_pzK1->CancelProperty("$Name");
    // K1 stores the level and a marker; the count of 1 is the level alone.
    EXPECT_EQ(1, m_pzK2->CopyOccInstPropertiesFrom(m_pzK1));
    EXPECT_TRUE(m_pzK2->IsConfigured());
    EXPECT_EQ(1, m_pzK2->GetStoredPropertyNumber());
    int32_t iLevel = 0;
    EXPECT_TRUE(m_pzK2->GetIntegerProperty("$Level", &iLevel));
    EXPECT_EQ(3, iLevel);
    EXPECT_FALSE(m_pzK2->IsCancelledProperty("$Name"));

    EXPECT_TRUE(FailsWith([&] { m_pzK2->IsCopiablePropertyFrom(KxmPropertyKey("$Name"), nullptr); },
                          "KxmOccInst::IsCopiablePropertyFrom", "pzSourceContainer != NULL"));
    EXPECT_TRUE(FailsWith([&] { m_pzK2->OnCollectAllPropertyKey(nullptr); }, "KxmOccInst::OnCollectAllPropertyKey",
                          "pzCollectedKeys != NULL"));
}

TEST_F(KxmOccInstTest, OriginalInstancesFollowTheChainOfBases)
{
    KxmOccInstPtr pzLone = m_pzTT->GetOccTreeScope()->CreateOccInst(KxmOccInstPtr());
    // Without a base both walks end where they start, whether or not the instance is configured.
    EXPECT_EQ(pzLone, pzLone->GetOriginalOccInst());
    EXPECT_EQ(pzLone, pzLone->GetOriginalConfiguredOccInst());
    ASSERT_TRUE(m_pzI1->IsConfigured());
    EXPECT_EQ(m_pzI1, m_pzK1->GetOriginalOccInst());
    EXPECT_EQ(m_pzI1, m_pzK1->GetOriginalConfiguredOccInst());
    m_pzK1->Configure();
    // Configuring K1 stops the one walk at its first step; the other ignores the flag and still
    // reaches I1.
    EXPECT_EQ(m_pzK1, m_pzK1->GetOriginalConfiguredOccInst());
    EXPECT_EQ(m_pzI1, m_pzK1->GetOriginalOccInst());
}

TEST_F(KxmOccInstTest, RebasingMovesTheInstanceBetweenDerivedRings)
{
    m_pzI2->SetTextProperty("$Name", "second");
    m_pzK1->SetBaseInstanceForVuqInternalUse(m_pzI2);
    EXPECT_EQ(m_pzI2, m_pzK1->GetBaseOccInst());
    EXPECT_EQ("second", Name(m_pzK1));
    EXPECT_TRUE(m_pzI1->GetDerivedOccInstRUHListForMoxInternalUse().IsEmpty());
    EXPECT_EQ(2u, m_pzI2->GetDerivedOccInstRUHListForMoxInternalUse().GetSize());
    // The instance is still held by its scope and its parent.
    EXPECT_FALSE(m_pzK1->IsDeletedObject());
    EXPECT_EQ(m_pzX, m_pzK1->GetParentOccurrence());

    const char* acName = "KxmOccInst::SetBaseInstanceForVuqInternalUse";
    EXPECT_TRUE(FailsWith([&] { m_pzK1->SetBaseInstanceForVuqInternalUse(KxmOccInstPtr()); }, acName,
                          "!pNewBaseInst.IsNull()"));
    // A chain of bases may not come back to the instance.
    EXPECT_TRUE(FailsWith([&] { m_pzI2->SetBaseInstanceForVuqInternalUse(m_pzK1); }, acName, ""));
    // The check fails before anything is moved: K1 already rests on I2, so basing I2 on K1 would
    // close the chain, and I2 is left without a base.
    EXPECT_TRUE(m_pzI2->GetBaseOccInst().IsNull());
}

TEST_F(KxmOccInstTest, ConfiguringClimbsAndUnconfiguringDescends)
{
    KxmOccurrencePtr pzChild = m_pzK1->GetChildOccurrence();
    // Unconfiguring from above takes X along, so the climb that follows starts with an
    // unconfigured path.
    m_pzX->GetParentOccInst()->Unconfigure();
    ASSERT_FALSE(m_pzX->IsConfigured());
    m_pzK1->Configure();
    EXPECT_TRUE(m_pzK1->IsConfigured());
    EXPECT_TRUE(m_pzX->IsConfigured());
    EXPECT_TRUE(m_pzX->GetParentOccInst()->IsConfigured());

    // The child is configured first, so that its state after Unconfigure shows the descent.
    pzChild->Configure();
    m_pzK1->SetTextProperty("$Name", "x");
    m_pzK1->Unconfigure();
    EXPECT_FALSE(m_pzK1->IsConfigured());
    EXPECT_FALSE(pzChild->IsConfigured());
    EXPECT_EQ(0, m_pzK1->GetStoredPropertyNumber());
    // Parents stay configured.
    EXPECT_TRUE(m_pzX->IsConfigured());
}

TEST_F(KxmOccInstTest, PruningConfiguresTheParentAndDeletesTheSubtree)
{
    // With X unconfigured beforehand, its state after the call can only come from Prune.
    m_pzX->GetParentOccInst()->Unconfigure();
    // Held here so that it can still be asked after the deletion.
    KxmOccurrencePtr pzChild = m_pzK1->GetChildOccurrence();
    const uint64_t nOcc = m_pzTT->GetOccTreeScope()->GetOccurrenceList().GetSize();
    const uint64_t nInst = m_pzTT->GetOccTreeScope()->GetOccInstList().GetSize();

    m_pzK1->Prune();

    EXPECT_TRUE(m_pzX->IsConfigured());
    ASSERT_EQ(1u, Children(m_pzX).size());
    EXPECT_EQ(m_pzK2, Children(m_pzX)[0]);
    EXPECT_TRUE(pzChild->IsDeletedObject());
    EXPECT_TRUE(m_pzK1->IsDeletedObject());
    EXPECT_TRUE(m_pzI1->GetDerivedOccInstRUHListForMoxInternalUse().IsEmpty());
    // The child has no instances below it, so exactly one occurrence and one instance go.
    EXPECT_EQ(nOcc - 1, m_pzTT->GetOccTreeScope()->GetOccurrenceList().GetSize());
    EXPECT_EQ(nInst - 1, m_pzTT->GetOccTreeScope()->GetOccInstList().GetSize());
    // The parent keeps the remaining child as its own: nothing is rebuilt.
    EXPECT_EQ(1u, m_pzX->GetChildOccInstList().GetSize());
}

TEST_F(KxmOccInstTest, ConfiguredFlagIsOneByteAfterTheElementPart)
{
    // False comes first because the loop configures K1 and does not undo it.
    for (bool bConfigured : {false, true}) {
        if (bConfigured)
            m_pzK1->Configure();
        const test::Bytes vBytes = test::Store(false, [&](KxmArchive& ar) { m_pzK1->SerializeContents(ar); });
        ASSERT_FALSE(vBytes.empty());
        EXPECT_EQ(bConfigured ? 1 : 0, vBytes.back());
        KxmOccInstPtr pzRead = MogCreateObject<KxmOccInst>(Family());
        // Starts from the opposite value, so the test fails if loading leaves the flag alone.
        pzRead->SetConfiguredForMoxInternalUse(!bConfigured);
        test::Load(vBytes, false, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(bConfigured, pzRead->IsConfigured());
    }
    test::Bytes vBytes = test::Store(false, [&](KxmArchive& ar) { m_pzK1->SerializeContents(ar); });
    vBytes.back() = 7;
    KxmOccInstPtr pzRead = MogCreateObject<KxmOccInst>(Family());
    test::Load(vBytes, false, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_TRUE(pzRead->IsConfigured());
}

TEST_F(KxmOccInstTest, ReadingNumbersAnInstanceWithoutIdFromItsScope)
{
    KxmOccTreeScopePtr pzScope = m_pzTT->GetOccTreeScope();
    const int32_t iCounter = pzScope->GetOccInstCounter();
    const int32_t iOccCounter = pzScope->GetOccurrenceCounter();
    // Nothing is written, as OnPostSerialize takes an archive but K1 gets its id from the scope.
    const test::Bytes vBytes = test::Store(false, [](KxmArchive&) {});
    occtest::TstOccPlugin* pPlugin = InstallCountingPlugin();

    // A negative id counts as none, so K1 takes the next number, one above the counter.
    m_pzK1->SetElementIdForMoxInternalUse(-1);
    test::Load(vBytes, false, [&](KxmArchive& ar) { m_pzK1->OnPostSerialize(ar); });
    EXPECT_EQ(iCounter + 1, m_pzK1->GetElementId());
    EXPECT_EQ(iCounter + 1, pzScope->GetOccInstCounter());
    EXPECT_EQ(iOccCounter, pzScope->GetOccurrenceCounter());

    const int32_t iK2 = m_pzK2->GetElementId();
    // K2 has its id, so it keeps it and the counter does not move; the plug-in is told all the
    // same.
    test::Load(vBytes, false, [&](KxmArchive& ar) { m_pzK2->OnPostSerialize(ar); });
    EXPECT_EQ(iK2, m_pzK2->GetElementId());
    EXPECT_EQ(iCounter + 1, pzScope->GetOccInstCounter());
    EXPECT_EQ(2, pPlugin->m_nOccInsts);
    EXPECT_EQ(0, pPlugin->m_nOccurrences);
}

} // namespace
} // namespace mox
