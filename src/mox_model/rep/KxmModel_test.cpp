/*
 * Checks how a model numbers, lists, moves and deletes its components, and how it shows their
 * trees under its root. SetUp gives each test a fresh session and takes that session's own model;
 * tests that need a source or a destination add a second model in the same object family.
 * Numbering rests on two things that may drift apart, the ids in the component list and a counter
 * of the last id given, so many tests read both. Refused input is recognised by the text of the
 * failed condition, so rewording a condition in the model means changing its text here too.
 */
#include "mox_model/rep/KxmModel.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

// Stands for an occurrence tree of a component (a member of its scope's
// tree ring) and, for the attach data, for an occurrence instance.
class TstModelTree : public KxmElementOwner {
    // Belongs together with the KXM_IMPLEMENT_DYNCREATE line below the class and with the
    // AddRuntimeClass call in NewSession; a further test class made through MogCreateObject needs
    // the same three steps.
    KXM_DECLARE_DYNCREATE(TstModelTree)
public:
    // Both scopes stay empty because the tests use only the identity of this object and its place
    // in a tree ring.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return {}; }
    // Being deleted is derived from the ring: an object that was created but not yet added to a
    // component's scope already counts as deleted. That is why the tests make these objects
    // through AddTree.
    bool IsDeletedObject() const override { return !m_ruhOwnerScope.IsAttached(); }
    void OnDeleteElement() override
    {
        // The link leaves the ring before the base class does its part, so IsDeletedObject is
        // already true while the base method runs.
        m_ruhOwnerScope.Detach(true);
        KxmElementOwner::OnDeleteElement();
    }
    // The link is a member built with its owner, and AddTree hands its address to the component's
    // scope. The object must therefore stay at its place while it is in the ring.
    KxmComponentScope::OccTreeMemberRUH m_ruhOwnerScope{this};
};
KXM_IMPLEMENT_DYNCREATE(TstModelTree, KxmElementOwner)

class KxmModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = NewSession();
        m_pzModel = m_pzSession->GetModel();
    }

    static KxmModelSessionPtr NewSession()
    {
        // The table is filled completely, Mox classes first and then the test class, before
        // CreateModel receives it for the new session.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstModelTree));
        return KxmModelSession::CreateModel(pzTable);
    }
    // A further model in the session's family (the kind an archive reads).
    static KxmSmartPtr<KxmModel> NewModel(const KxmModelSessionPtr& pzSession)
    {
        // Sharing the family means sharing the session, which CopyModelContentsFromForInternalUse
        // demands of its source. The session's GetModel still returns its own model, not this one.
        return MogCreateObject<KxmModel>(pzSession->GetObjectFamily());
    }
    KxmSmartPtr<TstModelTree> AddTree(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        KxmSmartPtr<TstModelTree> pzTree = MogCreateObject<TstModelTree>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddOccTreeRUHForMoxInternalUse(&pzTree->m_ruhOwnerScope);
        return pzTree;
    }
    static KxmSmartPtr<KxmOccTree> AsTree(const KxmSmartPtr<TstModelTree>& pzTree)
    {
        // TstModelTree is no KxmOccTree, so the pointer is built from the object header instead of
        // by a conversion between the classes. Use the result only as a key or for its identity;
        // calling a tree method through it would treat the object as something it is not.
        return KxmSmartPtr<KxmOccTree>(pzTree.GetObjectHeader());
    }
    static KxmSmartPtr<KxmOccInst> AsInst(const KxmSmartPtr<TstModelTree>& pzTree)
    {
        // The same rule holds here: the result stands for an instance by identity alone. One
        // object may play both parts, as the test of taking over another model does.
        return KxmSmartPtr<KxmOccInst>(pzTree.GetObjectHeader());
    }
    // A loose component with the given type and id.
    KxmSmartPtr<KxmComponent> Loose(int32_t eType, int32_t nId)
    {
        // The component belongs to no list until AttachComponent is called. Both the component id
        // and the element id are set, because the model keeps the two equal and the tests compare
        // both after a renumbering.
        KxmSmartPtr<KxmComponent> pzComp = MogCreateObject<KxmComponent>(m_pzSession->GetObjectFamily());
        pzComp->SetType(eType);
        pzComp->SetComponentID(nId);
        pzComp->SetElementIdForMoxInternalUse(nId);
        return pzComp;
    }
    // Component ids in list order.
    static std::vector<int32_t> Ids(const KxmSmartPtr<KxmModel>& pzModel)
    {
        std::vector<int32_t> v;
        // Walks the list itself, so that the model component and the exact order show up.
        // CollectAllComponentInModel would leave the model component out.
        for (auto it = pzModel->GetComponentRUHList().Begin(); it != pzModel->GetComponentRUHList().End(); ++it)
            v.push_back(it.GetRawObject()->GetComponentID());
        return v;
    }
    bool SessionHoldsModel() const { return m_pzSession->GetModel() == m_pzModel; }

    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmModel> m_pzModel;
};

// Gives the expected lists a short type. Where it is used inside a test macro, the braces need
// extra parentheses, or the preprocessor would split the list at its commas.
typedef std::vector<int32_t> Ids_t;

} // namespace

