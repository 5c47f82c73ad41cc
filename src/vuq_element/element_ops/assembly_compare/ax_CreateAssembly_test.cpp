// Creating assemblies and instances: ids, default names, placements scaled
// by the model unit, and contents that take an assembly out of the top
// assemblies.
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"

#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyForQox3Element.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The helpers read back one property each and record a failure without stopping the test, since
// they use EXPECT and not ASSERT. Instances that a test creates itself are put under some assembly
// before it ends, so none is left without a parent when TearDown frees the assemblies.
class CreateAssemblyTest : public axtest::KernelBodyFixture {
protected:
    // Freeing the model record leaves its assemblies to the kernel clear:
    // the test takes them apart itself.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static std::string AssemblyName(AX_ELEMENT* pz)
    {
        char ac[256] = {};
        EXPECT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pz), ac));
        return ac;
    }
    static std::string InstanceName(AX_ELEMENT* pz)
    {
        char ac[256] = {};
        EXPECT_EQ(0, ax_GetInstanceName(pz, ac));
        return ac;
    }
    static bool IsTop(AX_ELEMENT* pz)
    {
        // -1 is neither answer, so a call that writes nothing reads as not top.
        int b = -1;
        EXPECT_EQ(0, ax_IsTopAssembly(reinterpret_cast<_AX_ASSEMBLY*>(pz), &b));
        return b == 1;
    }
    static int ChildCount(AX_ELEMENT* pz)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pz), &n, &apz));
        // The caller releases the array; the instances it lists stay with the assembly.
        void* p = apz;
        ax_free(&p);
        return n;
    }
};

// Follows the largest id through two levels: 7 and 8 at the top, then 8 moved below 3, then 9.
// Instance ids run beside them from 40 to 41.
TEST_F(CreateAssemblyTest, NextFreeIdsAndDefaultNamesFollowTheStructure)
{
    AX_ELEMENT* pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(7, 0, nullptr, "top", &pzTop));
    AX_ELEMENT* pzSub = nullptr;
    // Id and name are both left to the defaults: 7 is the largest so far, so 8 and "Assembly8"
    // follow.
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzSub));
    int32_t iId = 0;
    ax_getidx(pzSub, &iId);
    EXPECT_EQ(8, iId);
    EXPECT_EQ("top", AssemblyName(pzTop));
    EXPECT_EQ("Assembly8", AssemblyName(pzSub));
    EXPECT_TRUE(IsTop(pzSub));

    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(40, pzSub, "sub", nullptr, &pzInstance));
    EXPECT_FALSE(IsTop(pzSub)) << "an assembly an instance shows is no top assembly";
    // A sub-assembly reached through an instance still counts for the ids.
    AX_ELEMENT* pzHolder = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(3, 1, &pzInstance, nullptr, &pzHolder));
    EXPECT_EQ(1, ChildCount(pzHolder));
    // The top assemblies are now 7 and 3, and 8 is reached only through instance 40. A walk over
    // the top ones alone would give 8 a second time where 9 is expected.
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzHolder));
    ax_getidx(pzHolder, &iId);
    EXPECT_EQ(9, iId);
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_MaxAssemblyId(&iMax));
    EXPECT_EQ(9, iMax);
    AX_ELEMENT* pzNext = nullptr;
    // Instance 40 sits under assembly 3, so the walk finds it and the next id is 41.
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, nullptr, nullptr, nullptr, &pzNext));
    ax_getidx(pzNext, &iId);
    EXPECT_EQ(41, iId);
    EXPECT_EQ("Instance41", InstanceName(pzNext));
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzNext, nullptr, nullptr));
}

TEST_F(CreateAssemblyTest, ThePlacementIsStoredWithTheOriginInModelUnits)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_addbdy(1, -1, 1, &pzBody));
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 10.0));
    // X axis 0 1 0, Y axis -1 0 0, Z axis 0 0 1, origin 1 2 3: a quarter turn about Z. Its matrix
    // is not symmetric, so swapped rows and columns would show.
    const double adPlacement[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3};
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(1, reinterpret_cast<AX_ELEMENT*>(pzBody), "", adPlacement, &pzInstance));
    double adMatrix[16];
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, adMatrix));
    // Row-major: the axes are the columns, the origin the last one.
    const double adExpected[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    // Exact comparison holds because the values are small whole numbers: 1, 2 and 3 times 10 need
    // no rounding.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adExpected[i], adMatrix[i]) << i;
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceContent(pzInstance, &ucType, &pzContent));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(pzBody), pzContent);
    EXPECT_EQ("", InstanceName(pzInstance)) << "an empty name is kept, not defaulted";
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzInstance, nullptr, nullptr));
}

