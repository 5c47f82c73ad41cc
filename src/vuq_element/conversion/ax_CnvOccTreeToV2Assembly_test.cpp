// Occurrence trees to the version-2 assembly structure: a table of fixture
// trees with the structure each must give, the component separator on its
// own, and the model-level run with what it deletes and keeps.
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"

#include "vuq_element/conversion/ax_CnvOccTreeArrayToV2Assembly.h"
#include "vuq_element/element_ops/properties/ax_CleanModelTopOccInst.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/factory/ax_DeleteUnnecessaryQox3Element.h"
#include "vuq_element/conversion/ax_DeleteUnnecessaryQox3ElementInContent.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/conversion/q3_ConversionFunctions.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

// Fixture shared by the tests here. Occurrence trees are put together by hand with NewTree,
// NewPart and Show, run through a conversion or clean-up call, and read back either as text
// (Describe) or as a change in the number of components. Text and count are needed together,
// because the text shows the same thing for a shared component and for two equal copies.
class CnvOccTreeTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // An EXPECT rather than an ASSERT: a failed ASSERT would return from here and skip the
        // base class's tear-down. The assemblies built by the test are freed before that tear-down
        // starts.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    // A component of the type whose one tree's root uses a new, empty
    // representation of it.
    KxmSmartPtr<KxmOccTree> NewTree(int32_t eType, const char* acName)
    {
        // The type numbers used in the tests can be read from the separator's messages further
        // down: 2 is an assembly, 3 a part and 5 a user component. Type 1 is the general component
        // of the fixture table.
        const KxmSmartPtr<KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(eType);
        pzComp->SetTextProperty("$Name", acName);
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        return pzComp->CreateOccTree(pzRep);
    }
    // The tree of a new part with a B-rep body (its component named).
    KxmSmartPtr<KxmOccTree> NewPart(const char* acName, _AX_BODY** ppzBody = nullptr)
    {
        // The body comes first and the component is reached through the body's representation, so
        // nothing is created here on the component side. The tree returned is the one the
        // component already has, unlike in NewTree.
        _AX_BODY* pzBody = NewKernelBody();
        KxmSmartPtr<KxmCompRep> pzRep;
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // tree; the check has to be an EXPECT.
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        pzComp->SetTextProperty("$Name", acName);
        if (ppzBody != nullptr)
            *ppzBody = pzBody;
        return pzComp->GetFirstOccTree();
    }
    static void Show(const KxmSmartPtr<KxmOccTree>& pzParent, const KxmSmartPtr<KxmOccTree>& pzChild)
    {
        // Calling this twice with the same child gives two uses of one shared tree, not two trees.
        // The sharing and configuring tests depend on that.
        pzParent->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzChild);
    }
    static std::string NameOf(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        std::string str;
        mox::MogGetElementTextProperty(KxmSmartPtr<mox::KxmElement>(pzComp), mox::KxmPropertyKey("$Name"), &str);
        return str;
    }
    // The version-2 structure below an element as text: a body is
    // "B(<component name>)", an assembly "A(<name>)[child child ...]".
    static std::string Describe(AX_ELEMENT* pzElement)
    {
        // Spelled out so that an instance without content shows up in the compared text instead of
        // being dereferenced.
        if (pzElement == nullptr)
            return "null";
        // The element's own type field decides the cast. Whatever is not a body is read as an
        // assembly below, so pass bodies and assemblies only.
        if (pzElement->m_eTypeSelf == AX_TYPE_BODY) {
            KxmSmartPtr<KxmCompRep> pzRep;
            ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzElement), &pzRep);
            return "B(" + (pzRep.IsNull() ? std::string("?") : NameOf(pzRep->GetOwnerComponent())) + ")";
        }
        KxmSmartPtr<KxmComponent> pzComp;
        ax_GetAssemblyQox3Component(reinterpret_cast<_AX_ASSEMBLY*>(pzElement), &pzComp);
        std::string str = "A(" + (pzComp.IsNull() ? std::string("?") : NameOf(pzComp)) + ")[";
        bool bFirst = true;
        // Recurses through the instances in list order, so the order of the children is part of
        // the expected text. A sub-assembly used twice is written out twice: two uses of "sub"
        // give "A(top)[A(sub)[B(p)] A(sub)[B(p)]]", whether or not they share one component.
        for (AX_ELEMENT* pzInstance : axtest::BrepListOf(pzElement, AX_LIST_ASSEMBLY_ASMINST)) {
            unsigned char ucType = 0;
            AX_ELEMENT* pzContent = nullptr;
            ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
            str += (bFirst ? "" : " ") + Describe(pzContent);
            bFirst = false;
        }
        return str + "]";
    }
    int ComponentCount() const
    {
        // Only the returned count matters here, so no list is passed. The tests compare it before
        // and after a call, which cancels out the components that were in the model already.
        return m_pzSession->GetModel()->CollectAllComponentInModel(nullptr);
    }
};

// A fixture tree: builds the trees and returns the one to convert.
struct TreeCase {
    const char* acName;
    // Takes the base fixture because the class with the public helpers is declared further down;
    // the builders cast to it.
    std::function<KxmSmartPtr<KxmOccTree>(CnvOccTreeTest&)> fnBuild;
    const char* acStructure; // Describe() of the element built
    // Counted from after fnBuild has run, so the components of the fixture itself are not
    // included.
    int nNewComponent;       // components the conversion adds
    bool bRebuilt;           // the tree is replaced by a plain one
};