TEST_F(KxmModelTest, ModelComponentIsMadeOnFirstUseInFront)
{
    // A model with an empty component list reports itself as deleted. For a new session this is
    // the normal starting state, and it ends as soon as the list has a member.
    EXPECT_TRUE(m_pzModel->IsDeletedObject());
    EXPECT_EQ(0, m_pzModel->CollectAllComponentInModel(nullptr));
    EXPECT_EQ(0u, m_pzModel->GetComponentCount());

    // It comes with one representation and one tree whose root uses it.
    KxmSmartPtr<KxmOccTree> pzTree = m_pzModel->GetCurrentOccTree();
    ASSERT_FALSE(pzTree.IsNull());
    EXPECT_EQ(1u, m_pzModel->GetComponentCount());
    // The two counts differ on purpose: GetComponentCount includes the model component and gives
    // 1, while CollectAllComponentInModel leaves it out and gives 0.
    EXPECT_EQ(0, m_pzModel->CollectAllComponentInModel(nullptr));
    KxmSmartPtr<KxmComponentScope> pzScope = m_pzModel->GetModelComponentForVuqInternalUse()->GetComponentScope();
    EXPECT_EQ(1u, pzScope->GetCompRepRUHList().GetSize());
    EXPECT_EQ(1u, pzScope->GetOccTreeRUHList().GetSize());
    EXPECT_EQ(m_pzModel->GetModelComponentForVuqInternalUse()->GetFirstCompRep(),
              pzTree->GetRootOccurrence()->GetUsedRepresentation());

    KxmSmartPtr<KxmComponent> pzFirst = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    EXPECT_EQ(KXM_COMPONENT_TYPE_MODEL, pzModelComp->GetType());
    EXPECT_EQ(0, pzModelComp->GetComponentID());
    EXPECT_EQ(0, pzModelComp->GetElementId());
    EXPECT_TRUE(KxmModel::IsModelComponent(pzModelComp));
    EXPECT_FALSE(KxmModel::IsModelComponent(pzFirst));
    EXPECT_EQ(pzModelComp, m_pzModel->GetModelComponentForVuqInternalUse());
    // The model component has the fixed id 0 and takes nothing from the counter, so the first part
    // gets id 1 and the counter stands at 1.
    EXPECT_EQ((Ids_t{0, 1}), Ids(m_pzModel));
    EXPECT_EQ(1, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_FALSE(m_pzModel->IsDeletedObject());

    // The vector starts with an entry of its own. Its size of 1 after the call shows that the old
    // content is replaced and not added to.
    std::vector<KxmSmartPtr<KxmComponent>> vec{pzModelComp};
    EXPECT_EQ(1, m_pzModel->CollectAllComponentInModel(&vec));
    ASSERT_EQ(1u, vec.size());
    EXPECT_EQ(pzFirst, vec[0]);
    EXPECT_TRUE(ThrowsWith([&] { KxmModel::IsModelComponent(KxmSmartPtr<KxmComponent>()); },
                           "!pzComponent.IsNull()"));
}

TEST_F(KxmModelTest, NewComponentsTakeTheNextIdAndAreAppended)
{
    m_pzModel->GetModelComponentForVuqInternalUse();
    KxmSmartPtr<KxmComponent> pzA = m_pzModel->CreateComponent(3);
    // The model type alone does not make a component the model component. Created this way it
    // takes the next id, 2, and goes to the end of the list, while the real one keeps id 0 in
    // front.
    KxmSmartPtr<KxmComponent> pzB = m_pzModel->CreateComponent(KXM_COMPONENT_TYPE_MODEL);
    EXPECT_EQ(1, pzA->GetComponentID());
    EXPECT_EQ(2, pzB->GetComponentID());
    EXPECT_EQ(2, pzB->GetElementId());
    EXPECT_EQ(KXM_COMPONENT_TYPE_MODEL, pzB->GetType());
    EXPECT_EQ((Ids_t{0, 1, 2}), Ids(m_pzModel));
    EXPECT_EQ(2, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_EQ(pzA, m_pzModel->LookupComponentByID(1));
    // An unknown id gives a null pointer and no exception, so callers have to test the result.
    EXPECT_TRUE(m_pzModel->LookupComponentByID(7).IsNull());
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->CreateComponent(KXM_COMPONENT_TYPE_UNKNOWN); },
                           "eType != KXM_COMPONENT_TYPE_UNKNOWN"));
    m_pzModel->VerifyComponentID();
}

