/*
 * Checks that adding a body leaves version-2 records and mox entities linked in both directions,
 * and that refused calls leave nothing behind. The tests build components, comp reps and trees by
 * hand where an existing comp rep is needed, and otherwise let ax_addbdy make them. Outcomes are
 * read from the model's body list, the body ids, the current body and the number of top occurrence
 * trees, with the error log showing which check refused a call.
 */
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"

#include "vuq_element/brep_edit/body_marks/BodyOperation.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"

#include <gtest/gtest.h>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

class AddBodyTest : public KernelBodyFixture {
protected:
    // Gives the comp rep linked to a body, or a null pointer for an unlinked body; the read itself
    // returns 0 in both cases.
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    // Passes no list to fill and uses only the returned count. Tests compare it before and after a
    // call to see whether a tree was attached.
    static size_t TopTreeCount(const mox::KxmModelSessionPtr& pzSession)
    {
        return static_cast<size_t>(pzSession->GetModel()->CollectTopComponentOccTree(nullptr));
    }
};

// A new body: in a new part component with a B-rep comp rep bound to it
// through the shared operation, an occurrence tree attached to the model
// whose root uses the comp rep, loaded, current, with its id and type.
TEST_F(AddBodyTest, ANewBodyComesWithItsComponentCompRepAndTree)
{
    // Taken before the call, so the test depends on the increase by one and not on what the
    // fixture already holds.
    const size_t nTree = TopTreeCount(m_pzSession);
    _AX_BODY* pzBody = nullptr;
    QrvErrorLogScope zLog;
    // Id 12, type 4 and the ignored 99 all differ, so a mixed-up argument would show in the checks
    // on id and type.
    ASSERT_EQ(0, ax_addbdy(12, 4, 99, &pzBody)) << ErrorStackText();
    ASSERT_NE(nullptr, pzBody);
    EXPECT_EQ(12, BrepIdOf(pzBody));
    EXPECT_EQ(4, pzBody->iBodyType);
    // Starts at -1, a value the loaded flag is not expected to have, so the 1 below has to come
    // from the read.
    int iLoadF = -1;
    ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
    EXPECT_EQ(1, iLoadF);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzBody, pzCurrent);
    EXPECT_EQ(12, *ax_GetCurrentBodyIdPtr());
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzBody}));

    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    ASSERT_FALSE(pzRep.IsNull());
    EXPECT_EQ(KxmCompRep::BREP_TYPE, pzRep->GetCompRepType());
    // The comp rep leads to the body and, further down, the component leads to it as well; the two
    // links are stored separately and can fail separately.
    EXPECT_EQ(pzBody, vuq::KelElementCast::GetQox2Body(pzRep));
    EXPECT_EQ(vuq::BodyOperation::Instance(), pzRep->GetBodyOperationForVuqInternalUse());
    const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    ASSERT_FALSE(pzComponent.IsNull());
    EXPECT_EQ(3, pzComponent->GetType());
    EXPECT_EQ(static_cast<void*>(pzBody), pzComponent->GetElementLayerRecord());
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    ASSERT_FALSE(pzOcc.IsNull());
    EXPECT_EQ(pzRep, pzOcc->GetUsedRepresentation());
    EXPECT_EQ(pzComponent, pzOcc->GetOwnerOccTree()->GetOwnerComponent());
    EXPECT_EQ(nTree + 1, TopTreeCount(m_pzSession));
    // ax_addbdy sets this flag on the body's entity directly, and here it is read back through its
    // accessor.
    int bRequire = 0;
    ASSERT_EQ(0, ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bRequire));
    EXPECT_EQ(1, bRequire);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
}