// The builders in the table are plain lambdas outside the class and cannot reach protected
// members. The using declarations make the helpers they need public.
class CnvOccTreeCaseTest : public CnvOccTreeTest {
public:
    using CnvOccTreeTest::NewPart;
    using CnvOccTreeTest::NewTree;
    using CnvOccTreeTest::Show;
    // Places the first grandchild below the i-th child of the root 7 along
    // x there, which configures that use of the child's tree.
    static void ConfigureGrandchild(const KxmSmartPtr<KxmOccTree>& pzTop, size_t i)
    {
        // The children are copied into a vector to pick one by index; at() throws if the root has
        // no i-th child.
        std::vector<KxmSmartPtr<mox::KxmOccInst>> vChild;
        for (const auto& pz : pzTop->GetRootOccurrence()->GetChildOccInstList())
            vChild.push_back(pz);
        // The way down goes through the top tree's child occurrence, not through the root of the
        // child's own tree. That keeps the change to this one use; a change at the child tree's
        // root would be inherited by the other uses as well.
        const KxmSmartPtr<KxmOccurrence> pzChild = vChild.at(i)->GetChildOccurrence();
        const KxmSmartPtr<mox::KxmOccInst> pzGrand = pzChild->GetFirstChildOccInst();
        // Row by row, with the translation in the last column: index 3 is x. The tests that read a
        // placement back look at the same index.
        const double adXform[16] = {1, 0, 0, 7, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        pzGrand->SetTransformationProperty("$Xform", adXform);
    }
};

const TreeCase g_azTreeCase[] = {
    {"LonePart", [](CnvOccTreeTest& t) { return static_cast<CnvOccTreeCaseTest&>(t).NewPart("p"); }, "B(p)", 0, false},
    {"AssemblyOfTwoParts",
     [](CnvOccTreeTest& t) {
         // The downcast holds because the table is run by a TEST_F of CnvOccTreeCaseTest, which
         // passes itself. A test on the base fixture must not run these builders.
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzTop = c.NewTree(2, "top");
         c.Show(pzTop, c.NewPart("p"));
         c.Show(pzTop, c.NewPart("q"));
         return pzTop;
     },
     "A(top)[B(p) B(q)]", 0, false},
    {"PartSharedByTwoInstances",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzTop = c.NewTree(2, "top");
         // One tree shown twice. Sharing alone is no reason to copy or rebuild: the expected
         // structure has two instances, no component is added and the tree stays.
         const auto pzPart = c.NewPart("p");
         c.Show(pzTop, pzPart);
         c.Show(pzTop, pzPart);
         return pzTop;
     },
     "A(top)[B(p) B(p)]", 0, false},
    {"SubAssemblySharedTwoLevelsDown",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzTop = c.NewTree(2, "top");
         const auto pzSub = c.NewTree(2, "sub");
         c.Show(pzSub, c.NewPart("p"));
         c.Show(pzTop, pzSub);
         c.Show(pzTop, pzSub);
         return pzTop;
     },
     "A(top)[A(sub)[B(p)] A(sub)[B(p)]]", 0, false},
    {"PartComponentWithChildrenIsAnAssembly",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         // A part component (type 3) with a child instance. Having children outweighs the
         // component type, so an assembly is expected and not a body.
         const auto pzOdd = c.NewTree(3, "odd");
         c.Show(pzOdd, c.NewPart("p"));
         return pzOdd;
     },
     "A(odd)[B(p)]", 0, false},
    {"GeneralComponentWithoutGeometry",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzGeneral = c.NewTree(1, "g");
         // Takes away the empty representation that NewTree gave the root. With no geometry there
         // is nothing to split off, in contrast to the next case.
         pzGeneral->GetRootOccurrence()->SetRepresentation(static_cast<KxmCompRep*>(nullptr));
         c.Show(pzGeneral, c.NewPart("p"));
         return pzGeneral;
     },
     "A(g)[B(p)]", 0, false},
    {"GeneralComponentWithGeometrySplitsOffAPart",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzGeneral = c.NewPart("g");
         // NewPart supplies real geometry, and the type is then changed to the general one. An
         // assembly cannot hold the geometry itself, so it is expected in a new part of the same
         // name after the existing child: "B(p) B(g)", one component more, with the tree itself
         // kept.
         pzGeneral->GetOwnerComponent()->SetType(1);
         c.Show(pzGeneral, c.NewPart("p"));
         return pzGeneral;
     },
     "A(g)[B(p) B(g)]", 1, false},
    {"ConfiguredUseOfASubAssembly",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzTop = c.NewTree(2, "top");
         const auto pzSub = c.NewTree(2, "sub");
         c.Show(pzSub, c.NewPart("p"));
         c.Show(pzTop, pzSub);
         // The sub-assembly has this single use. The tree has to be replaced by a plain one, but
         // no second version of "sub" is needed, so the component count stays the same.
         c.ConfigureGrandchild(pzTop, 0);
         return pzTop;
     },
     "A(top)[A(sub)[B(p)]]", 0, true},
    {"OneOfTwoUsesConfigured",
     [](CnvOccTreeTest& t) {
         auto& c = static_cast<CnvOccTreeCaseTest&>(t);
         const auto pzTop = c.NewTree(2, "top");
         const auto pzSub = c.NewTree(2, "sub");
         c.Show(pzSub, c.NewPart("p"));
         c.Show(pzTop, pzSub);
         c.Show(pzTop, pzSub);
         // Now the two uses differ: use 0 is as the shared tree has it, use 1 has the part moved
         // by 7. One component cannot stand for both, hence one new component, although the names
         // in the text are the same.
         c.ConfigureGrandchild(pzTop, 1);
         return pzTop;
     },
     "A(top)[A(sub)[B(p)] A(sub)[B(p)]]", 1, true},
};