// A component attached under an id above the counter keeps it; neither a
// later CreateComponent nor a later renumbering may hand that id out again.
TEST_F(KxmModelTest, AttachingNeverHandsOutAnIdThatIsInTheList)
{
    m_pzModel->GetModelComponentForVuqInternalUse();
    m_pzModel->CreateComponent(3);
    m_pzModel->CreateComponent(3);
    // Id 3 is free, so it is kept although the counter stands at 2. Attaching a free id does not
    // raise the counter, which from here on may be lower than the highest id in the list.
    m_pzModel->AttachComponent(Loose(3, 3));
    EXPECT_EQ((Ids_t{0, 1, 2, 3}), Ids(m_pzModel));
    EXPECT_EQ(2, m_pzModel->GetLastComponentIdForMoxInternalUse());

    // Id 2 is taken. The search starts above the counter and the wanted id, both 2, finds 3 taken
    // by the component attached before, and ends at 4. This time the counter follows to 4.
    KxmSmartPtr<KxmComponent> pzCollide = Loose(3, 2);
    m_pzModel->AttachComponent(pzCollide);
    EXPECT_EQ(4, pzCollide->GetComponentID());
    EXPECT_EQ(4, pzCollide->GetElementId());
    EXPECT_EQ(4, m_pzModel->GetLastComponentIdForMoxInternalUse());

    KxmSmartPtr<KxmComponent> pzHigh = Loose(3, 9);
    m_pzModel->AttachComponent(pzHigh);
    EXPECT_EQ(9, pzHigh->GetComponentID());
    EXPECT_EQ(4, m_pzModel->GetLastComponentIdForMoxInternalUse());
    // Here the wanted id 9 is above the counter 4, so the search starts after 9 and gives 10.
    // Starting from the counter alone would have given 5.
    KxmSmartPtr<KxmComponent> pzHighAgain = Loose(3, 9);
    m_pzModel->AttachComponent(pzHighAgain);
    EXPECT_EQ(10, pzHighAgain->GetComponentID());

    m_pzModel->AttachComponent(Loose(3, 11));
    // The counter stands at 10 after the last renumbering, and 11 was attached without raising it.
    // Simply adding one would repeat 11, so CreateComponent too has to skip ids that are in the
    // list.
    EXPECT_EQ(12, m_pzModel->CreateComponent(3)->GetComponentID());

    // A second component 0 is renumbered too.
    KxmSmartPtr<KxmComponent> pzZero = Loose(3, 0);
    m_pzModel->AttachComponent(pzZero);
    EXPECT_EQ(13, pzZero->GetComponentID());
    m_pzModel->VerifyComponentID();
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->AttachComponent(KxmSmartPtr<KxmComponent>()); },
                           "!pzAttachedComp.IsNull()"));
}

TEST_F(KxmModelTest, VerifyComponentIdReportsARepeatedId)
{
    m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzB = m_pzModel->CreateComponent(3);
    // SetComponentID does not look at the other components, so the ids 1 and 2 become 1 and 1.
    // Code that calls it directly has to keep the ids distinct itself.
    pzB->SetComponentID(1);
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->VerifyComponentID(); },
                           "setKnownId.insert( (*itComp)->GetComponentID() ).second"));
}

TEST_F(KxmModelTest, RestoringIdsNumbersTheOthersAroundTheGivenOnes)
{
    struct Case {
        int32_t nGivenId;
        int32_t nExpectedB;
    };
    // The list is [model component, B, A] and A is given.
    for (const Case& c : {Case{2, 1}, Case{1, 2}, Case{5, 1}}) {
        // A new model for each case, so that B starts with id 1 and A with id 2 and no case builds
        // on the numbers left by the one before.
        KxmSmartPtr<KxmModel> pzModel = NewModel(m_pzSession);
        pzModel->GetModelComponentForVuqInternalUse();
        KxmSmartPtr<KxmComponent> pzB = pzModel->CreateComponent(3);
        KxmSmartPtr<KxmComponent> pzA = pzModel->CreateComponent(3);
        // The components not in the map are numbered from 1 upwards, leaving out the given ids.
        // With A given 2, B gets 1; with A given 1, that id is reserved and B gets 2; with A given
        // 5, B gets 1 and the gap from 2 to 4 remains.
        pzModel->RestoreComponentID({{c.nGivenId, pzA}});
        EXPECT_EQ(c.nExpectedB, pzB->GetComponentID()) << c.nGivenId;
        EXPECT_EQ(c.nExpectedB, pzB->GetElementId()) << c.nGivenId;
        EXPECT_EQ(c.nGivenId, pzA->GetComponentID()) << c.nGivenId;
        EXPECT_EQ(c.nGivenId, pzA->GetElementId()) << c.nGivenId;
        // The counter ends at the highest id in use, for instance 5 when A is given 5 and B gets
        // 1, so the next component cannot meet a restored id.
        EXPECT_EQ(std::max(c.nGivenId, c.nExpectedB), pzModel->GetLastComponentIdForMoxInternalUse());
        EXPECT_EQ(0, pzModel->GetModelComponentForVuqInternalUse()->GetComponentID());
        pzModel->VerifyComponentID();
    }
}

TEST_F(KxmModelTest, RestoringIdsChecksTheMapBeforeChangingAnything)
{
    KxmSmartPtr<KxmComponent> pzModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    KxmSmartPtr<KxmComponent> pzA = m_pzModel->CreateComponent(3);
    // Each case breaks one rule for the map: no null component, no model component, no id below 1,
    // and no component under two ids.
    struct Case {
        std::map<int32_t, KxmSmartPtr<KxmComponent>> map;
        const char* acText;
    };
    const Case aCase[] = {
        {{{1, KxmSmartPtr<KxmComponent>()}}, "!itId->second.IsNull()"},
        {{{1, pzModelComp}}, "itId->second->GetType() != KXM_COMPONENT_TYPE_MODEL"},
        {{{0, pzA}}, "0 < itId->first"},
        {{{1, pzA}, {2, pzA}}, "setpzGivenComponent.insert( itId->second ).second"},
    };
    for (const Case& c : aCase) {
        EXPECT_TRUE(ThrowsWith([&] { m_pzModel->RestoreComponentID(c.map); }, c.acText)) << c.acText;
        // The id is read after each refusal. A method that assigned ids while still checking could
        // leave A with 0 or 2 here.
        EXPECT_EQ(1, pzA->GetComponentID());
    }
    // A model-type component that is not component 0 is refused while walking.
    KxmSmartPtr<KxmComponent> pzOddModel = m_pzModel->CreateComponent(KXM_COMPONENT_TYPE_MODEL);
    // An empty map breaks none of the rules above, so this refusal comes from the component list:
    // the new component has the model type but id 2, and that type is accepted only with id 0.
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->RestoreComponentID({}); },
                           "pzComp->GetComponentID() == MODEL_COMPONENT_ID"));
}