// Body 4 is made last and so is current. Asking for id 3 must therefore switch the current body
// back, which a call that merely returned the pointer would not do.
TEST_F(AddBodyTest, TheIdOfAnExistingBodyGivesThatBodyAndMakesNothing)
{
    _AX_BODY* pzFirst = nullptr;
    _AX_BODY* pzSecond = nullptr;
    ASSERT_EQ(0, ax_addbdy(3, -1, 0, &pzFirst));
    ASSERT_EQ(0, ax_addbdy(4, -1, 0, &pzSecond));
    // Counted after both bodies exist, so any tree made by the third call would show.
    const size_t nTree = TopTreeCount(m_pzSession);
    _AX_BODY* pzAgain = nullptr;
    // Type 7 is asked for, but the existing body keeps its -1.
    ASSERT_EQ(0, ax_addbdy(3, 7, 0, &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);
    EXPECT_EQ(-1, pzAgain->iBodyType) << "the body is given back as it is";
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzFirst, pzCurrent);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzFirst, pzSecond}));
    EXPECT_EQ(nTree, TopTreeCount(m_pzSession));
}

// Ids of 0 and below name no body: each call makes a new one, stored under 0.
TEST_F(AddBodyTest, AnIdOfZeroOrBelowAlwaysMakesANewBody)
{
    _AX_BODY* pzA = nullptr;
    _AX_BODY* pzB = nullptr;
    ASSERT_EQ(0, ax_addbdy(0, -1, 0, &pzA));
    // A body stored under 0 already exists at this point. A lookup by 0 would return it; the new
    // pointer proves that no lookup takes place.
    ASSERT_EQ(0, ax_addbdy(-4, -1, 0, &pzB));
    EXPECT_NE(pzA, pzB);
    EXPECT_EQ(0, BrepIdOf(pzA));
    EXPECT_EQ(0, BrepIdOf(pzB));
    EXPECT_EQ(2u, ModelBodies().size());
}

TEST_F(AddBodyTest, NoOutputIsRefused)
{
    QrvErrorLogScope zLog;
    // The null output is refused before the lookup and before anything is built, hence the empty
    // body list.
    EXPECT_EQ(2, ax_addbdy(1, -1, 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_addbdy", "NULL pointer"));
    EXPECT_TRUE(ModelBodies().empty());
}

// Without a format-3 model nothing can be made, and nothing stays.
TEST_F(AddBodyTest, WithoutAFormat3ModelNothingIsMadeAndNothingStays)
{
    // An empty session makes the first step inside ax_addbdy fail, before a component or body
    // exists.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, mox::KxmModelSessionPtr()));
    _AX_BODY* pzBody = nullptr;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, ax_addbdy(1, -1, 0, &pzBody));
        EXPECT_TRUE(zLog.Has("ax_addbdy", "Failed to allocate QOX3 entities."));
    }
    EXPECT_EQ(nullptr, pzBody);
    EXPECT_TRUE(ModelBodies().empty());
    // Put back for the fixture's teardown. The checks above are EXPECTs, so this line is reached
    // even when one of them fails.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
}