// Takes each table entry through a full round: convert, convert again, remove the version-2
// structure, convert once more. The entries share one session, so a failed ASSERT ends the test
// for the remaining entries too.
TEST_F(CnvOccTreeCaseTest, FixtureTreesGiveTheirVersion2Structure)
{
    for (const TreeCase& c : g_azTreeCase) {
        SCOPED_TRACE(c.acName);
        const KxmSmartPtr<KxmOccTree> pzTree = c.fnBuild(*this);
        // Has to come after fnBuild, or the fixture's own components would count as added by the
        // conversion.
        const int nBefore = ComponentCount();
        std::vector<KxmSmartPtr<KxmOccTree>> vOut;
        std::vector<AX_ELEMENT*> vElement;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CnvOccTreeArrayToV2Assembly({pzTree}, &vOut, &vElement)) << axtest::ErrorStackText();
        ASSERT_EQ(1u, vElement.size());
        ASSERT_EQ(1u, vOut.size());
        EXPECT_EQ(c.bRebuilt, vOut[0] != pzTree);
        // The old tree is asked through the handle still held here. A tree that needed no
        // rebuilding must be the very one handed in and must still exist.
        EXPECT_EQ(c.bRebuilt, pzTree->IsDeletedObject()) << "a replaced tree goes once unused";
        EXPECT_EQ(c.acStructure, Describe(vElement[0]));
        EXPECT_EQ(nBefore + c.nNewComponent, ComponentCount());
        // The later steps work on the tree that came out, since the one handed in is gone in the
        // rebuilt cases.
        const KxmSmartPtr<KxmOccTree> pzPlain = vOut[0];
        // Converting again makes nothing new.
        std::vector<AX_ELEMENT*> vAgain;
        std::vector<KxmSmartPtr<KxmOccTree>> vOutAgain;
        ASSERT_EQ(0, ax_CnvOccTreeArrayToV2Assembly({pzPlain}, &vOutAgain, &vAgain)) << axtest::ErrorStackText();
        // Compares element pointers, not just structure: the second run must find the existing
        // elements through their components and return those.
        EXPECT_EQ(vElement, vAgain);
        EXPECT_EQ(vOut, vOutAgain) << "a plain tree stays as it is";
        // And back: the version-2 structure goes, the trees stay.
        ASSERT_EQ(0, q3_CleanQox2AssemblyStructure()) << axtest::ErrorStackText();
        EXPECT_FALSE(pzPlain->IsDeletedObject());
        // The clean-up must also clear the link from the component to its element. A link left
        // standing would look like an existing version-2 element to the next conversion.
        EXPECT_EQ(nullptr, pzPlain->GetOwnerComponent()->GetElementLayerRecord());
        std::vector<AX_ELEMENT*> vRebuilt;
        ASSERT_EQ(0, ax_CnvOccTreeArrayToV2Assembly({pzPlain}, nullptr, &vRebuilt)) << axtest::ErrorStackText();
        ASSERT_EQ(1u, vRebuilt.size());
        EXPECT_EQ(c.acStructure, Describe(vRebuilt[0])) << "the same structure comes back";
        // Clears the assemblies of this entry before the next one is built in the same session.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

// Pins the numbering order. A sub-assembly is finished before the assembly that uses it, so "sub"
// gets id 1 and "top" id 2.
TEST_F(CnvOccTreeTest, AssembliesOfOneTreeAreNumberedOneAfterTheOther)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    const KxmSmartPtr<KxmOccTree> pzSub = NewTree(2, "sub");
    Show(pzSub, NewPart("p"));
    Show(pzTop, pzSub);
    Show(pzTop, NewPart("q"));
    std::vector<AX_ELEMENT*> vElement;
    ASSERT_EQ(0, ax_CnvOccTreeArrayToV2Assembly({pzTop}, nullptr, &vElement)) << axtest::ErrorStackText();
    int32_t iTop = 0;
    int32_t iSub = 0;
    ax_getidx(vElement[0], &iTop);
    // The sub-assembly is not in vElement, which has one entry for each tree handed in; it is
    // reached through the link its component keeps.
    ax_getidx(static_cast<AX_ELEMENT*>(pzSub->GetOwnerComponent()->GetElementLayerRecord()), &iSub);
    EXPECT_EQ(1, iSub) << "the first assembly takes the next free id";
    EXPECT_EQ(2, iTop);
    std::vector<int32_t> vInstanceId;
    for (AX_ELEMENT* pz : {vElement[0], static_cast<AX_ELEMENT*>(pzSub->GetOwnerComponent()->GetElementLayerRecord())})
        for (AX_ELEMENT* pzInstance : axtest::BrepListOf(pz, AX_LIST_ASSEMBLY_ASMINST)) {
            int32_t iId = 0;
            ax_getidx(pzInstance, &iId);
            vInstanceId.push_back(iId);
        }
    // The loop visits top first and sub second, so the ids do not come in rising order. The
    // instance of p in sub was made first and has 1; the instances of sub and q in top follow with
    // 2 and 3.
    EXPECT_EQ((std::vector<int32_t>{2, 3, 1}), vInstanceId);
}

