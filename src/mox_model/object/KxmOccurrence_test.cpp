/*
 * Checks how an occurrence follows its base: child instances are built on demand, changes travel
 * along the base chain, and trees can be attached, re-based, copied, deleted and serialized. The
 * tests start from the fixture's trees, where TA shows TP twice, and most put TA below the root of
 * TT to get an occurrence derived from RA. They look at results through Children and Derived,
 * which pass false and so leave omitted lists as they are, while GetChildOccInstList without an
 * argument builds. Expected failures are matched by the reporting operation and the text of the
 * violated condition.
 */
#include "mox_model/object/KxmOccurrence.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrenceTestSupport.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mox {
namespace {

using occtest::Children;
using occtest::Derived;
using ::mox::FailsWith;

// Adds nothing to the fixture but gives the suite its name. SetUp runs anew for each test, so a
// test may delete or re-base the shared trees without affecting the next one.
class KxmOccurrenceTest : public occtest::KxmOccurrenceFixture {};

// An occurrence that shows a tree starts with an omitted list, and the first building access
// creates one instance per instance of its base, in the same order.
TEST_F(KxmOccurrenceTest, ChildInstancesAreBuiltLazilyFromTheBase)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    EXPECT_EQ(m_pzRA, pzX->GetBaseOccurrence());
    EXPECT_FALSE(pzX->IsConfigured());
    EXPECT_TRUE(pzX->IsChildOccInstListOmitted());
    // The two queries differ: the plain one says that the list has not been built, the other also
    // needs something to build. Here RA has two instances, so both are true; for the grandchildren
    // below, whose base chain ends at the childless RP, just the first one is.
    EXPECT_TRUE(pzX->IsChildOccInstListOmittedActually());
    EXPECT_TRUE(Children(pzX).empty());

    // This call does the building. The Children call before it had to come first and had to find
    // nothing, which shows that looking without building has no side effect.
    EXPECT_EQ(2u, pzX->GetChildOccInstList().GetSize());
    std::vector<KxmOccInstPtr> vecBuilt = Children(pzX);
    ASSERT_EQ(2u, vecBuilt.size());
    // Position matters: instance 0 must mirror I1 and instance 1 must mirror I2, because other
    // operations pair trees by position.
    const KxmOccInstPtr apzBase[] = {m_pzI1, m_pzI2};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(apzBase[i], vecBuilt[i]->GetBaseOccInst());
        EXPECT_EQ(pzX, vecBuilt[i]->GetParentOccurrence());
        EXPECT_EQ(m_pzTT, vecBuilt[i]->GetOwnerOccTree());
        KxmOccurrencePtr pzChild = vecBuilt[i]->GetChildOccurrence();
        EXPECT_EQ(apzBase[i]->GetChildOccurrence(), pzChild->GetBaseOccurrence());
        // The original is the end of the base chain, not the direct base: the new child derives
        // from the child of I1 or I2, and that one derives from RP.
        EXPECT_EQ(m_pzRP, pzChild->GetOriginalOccurrence());
        EXPECT_EQ(m_pzTT, pzChild->GetOwnerOccTree());
        // The base of the grandchild has no children: it stays omitted.
        EXPECT_EQ(0u, pzChild->GetChildOccInstList().GetSize());
        EXPECT_TRUE(pzChild->IsChildOccInstListOmitted());
        EXPECT_FALSE(pzChild->IsChildOccInstListOmittedActually());
    }
    // Built, yet not configured.
    EXPECT_FALSE(pzX->IsChildOccInstListOmitted());
    EXPECT_FALSE(pzX->IsConfigured());
    EXPECT_FALSE(pzX->IsChildOccInstListOmittedActually());
    EXPECT_EQ(vecBuilt[0], pzX->GetFirstChildOccInst());
    // Building again changes nothing.
    EXPECT_EQ(2u, pzX->GetChildOccInstList().GetSize());
}

// Checks a chain of three trees, where an occurrence must be built although its direct base has
// not been built yet.
TEST_F(KxmOccurrenceTest, BuildingRunsDownTheWholeBaseChain)
{
    // T shows A; a second top shows T: its occurrence of A derives from T's,
    // which is still omitted.
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    KxmComponentPtr pzTop2 = MakeComponent(3);
    KxmOccTreePtr pzTree2 = MakeTreeIn(pzTop2);
    KxmOccurrencePtr pzY = pzTree2->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTT)->GetChildOccurrence();
    // GetFirstChildOccInst builds the list of Y, which mirrors the one instance below RT. The new
    // child YX therefore derives from X, and the chain is YX, X, RA.
    KxmOccurrencePtr pzYX = pzY->GetFirstChildOccInst()->GetChildOccurrence();
    EXPECT_EQ(pzX, pzYX->GetBaseOccurrence());
    EXPECT_TRUE(pzX->IsChildOccInstListOmitted());
    // X holds no instances at this point, so this answer rests on the two instances of RA, two
    // steps down the chain.
    EXPECT_TRUE(pzYX->IsChildOccInstListOmittedActually());

    // Each instance of YX needs a base instance in X, so X has to be built first. One call
    // therefore fills both lists with two instances, as the next checks show.
    ASSERT_EQ(2u, pzYX->GetChildOccInstList().GetSize());
    EXPECT_EQ(2u, Children(pzX).size());
    EXPECT_EQ(Children(pzX)[1], Children(pzYX)[1]->GetBaseOccInst());
    EXPECT_EQ(m_pzRP, Children(pzYX)[1]->GetChildOccurrence()->GetOriginalOccurrence());
    EXPECT_EQ(m_pzRA, pzYX->GetOriginalOccurrence());
}

// An instance added to a base has to reach derived occurrences in two ways: at once where the list
// is already built, and through later building where it is still omitted.
TEST_F(KxmOccurrenceTest, NewInstancesAreMirroredIntoBuiltDerivedOccurrencesOnly)
{
    KxmOccurrencePtr pzBuilt = ShowAssemblyInTop();
    KxmOccurrencePtr pzOmitted = ShowAssemblyInTop();
    // Builds one of the two occurrences derived from RA and leaves the other omitted, so that the
    // single addition below meets both states.
    pzBuilt->GetChildOccInstList();
    ASSERT_EQ(2u, Derived(m_pzRA).size());

    KxmOccInstPtr pzI3 = m_pzRA->AddChildOccurrenceFromOccTree(m_pzTP);

    // The mirror is appended behind the existing two, at index 2, which keeps the positions equal
    // to those in RA.
    ASSERT_EQ(3u, Children(pzBuilt).size());
    EXPECT_EQ(pzI3, Children(pzBuilt)[2]->GetBaseOccInst());
    // The addition must not build this list. If it put just the new instance there, the list would
    // no longer count as omitted and the mirrors of I1 and I2 would be lost.
    EXPECT_TRUE(pzOmitted->IsChildOccInstListOmitted());
    ASSERT_EQ(3u, pzOmitted->GetChildOccInstList().GetSize());
    EXPECT_EQ(pzI3, Children(pzOmitted)[2]->GetBaseOccInst());
}

