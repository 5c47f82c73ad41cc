// Configuring the leaves of the occurrence trees: which occurrences and
// occurrence instances get their own structure under either switch.
#include "vuq_element/heal_helper/q3_UnshareComponentInModel.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"

#include "vuq_element/annotation/KelEnumComponentType.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepListOf;
using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

class UnshareComponentTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // The handles go before the session they belong to.
        m_vzLeafInst.clear();
        m_pzSubInst = nullptr;
        m_pzPart = nullptr;
        m_pzTop = nullptr;
        m_pzSub = nullptr;
        m_pzSubComponent = nullptr;
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }
    // A component of the type with one tree on an empty representation.
    KxmSmartPtr<KxmOccTree> NewTree(int32_t eType, KxmSmartPtr<KxmComponent>* ppzComp = nullptr)
    {
        const KxmSmartPtr<KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(eType);
        if (ppzComp != nullptr)
            *ppzComp = pzComp;
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        return pzComp->CreateOccTree(pzRep);
    }
    // The tree of a new part with a body.
    KxmSmartPtr<KxmOccTree> NewPart()
    {
        _AX_BODY* pzBody = NewKernelBody();
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep->GetOwnerComponent()->GetFirstOccTree();
    }
    static KxmSmartPtr<KxmOccInst> Show(const KxmSmartPtr<KxmOccurrence>& pzParent,
                                        const KxmSmartPtr<KxmOccTree>& pzChild)
    {
        return pzParent->AddChildOccurrenceFromOccTree(pzChild);
    }

    // Top (assembly) shows the part twice and Sub (assembly), which shows
    // the part once more.
    void BuildStructure()
    {
        m_pzPart = NewPart();
        m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        m_pzSub = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY, &m_pzSubComponent);
        m_pzSession->GetModel()->AttachOccTree(m_pzTop);
        const KxmSmartPtr<KxmOccurrence> pzRoot = m_pzTop->GetRootOccurrence();
        m_vzLeafInst.push_back(Show(pzRoot, m_pzPart));
        m_vzLeafInst.push_back(Show(pzRoot, m_pzPart));
        m_pzSubInst = Show(pzRoot, m_pzSub);
        const KxmSmartPtr<KxmOccurrence> pzSubOcc = m_pzSubInst->GetChildOccurrence();
        m_vzLeafInst.push_back(Show(pzSubOcc, m_pzPart));
    }

    KxmSmartPtr<KxmOccTree> m_pzPart, m_pzTop, m_pzSub;
    KxmSmartPtr<KxmComponent> m_pzSubComponent;
    KxmSmartPtr<KxmOccInst> m_pzSubInst;
    std::vector<KxmSmartPtr<KxmOccInst>> m_vzLeafInst;
    QrvErrorLogScope m_zLog;
};

// A configured occurrence configures the path above it too, so what tells
// the switches apart is the leaf itself: configured without the switch,
// left alone with it (its parent occurrence instance is configured
// instead).
TEST_F(UnshareComponentTest, LeavesAreConfiguredTheWayTheSwitchSays)
{
    const struct {
        const char* acName;
        bool bByType;
        bool bLeafConfigured;
    } azCase[] = {
        {"EveryLeafItself", false, true},
        {"PartLeavesThroughTheirInstances", true, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        BuildStructure();
        for (const KxmSmartPtr<KxmOccInst>& pzInst : m_vzLeafInst)
            ASSERT_FALSE(pzInst->GetChildOccurrence()->IsConfigured());
        st_ConfigureChildOccurrence(m_pzTop->GetRootOccurrence(), c.bByType);
        for (const KxmSmartPtr<KxmOccInst>& pzInst : m_vzLeafInst)
            EXPECT_EQ(c.bLeafConfigured, pzInst->GetChildOccurrence()->IsConfigured());
        m_vzLeafInst.clear();
    }
    // A part's root has no parent instance: by type nothing is done.
    EXPECT_NO_THROW(st_ConfigureChildOccurrence(m_pzPart->GetRootOccurrence(), true));
    EXPECT_ANY_THROW(st_ConfigureChildOccurrence(nullptr, true));
}

TEST_F(UnshareComponentTest, TheModelAndComponentFormsRebuildTheAssemblies)
{
    BuildStructure();
    EXPECT_EQ(0, q3_UnshareComponentInModel(m_pzSession.Get(), 1)) << axtest::ErrorStackText();
    EXPECT_EQ(1u, axtest::ModelBodies().size());
    EXPECT_EQ(0, q3_UnshareComponentWithChildren(m_pzSubComponent.Get(), 1)) << axtest::ErrorStackText();
}

TEST_F(UnshareComponentTest, ALeafOfAnotherComponentTypeEndsTheCallByType)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
    const KxmSmartPtr<KxmOccTree> pzUser = NewTree(KEL_COMPONENT_TYPE_USER);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    Show(pzTop->GetRootOccurrence(), pzUser);
    EXPECT_EQ(99, q3_UnshareComponentInModel(m_pzSession.Get(), 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_UnshareComponentInModel", "Invalid Component Type"))
        << axtest::ErrorStackText();
    erClear();
    EXPECT_EQ(99, q3_UnshareComponentInModel(nullptr, 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_UnshareComponentInModel", "pzModel != 0"));
    EXPECT_EQ(99, q3_UnshareComponentWithChildren(nullptr, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_UnshareComponentWithChildren", "pzComponent != 0"));
}

} // namespace

namespace {

class UnshareWorldTest : public asmtest::AssemblyStructureFixture {
};

// Each place of the shared sub-assembly gets its own copy; the placements
// inside it must come along, or the bodies move.
TEST_F(UnshareWorldTest, TheInnerPlacementsOfASharedSubAssemblyStay)
{
    for (int bByType = 0; bByType <= 1; ++bByType) {
        SCOPED_TRACE(bByType);
        BuildSharedStructure(true);
        const std::vector<asmtest::Points> vBefore = WorldPicture();
        ASSERT_EQ(6u, vBefore.size());
        ASSERT_EQ(0, q3_UnshareComponentInModel(m_pzSession.Get(), bByType)) << axtest::ErrorStackText();
        const std::vector<asmtest::Points> vAfter = WorldPicture();
        ASSERT_EQ(vBefore.size(), vAfter.size());
        for (size_t i = 0; i < vBefore.size(); ++i) {
            ASSERT_EQ(vBefore[i].size(), vAfter[i].size()) << i;
            for (size_t j = 0; j < vBefore[i].size(); ++j)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(vBefore[i][j][k], vAfter[i][j][k], 1e-9) << i << " " << j << " " << k;
        }
        m_pzPartA = m_pzPartB = m_pzSub = m_pzTop = nullptr;
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

} // namespace