TEST_F(KxmModelTest, TemporaryComponentsLiveOutsideTheModel)
{
    // Two permanent parts bring the counter to 2. The temporary parts below still get id 1, which
    // shows that they are numbered apart from the model's list.
    m_pzModel->CreateComponent(3);
    m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateTemporaryComponent("file.qox", 3);
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzModel->CreateTemporaryComponent("file.qox", 3);
    KxmSmartPtr<KxmComponent> pzTop = m_pzModel->CreateTemporaryComponent("file.qox", KXM_COMPONENT_TYPE_MODEL);
    EXPECT_EQ(1, pzPart->GetComponentID());
    // Two temporary parts under one key share id 1, so such an id does not identify a component.
    // It has to be replaced if it collides when the component becomes permanent.
    EXPECT_EQ(1, pzPart2->GetElementId());
    EXPECT_NE(pzPart, pzPart2);
    EXPECT_EQ(0, pzTop->GetComponentID());
    // The model type exists once for a root key: asking again returns the component already there,
    // whereas the calls for type 3 made two different ones.
    EXPECT_EQ(pzTop, m_pzModel->CreateTemporaryComponent("file.qox", KXM_COMPONENT_TYPE_MODEL));
    EXPECT_EQ(pzTop, m_pzModel->GetModelTemporaryComponent("file.qox"));
    EXPECT_EQ(2, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_EQ(2, m_pzModel->CollectAllComponentInModel(nullptr));

    // The model type goes in front, the others at the end.
    KxmModel::ComponentListRUH* pList = m_pzModel->GetTempCompRuhList("file.qox");
    EXPECT_EQ(3u, pList->GetSize());
    EXPECT_EQ(pzTop.Get(), pList->GetFirstRUH()->GetOwner());
    EXPECT_EQ(pzPart2.Get(), pList->GetLastRUH()->GetOwner());
    EXPECT_TRUE(m_pzModel->IsTemporaryComponentList(pList));
    EXPECT_FALSE(m_pzModel->IsTemporaryComponentList(&m_pzModel->GetComponentRUHList()));
    EXPECT_NE(pList, m_pzModel->GetTempCompRuhList("other"));

    // The temporary model component cannot be deleted singly. It goes only together with its list,
    // by root key or with all temporary components.
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->DeleteTemporaryComponent(pzTop); },
                           "pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL"));
    m_pzModel->DeleteTemporaryComponent(pzPart);
    EXPECT_TRUE(pzPart->IsDeletedObject());
    EXPECT_EQ(2u, pList->GetSize());

    // Deletes the two components still in the list and drops the key as well, so a second call
    // with the same key finds no entry and throws. After this, pList must not be read through any
    // more.
    m_pzModel->DeleteTemporaryComponentByRootKey("file.qox");
    EXPECT_TRUE(pzTop->IsDeletedObject());
    EXPECT_TRUE(pzPart2->IsDeletedObject());
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->DeleteTemporaryComponentByRootKey("file.qox"); },
                           "itMap != m_mpzTemporaryComponentList.end()"));
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->DeleteTemporaryComponentByRootKey(nullptr); }, "pcRootKey != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->GetTempCompRuhList(nullptr); }, "pcRootKey != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->CreateTemporaryComponent("x", KXM_COMPONENT_TYPE_UNKNOWN); },
                           "eType != KXM_COMPONENT_TYPE_UNKNOWN"));
    // Made by GetModelTemporaryComponent, it comes with a representation and a tree.
    KxmSmartPtr<KxmComponent> pzOtherTop = m_pzModel->GetModelTemporaryComponent("other");
    EXPECT_EQ(0, pzOtherTop->GetComponentID());
    EXPECT_FALSE(pzOtherTop->GetFirstCompRep().IsNull());
    // The temporary model component is built like the permanent one: its tree's root occurrence
    // uses its first representation.
    EXPECT_EQ(pzOtherTop->GetFirstCompRep(), pzOtherTop->GetCurrentOccTree()->GetRootOccurrence()->GetUsedRepresentation());
    EXPECT_EQ(pzOtherTop, m_pzModel->GetModelTemporaryComponent("other"));

    m_pzModel->DeleteAllTemporaryComponent();
    EXPECT_FALSE(m_pzModel->IsTemporaryComponentList(pList));
    EXPECT_TRUE(pzOtherTop->IsDeletedObject());
}