// An occurrence inside a tree can have derived counterparts that do not exist yet, because the
// occurrence above them is still omitted. Asking for the derived list must create them first.
TEST_F(KxmOccurrenceTest, AskingForDerivedOccurrencesMaterialisesThePathFromTheRoot)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    KxmOccurrencePtr pzC1 = m_pzI1->GetChildOccurrence();
    // The child of I1 has no derived occurrence yet: its counterpart in TT comes into being when X
    // is built. This query does not trigger that.
    EXPECT_TRUE(pzC1->IsDerivedOccurrenceListEmpty());

    // Unlike Derived, this call derives. It has to find X, which derives from the root RA, and
    // build its list; the first child of X is then the one expected entry.
    EXPECT_EQ(1u, pzC1->GetDerivedOccurrenceList().GetSize());
    std::vector<KxmOccurrencePtr> vecDerived = Derived(pzC1);
    ASSERT_EQ(1u, vecDerived.size());
    EXPECT_EQ(m_pzTT, vecDerived[0]->GetOwnerOccTree());
    EXPECT_EQ(Children(pzX)[0]->GetChildOccurrence(), vecDerived[0]);
    EXPECT_FALSE(pzX->IsChildOccInstListOmitted());
}

// A configured occurrence needs a configured path up to its root, so configuring works upwards.
// Unconfiguring works the other way and takes the instances and occurrences below with it.
TEST_F(KxmOccurrenceTest, ConfiguringClimbsToTheRootAndUnconfiguringDescends)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    KxmOccInstPtr pzJ = pzX->GetParentOccInst();
    // Showing the tree left its instance J configured, so J is unconfigured first. Otherwise the
    // later check on J could not tell whether the climb had reached it.
    pzJ->Unconfigure();
    KxmOccurrencePtr pzRT = m_pzRT;
    ASSERT_FALSE(pzX->IsConfigured());
    KxmOccurrencePtr pzGrandChild = pzX->GetFirstChildOccInst()->GetChildOccurrence();

    // The climb goes from the grandchild over its instance, X and J to RT, and the checks below
    // follow that order.
    pzGrandChild->Configure();
    EXPECT_TRUE(pzGrandChild->IsConfigured());
    EXPECT_TRUE(pzX->GetFirstChildOccInst()->IsConfigured());
    EXPECT_TRUE(pzX->IsConfigured());
    EXPECT_TRUE(pzJ->IsConfigured());
    EXPECT_TRUE(pzRT->IsConfigured());

    // Unconfiguring keeps the instances but unconfigures them and theirs.
    pzX->Unconfigure();
    EXPECT_FALSE(pzX->IsConfigured());
    ASSERT_EQ(2u, Children(pzX).size());
    EXPECT_FALSE(Children(pzX)[0]->IsConfigured());
    EXPECT_FALSE(pzGrandChild->IsConfigured());
    // Nothing to do the second time.
    pzX->Unconfigure();
    EXPECT_FALSE(pzX->IsConfigured());

    // A root has no instance above it and must stay configured, so the call is refused and the
    // flag keeps its value.
    EXPECT_TRUE(FailsWith([&] { m_pzRA->Unconfigure(); }, "KxmOccurrence::Unconfigure", "!IsRoot()"));
    EXPECT_TRUE(m_pzRA->IsConfigured());
}

// The representation in use is the occurrence's own if it has one, otherwise the nearest one down
// the base chain. The chain here is the grandchild in TT, C1 in TA, then RP, which holds repP.
TEST_F(KxmOccurrenceTest, UsedRepresentationIsOwnOrTheFirstAlongTheBaseChain)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetParentOccInst()->Unconfigure();
    KxmOccurrencePtr pzGrandChild = pzX->GetFirstChildOccInst()->GetChildOccurrence();
    KxmOccurrencePtr pzC1 = m_pzI1->GetChildOccurrence();
    EXPECT_EQ(m_pzRepP, pzGrandChild->GetUsedRepresentation());
    EXPECT_EQ(m_pzRepP, pzC1->GetUsedRepresentation());
    // No representation anywhere along the chain.
    EXPECT_TRUE(pzX->GetUsedRepresentation().IsNull());

    // Setting the representation one level up shows through, and configures.
    KxmCompRepPtr pzOther = MakeRep(m_pzP);
    // C1 is unconfigured first so that the check after SetRepresentation shows that the setter
    // itself configures.
    pzC1->Unconfigure();
    pzC1->SetRepresentation(pzOther);
    EXPECT_TRUE(pzC1->IsConfigured());
    EXPECT_EQ(pzOther, pzGrandChild->GetUsedRepresentation());
    // The link works in both directions: the representation knows the occurrences using it, and
    // the list entry must vanish again when C1 is unconfigured at the end.
    EXPECT_EQ(pzC1, pzOther->GetFirstUsingOccurrence());

    // The current own representation again: no configuring, no change.
    ASSERT_FALSE(pzGrandChild->IsConfigured());
    // Gives the grandchild its own link to repP without configuring it. The plain setter below
    // then meets the representation that is already set and has to leave before its configuring
    // step.
    pzGrandChild->SetRepresentationWithoutConfigure(m_pzRepP);
    EXPECT_FALSE(pzGrandChild->IsConfigured());
    pzGrandChild->SetRepresentation(m_pzRepP);
    EXPECT_FALSE(pzGrandChild->IsConfigured());
    // The own repP now hides the other representation set on C1, although C1 comes first in the
    // base chain.
    EXPECT_EQ(m_pzRepP, pzGrandChild->GetUsedRepresentation());
    // A plain null unlinks without configuring; the inherited one shows again.
    pzGrandChild->SetRepresentation(static_cast<KxmCompRep*>(nullptr));
    EXPECT_FALSE(pzGrandChild->IsConfigured());
    EXPECT_EQ(pzOther, pzGrandChild->GetUsedRepresentation());

    // Unconfiguring drops the own representation.
    pzC1->Unconfigure();
    // With its own link dropped, C1 falls back to repP, which it inherits from RP.
    EXPECT_EQ(m_pzRepP, pzC1->GetUsedRepresentation());
    EXPECT_TRUE(pzOther->GetFirstUsingOccurrence().IsNull());
}

