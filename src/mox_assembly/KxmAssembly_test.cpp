// The assembly structure and its mirror in the occurrence tree: building,
// pairing, moving and removing instances, and the failed checks.
#include "mox_assembly/KxmAssemblyTestSupport.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "testing/SessionArchive.h"

#include <cstdint>
#include <functional>

namespace mox {
namespace asmtest {
namespace {

using Log = std::vector<std::string>;

// The translation sits in the last row, so x is a[3][0]. The getter's result is dropped: an
// instance without a matrix reads as the identity and gives 0.0 here.
double XOf(const KxmAsmInstPtr& pzInst)
{
    double a[4][4];
    pzInst->GetAsmInstMatrix(a);
    return a[3][0];
}

// An unnamed instance gives an empty string, because the getter leaves its argument untouched when
// there is no name.
std::string NameOf(const KxmAsmInstPtr& pzInst)
{
    std::string str;
    pzInst->GetAsmInstName(str);
    return str;
}

using KxmAssemblyTest = KxmAssemblyFixture;

// The fixture links each instance under S first and to B second. The mirror can be created only
// once the instance has both a parent and something to place, so it is the second link that builds
// what is checked here.
TEST_F(KxmAssemblyTest, InstancesAreMirroredIntoTheOccurrenceTree)
{
    // The mirrors stand in the order in which the instances were completed, so vOcc[0] belongs to
    // I1 and vOcc[1] to I2; the loop relies on this.
    const std::vector<KxmOccInstPtr> vOcc = MirroredInstances();
    ASSERT_EQ(vOcc.size(), 2u);
    const KxmAsmInstPtr apInst[] = {m_pzI1, m_pzI2};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(apInst[i]->GetPairOccInst(), vOcc[i]);
        EXPECT_EQ(MogGetKxmAsmInstRelatedToOccInst(vOcc[i]), apInst[i]);
        // The occurrence instance shows the body's tree and carries the values ...
        EXPECT_EQ(vOcc[i]->GetChildOccurrence()->GetOriginalOccurrence()->GetOwnerOccTree(), m_pzTP);
        double a[4][4];
        ASSERT_TRUE(vOcc[i]->GetTransformationProperty("$Xform", &a[0][0]));
        // The fixture placed I1 at x = 1.0 and I2 at x = 2.0, so index 0 expects 1.0 and index 1
        // expects 2.0.
        EXPECT_EQ(a[3][0], 1.0 + static_cast<double>(i));
        // ... which the instance no longer stores itself.
        EXPECT_FALSE(apInst[i]->GetTextProperty("$Name", nullptr));
        EXPECT_EQ(apInst[i]->GetParentAssembly(), m_pzS);
        EXPECT_EQ(apInst[i]->GetBody(), m_pzB);
        EXPECT_TRUE(apInst[i]->GetChildAssembly().IsNull());
    }
    // The accessors read through the pair: the name is found although the loop has just shown that
    // the instance has no "$Name" of its own.
    EXPECT_EQ(NameOf(m_pzI1), "left");
    EXPECT_EQ(XOf(m_pzI2), 2.0);
    EXPECT_EQ(m_pzS->GetChildAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1, m_pzI2}));
    EXPECT_EQ(m_pzB->GetAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1, m_pzI2}));

    EXPECT_EQ(MogGetKxmAssemblyRelatedToOccurrence(m_pzRA), m_pzS);
    EXPECT_EQ(MogGetKxmBodyRelatedToCompRep(m_pzR), m_pzB);
    // Any occurrence of the body's tree finds the body.
    EXPECT_EQ(MogGetKxmBodyRelatedToOccurrence(m_pzTP->GetRootOccurrence()), m_pzB);
    // RA is paired with an assembly, not with a body, so the body lookup returns null and does not
    // throw. A null occurrence is answered with null in the same way.
    EXPECT_TRUE(MogGetKxmBodyRelatedToOccurrence(m_pzRA).IsNull());
    EXPECT_TRUE(MogGetKxmAssemblyRelatedToOccurrence(KxmOccurrencePtr()).IsNull());

    // Neither name was set on S or B. Both come from the components behind their pairs: "frame"
    // from the one that owns RA, "bracket" from the one that owns R.
    std::string str;
    ASSERT_TRUE(m_pzS->GetAssemblyName(str));
    EXPECT_EQ(str, "frame");
    ASSERT_TRUE(m_pzB->GetBodyName(str));
    EXPECT_EQ(str, "bracket");
    EXPECT_EQ(m_pzS->GetObjectTypeCode(), 16);
    EXPECT_EQ(m_pzB->GetObjectTypeCode(), 10);
    EXPECT_EQ(m_pzI1->GetObjectTypeCode(), 17);
    // The structure elements live in the scopes of their pairs.
    EXPECT_EQ(m_pzS->GetElementOwnerScope(), m_pzRA->GetElementOwnerScope());
    EXPECT_EQ(m_pzI1->GetElementOwnerScope(), vOcc[0]->GetElementOwnerScope());
}