TEST_F(KxmModelTest, TemporaryComponentBecomesPermanentWithAFreeId)
{
    // Temporary lists and attach data are the session's model's.
    ASSERT_TRUE(SessionHoldsModel());
    KxmSmartPtr<KxmComponent> pzKeep = m_pzModel->CreateTemporaryComponent("k", 3);
    m_pzModel->ChangeTemporaryComponentToPermanent(pzKeep);
    // The model's list is empty, so the temporary id 1 is free and is kept. As with
    // AttachComponent, keeping an id leaves the counter alone, here at 0.
    EXPECT_EQ(1, pzKeep->GetComponentID());
    EXPECT_EQ(0, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_FALSE(pzKeep->IsTemporaryComponentForMoxInternalUse());

    KxmSmartPtr<KxmComponent> pzMoved = m_pzModel->CreateTemporaryComponent("k", 3);
    m_pzModel->ChangeTemporaryComponentToPermanent(pzMoved);
    // The second component also had the temporary id 1, which is now taken in the model. The
    // search starts above the larger of counter 0 and id 1 and gives 2.
    EXPECT_EQ(2, pzMoved->GetComponentID());
    EXPECT_EQ((Ids_t{1, 2}), Ids(m_pzModel));
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->ChangeTemporaryComponentToPermanent(pzMoved); },
                           "pzComponent->IsTemporaryComponentForMoxInternalUse()"));
}

TEST_F(KxmModelTest, CurrentTreeMustBelongToTheModelComponent)
{
    KxmSmartPtr<KxmOccTree> pzTree1 = m_pzModel->GetCurrentOccTree();
    KxmSmartPtr<KxmComponent> pzModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    KxmSmartPtr<KxmOccTree> pzTree2 = pzModelComp->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    // This tree belongs to another component of the same model, which is enough for
    // SetCurrentOccTree to refuse it below.
    KxmSmartPtr<KxmOccTree> pzForeign = m_pzModel->CreateComponent(3)->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    EXPECT_EQ(pzTree1, pzModelComp->GetFirstOccTree());

    m_pzModel->SetCurrentOccTree(pzTree2);
    EXPECT_EQ(pzTree2, m_pzModel->GetCurrentOccTree());
    EXPECT_EQ(pzTree2, pzModelComp->GetCurrentOccTree());
    EXPECT_TRUE(ThrowsWith(
        [&] { m_pzModel->SetCurrentOccTree(pzForeign); },
        "pzOccTree.IsNull() || pzOccTree->GetOwnerComponent() == GetModelComponentForVuqInternalUse()"));
    // The refused call has changed nothing: the tree set before is still the current one.
    EXPECT_EQ(pzTree2, m_pzModel->GetCurrentOccTree());
    m_pzModel->SetCurrentOccTree(pzTree1);
    EXPECT_EQ(pzTree1, m_pzModel->GetCurrentOccTree());
}

// Shows two part trees under the model's root and takes one away again.
TEST_F(KxmModelTest, AttachedTreesAreShownUnderTheModelRoot)
{
    // Temporary lists and attach data are the session's model's.
    ASSERT_TRUE(SessionHoldsModel());
    KxmSmartPtr<KxmComponent> pzPartA = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzPartB = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRepA = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    pzPartA->GetComponentScope()->AddRepresentation(pzRepA);
    KxmSmartPtr<KxmOccTree> pzTreeA = pzPartA->CreateOccTree(pzRepA);
    KxmSmartPtr<KxmOccTree> pzTreeB = pzPartB->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    EXPECT_EQ(0, m_pzModel->CollectTopComponentOccTree(nullptr));

    m_pzModel->AttachOccTree(pzTreeA);
    m_pzModel->AttachOccTree(pzTreeB);
    // Attaching a tree that is already shown adds no second instance, so the count below stays at
    // 2.
    m_pzModel->AttachOccTree(pzTreeA);
    EXPECT_EQ(2, m_pzModel->CollectTopComponentOccTree(nullptr));
    std::vector<KxmSmartPtr<KxmOccTree>> vecTree;
    ASSERT_EQ(2, m_pzModel->CollectTopComponentOccTree(&vecTree));
    EXPECT_EQ(pzTreeA, vecTree[0]);
    EXPECT_EQ(pzTreeB, vecTree[1]);
    // The instance found for a tree is the one that shows it, so its owner is the model's current
    // tree and not the part's tree.
    KxmSmartPtr<KxmOccInst> pzInstA = m_pzModel->GetModelTopOccInstFor(pzTreeA);
    ASSERT_FALSE(pzInstA.IsNull());
    EXPECT_EQ(m_pzModel->GetCurrentOccTree(), pzInstA->GetOwnerOccTree());

    // Rebuilding finds the same pairs.
    m_pzModel->RecreateAttachOccTreeDataForVuqInternalUse();
    EXPECT_EQ(pzInstA, m_pzModel->GetModelTopOccInstFor(pzTreeA));
    EXPECT_EQ(2, m_pzModel->CollectTopComponentOccTree(nullptr));

    m_pzModel->DetachOccTree(pzTreeA);
    // The second call finds the tree no longer shown and does nothing; callers need not check
    // first.
    m_pzModel->DetachOccTree(pzTreeA);
    EXPECT_TRUE(m_pzModel->GetModelTopOccInstFor(pzTreeA).IsNull());
    // The vector still holds A and B from before. Finding B at the front shows that the call
    // refills it from the start.
    ASSERT_EQ(1, m_pzModel->CollectTopComponentOccTree(&vecTree));
    EXPECT_EQ(pzTreeB, vecTree[0]);
    EXPECT_TRUE(pzInstA->IsDeletedObject());

    // Another current tree empties the attach data.
    m_pzModel->SetCurrentOccTree(m_pzModel->GetModelComponentForVuqInternalUse()->CreateOccTree(pzRepA));
    // The trees were shown by instances in the former current tree. The new one has no children
    // under its root, so nothing is counted.
    EXPECT_EQ(0, m_pzModel->CollectTopComponentOccTree(nullptr));
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->AttachOccTree(KxmSmartPtr<KxmOccTree>()); }, "!pzOccTree.IsNull()"));
}