// Each attach operation checks its arguments before it touches anything, and the tests pin down
// which condition is reported.
TEST_F(KxmOccurrenceTest, AttachingChecksItsArguments)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    // This instance belongs to TP and also has no child occurrence, so it breaks two conditions.
    // The case expects the owner tree to be reported, which fixes the order: the tree is checked
    // before the child.
    KxmOccInstPtr pzForeign = m_pzTP->GetOccTreeScope()->CreateOccInst(KxmOccInstPtr());
    KxmOccInstPtr pzChildless = m_pzTT->GetOccTreeScope()->CreateOccInst(KxmOccInstPtr());
    struct Case {
        KxmOccInstPtr pzInst;
        const char* acCheck;
    };
    const Case aCase[] = {{KxmOccInstPtr(), "!pChild.IsNull()"},
                          {pzForeign, "pChild->GetOwnerOccTree() == GetOwnerOccTree()"},
                          {pzChildless, "!pChild->GetChildOccurrence().IsNull()"}};
    for (const Case& c : aCase) {
        EXPECT_TRUE(FailsWith([&] { pzX->AttachChildOccInst(c.pzInst); }, "KxmOccurrence::AttachChildOccInst",
                              c.acCheck))
            << c.acCheck;
        // Both attach functions are expected to report the same operation name, since the variant
        // without configuring applies the same checks.
        EXPECT_TRUE(FailsWith([&] { pzX->AttachChildOccInstWithoutConfigure(c.pzInst); },
                              "KxmOccurrence::AttachChildOccInst", c.acCheck))
            << c.acCheck;
    }
    // A failed check changes nothing.
    EXPECT_FALSE(pzX->IsConfigured());
    // The list must still be omitted: a refused attach may not have built it on the way.
    EXPECT_TRUE(pzX->IsChildOccInstListOmitted());

    EXPECT_TRUE(FailsWith([&] { m_pzRA->AttachParentOccInst(pzChildless); }, "KxmOccurrence::AttachParentOccInst",
                          "!IsRoot()"));
    EXPECT_TRUE(FailsWith([&] { pzX->AttachParentOccInst(KxmOccInstPtr()); }, "KxmOccurrence::AttachParentOccInst",
                          "!pParent.IsNull()"));
    // A tree shown directly in itself is caught by comparing the two trees, before the general
    // search for cycles is needed.
    EXPECT_TRUE(FailsWith([&] { m_pzRA->AddChildOccurrenceFromOccTree(m_pzTA); },
                          "KxmOccurrence::AddChildOccurrenceFromOccTree", "pzSubTree != GetOwnerOccTree()"));
    EXPECT_TRUE(FailsWith([&] { m_pzRA->AddChildOccurrenceFromOccTree(KxmOccTreePtr()); },
                          "KxmOccurrence::AddChildOccurrenceFromOccTree", "!pzSubTree.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { m_pzRA->AttachChildOccFromChildBase(KxmOccurrencePtr()); },
                          "KxmOccurrence::AttachChildOccFromChildBase", "!pzChildBaseOcc.IsNull()"));
}

// When an attach fails after it has started creating objects, the new instance and occurrence must
// be removed again from the scope that owns them.
TEST_F(KxmOccurrenceTest, AFailedAttachLeavesNoNewInstanceOrOccurrence)
{
    // An occurrence made without base and left unconfigured breaks the
    // invariant: building an occurrence derived from it fails part-way.
    KxmOccTreeScopePtr pzScope = m_pzTA->GetOccTreeScope();
    KxmOccurrencePtr pzBroken = pzScope->CreateOccurrence(KxmOccurrencePtr());
    KxmOccurrencePtr pzOcc = pzScope->CreateOccurrence(pzBroken);
    // The counts are taken after the two hand-made occurrences were added, so any difference later
    // comes from the failed attach alone.
    const uint64_t nOcc = pzScope->GetOccurrenceList().GetSize();
    const uint64_t nInst = pzScope->GetOccInstList().GetSize();

    // RP is a valid child base, so the argument checks pass. The failure comes from the chain of
    // the occurrence itself, whose base has no base of its own.
    EXPECT_TRUE(FailsWith([&] { pzOcc->AttachChildOccFromChildBase(m_pzRP); },
                          "KxmOccurrence::AttachChildOccFromChildBase", "!pzBaseOcc.IsNull()"));
    EXPECT_EQ(nOcc, pzScope->GetOccurrenceList().GetSize());
    EXPECT_EQ(nInst, pzScope->GetOccInstList().GetSize());
    EXPECT_TRUE(Children(pzOcc).empty());
}