// Pairing moves the values to the occurrence instance, but a setter called afterwards stores them
// on both sides. The raw properties are therefore read from each side separately, since the
// accessors alone could not tell the two apart.
TEST_F(KxmAssemblyTest, AccessorsWriteBothSidesOfAPairing)
{
    const KxmOccInstPtr pzOcc = m_pzI1->GetPairOccInst();
    m_pzI1->SetAsmInstMatrix(TstMatrix(7.0).a);
    m_pzI1->SetAsmInstName("moved");
    double a[4][4];
    ASSERT_TRUE(pzOcc->GetTransformationProperty("$Xform", &a[0][0]));
    EXPECT_EQ(a[3][0], 7.0);
    ASSERT_TRUE(m_pzI1->GetTransformationProperty("$Xform", &a[0][0]));
    EXPECT_EQ(a[3][0], 7.0);
    EXPECT_EQ(NameOf(m_pzI1), "moved");

    // Setting an empty name removes the property on both sides instead of storing an empty text.
    m_pzI1->SetAsmInstName("");
    EXPECT_FALSE(pzOcc->GetTextProperty("$Name", nullptr));
    EXPECT_FALSE(m_pzI1->GetTextProperty("$Name", nullptr));
    // The string is filled beforehand to show that a failing getter returns false and leaves the
    // caller's value alone.
    std::string str = "kept";
    EXPECT_FALSE(m_pzI1->GetAsmInstName(str));
    EXPECT_EQ(str, "kept");

    // The assembly has no name of its own here: clearing it removes "$Name" from the paired
    // component.
    m_pzS->SetAssemblyName("");
    EXPECT_FALSE(m_pzA->GetTextProperty("$Name", nullptr));
    m_pzB->SetBodyName("clip");
    EXPECT_TRUE(m_pzB->GetBodyName(str));
    EXPECT_EQ(str, "clip");
}

TEST_F(KxmAssemblyTest, AnUnplacedInstanceReadsTheIdentity)
{
    KxmAsmInstPtr pzInst = MogCreateObject<KxmAsmInst>(Family());
    double a[4][4];
    // One off-diagonal entry starts at 5.0, so a getter that returned false without writing the
    // matrix would fail the loop below. False means that no placement is stored, not that the
    // output is unusable.
    a[1][2] = 5.0;
    EXPECT_FALSE(pzInst->GetAsmInstMatrix(a));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a[r][c], r == c ? 1.0 : 0.0);
    }
    // Without parent assembly nothing is mirrored.
    m_pzB->AddAsmInst(pzInst);
    EXPECT_TRUE(pzInst->GetPairOccInst().IsNull());
    EXPECT_EQ(MirroredInstances().size(), 2u);
    m_pzB->RemoveAsmInst(pzInst);
}