// The body of an existing comp rep: a B-rep comp rep gives the body it
// keeps, linked to the occurrence and the component, with a version-2
// attribute (ids 1, 2, ...) for each of the comp rep's attributes.
TEST_F(AddBodyTest, TheBodyOfAnExistingCompRepTakesItsAttributes)
{
    const KxmSmartPtr<KxmCompRep> pzRep = vuq::KelCompRepImpl::CreateBrep(0);
    // The body exists as soon as the comp rep does; the call under test has to return this one and
    // not make another.
    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
    KxmSmartPtr<mox::KxmAttribute> pzAttr1, pzAttr2;
    // Made with the comp rep as owner, which puts them in the scope that ax_AddBodyForQox3Element
    // walks. The ids 1 and 2 expected below follow this order.
    mox::MogCreateAttribute(23, pzRep, &pzAttr1);
    mox::MogCreateAttribute(30001, pzRep, &pzAttr2);

    _AX_BODY* pzGiven = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_AddBodyForQox3Element(pzRep, pzTree->GetRootOccurrence(), &pzGiven)) << ErrorStackText();
    EXPECT_EQ(pzBody, pzGiven);
    EXPECT_EQ(static_cast<void*>(pzBody), pzComponent->GetElementLayerRecord());
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    // The root occurrence is its own original here, so the body is paired with exactly the one
    // passed in.
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzOcc);
    EXPECT_EQ(1, BrepIdOf(vuq::KelElementCast::GetQox2Attribute(pzAttr1)));
    EXPECT_EQ(2, BrepIdOf(vuq::KelElementCast::GetQox2Attribute(pzAttr2)));
    // Asked again, the component's body comes back.
    _AX_BODY* pzAgain = nullptr;
    // The second call ends at the component's back link, before the attribute loop, so the
    // attribute ids are not assigned again.
    ASSERT_EQ(0, ax_AddBodyForQox3Element(pzRep, pzTree->GetRootOccurrence(), &pzAgain));
    EXPECT_EQ(pzBody, pzAgain);
    EXPECT_EQ(1, BrepIdOf(vuq::KelElementCast::GetQox2Attribute(pzAttr1)));
}

TEST_F(AddBodyTest, APolygonRepGetsABodyOfItsOwn)
{
    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
    // The type name decides what GetCompRepType answers, and with it the branch that allocates a
    // body instead of asking the comp rep for one.
    pzRep->SetCompRepTypeName("PolygonRep");
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
    _AX_BODY* pzBody = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_AddBodyForQox3Element(pzRep, pzTree->GetRootOccurrence(), &pzBody)) << ErrorStackText();
    ASSERT_NE(nullptr, pzBody);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzBody}));
    EXPECT_EQ(pzRep, RepOf(pzBody));
    // For a polygon representation the link runs from body to comp rep only; the way back goes
    // through the component.
    EXPECT_EQ(nullptr, pzRep->GetBodyForVuqInternalUse()) << "a polygon rep keeps no body";
    // The model had no bodies, so the largest id is 0 and the new one gets 1.
    EXPECT_EQ(1, BrepIdOf(pzBody));
}

// Runs the argument checks of ax_AddBodyForQox3Element one at a time: a row spoils one argument
// and names the condition that has to appear in the log.
TEST_F(AddBodyTest, TheBodyOfACompRepNeedsMatchingArguments)
{
    const KxmSmartPtr<KxmCompRep> pzRep = vuq::KelCompRepImpl::CreateBrep(0);
    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
    const KxmSmartPtr<mox::KxmComponent> pzOther = m_pzSession->GetModel()->CreateComponent(3);
    const KxmSmartPtr<KxmCompRep> pzOtherRep = mox::MogCreateObject<KxmCompRep>(Family());
    pzOther->GetComponentScope()->AddRepresentation(pzOtherRep);
    // Not added to a component's scope, so it has no owner component.
    const KxmSmartPtr<KxmCompRep> pzLoose = mox::MogCreateObject<KxmCompRep>(Family());
    _AX_BODY* pzBody = nullptr;
    // Rows carry the output address too, so that the null output can be tested in the same loop as
    // the rest.
    const struct {
        const char* acCase;
        KxmSmartPtr<KxmCompRep> pzRep;
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        _AX_BODY** ppzBody;
        const char* acText;
    } azCase[] = {
        {"no comp rep", nullptr, pzTree->GetRootOccurrence(), &pzBody, "!pzRep.IsNull()"},
        {"no occurrence", pzRep, nullptr, &pzBody, "!pzOcc.IsNull()"},
        {"no output", pzRep, pzTree->GetRootOccurrence(), nullptr, "ppzBody != 0"},
        {"comp rep in no component", pzLoose, pzTree->GetRootOccurrence(), &pzBody, "!pzComp.IsNull()"},
        {"occurrence of another component", pzOtherRep, pzTree->GetRootOccurrence(), &pzBody,
         "pzComp == pzOrgOcc->GetComponent()"},
    };
    for (const auto& zCase : azCase) {
        // A fresh log for a row, so a message from an earlier row cannot satisfy the check.
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_AddBodyForQox3Element(zCase.pzRep, zCase.pzOcc, zCase.ppzBody)) << zCase.acCase;
        EXPECT_TRUE(zLog.Has(nullptr, zCase.acText)) << zCase.acCase << ErrorStackText();
    }
    // The rows share one output and one component. Both still being empty shows that the checks
    // come before any linking.
    EXPECT_EQ(nullptr, pzBody);
    EXPECT_EQ(nullptr, pzComponent->GetElementLayerRecord());
}