// Showing a tree inside a tree that it shows itself would make the structure
// contain itself: lazy building and the recursive queries would never end.
TEST_F(KxmOccurrenceTest, AttachingRefusesWhatWouldCloseACycle)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop(); // TT shows TA, TA shows TP
    pzX->GetChildOccInstList();
    KxmOccurrencePtr pzXChild = Children(pzX)[0]->GetChildOccurrence(); // TP below TA below TT
    // TB shows TT: TA is then shown below TB too.
    KxmOccTreePtr pzTB = MakeTreeIn(MakeComponent(3));
    // TB now reaches TA through TT, so attaching TB below RA closes a cycle over three trees,
    // which comparing direct children would not find.
    pzTB->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTT);

    // TN pairs with TA position by position (two children), its second one
    // showing TT.
    KxmOccTreePtr pzTN = MakeTreeIn(MakeComponent(3));
    // TA has two instances as well, so replacing the base of X by TN gets past the pairing by
    // number of children. It is then the cycle check that refuses, because the second child of TN
    // shows TT, which contains X.
    pzTN->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTP);
    pzTN->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTT);
    // An instance of TA whose child is derived from TT's root.
    KxmOccTreeScopePtr pzScopeA = m_pzTA->GetOccTreeScope();
    // The loose instance belongs to TA and has a child, so it passes the other checks of
    // AttachChildOccInst. Its child derives from RT, below which TA is shown, so attaching it to
    // RA would close the cycle.
    KxmOccInstPtr pzLoose = pzScopeA->CreateOccInst(KxmOccInstPtr());
    pzScopeA->CreateOccurrence(m_pzRT)->AttachParentOccInst(pzLoose);

    const char* const acCheck = "!IsShownBelow(pzChildBaseOcc.Get())";
    struct Case {
        const char* acName;
        std::function<void()> fnAttach;
        const char* acOperation;
        const char* acCheck;
    };
    // The cases enter through different operations, since the structure can be closed by attaching
    // a tree, a child base or a ready instance, and also by changing a base. They run one after
    // the other on the same trees, which is possible because each is refused without a trace.
    const Case aCase[] = {
        {"TA in TT after TT in TA", [&] { m_pzRA->AddChildOccurrenceFromOccTree(m_pzTT); },
         "KxmOccurrence::AddChildOccurrenceFromOccTree", acCheck},
        {"TA in TP, which TA shows", [&] { m_pzRP->AddChildOccurrenceFromOccTree(m_pzTA); },
         "KxmOccurrence::AttachChildOccFromChildBase", acCheck},
        {"three trees: TB in TA", [&] { m_pzRA->AddChildOccurrenceFromOccTree(pzTB); },
         "KxmOccurrence::AddChildOccurrenceFromOccTree", acCheck},
        {"a derived occurrence below itself", [&] { pzX->AttachChildOccFromChildBase(m_pzRT); },
         "KxmOccurrence::AttachChildOccFromChildBase", acCheck},
        {"deep below, the tree's own root", [&] { pzXChild->AttachChildOccFromChildBase(m_pzRT); },
         "KxmOccurrence::AttachChildOccFromChildBase", acCheck},
        {"an instance made beforehand", [&] { m_pzRA->AttachChildOccInst(pzLoose); },
         "KxmOccurrence::AttachChildOccInst", "!IsShownBelow(pChild->GetChildOccurrence().Get())"},
        {"the same for readers", [&] { m_pzRA->AttachChildOccInstWithoutConfigure(pzLoose); },
         "KxmOccurrence::AttachChildOccInst", "!IsShownBelow(pChild->GetChildOccurrence().Get())"},
        {"a base that shows the occurrence", [&] { pzX->SetBaseOccurrenceForVuqInternalUse(m_pzRT); },
         "KxmOccurrence::SetBaseOccurrenceForVuqInternalUse", "!IsShownBelow(pzNewBase.Get())"},
        {"an occurrence as its own base", [&] { pzX->SetBaseOccurrenceForVuqInternalUse(pzX); },
         "KxmOccurrence::SetBaseOccurrenceForVuqInternalUse", "!IsShownBelow(pzNewBase.Get())"},
        {"re-based onto a tree that shows it", [&] { pzX->ReplaceBaseOccurrence(pzTN, nullptr); },
         "KxmOccurrence::ReplaceBaseOccurrenceAfterMap", "!IsShownBelow(pzNewBase.Get())"},
    };
    // The trees whose scopes could gain objects through a half-done attach. Each contributes two
    // numbers, its occurrences and its instances, so the vectors compared below have eight
    // entries.
    const KxmOccTreePtr apzTree[] = {m_pzTP, m_pzTA, m_pzTT, pzTB};
    for (const Case& c : aCase) {
        std::vector<uint64_t> vecBefore;
        for (const KxmOccTreePtr& pzTree : apzTree) {
            vecBefore.push_back(pzTree->GetOccTreeScope()->GetOccurrenceList().GetSize());
            vecBefore.push_back(pzTree->GetOccTreeScope()->GetOccInstList().GetSize());
        }
        // Counts alone would miss an instance that was moved or exchanged, so the child lists and
        // the configured flags are recorded too.
        const std::vector<KxmOccInstPtr> vecRA = Children(m_pzRA);
        const std::vector<KxmOccInstPtr> vecRP = Children(m_pzRP);
        const std::vector<KxmOccInstPtr> vecX = Children(pzX);
        const std::vector<KxmOccInstPtr> vecXChild = Children(pzXChild);
        const bool bXConfigured = pzX->IsConfigured();
        const bool bXChildConfigured = pzXChild->IsConfigured();

        // ASSERT ends the test here on purpose: an attach that went through would leave a cycle,
        // and the remaining cases and queries might not end.
        ASSERT_TRUE(FailsWith(c.fnAttach, c.acOperation, c.acCheck)) << c.acName;

        // Refused before anything changed.
        std::vector<uint64_t> vecAfter;
        for (const KxmOccTreePtr& pzTree : apzTree) {
            vecAfter.push_back(pzTree->GetOccTreeScope()->GetOccurrenceList().GetSize());
            vecAfter.push_back(pzTree->GetOccTreeScope()->GetOccInstList().GetSize());
        }
        EXPECT_EQ(vecBefore, vecAfter) << c.acName;
        EXPECT_EQ(vecRA, Children(m_pzRA)) << c.acName;
        EXPECT_EQ(vecRP, Children(m_pzRP)) << c.acName;
        EXPECT_EQ(vecX, Children(pzX)) << c.acName;
        EXPECT_EQ(vecXChild, Children(pzXChild)) << c.acName;
        EXPECT_EQ(bXConfigured, pzX->IsConfigured()) << c.acName;
        EXPECT_EQ(bXChildConfigured, pzXChild->IsConfigured()) << c.acName;
        EXPECT_EQ(m_pzRA, pzX->GetBaseOccurrence()) << c.acName;
    }
    EXPECT_TRUE(pzLoose->GetParentOccurrence().IsNull());

    // The recursive queries still end.
    EXPECT_FALSE(m_pzRA->IsIndependent(pzTB->GetRootOccurrence()));
    EXPECT_TRUE(pzTB->GetRootOccurrence()->IsIndependent(m_pzRA));
    EXPECT_FALSE(m_pzRP->IsIndependent(m_pzRT));
}

// Sharing without a cycle stays allowed: a tree shown twice, in two trees,
// or once more below an occurrence that already mirrors it.
TEST_F(KxmOccurrenceTest, AttachingAllowsSharingWithoutACycle)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    EXPECT_FALSE(m_pzRT->AddChildOccurrenceFromOccTree(m_pzTP).IsNull());
    EXPECT_FALSE(m_pzRT->AddChildOccurrenceFromOccTree(m_pzTA).IsNull());
    // X mirrors two instances of TP and now gets a third of its own. Repeated use of one tree is
    // no cycle, because TP itself shows nothing that leads back to X.
    EXPECT_FALSE(pzX->AddChildOccurrenceFromOccTree(m_pzTP).IsNull());
    pzX->GetChildOccInstList();
    KxmOccurrencePtr pzXChild = Children(pzX)[0]->GetChildOccurrence();
    // This child derives from RP but lives in TT. Adding TP below it changes TT and leaves TP as
    // it was, so TP still does not contain itself.
    EXPECT_FALSE(pzXChild->AddChildOccurrenceFromOccTree(m_pzTP).IsNull());
    EXPECT_EQ(3u, pzX->GetChildOccInstList().GetSize());
    // The three instances below RT are the one of X, the one showing TP and the second one showing
    // TA.
    EXPECT_EQ(3u, m_pzRT->GetChildOccInstList().GetSize());
    // Another base that leads nowhere near the occurrence.
    KxmOccTreePtr pzTA3 = MakeAssembly(3);
    pzX->SetBaseOccurrenceForVuqInternalUse(pzTA3->GetRootOccurrence());
    EXPECT_EQ(pzTA3->GetRootOccurrence(), pzX->GetBaseOccurrence());
}