TEST_F(CnvOccTreeTest, ATreeOfTheModelComponentIsRefusedBeforeAnythingChanges)
{
    const KxmSmartPtr<KxmOccTree> pzPart = NewPart("p");
    const KxmSmartPtr<KxmComponent> pzModelComp = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    const KxmSmartPtr<KxmOccTree> pzModelTree = pzModelComp->GetFirstOccTree();
    ASSERT_FALSE(pzModelTree.IsNull());
    std::vector<AX_ELEMENT*> vElement;
    QrvErrorLogScope zLog;
    // The good part stands before the refused tree on purpose. If the check were made tree by tree
    // during conversion, the part would already have been converted when the error came.
    EXPECT_EQ(99, ax_CnvOccTreeArrayToV2Assembly({pzPart, pzModelTree}, nullptr, &vElement));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pzComponent->GetType() != KEL_COMPONENT_TYPE_MODEL"));
    EXPECT_TRUE(vElement.empty());
}

std::vector<std::string>& Messages()
{
    // The message callback has no parameter for user data, so the texts are gathered in a static
    // list. It outlives a single test, and a test has to clear it before collecting.
    static std::vector<std::string> s_v;
    return s_v;
}

int CollectMessage(int, int, const char* acText)
{
    Messages().push_back(acText);
    return 0;
}

// A component shown by two original occurrences gets a copy for the
// second, announced with its name and type; the first keeps it.
TEST_F(CnvOccTreeTest, TheSeparatorCopiesAComponentShownByTwoOriginals)
{
    const struct {
        int32_t eType;
        const char* acMessage;
    } azCase[] = {{2, "    Copied \"Bracket\" (assembly)"}, {3, "    Copied \"Bracket\" (part)"},
                  {5, "    Copied \"Bracket\" (user)"}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acMessage);
        const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
        const KxmSmartPtr<KxmOccTree> pzFirst = NewTree(c.eType, "Bracket");
        const KxmSmartPtr<KxmComponent> pzComp = pzFirst->GetOwnerComponent();
        // A second tree with a representation of its own, made from the same component. This gives
        // two originals of one component, which is not the same as showing one tree twice.
        const KxmSmartPtr<KxmCompRep> pzRep2 = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep2);
        const KxmSmartPtr<KxmOccTree> pzSecond = pzComp->CreateOccTree(pzRep2);
        Show(pzTop, pzFirst);
        Show(pzTop, pzSecond);
        const int nBefore = ComponentCount();
        Messages().clear();
        // The earlier callback is kept and put back right after the call. EXPECT_NO_THROW catches
        // an exception, so the restoring line is reached in that case too.
        const AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(CollectMessage);
        {
            const std::vector<KxmSmartPtr<KxmOccTree>> vTree{pzTop};
            st_ComponentSeparator zSeparator;
            EXPECT_NO_THROW(zSeparator.SeparateComponent(&vTree, 0));
        }
        ax_SetMessageCallback(pfOld);
        EXPECT_EQ(std::vector<std::string>{c.acMessage}, Messages());
        EXPECT_EQ(nBefore + 1, ComponentCount());
        EXPECT_EQ(pzComp, pzFirst->GetOwnerComponent()) << "the first original keeps the component";
        const KxmSmartPtr<KxmComponent> pzCopy = pzSecond->GetOwnerComponent();
        ASSERT_FALSE(pzCopy.IsNull());
        EXPECT_NE(pzComp, pzCopy);
        EXPECT_EQ(c.eType, pzCopy->GetType());
        EXPECT_EQ("Bracket", NameOf(pzCopy));
        // Tree and representation must move together: the copy has to own the representation that
        // its tree's root uses, or the second occurrence would still draw on the first component.
        EXPECT_EQ(pzCopy, pzSecond->GetRootOccurrence()->GetUsedRepresentation()->GetOwnerComponent());
        // The component started with two trees; after one went over to the copy, one is left.
        EXPECT_EQ(1u, pzComp->GetComponentScope()->GetOccTreeRUHList().CollectMembers().size());
    }
}

TEST_F(CnvOccTreeTest, AComponentShownOnceIsNotCopied)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    Show(pzTop, NewPart("p"));
    const int nBefore = ComponentCount();
    Messages().clear();
    const AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(CollectMessage);
    const std::vector<KxmSmartPtr<KxmOccTree>> vTree{pzTop};
    // The counterpart of the test above: with one original there must be neither a message nor a
    // new component.
    st_ComponentSeparator zSeparator;
    EXPECT_NO_THROW(zSeparator.SeparateComponent(&vTree, 0));
    ax_SetMessageCallback(pfOld);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(nBefore, ComponentCount());
}