TEST_F(CreateAssemblyTest, AContentThatIsNoBodyOrAssemblyIsRefused)
{
    AX_ELEMENT* pzOther = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(1, nullptr, "i", nullptr, &pzOther));
    AX_ELEMENT* pzInstance = nullptr;
    // An instance is an element too, but neither a body nor an assembly. The type check comes
    // before the allocation and the output pointer is written only on success, so it stays null.
    EXPECT_EQ(51, ax_CreateAssemblyInstance(2, pzOther, "j", nullptr, &pzInstance));
    EXPECT_EQ(nullptr, pzInstance);
    // A count of 1 without an array gives 21 before anything is created.
    EXPECT_EQ(21, ax_CreateAssembly(-1, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzOther, nullptr, nullptr));
}

TEST_F(CreateAssemblyTest, ANewAssemblyHasItsOwnComponentRepresentationAndTree)
{
    // Id 7 is there so that the 8 below shows that the largest id was read. The call also covers a
    // null output pointer.
    ASSERT_EQ(0, ax_CreateAssembly(7, 0, nullptr, "seven", nullptr));
    AX_ELEMENT* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzAssembly)) << axtest::ErrorStackText();
    int32_t iId = 0;
    ax_getidx(pzAssembly, &iId);
    EXPECT_EQ(8, iId);
    EXPECT_EQ("Assembly8", AssemblyName(pzAssembly));
    EXPECT_TRUE(IsTop(pzAssembly));
    // Goes from the element to the root occurrence, on to its component and back to the element,
    // so both directions of the link are checked.
    mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot;
    ASSERT_EQ(0, ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &pzRoot));
    ASSERT_FALSE(pzRoot.IsNull());
    EXPECT_TRUE(pzRoot->IsRoot());
    const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzRoot->GetComponent();
    ASSERT_FALSE(pzComp.IsNull());
    // The same number that ax_CreateAssembly hands to CreateComponent.
    EXPECT_EQ(2, pzComp->GetType());
    EXPECT_EQ(pzAssembly, pzComp->GetElementLayerRecord());
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzRoot->GetUsedRepresentation();
    ASSERT_FALSE(pzRep.IsNull()) << "the root uses the component's own representation";
    EXPECT_EQ(pzComp, pzRep->GetOwnerComponent());
}

TEST_F(CreateAssemblyTest, ANewInstanceStartsWithTheDefaultDisplayValues)
{
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(12, nullptr, nullptr, nullptr, &pzInstance)) << axtest::ErrorStackText();
    EXPECT_EQ("Instance12", InstanceName(pzInstance));
    // Ordered by index, while the creation writes index 4 before index 3. The 0 at index 3 and the
    // -1 at index 4 show that neither write has undone the other.
    const int32_t aiExpected[5] = {0, 1, 1, 0, -1};
    for (int i = 0; i < 5; ++i) {
        // 99 is none of the expected values, so a getter that writes nothing is noticed.
        int32_t iValue = 99;
        EXPECT_EQ(0, ax_GetInstanceDispAttr(pzInstance, i, &iValue));
        EXPECT_EQ(aiExpected[i], iValue) << "display value " << i;
    }
    // The display forms set layer, display and pick over the defaults.
    AX_ELEMENT* pzShown = nullptr;
    // Layer 5, display 0 and pick 0 each differ from the defaults 0, 1 and 1, so a value left
    // unset would show.
    ASSERT_EQ(0, ax_CreateAssemblyInstanceDisp(13, nullptr, "d", nullptr, 5, 0, 0, 3, &pzShown))
        << axtest::ErrorStackText();
    const int32_t aiShown[3] = {5, 0, 0};
    for (int i = 0; i < 3; ++i) {
        int32_t iValue = 99;
        EXPECT_EQ(0, ax_GetInstanceDispAttr(pzShown, i, &iValue));
        EXPECT_EQ(aiShown[i], iValue) << "display value " << i;
    }
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    EXPECT_EQ(0, ax_GetInstanceMaterialColor(pzShown, &zColor, &bColor));
    EXPECT_EQ(1, bColor);
    AX_ELEMENT* apz[2] = {pzInstance, pzShown};
    EXPECT_EQ(0, ax_CreateAssembly(-1, 2, apz, nullptr, nullptr));
}