// The model keeps a record from a tree to the instance that shows it at the top. It is made when
// the showing tree belongs to a component of the model type, and not for the type 3 components of
// the fixture.
TEST_F(KxmOccurrenceTest, TheModelComponentRecordsWhichInstanceShowsATree)
{
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    ASSERT_FALSE(pzModel.IsNull());
    KxmComponentPtr pzModelComponent = MakeComponent(KXM_COMPONENT_TYPE_MODEL);
    KxmOccTreePtr pzModelTree = MakeTreeIn(pzModelComponent);

    KxmOccInstPtr pzShown = pzModelTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTA);
    EXPECT_EQ(pzShown, pzModel->GetModelTopOccInstFor(m_pzTA));
    EXPECT_TRUE(pzShown->IsConfigured());
    // Below any other component nothing is recorded.
    m_pzRT->AddChildOccurrenceFromOccTree(m_pzTP);
    EXPECT_TRUE(pzModel->GetModelTopOccInstFor(m_pzTP).IsNull());

    // A deleted instance is forgotten.
    pzShown->DeleteElement();
    // The record must be cleared on deletion, otherwise the model would go on handing out a
    // deleted instance.
    EXPECT_TRUE(pzModel->GetModelTopOccInstFor(m_pzTA).IsNull());
}

// An occurrence is independent of another when its original is not found in the other's subtree.
// The relation has a direction, so most pairs are asked both ways.
TEST_F(KxmOccurrenceTest, IndependenceLooksForTheOriginalInTheOthersSubtree)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    // A null occurrence has no subtree to search, so the answer is independent and not a failure.
    EXPECT_TRUE(m_pzRP->IsIndependent(KxmOccurrencePtr()));
    // Same original.
    EXPECT_FALSE(pzX->IsIndependent(m_pzRA));
    EXPECT_FALSE(m_pzRA->IsIndependent(pzX));
    // The part occurs below the assembly and below the top, not the reverse.
    EXPECT_FALSE(m_pzRP->IsIndependent(m_pzRA));
    // RP is reached from RT in two steps, through TA. X has not been built explicitly in this
    // test, so an omitted list must not hide what lies below it.
    EXPECT_FALSE(m_pzRP->IsIndependent(m_pzRT));
    EXPECT_TRUE(m_pzRA->IsIndependent(m_pzRP));
    EXPECT_TRUE(m_pzRT->IsIndependent(m_pzRA));
}

// Removing an instance is a change of its own, so it configures the occurrence. An empty list on
// an unconfigured occurrence reads as omitted, which makes the last instance a special case.
TEST_F(KxmOccurrenceTest, DetachingTheLastInstanceOfAnUnconfiguredOccurrenceRebuildsIt)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetParentOccInst()->Unconfigure();
    pzX->GetChildOccInstList();
    std::vector<KxmOccInstPtr> vecChildren = Children(pzX);
    ASSERT_EQ(2u, vecChildren.size());

    // One instance remains in the list, so it does not count as omitted and nothing is rebuilt:
    // the second instance stays the same object.
    pzX->DetachChildOccInst(vecChildren[0]);
    EXPECT_TRUE(pzX->IsConfigured());
    ASSERT_EQ(1u, Children(pzX).size());
    EXPECT_EQ(vecChildren[1], Children(pzX)[0]);
    EXPECT_TRUE(vecChildren[0]->GetParentOccurrence().IsNull());

    KxmOccurrencePtr pzY = ShowAssemblyInTop();
    pzY->GetParentOccInst()->Unconfigure();
    pzY->GetChildOccInstList();
    pzY->DetachChildOccInst(Children(pzY)[0]);
    // After the first detach Y is configured with one instance left. Unconfiguring it again lets
    // the next detach empty the list while Y is unconfigured, so the count goes from one to zero
    // and then back to two.
    pzY->Unconfigure();
    pzY->DetachChildOccInst(Children(pzY)[0]);
    // The list became omitted and Configure built it again from the base.
    EXPECT_TRUE(pzY->IsConfigured());
    EXPECT_EQ(2u, Children(pzY).size());

    EXPECT_TRUE(FailsWith([&] { pzY->DetachChildOccInst(KxmOccInstPtr()); }, "KxmOccurrence::DetachChildOccInst",
                          "!pChild.IsNull()"));
}