// The model-level run: a component no tree reaches goes unless it has a
// version-2 element; after a failed tree step nothing is deleted.
TEST_F(CnvOccTreeTest, TheModelRunDeletesUnreachedComponentsOnlyAfterSuccess)
{
    const KxmSmartPtr<KxmOccTree> pzPart = NewPart("p");
    // NewTree does not make its tree a top tree of the model, so this component counts as not
    // reached. "linked" is in the same position and differs only by its element link.
    const KxmSmartPtr<KxmComponent> pzLoose = NewTree(2, "loose")->GetOwnerComponent();
    const KxmSmartPtr<KxmComponent> pzLinked = NewTree(2, "linked")->GetOwnerComponent();
    AX_ELEMENT* pzStand = nullptr;
    {
        // Any version-2 element will do as the link.
        _AX_BODY* pzBody = NewKernelBody();
        // The body merely lends its address as a link target. Its own tree is detached so that it
        // is not among the top trees to convert.
        m_pzSession->GetModel()->DetachOccTree(
            [&] {
                KxmSmartPtr<KxmCompRep> pzRep;
                ax_GetBodyQox3CompRep(pzBody, &pzRep);
                return pzRep->GetOwnerComponent()->GetFirstOccTree();
            }());
        pzStand = reinterpret_cast<AX_ELEMENT*>(pzBody);
    }
    // What protects the component from deletion is that the link is set. The element pointed to
    // belongs to a different component.
    pzLinked->SetElementLayerRecord(pzStand);

    // A top part whose root uses no representation cannot become a body.
    const KxmSmartPtr<KxmOccTree> pzBroken = NewTree(3, "broken");
    pzBroken->GetRootOccurrence()->SetRepresentation(static_cast<KxmCompRep*>(nullptr));
    // Attaching makes this a top tree, so the model-level run meets it and fails. Without this
    // line the first run would have no reason to fail.
    m_pzSession->GetModel()->AttachOccTree(pzBroken);
    {
        QrvErrorLogScope zLog;
        EXPECT_NE(0, ax_CnvOccTreeToV2AssemblyAll());
        EXPECT_TRUE(QrvErrorLogScope::Has("st_UnconfigureTreeAndSeparateComponentInModel", "ax_CnvOccTreeArrayToV2Assembly"));
    }
    EXPECT_FALSE(pzLoose->IsDeletedObject()) << "a failed run deletes nothing";

    m_pzSession->GetModel()->DetachOccTree(pzBroken);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvOccTreeToV2AssemblyAll()) << axtest::ErrorStackText();
    EXPECT_TRUE(pzLoose->IsDeletedObject());
    EXPECT_FALSE(pzLinked->IsDeletedObject()) << "a component with a version-2 element stays";
    EXPECT_FALSE(pzPart->GetOwnerComponent()->IsDeletedObject());
    // The part was reached from the model, so it was not only kept but also converted.
    EXPECT_NE(nullptr, pzPart->GetOwnerComponent()->GetElementLayerRecord());
    // Takes the borrowed link away again before tear-down, since the body does not belong to this
    // component.
    pzLinked->SetElementLayerRecord(nullptr);
}

// The configured placement of one use survives in that use alone.
TEST_F(CnvOccTreeTest, AConfiguredPlacementStaysWithItsUse)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    const KxmSmartPtr<KxmOccTree> pzSub = NewTree(2, "sub");
    Show(pzSub, NewPart("p"));
    Show(pzTop, pzSub);
    Show(pzTop, pzSub);
    CnvOccTreeCaseTest::ConfigureGrandchild(pzTop, 1);
    std::vector<AX_ELEMENT*> vElement;
    ASSERT_EQ(0, ax_CnvOccTreeArrayToV2Assembly({pzTop}, nullptr, &vElement)) << axtest::ErrorStackText();
    std::vector<double> vX;
    for (AX_ELEMENT* pzInstance : axtest::BrepListOf(vElement.at(0), AX_LIST_ASSEMBLY_ASMINST)) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzSubAssembly = nullptr;
        ASSERT_EQ(0, ax_GetInstanceContent(pzInstance, &ucType, &pzSubAssembly));
        // The elements of this loop are instances inside the sub-assembly, in spite of the
        // variable's name; their matrix gives the placement of the part.
        for (AX_ELEMENT* pzPart : axtest::BrepListOf(pzSubAssembly, AX_LIST_ASSEMBLY_ASMINST)) {
            double adMatrix[16];
            ASSERT_EQ(0, ax_GetInstanceMatrix44(pzPart, adMatrix));
            vX.push_back(adMatrix[3]);
        }
    }
    // The use at index 0 keeps x = 0 and the use at index 1 has x = 7. Equal values would mean
    // that the placement was lost or had spread to the shared tree.
    EXPECT_EQ((std::vector<double>{0, 7}), vX);
}