// An assembly component whose tree shows the given part trees.
class QoxAssemblyTest : public CreateAssemblyTest {
protected:
    // Builds the object-model side only and links no element itself, unlike ax_CreateAssembly. The
    // root is returned so that children can be hung below it.
    mox::KxmSmartPtr<mox::KxmOccurrence> NewAssemblyRoot()
    {
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(2);
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        return pzComp->CreateOccTree(pzRep)->GetRootOccurrence();
    }
    // Goes from the body to its representation, on to the owner component and to that component's
    // first tree, which a parent occurrence takes to show the part.
    static mox::KxmSmartPtr<mox::KxmOccTree> TreeOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep->GetOwnerComponent()->GetFirstOccTree();
    }
    static std::vector<AX_ELEMENT*> Children(AX_ELEMENT* pzAssembly)
    {
        return axtest::BrepListOf(pzAssembly, AX_LIST_ASSEMBLY_ASMINST);
    }
};

// Three children, of which the middle one has no element: instances must come out for the first
// and third, in that order and numbered without a gap.
TEST_F(QoxAssemblyTest, AnOccurrenceGetsItsAssemblyWithAnInstancePerLinkedChild)
{
    _AX_BODY* pzBodyA = NewKernelBody();
    _AX_BODY* pzBodyB = NewKernelBody();
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = NewAssemblyRoot();
    const mox::KxmSmartPtr<mox::KxmOccInst> pzFirst = pzRoot->AddChildOccurrenceFromOccTree(TreeOf(pzBodyA));
    // A component without version-2 element: passed over without error.
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzUnlinked = NewAssemblyRoot();
    pzUnlinked->GetComponent()->SetElementLayerRecord(nullptr);
    pzRoot->AddChildOccurrenceFromOccTree(pzUnlinked->GetOwnerOccTree());
    const mox::KxmSmartPtr<mox::KxmOccInst> pzThird = pzRoot->AddChildOccurrenceFromOccTree(TreeOf(pzBodyB));
    // Moves the third child by 4, 5 and 6; the fourth number of the row-major matrix is the X
    // shift that the loop below checks.
    const double adXform[16] = {1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6, 0, 0, 0, 1};
    pzThird->SetTransformationProperty("$Xform", adXform);

    // With id 30 in the model, a fallback to the largest id would give 31 and not the expected 41.
    ASSERT_EQ(0, ax_CreateAssembly(30, 0, nullptr, nullptr, nullptr));
    AX_ELEMENT* pzAssembly = nullptr;
    int32_t iAssemblyId = 0;
    int32_t iLastInstance = 0;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateAssemblyForQox3Element(pzRoot, 40, 100, &pzAssembly, &iAssemblyId, &iLastInstance))
        << axtest::ErrorStackText();
    // The unlinked child leaves no error record, not even the closing one for skipped instances.
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << axtest::ErrorStackText();
    EXPECT_EQ(41, iAssemblyId) << "the given id plus 1";
    // 100 plus the two instances made; the unlinked child takes no number.
    EXPECT_EQ(102, iLastInstance);
    EXPECT_EQ(pzAssembly, pzRoot->GetComponent()->GetElementLayerRecord());
    const std::vector<AX_ELEMENT*> v = Children(pzAssembly);
    ASSERT_EQ(2u, v.size());
    const struct {
        _AX_BODY* pzBody;
        int32_t iId;
        double dX;
    } azExpected[2] = {{pzBodyA, 101, 0}, {pzBodyB, 102, 4}};
    for (int i = 0; i < 2; ++i) {
        int32_t iId = 0;
        ax_getidx(v[i], &iId);
        EXPECT_EQ(azExpected[i].iId, iId);
        EXPECT_EQ("", InstanceName(v[i]));
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        ASSERT_EQ(0, ax_GetInstanceContent(v[i], &ucType, &pzContent));
        EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(azExpected[i].pzBody), pzContent);
        double adMatrix[16];
        ASSERT_EQ(0, ax_GetInstanceMatrix44(v[i], adMatrix));
        EXPECT_EQ(azExpected[i].dX, adMatrix[3]);
    }
    mox::KxmSmartPtr<mox::KxmOccInst> pzPair;
    // The element is paired with the occurrence instance that was already there, not with a new
    // one.
    ASSERT_EQ(0, ax_GetInstanceQox3OccInst(v[0], &pzPair));
    EXPECT_EQ(pzFirst, pzPair);

    // Asked again: the same assembly, no new instance, counters untouched.
    AX_ELEMENT* pzAgain = nullptr;
    // The two id variables still hold 41 and 102 from the first call, so the -1 read below proves
    // that this call wrote them. A second creation would have given 51.
    ASSERT_EQ(0, ax_CreateAssemblyForQox3Element(pzRoot, 50, 200, &pzAgain, &iAssemblyId, &iLastInstance));
    EXPECT_EQ(pzAssembly, pzAgain);
    EXPECT_EQ(-1, iAssemblyId);
    EXPECT_EQ(-1, iLastInstance);
    EXPECT_EQ(2u, Children(pzAssembly).size());

    // Deleting an instance takes its occurrence instance along.
    AX_ELEMENT* pzGone = v[0];
    ASSERT_EQ(0, ax_DeleteAssemblyInstance(&pzGone)) << axtest::ErrorStackText();
    int n = 0;
    for (const auto& pzInst : pzRoot->GetChildOccInstList()) {
        EXPECT_NE(pzFirst, pzInst);
        ++n;
    }
    // Three occurrence instances were added and one went, which leaves 2. Had attaching mirrored
    // the instances into the tree, there would be more.
    EXPECT_EQ(2, n);
}