// Attributes are collected from two places: the tree of the original occurrence, here TP, and then
// the representation in use. C1 lives in TA but must report what TP and repP hold.
TEST_F(KxmOccurrenceTest, AttributesComeFromTheOriginalTreeThenTheUsedRepresentation)
{
    KxmAttributePtr pzTreeAttr1 = m_pzTP->CreateAttribute();
    KxmAttributePtr pzTreeAttr2 = m_pzTP->CreateAttribute();
    KxmAttributePtr pzRepAttr = m_pzRepP->CreateAttribute();
    pzTreeAttr2->SetAttributeType(7);
    pzRepAttr->SetAttributeType(7);
    KxmOccurrencePtr pzC1 = m_pzI1->GetChildOccurrence();

    // With a null vector the call just counts: two attributes of the tree and one of the
    // representation.
    EXPECT_EQ(3u, pzC1->GetAllAttribute(nullptr));
    // The vector starts with one entry to show that the result replaces the contents. Appending
    // would give four entries, not three.
    std::vector<KxmAttributePtr> vecOut(1, pzRepAttr);
    EXPECT_EQ(3u, pzC1->GetAllAttribute(&vecOut));
    ASSERT_EQ(3u, vecOut.size());
    EXPECT_EQ(pzTreeAttr1, vecOut[0]);
    EXPECT_EQ(pzTreeAttr2, vecOut[1]);
    EXPECT_EQ(pzRepAttr, vecOut[2]);

    EXPECT_EQ(2u, pzC1->GetAllAttributeOfType(7, nullptr));
    EXPECT_EQ(2u, pzC1->GetAllAttributeOfType(7, &vecOut));
    ASSERT_EQ(2u, vecOut.size());
    EXPECT_EQ(pzTreeAttr2, vecOut[0]);
    EXPECT_EQ(pzRepAttr, vecOut[1]);
    // This variant leaves the representation out, so of the two attributes of type 7 the tree's
    // one remains.
    EXPECT_EQ(1u, pzC1->GetAllOccTreeAttributeOfType(7, &vecOut));
    ASSERT_EQ(1u, vecOut.size());
    EXPECT_EQ(pzTreeAttr2, vecOut[0]);
    EXPECT_EQ(1u, pzC1->GetAllOccTreeAttributeOfType(7, nullptr));

    // Created directly in the family and not through a tree scope, this occurrence has no tree to
    // collect attributes from.
    KxmOccurrencePtr pzLoose = MogCreateObject<KxmOccurrence>(Family());
    EXPECT_TRUE(FailsWith([&] { pzLoose->GetAllAttribute(nullptr); }, "KxmOccurrence::GetAllAttribute",
                          "!pzTree.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { pzLoose->GetAllOccTreeAttributeOfType(7, nullptr); },
                          "KxmOccurrence::GetAllAttributeOfType", "!pzTree.IsNull()"));
}

// Deleting one instance takes along its child occurrence, whatever derives from that, and the
// assembly elements that refer to it, while the sibling instance and its own element stay.
TEST_F(KxmOccurrenceTest, DeletingTakesInstancesDerivedOccurrencesAndAssemblyElements)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetChildOccInstList();
    KxmOccurrencePtr pzC1 = m_pzI1->GetChildOccurrence();
    // The mirror in TT has to be fetched before the deletion, so that its deleted state can be
    // checked afterwards through the held pointer.
    KxmOccurrencePtr pzXC1 = Children(pzX)[0]->GetChildOccurrence();
    ASSERT_EQ(pzC1, pzXC1->GetBaseOccurrence());

    // An assembly element of TA that specifies C1 and one that specifies C2.
    KxmAttributePtr pzRepAttr = m_pzRepP->CreateAttribute();
    KxmSmartPtr<KxmElementAlias> pzAlias = m_pzRepP->OnGetChildScope()->CreateElementAlias(pzRepAttr);
    KxmOccTreeScopePtr pzScope = m_pzTA->GetOccTreeScope();
    KxmSmartPtr<KxmAssyElement> pzAssy1 = pzScope->CreateAssyElement(pzC1, pzAlias);
    KxmSmartPtr<KxmAssyElement> pzAssy2 = pzScope->CreateAssyElement(m_pzI2->GetChildOccurrence(), pzAlias);
    ASSERT_EQ(2u, pzScope->GetImportedElementList().GetSize());
    const uint64_t nOccA = pzScope->GetOccurrenceList().GetSize();
    const uint64_t nInstA = pzScope->GetOccInstList().GetSize();
    const uint64_t nOccT = m_pzTT->GetOccTreeScope()->GetOccurrenceList().GetSize();

    m_pzI1->DeleteElement();

    EXPECT_TRUE(pzC1->IsDeletedObject());
    EXPECT_TRUE(pzXC1->IsDeletedObject());
    // The pointer still holds the element, so its removal shows in the missing owner scope. The
    // element for the child of I2 must keep its owner.
    EXPECT_TRUE(pzAssy1->GetElementOwnerScope().IsNull());
    EXPECT_FALSE(pzAssy2->GetElementOwnerScope().IsNull());
    EXPECT_EQ(1u, pzScope->GetImportedElementList().GetSize());
    EXPECT_EQ(nOccA - 1, pzScope->GetOccurrenceList().GetSize());
    EXPECT_EQ(nInstA - 1, pzScope->GetOccInstList().GetSize());
    // TT loses one occurrence although the deletion was made in TA: it is the mirror of C1 below
    // X.
    EXPECT_EQ(nOccT - 1, m_pzTT->GetOccTreeScope()->GetOccurrenceList().GetSize());
    ASSERT_EQ(1u, Children(m_pzRA).size());
    EXPECT_EQ(m_pzI2, Children(m_pzRA)[0]);
    // The derived instance that mirrored I1 went with it.
    EXPECT_EQ(1u, Children(pzX).size());
    // The children of I1 and I2 derived directly from RP. The mirrors in TT derive from those
    // children and not from RP, so one entry remains.
    EXPECT_EQ(1u, Derived(m_pzRP).size());
}