// A use configured for another property still inherits the placement of
// the shared tree; its rebuilt tree must keep it, and a property the use
// hides stays hidden. Both rebuilds: unconfiguring and unsharing by groups.
TEST_F(CnvOccTreeTest, AnInheritedPlacementStaysWithARebuiltUse)
{
    for (const bool bByGroup : {false, true}) {
        SCOPED_TRACE(bByGroup ? "ByGroup" : "Unconfigure");
        const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
        const KxmSmartPtr<KxmOccTree> pzSub = NewTree(2, "sub");
        Show(pzSub, NewPart("p"));
        const double adXform[16] = {1, 0, 0, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const KxmSmartPtr<mox::KxmOccInst> pzInner = pzSub->GetRootOccurrence()->GetFirstChildOccInst();
        // Set in the sub-assembly's own tree, so both uses inherit x = 3 and the name without
        // being configured themselves.
        pzInner->SetTransformationProperty("$Xform", adXform);
        pzInner->SetTextProperty("$Name", "inner");
        Show(pzTop, pzSub);
        Show(pzTop, pzSub);
        std::vector<KxmSmartPtr<KxmOccurrence>> vUse;
        for (const auto& pzInst : pzTop->GetRootOccurrence()->GetChildOccInstList())
            vUse.push_back(pzInst->GetChildOccurrence());
        // The second use hides the name: configured, placement inherited.
        vUse[1]->GetFirstChildOccInst()->RemoveProperty(mox::KxmPropertyKey("$Name"));
        // Guards the set-up: if removing the inherited name did not configure the use, there would
        // be nothing to rebuild and the checks below would prove little.
        ASSERT_TRUE(vUse[1]->GetFirstChildOccInst()->IsConfigured());
        KxmSmartPtr<KxmOccTree> pzNewTop = pzTop;
        if (bByGroup) {
            // Unsharing by groups works on the model's trees and returns no tree, so the tree has
            // to be attached here and its replacement looked up by name afterwards.
            m_pzSession->GetModel()->AttachOccTree(pzTop);
            KxmOccurrence* apzGroup0[1] = {vUse[0].Get()};
            KxmOccurrence* apzGroup1[1] = {vUse[1].Get()};
            KxmOccurrence** apzGroup[2] = {apzGroup0, apzGroup1};
            const int32_t anCount[2] = {1, 1};
            // Lets go of the test's handles before the tree is replaced. From here on the group
            // arrays hold bare pointers, which stay usable because the tree still owns the
            // occurrences.
            vUse.clear();
            ASSERT_EQ(0, q3_UnshareComponentByGroupInModel(m_pzSession.Get(), apzGroup, anCount, 2))
                << axtest::ErrorStackText();
            std::vector<KxmSmartPtr<KxmOccTree>> vTop;
            m_pzSession->GetModel()->CollectTopComponentOccTree(&vTop);
            for (const auto& pz : vTop)
                if (NameOf(pz->GetOwnerComponent()) == "top")
                    pzNewTop = pz;
        } else {
            vUse.clear();
            std::vector<KxmSmartPtr<KxmOccTree>> vOut;
            ASSERT_EQ(0, ax_UnconfigureTreeArrayAndSeparateComponent({pzTop}, 1, &vOut)) << axtest::ErrorStackText();
            pzNewTop = vOut.at(0);
        }
        std::vector<double> vX;
        std::vector<std::string> vName;
        for (const auto& pzInst : pzNewTop->GetRootOccurrence()->GetChildOccInstList()) {
            const KxmSmartPtr<mox::KxmOccInst> pzGrand = pzInst->GetChildOccurrence()->GetFirstChildOccInst();
            ASSERT_FALSE(pzGrand.IsNull());
            double ad[16] = {0};
            EXPECT_TRUE(pzGrand->GetTransformationProperty("$Xform", ad));
            vX.push_back(ad[3]);
            std::string str = "-";
            pzGrand->GetTextProperty("$Name", &str);
            vName.push_back(str);
        }
        EXPECT_EQ((std::vector<double>{3, 3}), vX);
        // The first use still inherits the name, the second must go on hiding it. A rebuild that
        // copied all inherited properties would give "inner" twice.
        EXPECT_EQ((std::vector<std::string>{"inner", "-"}), vName);
    }
}

// Unsharing by groups: the arguments are checked first and the group
// marks never outlive the call.
TEST_F(CnvOccTreeTest, UnsharingByGroupsChecksItsArguments)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    const KxmSmartPtr<KxmOccTree> pzSub = NewTree(2, "sub");
    Show(pzSub, NewPart("p"));
    Show(pzTop, pzSub);
    Show(pzTop, pzSub);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    const KxmSmartPtr<KxmOccTree> pzOther = NewTree(2, "other");
    Show(pzOther, NewPart("q"));
    std::vector<KxmSmartPtr<KxmOccurrence>> vUse;
    for (const auto& pzInst : pzTop->GetRootOccurrence()->GetChildOccInstList())
        vUse.push_back(pzInst->GetChildOccurrence());
    // Lies below vUse[0], so naming both in one call asks for a tree and a piece of that same tree
    // to be unshared at once.
    const KxmSmartPtr<KxmOccurrence> pzGrand = vUse[0]->GetFirstChildOccInst()->GetChildOccurrence();
    const KxmSmartPtr<KxmOccurrence> pzElsewhere = pzOther->GetRootOccurrence()->GetFirstChildOccInst()->GetChildOccurrence();

    const struct {
        const char* acName;
        std::vector<std::vector<KxmOccurrence*>> vvGroup;
        // The second case puts the two occurrences in separate groups, so the parent and child
        // check has to look across groups and not just within one.
        const char* acText; // null: accepted
    } azCase[] = {
        {"MembersOfTwoTrees", {{vUse[0].Get(), pzElsewhere.Get()}}, "Each member in a group should have same owner OccTree."},
        {"OneMemberBelowAnother", {{vUse[0].Get()}, {pzGrand.Get()}}, "Parent or child of each occurrence shouldn't exist in argument."},
        {"NoGroup", {}, nullptr},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // A copy, because the table is const while the call takes pointers to non-const arrays.
        // vapz points into this copy, so it must not be resized before the call.
        std::vector<std::vector<KxmOccurrence*>> vvGroup = c.vvGroup;
        std::vector<KxmOccurrence**> vapz;
        std::vector<int32_t> vnCount;
        for (auto& v : vvGroup) {
            vapz.push_back(v.data());
            vnCount.push_back(static_cast<int32_t>(v.size()));
        }
        QrvErrorLogScope zLog;
        const int iRc = q3_UnshareComponentByGroupInModel(m_pzSession.Get(), vapz.data(), vnCount.data(),
                                                          static_cast<int32_t>(vvGroup.size()));
        if (c.acText != nullptr) {
            EXPECT_EQ(99, iRc);
            EXPECT_TRUE(QrvErrorLogScope::Has("q3_UnshareComponentByGroupInModel", c.acText)) << axtest::ErrorStackText();
        } else {
            EXPECT_EQ(0, iRc) << axtest::ErrorStackText();
        }
        // Looked at after accepted and refused calls alike, so a mark set before a check failed
        // would be noticed as well.
        for (const auto& pz : {vUse[0], vUse[1], pzGrand, pzElsewhere}) {
            int32_t iGroup = -1;
            EXPECT_FALSE(pz->GetIntegerProperty(mox::KxmPropertyKey("$ShareGroupId"), &iGroup))
                << "no group mark is left behind";
        }
    }
    EXPECT_EQ(99, q3_UnshareComponentByGroupInModel(nullptr, nullptr, nullptr, 0));
}