// Showing a tree a second time straight below the root: the count and the
// list come from the same instances, one entry each, in sibling order.
TEST_F(KxmModelTest, ATreeShownTwiceIsCountedAndListedOncePerInstance)
{
    KxmSmartPtr<KxmComponent> pzPartA = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzPartB = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmOccTree> pzTreeA = pzPartA->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    KxmSmartPtr<KxmOccTree> pzTreeB = pzPartB->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    m_pzModel->AttachOccTree(pzTreeA);
    m_pzModel->AttachOccTree(pzTreeB);
    // Going through the root occurrence passes by the check in AttachOccTree for a tree already
    // shown, and so yields a second instance of A after B.
    KxmSmartPtr<KxmOccInst> pzAgain =
        m_pzModel->GetCurrentOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzTreeA);

    std::vector<KxmSmartPtr<KxmOccTree>> vecTree;
    // With a null pointer the call only counts; the number has to match the one returned when the
    // vector is filled.
    EXPECT_EQ(3, m_pzModel->CollectTopComponentOccTree(nullptr));
    ASSERT_EQ(3, m_pzModel->CollectTopComponentOccTree(&vecTree));
    EXPECT_EQ(vecTree, (std::vector<KxmSmartPtr<KxmOccTree>>{pzTreeA, pzTreeB, pzTreeA}));
    std::vector<KxmSmartPtr<KxmOccInst>> vecInst;
    EXPECT_EQ(3, m_pzModel->CollectTopOccInst(nullptr));
    ASSERT_EQ(3, m_pzModel->CollectTopOccInst(&vecInst));
    EXPECT_EQ(pzAgain, vecInst[2]);
    // The way from an instance back to the tree it shows: its child occurrence, the base of that
    // occurrence, and the tree owning the base.
    EXPECT_EQ(pzTreeA, vecInst[0]->GetChildOccurrence()->GetBaseOccurrence()->GetOwnerOccTree());
    // The session forwards the same answer.
    EXPECT_EQ(3, m_pzSession->CollectTopComponentOccTree(nullptr));

    // Taking one showing away leaves the other.
    m_pzModel->DetachOccTree(pzTreeA);
    ASSERT_EQ(2, m_pzModel->CollectTopComponentOccTree(&vecTree));
    EXPECT_EQ(2, m_pzModel->CollectTopComponentOccTree(nullptr));
    // One call takes away one instance. The order left is A, B and not B, A, so it is the later
    // showing that goes and the first that stays.
    EXPECT_EQ(vecTree, (std::vector<KxmSmartPtr<KxmOccTree>>{pzTreeA, pzTreeB}));
}

TEST_F(KxmModelTest, AttachDataStayExactInverses)
{
    KxmSmartPtr<TstModelTree> pzTree = AddTree(m_pzModel->CreateComponent(3));
    KxmSmartPtr<TstModelTree> pzInst1 = AddTree(m_pzModel->CreateComponent(3));
    KxmSmartPtr<TstModelTree> pzInst2 = AddTree(m_pzModel->CreateComponent(3));
    EXPECT_TRUE(m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).IsNull());

    m_pzModel->AddAttachOccTreeData(AsTree(pzTree), AsInst(pzInst1));
    // Identities are compared because the two pointers have different types for the same object.
    EXPECT_EQ(pzInst1.GetIdentity(), m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).GetIdentity());
    // Re-attaching the tree through another instance forgets the first pair
    // on both sides: removing the old instance leaves the new pair alone.
    m_pzModel->AddAttachOccTreeData(AsTree(pzTree), AsInst(pzInst2));
    // If the first instance still led to the tree, removing it here would also take away the
    // tree's pair with the second instance.
    m_pzModel->RemoveAttachOccTreeData(AsInst(pzInst1));
    EXPECT_EQ(pzInst2.GetIdentity(), m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).GetIdentity());
    m_pzModel->RemoveAttachOccTreeData(AsInst(pzInst2));
    EXPECT_TRUE(m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).IsNull());

    m_pzModel->AddAttachOccTreeData(AsTree(pzTree), AsInst(pzInst1));
    // Clearing forgets the pairs without deleting the trees or instances, and it needs no removal
    // one by one before.
    m_pzModel->ClearAttachOccTreeData();
    EXPECT_TRUE(m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).IsNull());
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->GetModelTopOccInstFor(KxmSmartPtr<KxmOccTree>()); },
                           "!pzOccTree.IsNull()"));
}

