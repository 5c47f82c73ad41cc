// Dropping the version-2 assembly structure: assemblies and instances go,
// links between components and version-2 elements are cut, B-rep bodies
// stay, and the occurrence trees are left as they were.
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"

#include <gtest/gtest.h>

namespace {

// Runs on the kernel body fixture and adds ways to look at the result from outside: the number of
// version-2 assemblies, the component behind a body, and the plug-ins whose switches the cleaning
// changes for a while.
class CleanQox2AssemblyTest : public axtest::KernelBodyFixture {
protected:
    // Assemblies go before the base class tears down its own state, so a test that stopped halfway
    // leaves none behind.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static int AssemblyCount()
    {
        // Starts at -1, so a call that never sets the count cannot pass for an empty model.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAssembly(&n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // Takes the path of st_CleanForBody, from body to representation to owner component. The body
    // must have a representation, as the pointer is used unchecked.
    static mox::KxmSmartPtr<mox::KxmComponent> ComponentOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep->GetOwnerComponent();
    }
    // Looks in the object family of the session, which is where the cleaning finds its plug-ins
    // too.
    mox::KxmObjectPlugin* Plugin(const mox::KxmRuntimeClass* pzClass)
    {
        return m_pzSession->GetObjectFamily()->GetObjectPlugin(pzClass);
    }
};

// A B-rep body is placed in an assembly through an instance, which gives the cleaning links to cut
// on both the assembly and the part side.
TEST_F(CleanQox2AssemblyTest, AssembliesGoAndBrepBodiesStayUnlinked)
{
    _AX_BODY* pzBody = NewKernelBody();
    const mox::KxmSmartPtr<mox::KxmComponent> pzPart = ComponentOf(pzBody);
    // The link must exist beforehand, or finding it null afterwards would prove nothing.
    ASSERT_EQ(reinterpret_cast<void*>(pzBody), pzPart->GetElementLayerRecord());
    AX_ELEMENT* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "top", &pzAssembly));
    // Held by a smart pointer so that the component can still be asked after its assembly is
    // freed.
    mox::KxmSmartPtr<mox::KxmComponent> pzAssemblyComp;
    ASSERT_EQ(0, ax_GetAssemblyQox3Component(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &pzAssemblyComp));
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzBody), nullptr, nullptr, &pzInstance));
    ASSERT_EQ(0, ax_AttachAssemblyInstance(pzAssembly, pzInstance));
    // Taken after the structure is built, so the assembly's component is in the list too; the
    // later comparison covers both identity and order.
    std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vBefore;
    m_pzSession->GetModel()->CollectAllComponentInModel(&vBefore);

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_CleanQox2AssemblyStructure()) << axtest::ErrorStackText();
    EXPECT_EQ(0, AssemblyCount());
    EXPECT_EQ(nullptr, pzAssemblyComp->GetElementLayerRecord());
    EXPECT_EQ(nullptr, pzPart->GetElementLayerRecord());
    EXPECT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies()) << "a B-rep body stays";
    mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    // The getter succeeds on an unlinked body and gives a null occurrence.
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());
    std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vAfter;
    m_pzSession->GetModel()->CollectAllComponentInModel(&vAfter);
    EXPECT_EQ(vBefore, vAfter) << "components stay";
    // The occurrence tree hangs on the component and must survive the freed assembly.
    EXPECT_FALSE(pzAssemblyComp->GetFirstOccTree().IsNull());

    // A second run finds nothing left to do.
    ASSERT_EQ(0, q3_CleanQox2AssemblyStructure()) << axtest::ErrorStackText();
    // The part component no longer has an element layer record, so st_CleanForBody returns early
    // and the body survives again.
    EXPECT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies());
}

// With no assembly and no body in the model the cleaning still has to succeed.
TEST_F(CleanQox2AssemblyTest, AModelWithoutStructureIsLeftAlone)
{
    ASSERT_EQ(0, q3_CleanQox2AssemblyStructure()) << axtest::ErrorStackText();
    EXPECT_EQ(0, AssemblyCount());
    EXPECT_TRUE(axtest::ModelBodies().empty());
}

// The plug-in switches end as they were, also when they were off.
TEST_F(CleanQox2AssemblyTest, ThePluginSwitchesAreGivenBackAsTheyWere)
{
    // The false round shows that the old state is restored and not simply switched on.
    for (const bool bBefore : {false, true}) {
        SCOPED_TRACE(bBefore);
        mox::KxmObjectPlugin* pzAssembly = Plugin(KXM_RUNTIME_CLASS(mox::KxmAssembly));
        mox::KxmObjectPlugin* pzBody = Plugin(KXM_RUNTIME_CLASS(mox::KxmBody));
        ASSERT_NE(nullptr, pzAssembly);
        ASSERT_NE(nullptr, pzBody);
        pzAssembly->m_bEnabled = bBefore;
        pzBody->m_bEnabled = bBefore;
        // Gives each round an assembly to free while the switches are held off.
        ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, nullptr));
        ASSERT_EQ(0, q3_CleanQox2AssemblyStructure());
        EXPECT_EQ(bBefore, pzAssembly->m_bEnabled);
        EXPECT_EQ(bBefore, pzBody->m_bEnabled);
        // Switched on again so that the round that started with false does not affect later tests.
        pzAssembly->m_bEnabled = true;
        pzBody->m_bEnabled = true;
    }
}

} // namespace