// Each group gets a tree of its own below the model's top tree.
TEST_F(CnvOccTreeTest, EveryGroupGetsItsOwnTree)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    const KxmSmartPtr<KxmOccTree> pzSub = NewTree(2, "sub");
    Show(pzSub, NewPart("p"));
    Show(pzTop, pzSub);
    Show(pzTop, pzSub);
    Show(pzTop, pzSub);
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    std::vector<KxmOccurrence*> vUse;
    for (const auto& pzInst : pzTop->GetRootOccurrence()->GetChildOccInstList())
        vUse.push_back(pzInst->GetChildOccurrence().Get());
    // Uses 0 and 1 in one group, use 2 in another.
    KxmOccurrence* apzGroup0[2] = {vUse[0], vUse[1]};
    KxmOccurrence* apzGroup1[1] = {vUse[2]};
    KxmOccurrence** apzGroup[2] = {apzGroup0, apzGroup1};
    // Runs parallel to apzGroup: entry i is the number of occurrences in group i.
    const int32_t anCount[2] = {2, 1};
    const int nBefore = ComponentCount();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_UnshareComponentByGroupInModel(m_pzSession.Get(), apzGroup, anCount, 2)) << axtest::ErrorStackText();
    std::vector<KxmSmartPtr<KxmOccTree>> vTop;
    m_pzSession->GetModel()->CollectTopComponentOccTree(&vTop);
    // The parts' own trees are top trees too; the assembly's is rebuilt.
    KxmSmartPtr<KxmOccTree> pzNewTop;
    // The call hands back no tree, so the new one is found by its component's name, which the
    // rebuild must therefore preserve.
    for (const auto& pz : vTop)
        if (NameOf(pz->GetOwnerComponent()) == "top")
            pzNewTop = pz;
    ASSERT_FALSE(pzNewTop.IsNull());
    EXPECT_NE(pzTop, pzNewTop) << "the top tree is rebuilt and swapped in";
    EXPECT_TRUE(pzTop->IsDeletedObject());
    std::vector<KxmSmartPtr<KxmComponent>> vComp;
    for (const auto& pzInst : pzNewTop->GetRootOccurrence()->GetChildOccInstList())
        vComp.push_back(pzInst->GetChildOccurrence()->GetOriginalComponent());
    ASSERT_EQ(3u, vComp.size());
    EXPECT_EQ(vComp[0], vComp[1]) << "one group shares one component";
    EXPECT_NE(vComp[0], vComp[2]) << "another group has its own";
    // Two groups need two components and one of them can be the existing "sub", so the count rises
    // by one and not by two. The part below is not copied.
    EXPECT_EQ(nBefore + 1, ComponentCount());
}

// What a component keeps of its trees and representations: the tree of
// the occurrence, the representation it uses and its equal ones, equal
// B-reps only when no version-2 conversion follows.
TEST_F(CnvOccTreeTest, AComponentKeepsOnlyWhatItsOccurrenceNeeds)
{
    const struct {
        const char* acEqualType;
        int bForV2;
        bool bEqualKept;
    } azCase[] = {{"brep", 0, true}, {"brep", 1, false}, {"PolygonRep", 1, true}, {"PolygonRep", 0, true}};
    // Two things vary: the type of the equal representation and whether a version-2 conversion
    // follows. Only "brep" with the conversion loses its equal representation; "PolygonRep" keeps
    // it either way.
    for (const auto& c : azCase) {
        SCOPED_TRACE(std::string(c.acEqualType) + " " + std::to_string(c.bForV2));
        const KxmSmartPtr<KxmOccTree> pzTree = NewTree(2, "c");
        const KxmSmartPtr<KxmComponent> pzComp = pzTree->GetOwnerComponent();
        const KxmSmartPtr<KxmCompRep> pzUsed = pzTree->GetRootOccurrence()->GetUsedRepresentation();
        const auto fnRep = [&](const char* acType) {
            const KxmSmartPtr<KxmCompRep> pz = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
            pz->SetCompRepTypeName(acType);
            pzComp->GetComponentScope()->AddRepresentation(pz);
            return pz;
        };
        const KxmSmartPtr<KxmCompRep> pzEqual = fnRep(c.acEqualType);
        pzUsed->AddEqualCompRep(pzEqual);
        const KxmSmartPtr<KxmCompRep> pzStray = fnRep("brep");
        // Neither this tree nor its representation is tied to the occurrence passed below: the
        // tree is a different one, and the representation was not made equal to the used one. Both
        // have to go.
        const KxmSmartPtr<KxmOccTree> pzOtherTree = pzComp->CreateOccTree(pzStray);
        ASSERT_NO_THROW(st_DeleteUnnecessaryElements(pzTree->GetRootOccurrence(), KxmSmartPtr<KxmComponent>(), c.bForV2));
        EXPECT_FALSE(pzTree->IsDeletedObject());
        EXPECT_TRUE(pzOtherTree->IsDeletedObject());
        EXPECT_FALSE(pzUsed->IsDeletedObject());
        EXPECT_TRUE(pzStray->IsDeletedObject());
        EXPECT_EQ(c.bEqualKept, !pzEqual->IsDeletedObject());
    }
}