TEST_F(KxmAssemblyTest, RemovingAnInstanceGivesItsValuesBackAndDeletesTheMirror)
{
    m_pzB->RemoveAsmInst(m_pzI1);
    // The detach hook runs while the body is still linked; the mirror is unpaired after it. The
    // fixture clears the log at the end of its set-up, so these two entries come from this removal
    // alone.
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PreDetachBody", "PairOccInst(null)"}));
    EXPECT_TRUE(m_pzI1->GetPairOccInst().IsNull());
    EXPECT_TRUE(m_pzI1->GetBody().IsNull());
    ASSERT_EQ(MirroredInstances().size(), 1u);
    // The count alone would also fit if the wrong mirror had been deleted, so the survivor is
    // compared with the pair of I2.
    EXPECT_EQ(MirroredInstances()[0], m_pzI2->GetPairOccInst());
    // The values are the instance's own again.
    EXPECT_EQ(NameOf(m_pzI1), "left");
    EXPECT_EQ(XOf(m_pzI1), 1.0);
    EXPECT_EQ(m_pzB->GetAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI2}));

    // Not linked here any more: no hook, no change.
    m_pPlugin->m_vLog.clear();
    m_pzB->RemoveAsmInst(m_pzI1);
    EXPECT_TRUE(m_pPlugin->m_vLog.empty());

    // Linking it again mirrors it again.
    m_pzB->AddAsmInst(m_pzI1);
    // I1 never left S, so the body is the one missing link, and adding it is enough to create the
    // mirror again. The values given back on removal move to the new mirror and read the same.
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PostAttachBody", "PairOccInst"}));
    EXPECT_EQ(MirroredInstances().size(), 2u);
    EXPECT_EQ(XOf(m_pzI1), 1.0);
}

TEST_F(KxmAssemblyTest, TheLastHolderOfAnInstanceIsItsParentList)
{
    KxmAsmInstPtr pzInst = m_pzI2;
    // The fixture's handle is dropped so that, once the parent list lets go, pzInst is the last
    // holder and clearing it below really ends the instance.
    m_pzI2 = nullptr;
    m_pzS->RemoveChildAsmInst(pzInst);
    // Removing the child also takes down the mirror, although the body link stays: without a
    // parent there is no occurrence to hang it under.
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PreRemoveChild", "PairOccInst(null)"}));
    EXPECT_EQ(MirroredInstances().size(), 1u);
    EXPECT_TRUE(pzInst->GetParentAssembly().IsNull());
    // Still held here, so still placing the body ...
    EXPECT_EQ(m_pzB->GetAsmInstList().size(), 2u);
    // ... until the instance goes; its finalisation leaves the body.
    pzInst = nullptr;
    EXPECT_EQ(m_pzB->GetAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1}));

    // Deleting the assembly's element keeps the child instances listed.
    m_pzS->DeleteElement();
    // The one left is I1; I2 was removed above.
    EXPECT_EQ(m_pzS->GetChildAsmInstList().size(), 1u);
}

// Disabling the plug-in switches off the mirroring but not the hooks, which are still logged. With
// mirroring on, the same move of a mirrored instance fails, as the failed-add test shows.
TEST_F(KxmAssemblyTest, WithoutOccurrenceSyncOnlyTheListsChange)
{
    m_pPlugin->SetEnabled(false);
    KxmAssemblyPtr pzOther = MogCreateObject<KxmAssembly>(Family());
    // An instance of another assembly moves, with one reference held on it.
    pzOther->AddChildAsmInst(m_pzI1);
    // Moving an instance straight to another assembly announces the new parent only; the old one
    // gets no PreRemoveChild.
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PostAddChild"}));
    EXPECT_EQ(m_pzS->GetChildAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI2}));
    EXPECT_EQ(pzOther->GetChildAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1}));
    EXPECT_TRUE(pzOther->IsSetChildAsmInst(m_pzI1));
    EXPECT_FALSE(m_pzS->IsSetChildAsmInst(m_pzI1));
    // The exact count catches a move that leaks a reference or releases one too many. The
    // fixture's handle and the new parent's list are two of the four holders.
    EXPECT_EQ(m_pzI1->GetObjectHeader()->GetCount(), 4u);
    // The mirror stays as it was.
    EXPECT_EQ(MirroredInstances().size(), 2u);
    EXPECT_FALSE(m_pzI1->GetPairOccInst().IsNull());

    // An assembly placed by an instance: the instance holds it.
    KxmAsmInstPtr pzSub = MogCreateObject<KxmAsmInst>(Family());
    m_pPlugin->m_vLog.clear();
    pzOther->AddParentAsmInst(pzSub);
    EXPECT_EQ(pzSub->GetChildAssembly(), pzOther);
    EXPECT_TRUE(pzOther->IsSetParentAsmInst(pzSub));
    pzOther->RemoveParentAsmInst(pzSub);
    // The second removal finds no link and is silent, so the log below holds a single
    // PostRemoveParent. This hook follows the unlinking, whereas the child and body hooks precede
    // it.
    pzOther->RemoveParentAsmInst(pzSub);
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PostAddParent", "PostRemoveParent"}));
    EXPECT_TRUE(pzSub->GetChildAssembly().IsNull());
    pzOther->RemoveAllChildAsmInst();
    EXPECT_TRUE(m_pzI1->GetParentAssembly().IsNull());
}