TEST_F(KxmModelTest, DeletingEmptiesTheModelAndItsTemporaryLists)
{
    KxmSmartPtr<KxmComponent> pzModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    KxmSmartPtr<KxmComponent> pzA = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzTemp = m_pzModel->CreateTemporaryComponent("t", 3);
    KxmModel::ComponentListRUH* pList = m_pzModel->GetTempCompRuhList("t");

    m_pzModel->DeleteElement();

    EXPECT_TRUE(m_pzModel->IsDeletedObject());
    // The counter goes back from 1 to 0 with the list. Had it stayed, the component created at the
    // end would get id 2 instead of 1.
    EXPECT_EQ(0, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_TRUE(pzModelComp->IsDeletedObject());
    EXPECT_TRUE(pzA->IsDeletedObject());
    EXPECT_TRUE(pzTemp->IsDeletedObject());
    EXPECT_FALSE(m_pzModel->IsTemporaryComponentList(pList));
    // The model starts again from its constructed state.
    EXPECT_EQ(1, m_pzModel->CreateComponent(3)->GetComponentID());
}

TEST_F(KxmModelTest, UndoHelpersListAndDetachTheComponents)
{
    KxmSmartPtr<KxmComponent> pzModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    KxmSmartPtr<KxmComponent> pzA = m_pzModel->CreateComponent(3);
    std::vector<KxmSmartPtr<KxmObject>> vec;
    m_pzModel->OnGetRelatedObjects(vec);
    // The model component is among the related objects, in list order, unlike in the result of
    // CollectAllComponentInModel.
    ASSERT_EQ(2u, vec.size());
    EXPECT_EQ(pzModelComp, vec[0]);
    EXPECT_EQ(pzA, vec[1]);
    m_pzModel->OnDetachAllRelations();
    // The model counts as deleted merely because its list is empty; its components still exist,
    // only without a link to it.
    EXPECT_TRUE(m_pzModel->IsDeletedObject());
    EXPECT_FALSE(pzA->GetModelListRUHForMoxInternalUse().IsAttached());
    // Detaching does not delete.
    EXPECT_EQ(1, pzA->GetComponentID());
}

TEST_F(KxmModelTest, TakingOverAnotherModelMovesItsComponentsAndCounter)
{
    m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmModel> pzRead = NewModel(m_pzSession);
    KxmSmartPtr<KxmComponent> pzReadModelComp = pzRead->GetModelComponentForVuqInternalUse();
    pzRead->CreateComponent(3);
    pzRead->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzC = pzRead->CreateComponent(3);
    KxmSmartPtr<TstModelTree> pzTree = AddTree(pzC);
    pzRead->AddAttachOccTreeData(AsTree(pzTree), AsInst(pzTree));

    // Taking over from itself must leave everything in place. Emptying the destination first would
    // lose the only copy of the contents.
    m_pzModel->CopyModelContentsFromForInternalUse(m_pzModel);
    EXPECT_EQ((Ids_t{1}), Ids(m_pzModel));

    m_pzModel->CopyModelContentsFromForInternalUse(pzRead);
    // The list is exactly the source's. The destination's own component with id 1 is gone and not
    // merged or renumbered, which is the difference from MoveComponentForMoxInternalUse.
    EXPECT_EQ((Ids_t{0, 1, 2, 3}), Ids(m_pzModel));
    EXPECT_EQ(3, m_pzModel->GetLastComponentIdForMoxInternalUse());
    EXPECT_EQ(pzReadModelComp, m_pzModel->GetModelComponentForVuqInternalUse());
    EXPECT_TRUE(pzRead->IsDeletedObject());
    EXPECT_EQ(pzTree.GetIdentity(), m_pzModel->GetModelTopOccInstFor(AsTree(pzTree)).GetIdentity());

    KxmModelSessionPtr pzOtherSession = NewSession();
    KxmSmartPtr<KxmModel> pzForeign = NewModel(pzOtherSession);
    EXPECT_TRUE(ThrowsWith([&] { m_pzModel->CopyModelContentsFromForInternalUse(pzForeign); },
                           "GetModelSession() == pzModel->GetModelSession()"));
    // The foreign model was refused before the destination was emptied, so its four components are
    // still there.
    EXPECT_EQ(4u, m_pzModel->GetComponentCount());
}

TEST_F(KxmModelTest, MovingRenumbersOnCollisionAndRaisesTheCounter)
{
    // Destination: counter 5, holding ids 3 and 6.
    KxmSmartPtr<KxmModel> pzDst = NewModel(m_pzSession);
    pzDst->GetModelComponentForVuqInternalUse();
    for (int i = 0; i < 5; ++i)
        pzDst->CreateComponent(3);
    // Deleting components leaves gaps and does not lower the counter, which stays at 5.
    pzDst->LookupComponentByID(1)->DeleteElement();
    pzDst->LookupComponentByID(2)->DeleteElement();
    pzDst->LookupComponentByID(4)->DeleteElement();
    // Puts id 6 above the counter without raising it, so that a search going by the counter alone
    // would hand out 6 a second time.
    pzDst->LookupComponentByID(5)->SetComponentID(6);
    ASSERT_EQ((Ids_t{0, 3, 6}), Ids(pzDst));
    ASSERT_EQ(5, pzDst->GetLastComponentIdForMoxInternalUse());

    KxmSmartPtr<KxmComponent> pzSrcModelComp = m_pzModel->GetModelComponentForVuqInternalUse();
    pzSrcModelComp->SetIntegerProperty(KxmPropertyKey("$Level"), 7);
    KxmSmartPtr<KxmComponent> pz3 = Loose(3, 3);
    KxmSmartPtr<KxmComponent> pz9 = Loose(3, 9);
    KxmSmartPtr<KxmComponent> pz2 = Loose(3, 2);
    m_pzModel->AttachComponent(pz3);
    m_pzModel->AttachComponent(pz9);
    m_pzModel->AttachComponent(pz2);

    m_pzModel->MoveComponentForMoxInternalUse(pzDst);

    // 3 collides: the first id above max(5, 3) that is free is 7 (6 is taken).
    EXPECT_EQ(7, pz3->GetComponentID());
    EXPECT_EQ(7, pz3->GetElementId());
    EXPECT_EQ(9, pz9->GetComponentID());
    // Id 2 lies below the counter but is free in the destination since its deletion, so it is
    // kept. Only a collision leads to a new id.
    EXPECT_EQ(2, pz2->GetComponentID());
    EXPECT_EQ((Ids_t{0, 3, 6, 7, 9, 2}), Ids(pzDst));
    // Moving raises the counter to the highest id that came in, 9, whereas AttachComponent leaves
    // it alone when an id is kept.
    EXPECT_EQ(9, pzDst->GetLastComponentIdForMoxInternalUse());
    pzDst->VerifyComponentID();

    // The source keeps only its model component, whose properties went across.
    EXPECT_EQ((Ids_t{0}), Ids(m_pzModel));
    EXPECT_EQ(0, m_pzModel->GetLastComponentIdForMoxInternalUse());
    int32_t iLevel = 0;
    EXPECT_TRUE(pzDst->GetModelComponentForVuqInternalUse()->GetIntegerProperty(KxmPropertyKey("$Level"), &iLevel));
    EXPECT_EQ(7, iLevel);
}

TEST_F(KxmModelTest, MovingHandsTheModelLevelElementsToTheDestinationModelComponent)
{
    KxmSmartPtr<KxmModel> pzDst = NewModel(m_pzSession);
    KxmSmartPtr<KxmComponentScope> pzDstScope = pzDst->GetModelComponentForVuqInternalUse()->GetComponentScope();
    KxmSmartPtr<KxmComponentScope> pzSrcScope = m_pzModel->GetModelComponentForVuqInternalUse()->GetComponentScope();
    KxmObjectFamily* pFamily = m_pzSession->GetObjectFamily();
    KxmSmartPtr<KxmAttribute> pzDstAttr = MogCreateObject<KxmAttribute>(pFamily);
    pzDstScope->AddAttribute(pzDstAttr);
    KxmSmartPtr<KxmAttribute> pzMaster = MogCreateObject<KxmAttribute>(pFamily);
    pzSrcScope->AddAttribute(pzMaster);
    ASSERT_EQ(1, pzMaster->GetElementId());

    // An imported element of the source stands for an attribute of a third component.
    KxmSmartPtr<KxmComponentScope> pzOtherScope = m_pzModel->CreateComponent(3)->GetComponentScope();
    KxmSmartPtr<KxmAttribute> pzTarget = MogCreateObject<KxmAttribute>(pFamily);
    pzOtherScope->AddAttribute(pzTarget);
    // The alias belongs to the scope of its target, and the imported element in the source scope
    // only refers to it. This lets a second imported element use the same alias after the move.
    KxmSmartPtr<KxmElementAlias> pzAlias = pzOtherScope->CreateElementAlias(KxmSmartPtr<KxmElement>(pzTarget));
    KxmSmartPtr<KxmImportedElement> pzImported = pzSrcScope->CreateImportedElement(pzAlias);
    const int32_t iCode = pzMaster->PrepareGruhMeaningCode("$Refers");
    // Links the attribute that will move to the imported element that stays behind, so that the
    // move has to provide a counterpart in the destination.
    ASSERT_NE(nullptr, pzMaster->AddGruhPair(KxmSmartPtr<KxmElement>(pzImported), iCode, 1, false));

    m_pzModel->MoveComponentForMoxInternalUse(pzDst);

    // The attribute moved and was numbered by its new scope.
    EXPECT_EQ(0u, pzSrcScope->GetAttributeList().GetSize());
    EXPECT_EQ(2u, pzDstScope->GetAttributeList().GetSize());
    // The destination already has an attribute with id 1, so the one coming in, also numbered 1 in
    // its old scope, becomes 2.
    EXPECT_EQ(2, pzMaster->GetElementId());
    // The source keeps its imported element; the destination refers to the same alias.
    EXPECT_EQ(1u, pzSrcScope->GetImportedElementList().GetSize());
    ASSERT_EQ(1u, pzDstScope->GetImportedElementList().GetSize());
    KxmSmartPtr<KxmImportedElementBase> pzNewRef = *pzDstScope->GetImportedElementList().Begin();
    EXPECT_EQ(pzAlias, pzNewRef->GetReferredElementAlias());
    // One relation was made above; the second leads to the new imported element. The old relation
    // is kept, as its imported element remains in the source.
    EXPECT_EQ(2, pzMaster->GetGruhListSize(iCode, true, false));
    EXPECT_NE(nullptr, pzMaster->FindConnectingRelation(iCode, KxmSmartPtr<KxmElement>(pzNewRef)));
}

TEST_F(KxmModelTest, ArchiveKeepsTheCounter)
{
    m_pzModel->CreateComponent(3);
    m_pzModel->CreateComponent(3);
    for (bool bCompact : {false, true}) {
        const Bytes vBytes = Store(bCompact, [&](KxmArchive& ar) { m_pzModel->SerializeContents(ar); });
        KxmSmartPtr<KxmModel> pzRead = NewModel(m_pzSession);
        Load(vBytes, bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(2, pzRead->GetLastComponentIdForMoxInternalUse());
        // Writing the read model again has to give the same bytes, in both widths. A value that is
        // written but not taken over on reading would show up here once it differs from that of a
        // new model.
        EXPECT_EQ(vBytes, Store(bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }));
    }
}

} // namespace mox