TEST_F(AddBodyTest, AllocatingABodyForACompRepTakesTheGivenOrTheNextId)
{
    _AX_BODY* pzFirst = NewKernelBody();
    // Fixes the largest id at 5, which makes 6 the expected next one.
    ASSERT_EQ(0, ax_setidx(pzFirst, 5));
    const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
    pzRep->SetCompRepTypeName("PolygonRep");
    _AX_BODY* pzNext = nullptr;
    _AX_BODY* pzGiven = nullptr;
    ASSERT_EQ(0, ax_AllocateAndInitBodyForQox3CompRep(pzRep, &pzNext, 0, 0));
    // The same comp rep again, but unlinked and with an id of its own, so the flag and the id are
    // both seen to take effect.
    ASSERT_EQ(0, ax_AllocateAndInitBodyForQox3CompRep(pzRep, &pzGiven, 1, 40));
    EXPECT_EQ(6, BrepIdOf(pzNext));
    EXPECT_EQ(40, BrepIdOf(pzGiven));
    EXPECT_EQ(-1, pzNext->iBodyType);
    EXPECT_EQ(pzRep, RepOf(pzNext));
    EXPECT_TRUE(RepOf(pzGiven).IsNull()) << "unlinked";
    // New bodies are appended, so the list follows creation order and not the ids.
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzFirst, pzNext, pzGiven}));
    QrvErrorLogScope zLog;
    _AX_BODY* pzNone = reinterpret_cast<_AX_BODY*>(&zLog);
    EXPECT_EQ(99, ax_AllocateAndInitBodyForQox3CompRep(nullptr, &pzNone, 0, 0));
    EXPECT_EQ(99, ax_AllocateAndInitBodyForQox3CompRep(pzRep, nullptr, 0, 0));
    EXPECT_TRUE(zLog.Has(nullptr, "!pzRep.IsNull()"));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzBody != 0"));
    // The two refused calls added no body to the three already there.
    EXPECT_EQ(3u, ModelBodies().size());
}

TEST_F(AddBodyTest, ResettingABodyEmptiesItsListsAndRefusesWhatIsNoBody)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzVertex = BrepListOf(pzBody, AX_LIST_BODY_VERTEX).at(0);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_ResetBodyElements(nullptr));
    // A vertex handle passed off as a body: the record's own type field gives it away, and the
    // call returns 1 as for null.
    EXPECT_EQ(1, ax_ResetBodyElements(reinterpret_cast<_AX_BODY*>(pzVertex)));
    EXPECT_TRUE(zLog.Has("ax_ResetBodyElements", "NULL pointer"));
    // Checked between the refusals and the real reset, so the lists are known to be full until
    // then.
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    // The id tables start afresh: no element is known by id any more.
    ASSERT_EQ(0, ax_ResetBodyElements(pzBody));
    AX_ELEMENT* pzFound = nullptr;
    // Vertex id 1 of the cube can no longer be looked up once the tables are new.
    EXPECT_NE(0, ax_CheckIndexTable(pzBody, AX_TYPE_VERTEX, 1, &pzFound));
    ReleasePins(pzBody);
    ASSERT_EQ(0, ax_ClearBodyAllElements(pzBody));
}

} // namespace