// An instance can place an assembly instead of a body. The mirror is again completed by the second
// link, this time the one made from the child assembly's side.
TEST_F(KxmAssemblyTest, AnAssemblyInstanceMirrorsUnderTheParentsOccurrence)
{
    // S2 (paired with TA2's root) placed in S by instance J.
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    KxmComponentPtr pzSub = pzModel->CreateComponent(2);
    KxmOccTreePtr pzTree = pzSub->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    KxmAssemblyPtr pzS2 = MogCreateObject<KxmAssembly>(Family());
    pzS2->SetPairOccurrence(pzTree->GetRootOccurrence());
    KxmAsmInstPtr pzJ = MogCreateObject<KxmAsmInst>(Family());
    // J has nothing to place yet, so this link creates no mirror; the next one does.
    m_pzS->AddChildAsmInst(pzJ);
    pzS2->AddParentAsmInst(pzJ);
    ASSERT_EQ(MirroredInstances().size(), 3u);
    // New mirrors are appended, so J's stands at index 2, behind those of I1 and I2.
    EXPECT_EQ(MirroredInstances()[2], pzJ->GetPairOccInst());
    EXPECT_EQ(pzJ->GetPairOccInst()->GetChildOccurrence()->GetOriginalOccurrence()->GetOwnerOccTree(), pzTree);
    pzS2->RemoveAllParentAsmInst();
    EXPECT_TRUE(pzJ->GetPairOccInst().IsNull());
    EXPECT_EQ(MirroredInstances().size(), 2u);
}