TEST_F(QoxAssemblyTest, AChildLinkedToAnotherKindIsReportedAndPassedOver)
{
    _AX_BODY* pzBody = NewKernelBody();
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = NewAssemblyRoot();
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzOdd = NewAssemblyRoot();
    // An instance element stands where a body or an assembly belongs.
    AX_ELEMENT* pzStray = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(900, nullptr, "stray", nullptr, &pzStray));
    pzOdd->GetComponent()->SetElementLayerRecord(pzStray);
    // The odd child is put first, so the body after it shows that the walk goes on.
    pzRoot->AddChildOccurrenceFromOccTree(pzOdd->GetOwnerOccTree());
    pzRoot->AddChildOccurrenceFromOccTree(TreeOf(pzBody));
    AX_ELEMENT* pzAssembly = nullptr;
    int32_t iLast = 0;
    // The attachment switch of the assembly plug-in is given back as it
    // was, here off.
    mox::KxmObjectPlugin* pzPlugin =
        m_pzSession->GetObjectFamily()->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAssembly));
    ASSERT_NE(nullptr, pzPlugin);
    // Switched off beforehand, because restoring the earlier state and simply switching on would
    // otherwise look alike.
    pzPlugin->m_bEnabled = false;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateAssemblyForQox3Element(pzRoot, -1, 10, &pzAssembly, nullptr, &iLast));
    EXPECT_FALSE(pzPlugin->m_bEnabled);
    pzPlugin->m_bEnabled = true;
    EXPECT_EQ(1u, Children(pzAssembly).size()) << "the good child is still made";
    // The type check fails before the counter moves, so the stray uses no id and the body's
    // instance gets 11.
    EXPECT_EQ(11, iLast);
    pzOdd->GetComponent()->SetElementLayerRecord(nullptr);
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzStray, nullptr, nullptr));
}

TEST_F(QoxAssemblyTest, AnOccurrenceThatIsNoOriginalRootIsRefused)
{
    _AX_BODY* pzBody = NewKernelBody();
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = NewAssemblyRoot();
    const mox::KxmSmartPtr<mox::KxmOccInst> pzInst = pzRoot->AddChildOccurrenceFromOccTree(TreeOf(pzBody));
    // A configured child is its own original configured occurrence but
    // not its original one.
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
    pzChild->Configure();
    AX_ELEMENT* pzAssembly = nullptr;
    // Fails where the original occurrence is compared with the original configured one, so 99
    // comes back before anything is allocated.
    EXPECT_EQ(99, ax_CreateAssemblyForQox3Element(pzChild, -1, -1, &pzAssembly, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzAssembly);
    EXPECT_EQ(99, ax_CreateAssemblyForQox3Element(mox::KxmSmartPtr<mox::KxmOccurrence>(), -1, -1, &pzAssembly, nullptr,
                                                  nullptr));
    // Without a place for the result even a proper root is refused.
    EXPECT_EQ(99, ax_CreateAssemblyForQox3Element(pzRoot, -1, -1, nullptr, nullptr, nullptr));
}

} // namespace
