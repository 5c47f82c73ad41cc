// Removal of empty elements of the neutral-format-3 model on assemblies
// built with the object model over kernel bodies: what goes, what a use
// elsewhere keeps, post-order over sub-assemblies and top trees.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_RemoveEmptyInsAndAsm.h"

#include "vuq_cleaner/model_cleanup/assembly_names/q3_CheckAndRemoveEmptyBodyAll.h"

#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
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

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

// Builds assemblies over kernel bodies. m_vzKeep holds a smart pointer to each tree handed out
// through Keep, so a test can still ask a tree whether it was deleted after the removal ran.
class RemoveEmptyQox3Test : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // The held trees are let go first, before the assemblies are freed and the base fixture
        // tears down the session they belong to.
        m_vzKeep.clear();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }
    // An assembly component with a comp rep that holds no elements, so by itself it counts as
    // empty. Tests attach the tree they want as top explicitly.
    KxmSmartPtr<KxmOccTree> Assembly()
    {
        const KxmSmartPtr<KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        return Keep(pzComp->CreateOccTree(pzRep));
    }
    // The tree of the body's part.
    KxmSmartPtr<KxmOccTree> Part(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return Keep(pzRep->GetOwnerComponent()->GetFirstOccTree());
    }
    KxmSmartPtr<KxmOccTree> Keep(const KxmSmartPtr<KxmOccTree>& pzTree)
    {
        m_vzKeep.push_back(pzTree);
        return pzTree;
    }
    // A tree shown in an assembly is no top tree of the model.
    KxmSmartPtr<KxmOccInst> Show(const KxmSmartPtr<KxmOccTree>& pzParent, const KxmSmartPtr<KxmOccTree>& pzChild)
    {
        m_pzSession->GetModel()->DetachOccTree(pzChild);
        return pzParent->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzChild);
    }
    static bool Gone(const KxmSmartPtr<KxmOccTree>& pzTree) { return pzTree.IsNull() || pzTree->IsDeletedObject(); }
    // Counts live placements only: an instance object that is marked deleted but still listed adds
    // 0.
    static size_t ChildCount(const KxmSmartPtr<KxmOccTree>& pzTree)
    {
        size_t n = 0;
        for (const KxmSmartPtr<KxmOccInst>& pzInst : pzTree->GetRootOccurrence()->GetChildOccInstList())
            n += pzInst->IsDeletedObject() ? 0 : 1;
        return n;
    }
    // Asks the model afresh on each call, so a count taken before a removal can be compared with
    // one taken after it.
    size_t TopTreeCount()
    {
        std::vector<KxmSmartPtr<KxmOccTree>> v;
        m_pzSession->GetModel()->CollectTopComponentOccTree(&v);
        return v.size();
    }
    std::vector<KxmSmartPtr<KxmOccTree>> m_vzKeep;
    QrvErrorLogScope m_zLog;
};