// Every add that fails after linking (the plug-in refuses the pairing once
// the occurrence instance exists, or a check of the mirror fails) leaves the
// structure, the tree and the instances' values as they were. Where nothing
// was created the archive of the model and the structure keeps its bytes; a
// mirror taken down again has used up its element numbers, which the tree's
// counters keep (a failed creation keeps its number), so there every
// relation is checked instead.
TEST_F(KxmAssemblyTest, AFailedAddLeavesTheModelAsItWas)
{
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    KxmComponentPtr pzSub = pzModel->CreateComponent(2);
    KxmOccTreePtr pzSubTree = pzSub->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    KxmAssemblyPtr pzS2 = MogCreateObject<KxmAssembly>(Family());
    pzS2->SetPairOccurrence(pzSubTree->GetRootOccurrence());
    // J hangs under S without a body or child assembly: not mirrored yet.
    KxmAsmInstPtr pzJ = MogCreateObject<KxmAsmInst>(Family());
    // J gets its own name and matrix because a short-lived mirror takes the values over; the
    // checks at the end of the loop show that they come back to J.
    pzJ->SetAsmInstName("spare");
    pzJ->SetAsmInstMatrix(TstMatrix(3.0).a);
    m_pzS->AddChildAsmInst(pzJ);
    // K is placed by B but has no parent assembly: not mirrored yet.
    KxmAsmInstPtr pzK = MogCreateObject<KxmAsmInst>(Family());
    pzK->SetAsmInstName("loose");
    m_pzB->AddAsmInst(pzK);
    // These two have no pair occurrence, so the mirror check can fail on them before anything is
    // created.
    KxmBodyPtr pzUnpaired = MogCreateObject<KxmBody>(Family());
    KxmAssemblyPtr pzUnpairedAsm = MogCreateObject<KxmAssembly>(Family());

    struct Case {
        const char* acName;
        // Text of the check, or of the plug-in's exception, that the add must fail with.
        const char* acCheck;
        // Has two uses: it makes the plug-in refuse the pairing, and it turns off the byte
        // comparison, which cannot hold once a mirror has been created and deleted.
        bool bMirrorTakenDown;
        std::function<void()> fn;
        // Hooks expected in order: the link's own, then the pairing and its removal if a mirror
        // existed, and last the one announcing that the link is undone.
        Log vLog;
    };
    // The first two cases fail because the instance already has a mirror, the third because the
    // body has no occurrence to show, and the rest inside the plug-in, once for each kind of link
    // that can complete an instance.
    const Case aCase[] = {
        {"mirrored instance moved to another assembly", "pzOccInst.IsNull()", false,
         [&] { pzUnpairedAsm->AddChildAsmInst(m_pzI1); }, {"PostAddChild", "PreRemoveChild"}},
        {"second body of a mirrored instance", "pzOccInst.IsNull()", false, [&] { pzUnpaired->AddAsmInst(m_pzI2); },
         {"PostAttachBody", "PreDetachBody"}},
        {"body without pair occurrence", "!pzChildOcc.IsNull()", false, [&] { pzUnpaired->AddAsmInst(pzJ); },
         {"PostAttachBody", "PreDetachBody"}},
        {"body added last, pairing refused", "pairing refused", true, [&] { m_pzB->AddAsmInst(pzJ); },
         {"PostAttachBody", "PairOccInst", "PairOccInst(null)", "PreDetachBody"}},
        {"parent added last, pairing refused", "pairing refused", true, [&] { m_pzS->AddChildAsmInst(pzK); },
         {"PostAddChild", "PairOccInst", "PairOccInst(null)", "PreRemoveChild"}},
        {"child assembly added last, pairing refused", "pairing refused", true,
         [&] { pzS2->AddParentAsmInst(pzJ); },
         {"PostAddParent", "PairOccInst", "PairOccInst(null)", "PostRemoveParent"}},
    };
    const KxmSmartPtr<KxmOccTreeScope> pzScope = m_pzTA->GetOccTreeScope();
    // Sizes of the whole scope are kept, because an occurrence left behind by a failed add need
    // not show up in RA's child list.
    const uint64_t nOccurrence = pzScope->GetOccurrenceList().GetSize();
    const uint64_t nOccInst = pzScope->GetOccInstList().GetSize();
    // The callback writes m_pzS in addition, so that the bytes cover the assembly structure as
    // well as the model.
    auto fnWrite = [&] { return QrvWriteSessionArchive(m_pzSession, true, [&](KxmArchive& ar) { ar << m_pzS; }); };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<uint8_t> vBefore = fnWrite();
        m_pPlugin->m_vLog.clear();
        // The plug-in refuses only a non-null pairing, so taking the mirror down, which pairs with
        // null, still gets through. The switch is cleared right after the add, so that nothing
        // later is refused.
        m_pPlugin->m_bRefusePairOccInst = c.bMirrorTakenDown;
        EXPECT_TRUE(FailsWith(c.fn, nullptr, c.acCheck));
        m_pPlugin->m_bRefusePairOccInst = false;
        EXPECT_EQ(m_pPlugin->m_vLog, c.vLog);
        if (!c.bMirrorTakenDown) {
            EXPECT_EQ(fnWrite(), vBefore);
        }

        // The order matters, not just the membership. In the first case I1 leaves this list and
        // must return in front of I2; appending it would give I2, J, I1.
        EXPECT_EQ(m_pzS->GetChildAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1, m_pzI2, pzJ}));
        // In the second case I2 moves to the unpaired body and must come back between I1 and K.
        EXPECT_EQ(m_pzB->GetAsmInstList(), (std::vector<KxmAsmInstPtr>{m_pzI1, m_pzI2, pzK}));
        EXPECT_TRUE(pzS2->GetParentAsmInstList().empty());
        EXPECT_TRUE(pzUnpaired->GetAsmInstList().empty());
        EXPECT_TRUE(pzUnpairedAsm->GetChildAsmInstList().empty());
        EXPECT_EQ(m_pzI1->GetParentAssembly(), m_pzS);
        EXPECT_EQ(m_pzI2->GetBody(), m_pzB);
        EXPECT_TRUE(pzJ->GetBody().IsNull());
        EXPECT_TRUE(pzJ->GetChildAssembly().IsNull());
        EXPECT_TRUE(pzK->GetParentAssembly().IsNull());
        // The tree holds the mirrors of I1 and I2 only; the unpaired
        // instances keep their own values.
        const std::vector<KxmOccInstPtr> vOcc = MirroredInstances();
        ASSERT_EQ(vOcc.size(), 2u);
        EXPECT_EQ(m_pzI1->GetPairOccInst(), vOcc[0]);
        EXPECT_EQ(m_pzI2->GetPairOccInst(), vOcc[1]);
        EXPECT_EQ(MogGetKxmAsmInstRelatedToOccInst(vOcc[0]), m_pzI1);
        EXPECT_EQ(pzScope->GetOccurrenceList().GetSize(), nOccurrence);
        EXPECT_EQ(pzScope->GetOccInstList().GetSize(), nOccInst);
        EXPECT_TRUE(pzJ->GetPairOccInst().IsNull());
        EXPECT_TRUE(pzK->GetPairOccInst().IsNull());
        EXPECT_EQ(NameOf(pzJ), "spare");
        EXPECT_EQ(XOf(pzJ), 3.0);
        EXPECT_EQ(NameOf(pzK), "loose");
        EXPECT_EQ(NameOf(m_pzI1), "left");
    }

    // The structure still works: the same adds succeed once allowed.
    m_pzB->AddAsmInst(pzJ);
    // J already hangs under S, so the body completes it and the two mirrors become three; K then
    // gets its missing parent and makes four. Success here shows that the failed adds left no
    // hidden link or pair behind.
    EXPECT_EQ(MirroredInstances().size(), 3u);
    EXPECT_EQ(XOf(pzJ), 3.0);
    m_pzS->AddChildAsmInst(pzK);
    EXPECT_EQ(MirroredInstances().size(), 4u);
    EXPECT_EQ(NameOf(pzK), "loose");
}