TEST_F(CnvOccTreeTest, TheContentCleanUpRefusesOtherKinds)
{
    // An instance is neither a body nor an assembly.
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(1, nullptr, "i", nullptr, &pzInstance)) << axtest::ErrorStackText();
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_DeleteUnnecessaryQox3ElementInContent(pzInstance));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_DeleteUnnecessaryQox3ElementInContent", "Invalid element type."));
        EXPECT_EQ(99, ax_DeleteUnnecessaryQox3ElementInContent(nullptr));
    }
    // Puts the loose instance into an assembly, so that the freeing of all assemblies in TearDown
    // covers it.
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzInstance, nullptr, nullptr));
}

// Unused trees go with the trees only they showed.
TEST_F(CnvOccTreeTest, UnusedTreesGoWithTheirOwnSubTrees)
{
    const KxmSmartPtr<KxmOccTree> pzTop = NewTree(2, "top");
    const KxmSmartPtr<KxmOccTree> pzOnly = NewTree(2, "only");
    const KxmSmartPtr<KxmOccTree> pzShared = NewTree(2, "shared");
    // The set-up: top shows "only" (which shows "leaf") and "shared"; keeper shows "shared" as
    // well. Deleting top leaves "only" without a user, while "shared" still has one.
    const KxmSmartPtr<KxmOccTree> pzKeeper = NewTree(2, "keeper");
    Show(pzOnly, NewTree(2, "leaf"));
    Show(pzTop, pzOnly);
    Show(pzTop, pzShared);
    Show(pzKeeper, pzShared);

    // Still shown by top: kept, and the reference stays.
    KxmSmartPtr<KxmOccTree> pz = pzOnly;
    // A tree still in use is not an error: the call returns 0 and does nothing. The copy pz is
    // passed because the call clears the reference when it does delete.
    EXPECT_EQ(0, ax_DeleteUnnecessaryOccTreeRecursively(&pz));
    EXPECT_EQ(pzOnly, pz);
    EXPECT_FALSE(pzOnly->IsDeletedObject());

    pz = pzTop;
    ASSERT_EQ(0, ax_DeleteUnnecessaryOccTreeRecursively(&pz)) << axtest::ErrorStackText();
    EXPECT_TRUE(pz.IsNull());
    EXPECT_TRUE(pzTop->IsDeletedObject());
    EXPECT_TRUE(pzOnly->IsDeletedObject()) << "shown by top alone";
    EXPECT_FALSE(pzShared->IsDeletedObject()) << "the keeper still shows it";
    EXPECT_FALSE(pzKeeper->IsDeletedObject());

    KxmSmartPtr<KxmOccTree> pzNull;
    EXPECT_EQ(99, ax_DeleteUnnecessaryOccTreeRecursively(&pzNull));
    EXPECT_EQ(99, ax_DeleteUnnecessaryOccTreeRecursively(nullptr));
    EXPECT_EQ(99, ax_DeleteUnnecessaryOccTreeSet({pzKeeper, pzKeeper}));
    EXPECT_FALSE(pzKeeper->IsDeletedObject()) << "a tree named twice deletes nothing";
    EXPECT_EQ(0, ax_DeleteUnnecessaryOccTreeSet({}));
    // "shared" is still shown by keeper, but keeper is in the same set, so that use does not hold
    // it back. Uses from outside the set would count.
    ASSERT_EQ(0, ax_DeleteUnnecessaryOccTreeSet({pzKeeper, pzShared})) << axtest::ErrorStackText();
    EXPECT_TRUE(pzKeeper->IsDeletedObject());
    EXPECT_TRUE(pzShared->IsDeletedObject()) << "used only by a listed tree";
}

// A placement of a top instance moves into the part: the geometry and the
// next level take it, the top instance keeps none, and a second run
// changes nothing.
TEST_F(CnvOccTreeTest, TopPlacementsMoveIntoWhatTheyPlace)
{
    _AX_BODY* pzBody = NewCubeBody();
    KxmSmartPtr<KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    const KxmSmartPtr<KxmOccTree> pzPartTree = pzRep->GetOwnerComponent()->GetFirstOccTree();
    const KxmSmartPtr<mox::KxmOccInst> pzTopInst = m_pzSession->GetModel()->GetModelTopOccInstFor(pzPartTree);
    ASSERT_FALSE(pzTopInst.IsNull());
    const double adM[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pzTopInst->SetTransformationProperty("$Xform", adM);
    // The expected points are worked out before the run by applying the matrix to the vertices.
    // Afterwards the bare vertices must match them without any matrix.
    const auto vBefore = axtest::VertexPoints(pzBody, adM);
    // The second pass guards against moving twice: a vertex at x = 1 goes to 6 in the first run
    // and must still be at 6 after the second, not at 11.
    for (int iRun = 0; iRun < 2; ++iRun) {
        SCOPED_TRACE(iRun);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CleanModelTopOccInst(m_pzSession.Get())) << axtest::ErrorStackText();
        double adX[16];
        // The property itself must be gone; an identity matrix left in its place would fail here.
        EXPECT_FALSE(pzTopInst->GetTransformationProperty("$Xform", adX));
        EXPECT_EQ(vBefore, axtest::VertexPoints(pzBody));
    }
    EXPECT_EQ(99, ax_CleanModelTopOccInst(nullptr));
}

} // namespace