// Fixes the stored form of the configured flag: it is the last byte written, 1 or 0, behind what
// the element part stores.
TEST_F(KxmOccurrenceTest, ConfiguredFlagIsOneByteAfterTheElementPart)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    for (bool bConfigured : {false, true}) {
        if (bConfigured)
            pzX->Configure();
        const test::Bytes vBytes = test::Store(false, [&](KxmArchive& ar) { pzX->SerializeContents(ar); });
        ASSERT_FALSE(vBytes.empty());
        EXPECT_EQ(bConfigured ? 1 : 0, vBytes.back());
        KxmOccurrencePtr pzRead = MogCreateObject<KxmOccurrence>(Family());
        // The flag is set to the opposite value before loading, so a read that skipped the byte
        // would be noticed in both rounds.
        pzRead->SetConfiguredForMoxInternalUse(!bConfigured);
        test::Load(vBytes, false, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(bConfigured, pzRead->IsConfigured());
    }
    // Any byte other than 0 reads as configured.
    test::Bytes vBytes = test::Store(false, [&](KxmArchive& ar) { pzX->SerializeContents(ar); });
    // The value 0x80 is not zero but has its lowest bit clear. Reading must compare the whole byte
    // with zero; testing just the lowest bit would give unconfigured.
    vBytes.back() = 0x80;
    KxmOccurrencePtr pzRead = MogCreateObject<KxmOccurrence>(Family());
    test::Load(vBytes, false, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_TRUE(pzRead->IsConfigured());
}

// An occurrence read without an id takes the next number of its scope's counter, while one that
// has an id keeps it. The plug-in is told in both cases.
TEST_F(KxmOccurrenceTest, ReadingNumbersAnOccurrenceWithoutIdFromItsScope)
{
    KxmOccTreeScopePtr pzScope = m_pzTT->GetOccTreeScope();
    KxmOccurrencePtr pzOcc = pzScope->CreateOccurrence(m_pzRA);
    const int32_t iCounter = pzScope->GetOccurrenceCounter();
    // The writer stores nothing, because OnPostSerialize is called on its own here and just needs
    // an archive to be passed.
    const test::Bytes vBytes = test::Store(false, [](KxmArchive&) {});
    occtest::TstOccPlugin* pPlugin = InstallCountingPlugin();

    // The value -1 stands for a missing id. With the counter at n, the first call has to give the
    // occurrence n + 1 and move the counter there too.
    pzOcc->SetElementIdForMoxInternalUse(-1);
    test::Load(vBytes, false, [&](KxmArchive& ar) { pzOcc->OnPostSerialize(ar); });
    EXPECT_EQ(iCounter + 1, pzOcc->GetElementId());
    EXPECT_EQ(iCounter + 1, pzScope->GetOccurrenceCounter());

    // The second call meets a valid id, so neither the id nor the counter moves. Numbering again
    // would change an id that other data may refer to.
    test::Load(vBytes, false, [&](KxmArchive& ar) { pzOcc->OnPostSerialize(ar); });
    EXPECT_EQ(iCounter + 1, pzOcc->GetElementId());
    EXPECT_EQ(iCounter + 1, pzScope->GetOccurrenceCounter());
    EXPECT_EQ(2, pPlugin->m_nOccurrences);
    EXPECT_EQ(0, pPlugin->m_nOccInsts);
}

// ---- Re-basing and copying ----

TEST_F(KxmOccurrenceTest, ReplacingTheBasePairsBothTreesPositionByPosition)
{
    // X is built before the base is replaced, so this test covers the case where existing
    // instances have to be moved to new bases one by one.
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetChildOccInstList();
    std::vector<KxmOccInstPtr> vecK = Children(pzX);
    KxmOccTreePtr pzTA2 = MakeAssembly(2);
    KxmOccurrencePtr pzRA2 = pzTA2->GetRootOccurrence();
    std::vector<KxmOccInstPtr> vecI2 = Children(pzRA2);

    KxmElementMap zMap;
    pzX->ReplaceBaseOccurrence(pzTA2, &zMap);

    EXPECT_EQ(pzRA2, pzX->GetBaseOccurrence());
    EXPECT_EQ(1u, Derived(pzRA2).size());
    EXPECT_TRUE(Derived(m_pzRA).empty());
    // The instances stay and follow their new bases.
    ASSERT_EQ(vecK, Children(pzX));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(vecI2[i], vecK[i]->GetBaseOccInst());
        EXPECT_EQ(vecI2[i]->GetChildOccurrence(), vecK[i]->GetChildOccurrence()->GetBaseOccurrence());
        // The map leads from the old base tree to the new one: it is keyed by the instances of TA,
        // not by those below X.
        EXPECT_EQ(vecI2[i], zMap.FindOccInst(i == 0 ? m_pzI1 : m_pzI2));
    }
    EXPECT_EQ(pzRA2, zMap.FindOccurrence(m_pzRA));
    EXPECT_EQ(vecI2[1]->GetChildOccurrence(), zMap.FindOccurrence(m_pzI2->GetChildOccurrence()));
    // The five entries are the root RA, the instances I1 and I2, and their two child occurrences.
    EXPECT_EQ(5u, zMap.GetSize());

    // Without a map the same works with one of its own; back to TA.
    pzX->ReplaceBaseOccurrence(m_pzTA, nullptr);
    EXPECT_EQ(m_pzRA, pzX->GetBaseOccurrence());
    EXPECT_EQ(m_pzI1, vecK[0]->GetBaseOccInst());
}

TEST_F(KxmOccurrenceTest, ReplacingTheBaseOfAnOmittedOccurrenceOnlyMovesTheBase)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    KxmOccTreePtr pzTA2 = MakeAssembly(2);
    // No instance exists below X that would need a new base, so the list may stay omitted. When it
    // is built below, its instances come from the new tree.
    pzX->ReplaceBaseOccurrence(pzTA2, nullptr);
    EXPECT_TRUE(pzX->IsChildOccInstListOmitted());
    EXPECT_EQ(pzTA2->GetRootOccurrence(), pzX->GetBaseOccurrence());
    ASSERT_EQ(2u, pzX->GetChildOccInstList().GetSize());
    EXPECT_EQ(Children(pzTA2->GetRootOccurrence())[1], Children(pzX)[1]->GetBaseOccInst());
}

// Replacing the base needs two roots whose trees match in their number of children. The cases
// break one condition each, and the base of X must still be RA at the end.
TEST_F(KxmOccurrenceTest, ReplacingTheBaseRefusesTreesThatDoNotPair)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetChildOccInstList();
    // Three instances against the two of RA: the pairing by position has no partner for the third,
    // so preparing the map is refused.
    KxmOccTreePtr pzTA3 = MakeAssembly(3);
    KxmOccurrencePtr pzXC1 = Children(pzX)[0]->GetChildOccurrence();
    const char* acName = "KxmOccurrence::ReplaceBaseOccurrence";

    EXPECT_TRUE(FailsWith([&] { pzX->ReplaceBaseOccurrence(pzTA3, nullptr); }, "st_PrepareOccurrenceMap",
                          "listSrcChild.size() == listDstChild.size()"));
    // The base of this occurrence is the child of I1, which is not a root, so a whole tree cannot
    // take its place.
    EXPECT_TRUE(FailsWith([&] { pzXC1->ReplaceBaseOccurrence(pzTA3, nullptr); }, acName, "pzBaseOcc->IsRoot()"));
    EXPECT_TRUE(FailsWith([&] { m_pzRA->ReplaceBaseOccurrence(pzTA3, nullptr); }, acName, "! pzBaseOcc.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { pzX->ReplaceBaseOccurrence(KxmOccTreePtr(), nullptr); }, acName,
                          "! pzNewBaseOccTree.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { pzX->ReplaceBaseOccurrenceAfterMap(nullptr); },
                          "KxmOccurrence::ReplaceBaseOccurrenceAfterMap", "pmapOcc"));
    // A map without an image of the base is refused before anything changes.
    KxmElementMap zEmpty;
    EXPECT_TRUE(FailsWith([&] { pzX->ReplaceBaseOccurrenceAfterMap(&zEmpty); },
                          "KxmOccurrence::ReplaceBaseOccurrenceAfterMap", "!pzNewBase.IsNull()"));
    EXPECT_EQ(m_pzRA, pzX->GetBaseOccurrence());
}