TEST_F(KxmAssemblyTest, PairsAreReplacedAndRemoved)
{
    // A pair with null removes it and still tells the plug-in.
    m_pzS->SetPairOccurrence(KxmOccurrencePtr());
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PairOccurrence(null)"}));
    EXPECT_TRUE(m_pzS->GetPairOccurrence().IsNull());
    // The component is reached through the pair occurrence, so it disappears together with the
    // pair. The pair is then set again for the steps below.
    EXPECT_TRUE(m_pzS->GetAssemblyComponent().IsNull());
    m_pzS->SetPairOccurrence(m_pzRA);

    const KxmOccInstPtr pzOcc1 = m_pzI1->GetPairOccInst();
    const KxmOccInstPtr pzOcc2 = m_pzI2->GetPairOccInst();
    // Setting a pair replaces the former one: the lookup from pzOcc1 no longer finds I1.
    m_pzI1->SetPairOccInst(pzOcc2);
    EXPECT_EQ(m_pzI1->GetPairOccInst(), pzOcc2);
    EXPECT_TRUE(MogGetKxmAsmInstRelatedToOccInst(pzOcc1).IsNull());
    m_pzI1->SetPairOccInst(KxmOccInstPtr());
    EXPECT_TRUE(m_pzI1->GetPairOccInst().IsNull());

    // A body pairs with the whole tree of the occurrence given.
    const KxmOccurrencePtr pzChild = pzOcc1->GetChildOccurrence();
    m_pzB->SetPairOccurrence(KxmOccurrencePtr());
    EXPECT_TRUE(m_pzB->GetPairOccurrence().IsNull());
    m_pzB->SetPairOccurrence(pzChild);
    // pzChild lies below RA in tree TA, yet the getter returns RA: what is stored is the root of
    // the tree, not the occurrence passed in.
    EXPECT_EQ(m_pzB->GetPairOccurrence(), m_pzTA->GetRootOccurrence());
    EXPECT_EQ(MogGetKxmBodyRelatedToOccurrence(pzChild), m_pzB);

    m_pPlugin->m_vLog.clear();
    m_pzB->SetPairCompRep(KxmCompRepPtr());
    EXPECT_EQ(m_pPlugin->m_vLog, (Log{"PairCompRep(null)"}));
    EXPECT_TRUE(MogGetKxmBodyRelatedToCompRep(m_pzR).IsNull());
}

