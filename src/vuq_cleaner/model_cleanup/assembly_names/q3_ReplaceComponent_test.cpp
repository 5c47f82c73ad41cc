// Removing what nothing reaches and putting one component in the place of
// another, on a model with a shared sub-assembly and placed instances.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceComponent.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NeedLessAssemblyElementRemover.h"

namespace {

using namespace asmtest;
using vuq::st_NeedLessAssemblyElementRemover;

class NeedLessElementTest : public AssemblyStructureFixture {};

TEST_F(NeedLessElementTest, WhatTheEssentialTreesReachStaysAndTheRestGoes)
{
    const struct {
        const char* acCase;
        int nRemover; // 0 one tree (part A's), 1 excluded (Top twice), 2 top parts
        bool bAttachPartA;
        std::vector<std::string> vKept;
    } azCase[] = {
        // Only an assembly at the top: nothing is essential.
        {"TopPartsWithAnAssemblyOnly", 2, false, {}},
        {"TopPartsKeepTheTopPart", 2, true, {"A"}},
        {"OneTreeKeepsWhatItReaches", 0, true, {"A"}},
        // Excluding the only top tree leaves nothing reachable.
        {"ExcludedTreeGivenTwice", 1, false, {}},
        {"ExcludedTreeBesideATopPart", 1, true, {"A"}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        BuildSharedStructure();
        if (c.bAttachPartA)
            Model()->AttachOccTree(m_pzPartA);
        ASSERT_EQ((std::vector<std::string>{"A", "B", "Sub", "Top"}), ComponentNames());
        if (c.nRemover == 0)
            st_NeedLessAssemblyElementRemover(m_pzPartA).RemoveAllNeedLessAssmElem();
        else if (c.nRemover == 1)
            st_NeedLessAssemblyElementRemover(m_pzTop, m_pzTop).RemoveAllNeedLessAssmElem();
        else
            st_NeedLessAssemblyElementRemover(nullptr).RemoveAllNeedLessAssmElem();
        EXPECT_EQ(c.vKept, ComponentNames()) << axtest::ErrorStackText();
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        Model()->CollectTopComponentOccTree(&vzTop);
        EXPECT_EQ(c.bAttachPartA ? 1u : 0u, vzTop.size());
        for (const auto& p : Components())
            p->DeleteElement();
    }
}

// A component keeps living while its scope still holds a tree of its own;
// the representation equal to an essential one stays with it.
TEST_F(NeedLessElementTest, AComponentWithAnotherTreeAndAnEqualRepresentationStay)
{
    BuildSharedStructure();
    const KxmSmartPtr<KxmComponent> pzB = m_pzPartB->GetOwnerComponent();
    const KxmSmartPtr<KxmOccTree> pzOther = pzB->CreateOccTree(pzB->GetFirstCompRep());
    const KxmSmartPtr<KxmCompRep> pzPolygon = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    pzPolygon->SetCompRepTypeName("PolygonRep");
    const KxmSmartPtr<KxmComponent> pzA = m_pzPartA->GetOwnerComponent();
    pzA->GetComponentScope()->AddRepresentation(pzPolygon);
    pzA->GetFirstCompRep()->AddEqualCompRep(pzPolygon);
    Model()->AttachOccTree(m_pzPartA);
    st_NeedLessAssemblyElementRemover(nullptr).RemoveAllNeedLessAssmElem();
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), ComponentNames()) << axtest::ErrorStackText();
    EXPECT_FALSE(pzPolygon->IsDeletedObject());
    EXPECT_FALSE(pzOther->IsDeletedObject());
    EXPECT_TRUE(m_pzPartB->IsDeletedObject());
}

class ReplaceComponentTest : public AssemblyStructureFixture {};

// Part A replaced by a part C of the same cube: every place of A shows C,
// the world picture is the same, A is gone.
TEST_F(ReplaceComponentTest, EveryOccurrenceOfTheTargetShowsTheNewComponent)
{
    BuildSharedStructure();
    const std::vector<Points> vBefore = WorldPicture();
    const KxmSmartPtr<KxmOccTree> pzC = NewCubePart({0, 0, 0}, 1.0, "C");
    SetTopTrees({m_pzTop});
    const KxmSmartPtr<KxmComponent> pzA = m_pzPartA->GetOwnerComponent();
    ASSERT_EQ(0, q3_ReplaceComponent(pzA.Get(), pzC->GetOwnerComponent().Get())) << axtest::ErrorStackText();
    EXPECT_TRUE(pzA->IsDeletedObject());
    EXPECT_EQ((std::vector<std::string>{"B", "C", "Sub", "Top"}), ComponentNames());
    EXPECT_EQ(vBefore, WorldPicture());
    EXPECT_EQ(3u, pzC->GetRootOccurrence()->GetDerivedOccurrenceList().GetSize());
}

TEST_F(ReplaceComponentTest, TheFlagsDecideTopPlaceAndIdentity)
{
    BuildSharedStructure();
    Model()->AttachOccTree(m_pzPartB);
    const KxmSmartPtr<KxmOccTree> pzC = NewCubePart({2, 0, 0}, 0.5, "C");
    SetTopTrees({m_pzTop, m_pzPartB});
    const KxmSmartPtr<KxmComponent> pzB = m_pzPartB->GetOwnerComponent(), pzC3 = pzC->GetOwnerComponent();
    const std::vector<uint8_t> vIdB = pzB->GetPersistIdBinary();

    // An assembly cannot hand over its identity: nothing changes.
    EXPECT_EQ(99, q3_ReplaceComponent2(m_pzSub->GetOwnerComponent().Get(), pzC3.Get(), Q3_REPLACE_KEEP_IDENTITY));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_ReplaceComponent2", "pzTargetComponent->GetType() == KEL_COMPONENT_TYPE_PART"));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "Sub", "Top"}), ComponentNames());

    const std::vector<Points> vBefore = WorldPicture();
    ASSERT_EQ(0, q3_ReplaceComponent2(pzB.Get(), pzC3.Get(), Q3_REPLACE_KEEP_TOP_PLACE | Q3_REPLACE_KEEP_IDENTITY))
        << axtest::ErrorStackText();
    EXPECT_TRUE(pzB->IsDeletedObject());
    EXPECT_FALSE(Model()->GetModelTopOccInstFor(pzC).IsNull());
    EXPECT_EQ(vBefore, WorldPicture());
    ASSERT_EQ(16u, vIdB.size());
    EXPECT_EQ(vIdB, pzC3->GetPersistIdBinary());
    // The session's own duplicate check is back.
    EXPECT_EQ(0, m_pzSession->GetPersistIdDuplicationCheckFlags() & 1);
}

TEST_F(ReplaceComponentTest, NullComponentsAreRefused)
{
    const KxmSmartPtr<KxmOccTree> pzC = NewCubePart({0, 0, 0}, 1.0, "C");
    EXPECT_EQ(99, q3_ReplaceComponent(nullptr, pzC->GetOwnerComponent().Get()));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_ReplaceComponent2", "pzTargetComponent != 0"));
    EXPECT_EQ(99, q3_ReplaceComponent2(pzC->GetOwnerComponent().Get(), nullptr, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_ReplaceComponent2", "pzNewComponent != 0"));
    EXPECT_EQ(99, st_ReplaceComponent(nullptr, nullptr));
}

} // namespace