// The top assembly shows the empty part, the cube and the empty part again. Removing the empty
// body takes both of its placements, so the child count goes from 3 to 1, and a call on the cube
// changes nothing.
TEST_F(RemoveEmptyQox3Test, AnEmptyPartUsedTwiceGoesWithBothPlacements)
{
    _AX_BODY* pzEmpty = NewKernelBody();
    _AX_BODY* pzCube = NewCubeBody();
    const KxmSmartPtr<KxmOccTree> pzTop = Assembly();
    const KxmSmartPtr<KxmOccTree> pzE = Part(pzEmpty);
    const KxmSmartPtr<KxmComponent> pzEComp = pzE->GetOwnerComponent();
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    Show(pzTop, pzE);
    Show(pzTop, Part(pzCube));
    Show(pzTop, pzE);
    ASSERT_EQ(3u, ChildCount(pzTop));

    // The call nulls the pointer it is given when the body goes, so a copy is passed.
    _AX_BODY* pz = pzEmpty;
    ASSERT_EQ(0, q3_CheckAndRemoveEmptyBody(&pz, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(nullptr, pz) << "the body went with its comp rep";
    EXPECT_TRUE(Gone(pzE));
    EXPECT_TRUE(pzEComp->IsDeletedObject());
    EXPECT_EQ(1u, ChildCount(pzTop)) << "both placements and their instances";
    EXPECT_EQ(1u, axtest::ModelBodies().size());

    pz = pzCube;
    ASSERT_EQ(0, q3_CheckAndRemoveEmptyBody(&pz, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(pzCube, pz) << "a cube is not empty";
    EXPECT_EQ(1u, ChildCount(pzTop));
}

// The comp rep is normally used by its own tree's root only. Here one placement also refers to it
// directly, and that second use keeps the part, both placements and the body, although the body is
// empty.
TEST_F(RemoveEmptyQox3Test, ASecondOccurrenceOnTheCompRepKeepsThePart)
{
    _AX_BODY* pzEmpty = NewKernelBody();
    const KxmSmartPtr<KxmOccTree> pzTop = Assembly();
    const KxmSmartPtr<KxmOccTree> pzE = Part(pzEmpty);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    Show(pzTop, pzE);
    const KxmSmartPtr<KxmOccInst> pzInst = Show(pzTop, pzE);
    // The derived occurrence refers to the part's comp rep itself.
    pzInst->GetChildOccurrence()->SetRepresentation(pzE->GetRootOccurrence()->GetUsedRepresentation());

    ASSERT_EQ(0, q3_RemoveEmptyInsAndAsm(0)) << axtest::ErrorStackText();
    EXPECT_FALSE(Gone(pzE));
    EXPECT_EQ(2u, ChildCount(pzTop));
    EXPECT_EQ(1u, axtest::ModelBodies().size());
}

// Sub1 shows only the empty part; Sub2 shows the empty part and the cube. Once the part is gone
// Sub1 is empty and goes too, while Sub2 keeps 1 child and therefore the top assembly keeps 1
// child as well.
TEST_F(RemoveEmptyQox3Test, AssembliesGoAfterTheirChildrenAndOneKeptChildKeepsItsAncestors)
{
    _AX_BODY* pzEmpty = NewKernelBody();
    _AX_BODY* pzCube = NewCubeBody();
    const KxmSmartPtr<KxmOccTree> pzTop = Assembly();
    const KxmSmartPtr<KxmOccTree> pzSub1 = Assembly();
    const KxmSmartPtr<KxmOccTree> pzSub2 = Assembly();
    const KxmSmartPtr<KxmOccTree> pzE = Part(pzEmpty);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    Show(pzSub1, pzE);
    Show(pzSub2, pzE);
    Show(pzSub2, Part(pzCube));
    Show(pzTop, pzSub1);
    Show(pzTop, pzSub2);

    ASSERT_EQ(0, q3_RemoveEmptyInsAndAsm(0)) << axtest::ErrorStackText();
    EXPECT_TRUE(Gone(pzE));
    EXPECT_TRUE(Gone(pzSub1)) << "all its placements were removable";
    EXPECT_FALSE(Gone(pzSub2));
    EXPECT_EQ(1u, ChildCount(pzSub2));
    EXPECT_FALSE(Gone(pzTop));
    EXPECT_EQ(1u, ChildCount(pzTop));
    EXPECT_EQ(1u, TopTreeCount());
    // A second run finds nothing more.
    ASSERT_EQ(0, q3_RemoveEmptyInsAndAsm(0)) << axtest::ErrorStackText();
    EXPECT_EQ(1u, ChildCount(pzTop));
    EXPECT_EQ(1u, axtest::ModelBodies().size());
}

// The same model is cleaned twice: with attributes respected, the one on the part's tree holds the
// part and, through it, the assembly above. With the argument 0 the attribute no longer counts and
// both go.
TEST_F(RemoveEmptyQox3Test, AnEmptyTopTreeIsDetachedAndAMeaningfulAttributeKeepsIt)
{
    _AX_BODY* pzEmpty = NewKernelBody();
    const KxmSmartPtr<KxmOccTree> pzTop = Assembly();
    const KxmSmartPtr<KxmOccTree> pzE = Part(pzEmpty);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    Show(pzTop, pzE);
    // Taken after Show has detached the part's tree, so the only later change to this count can
    // come from the removal.
    const size_t nTop = TopTreeCount();
    // An attribute that means something by itself (type 1) on the part's tree.
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = pzE->CreateAttribute();
    pzAttr->SetAttributeType(1);

    ASSERT_EQ(0, q3_RemoveEmptyInsAndAsm(1)) << axtest::ErrorStackText();
    EXPECT_FALSE(Gone(pzE)) << "kept for its attribute";
    EXPECT_FALSE(Gone(pzTop));
    EXPECT_EQ(nTop, TopTreeCount());

    ASSERT_EQ(0, q3_RemoveEmptyInsAndAsm(0)) << axtest::ErrorStackText();
    EXPECT_TRUE(Gone(pzE));
    EXPECT_TRUE(Gone(pzTop)) << "nothing left under it";
    EXPECT_EQ(nTop - 1, TopTreeCount());
}

// A null address and the address of a null pointer both give 99. The model-wide call then meets
// two empty bodies around one cube and must leave the cube alone with its element counts
// unchanged.
TEST_F(RemoveEmptyQox3Test, NullInputIsRefusedAndTheModelEntryGoesOverEveryBody)
{
    EXPECT_EQ(99, q3_CheckAndRemoveEmptyBody(nullptr, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_CheckAndRemoveEmptyBody", "NULL input"));
    _AX_BODY* pzNull = nullptr;
    EXPECT_EQ(99, q3_CheckAndRemoveEmptyBody(&pzNull, 0));
    erClear();
    NewKernelBody();
    NewCubeBody();
    NewKernelBody();
    ASSERT_EQ(0, q3_CheckAndRemoveEmptyBodyAll(0)) << axtest::ErrorStackText();
    ASSERT_EQ(1u, axtest::ModelBodies().size());
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(axtest::ModelBodies()[0]));
}

} // namespace