// One failing call with the operation and the check its error must name. The function takes the
// base fixture because the class with the creation helpers is declared only further down.
struct FailCase {
    const char* acName;
    const char* acOperation;
    const char* acCheck;
    std::function<void(KxmAssemblyFixture&)> fn;
};

class KxmAssemblyFailTest : public KxmAssemblyFixture {
public:
    // Passes this object as the base type; the cases may cast it back to KxmAssemblyFailTest
    // because nothing else calls them.
    void Run(const FailCase& c) { c.fn(*this); }
    KxmAsmInstPtr NewInst() { return MogCreateObject<KxmAsmInst>(Family()); }
    KxmAssemblyPtr NewAssembly() { return MogCreateObject<KxmAssembly>(Family()); }
    KxmBodyPtr NewBody() { return MogCreateObject<KxmBody>(Family()); }
};

// All cases run on one fixture, one after the other, so whatever a case leaves behind is seen by
// those after it. Keep this in mind when adding or moving entries.
TEST_F(KxmAssemblyFailTest, FailedChecksNameTheCheckAndTheOperation)
{
    const std::vector<FailCase> vCases = {
        {"null child", "KxmAssembly::AddChildAsmInst", "!pzChildAsmInst.IsNull()",
         [](KxmAssemblyFixture& f) { f.m_pzS->AddChildAsmInst(KxmAsmInstPtr()); }},
        {"null parent", "KxmAssembly::AddParentAsmInst", "pzPairRUH != NULL",
         [](KxmAssemblyFixture& f) { f.m_pzS->AddParentAsmInst(KxmAsmInstPtr()); }},
        {"null parent test", "KxmAssembly::IsSetParentAsmInst", "!pzParentAsmInst.IsNull()",
         [](KxmAssemblyFixture& f) { f.m_pzS->IsSetParentAsmInst(KxmAsmInstPtr()); }},
        {"null body instance", "KxmBody::IsSetAsmInst", "!pzAsmInst.IsNull()",
         [](KxmAssemblyFixture& f) { f.m_pzB->IsSetAsmInst(KxmAsmInstPtr()); }},
        {"null matrix", "KxmAsmInst::GetAsmInstMatrix", "aadMatrix != NULL",
         [](KxmAssemblyFixture& f) { f.m_pzI1->GetAsmInstMatrix(nullptr); }},
        {"already mirrored", "KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", "pzOccInst.IsNull()",
         [](KxmAssemblyFixture& f) { f.m_pzS->AddChildAsmInst(f.m_pzI1); }},
        {"unpaired parent", "KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", "!pzParentOcc.IsNull()",
         [](KxmAssemblyFixture& f) {
             auto& t = static_cast<KxmAssemblyFailTest&>(f);
             KxmAssemblyPtr pzA = t.NewAssembly();
             KxmAsmInstPtr pzI = t.NewInst();
             pzA->AddChildAsmInst(pzI);
             // The link to the unpaired assembly passes, since there is nothing to mirror yet. The
             // body completes the instance, and only then is the parent's occurrence asked for.
             f.m_pzB->AddAsmInst(pzI);
         }},
        {"unpaired body", "KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", "!pzChildOcc.IsNull()",
         [](KxmAssemblyFixture& f) {
             auto& t = static_cast<KxmAssemblyFailTest&>(f);
             KxmAsmInstPtr pzI = t.NewInst();
             f.m_pzS->AddChildAsmInst(pzI);
             // Here the parent is fine and the body, which was never paired, lacks the occurrence.
             t.NewBody()->AddAsmInst(pzI);
         }},
        {"body and assembly", "KxmAssembly::CreateOccurrenceInstanceForVuqInternalUse", "pzBody.IsNull()",
         [](KxmAssemblyFixture& f) {
             auto& t = static_cast<KxmAssemblyFailTest&>(f);
             KxmAsmInstPtr pzI = t.NewInst();
             // With mirroring on, the second of these links could not be tested in isolation;
             // switched off, an instance can be given both a body and a child assembly before the
             // check runs.
             f.m_pPlugin->SetEnabled(false);
             f.m_pzB->AddAsmInst(pzI);
             // The temporary assembly outlives this statement, because the instance holds the
             // assembly it places.
             t.NewAssembly()->AddParentAsmInst(pzI);
             // Must be on again before the parent is added, since the checks belong to the
             // mirroring and would otherwise not run.
             f.m_pPlugin->SetEnabled(true);
             f.m_pzS->AddChildAsmInst(pzI);
         }},
        {"assembly name unpaired", "KxmAssembly::GetAssemblyName", "!pzComponent.IsNull()",
         [](KxmAssemblyFixture& f) {
             std::string str;
             static_cast<KxmAssemblyFailTest&>(f).NewAssembly()->GetAssemblyName(str);
         }},
        {"body name unpaired", "KxmBody::GetBodyName", "!pzCompRep.IsNull()",
         [](KxmAssemblyFixture& f) {
             std::string str;
             static_cast<KxmAssemblyFailTest&>(f).NewBody()->GetBodyName(str);
         }},
        {"body name without component", "KxmBody::SetBodyName", "!pzComponent.IsNull()",
         [](KxmAssemblyFixture& f) {
             KxmBodyPtr pzBody = static_cast<KxmAssemblyFailTest&>(f).NewBody();
             // A comp rep in no component; the pair does not keep it alive.
             KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(f.m_pzSession->GetObjectFamily());
             pzBody->SetPairCompRep(pzRep);
             pzBody->SetBodyName("x");
         }},
        {"two assembly pairs", "KxmAssembly::GetPairOccurrence", "nOccurrence < 2",
         [](KxmAssemblyFixture& f) {
             const int32_t iCode = f.m_pzSession->GetConnectOccurrenceAssemblyMeaningCode();
             // The relation is added directly, because SetPairOccurrence would replace the old
             // pair. S now has two, so 2 < 2 fails in the getter. The extra pair stays, so a case
             // that needs S's single pair must stand earlier in the table.
             f.m_pzTP->GetRootOccurrence()->AddGruhPair(KxmElementPtr(f.m_pzS), iCode, 0, false);
             f.m_pzS->GetPairOccurrence();
         }},
        {"two related assemblies", "MogGetKxmAssemblyRelatedToOccurrence", "nAssembly < 2",
         [](KxmAssemblyFixture& f) {
             const int32_t iCode = f.m_pzSession->GetConnectOccurrenceAssemblyMeaningCode();
             KxmAssemblyPtr pzA = static_cast<KxmAssemblyFailTest&>(f).NewAssembly();
             // The opposite direction: one occurrence with two assemblies, which makes the lookup
             // from the occurrence fail.
             f.m_pzRA->AddGruhPair(KxmElementPtr(pzA), iCode, 0, false);
             MogGetKxmAssemblyRelatedToOccurrence(f.m_pzRA);
         }},
        {"two related bodies", "MogGetKxmBodyRelatedToCompRep", "nBody < 2",
         [](KxmAssemblyFixture& f) {
             KxmBodyPtr pzBody = static_cast<KxmAssemblyFailTest&>(f).NewBody();
             const int32_t iCode = f.m_pzSession->GetConnectComprepBodyMeaningCode();
             f.m_pzR->AddGruhPair(KxmElementPtr(pzBody), iCode, 0, false);
             MogGetKxmBodyRelatedToCompRep(f.m_pzR);
         }},
        {"two occurrence instances", "KxmAsmInst::GetPairOccInst", "nOccInst < 2",
         [](KxmAssemblyFixture& f) {
             const int32_t iCode = f.m_pzSession->GetConnectOccinstAsminstMeaningCode();
             // I2 keeps its own mirror and becomes paired with that of I1 too, so its getter
             // counts two.
             f.m_pzI1->GetPairOccInst()->AddGruhPair(KxmElementPtr(f.m_pzI2), iCode, 0, false);
             f.m_pzI2->GetPairOccInst();
         }},
    };
    for (const FailCase& c : vCases) {
        SCOPED_TRACE(c.acName);
        // The trace names the case, since every failure is reported from this same line.
        EXPECT_TRUE(FailsWith([&] { Run(c); }, c.acOperation, c.acCheck));
    }
}

} // namespace
} // namespace asmtest
} // namespace mox