TEST_F(KxmOccurrenceTest, ReplacingTheBaseKeepsInstancesAddedOnTheirOwn)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    // Adding an instance first builds the two mirrored ones, so X holds three. The own instance
    // has no base instance but its child does derive from RP.
    KxmOccInstPtr pzOwn = pzX->AddChildOccurrenceFromOccTree(m_pzTP);
    ASSERT_EQ(3u, Children(pzX).size());
    // The new base tree pairs with the old one; the own instance is extra.
    KxmOccTreePtr pzTA2 = MakeAssembly(2);
    // The pairing compares RA with the new root, two instances each. The third instance of X does
    // not take part, so it does not make the counts differ.
    pzX->ReplaceBaseOccurrence(pzTA2, nullptr);
    EXPECT_EQ(pzTA2->GetRootOccurrence(), pzX->GetBaseOccurrence());
    EXPECT_TRUE(pzOwn->GetBaseOccInst().IsNull());
    // RP is not part of the exchanged base tree, so the child of the own instance keeps it as its
    // base.
    EXPECT_EQ(m_pzRP, pzOwn->GetChildOccurrence()->GetBaseOccurrence());
}

// Setting a base directly is the rough counterpart of ReplaceBaseOccurrence: without a pairing the
// built instances cannot be kept, so the list is emptied and built again from the new base.
TEST_F(KxmOccurrenceTest, SettingABaseEmptiesTheChildListForRebuilding)
{
    KxmOccurrencePtr pzX = ShowAssemblyInTop();
    pzX->GetParentOccInst()->Unconfigure();
    pzX->GetChildOccInstList();
    KxmOccTreePtr pzTA3 = MakeAssembly(3);
    pzX->SetBaseOccurrenceForVuqInternalUse(pzTA3->GetRootOccurrence());
    EXPECT_TRUE(pzX->IsChildOccInstListOmitted());
    EXPECT_TRUE(Derived(m_pzRA).empty());
    // The old base gave two instances and the new one gives three, so a list left over from RA
    // would be noticed here.
    EXPECT_EQ(3u, pzX->GetChildOccInstList().GetSize());
    EXPECT_EQ(Children(pzTA3->GetRootOccurrence())[2], Children(pzX)[2]->GetBaseOccInst());

    EXPECT_TRUE(FailsWith([&] { pzX->SetBaseOccurrenceForVuqInternalUse(KxmOccurrencePtr()); },
                          "KxmOccurrence::SetBaseOccurrenceForVuqInternalUse", "!pzNewBase.IsNull()"));
}

// Twins are two occurrences with the same base. Copying replaces the children of one by copies of
// the other's, with their properties and their links to the base instances.
TEST_F(KxmOccurrenceTest, CopyingTheChildrenOfATwin)
{
    KxmOccurrencePtr pzSource = ShowAssemblyInTop();
    KxmOccurrencePtr pzTwin = ShowAssemblyInTop();
    // The source: the mirrored instances with a name on the first, one
    // instance of its own, and a grandchild with a property.
    pzSource->GetChildOccInstList();
    KxmOccInstPtr pzSrcFirst = Children(pzSource)[0];
    pzSrcFirst->SetTextProperty("$Name", "left");
    KxmOccInstPtr pzSrcOwn = pzSource->AddChildOccurrenceFromOccTree(m_pzTP);
    pzSrcOwn->GetChildOccurrence()->SetIntegerProperty("$Level", 4);
    // The twin has something to lose.
    KxmOccInstPtr pzTwinOld = pzTwin->AddChildOccurrenceFromOccTree(m_pzTP);

    KxmElementMap zMap;
    pzTwin->CopyChildrenFrom(pzSource, &zMap);

    EXPECT_TRUE(pzTwinOld->IsDeletedObject());
    std::vector<KxmOccInstPtr> vecCopy = Children(pzTwin);
    ASSERT_EQ(3u, vecCopy.size());
    EXPECT_EQ(m_pzI1, vecCopy[0]->GetBaseOccInst());
    EXPECT_EQ(m_pzI2, vecCopy[1]->GetBaseOccInst());
    // The source's own instance has no base instance, so its copy has none either. Its child still
    // derives from RP, as in the source.
    EXPECT_TRUE(vecCopy[2]->GetBaseOccInst().IsNull());
    EXPECT_EQ(m_pzRP, vecCopy[2]->GetChildOccurrence()->GetBaseOccurrence());
    std::string strName;
    EXPECT_TRUE(vecCopy[0]->GetTextProperty("$Name", &strName));
    EXPECT_EQ("left", strName);
    EXPECT_TRUE(vecCopy[0]->IsConfigured());
    int32_t iLevel = 0;
    EXPECT_TRUE(vecCopy[2]->GetChildOccurrence()->GetIntegerProperty("$Level", &iLevel));
    EXPECT_EQ(4, iLevel);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(vecCopy[i]->GetChildOccurrence(),
                  zMap.FindOccurrence(Children(pzSource)[i]->GetChildOccurrence()));
    }
    // One entry per copied child occurrence. The instances are not recorded, nor is the source
    // itself.
    EXPECT_EQ(3u, zMap.GetSize());
}

// Two omitted twins would build the same children from their shared base, so there is nothing to
// copy and neither list may be built by the attempt.
TEST_F(KxmOccurrenceTest, CopyingBetweenOmittedTwinsLeavesBothOmitted)
{
    KxmOccurrencePtr pzSource = ShowAssemblyInTop();
    KxmOccurrencePtr pzTwin = ShowAssemblyInTop();
    pzSource->GetParentOccInst()->Unconfigure();
    pzTwin->GetParentOccInst()->Unconfigure();
    pzTwin->CopyChildrenFrom(pzSource, nullptr);
    EXPECT_TRUE(pzSource->IsChildOccInstListOmitted());
    EXPECT_TRUE(pzTwin->IsChildOccInstListOmitted());

    const char* acName = "KxmOccurrence::CopyChildrenFrom";
    // RA is a root without a base while the twin's base is RA itself, so the two are not twins and
    // the copy is refused.
    EXPECT_TRUE(FailsWith([&] { pzTwin->CopyChildrenFrom(m_pzRA, nullptr); }, acName,
                          "GetBaseOccurrence() == pzSource->GetBaseOccurrence()"));
    EXPECT_TRUE(FailsWith([&] { pzTwin->CopyChildrenFrom(KxmOccurrencePtr(), nullptr); }, acName,
                          "!pzSource.IsNull()"));
}

} // namespace
} // namespace mox
