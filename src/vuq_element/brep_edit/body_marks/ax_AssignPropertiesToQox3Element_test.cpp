/*
 * Checks both directions of the property transfer on a kernel model. The fixture first puts the
 * model into a state where the units are the only values that qualify for copying, so a test
 * raises just the values it is about and reads back which keys arrived. Failure tests hand in
 * null, objects of the wrong kind and an absent current model, and look at the code, the log and
 * the untouched properties. The parameterized part builds components from pairs of CAD ids and
 * compares the model's source and target systems after the derivation.
 */
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"

#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Adds comp rep helpers to KernelModelFixture and uses its m_pzModel and m_pzSession: the first
// takes the model values, the second supplies the components.
class CompRepModelPropertiesTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        // The values a freshly initialised kernel has.
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
        ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 1.0));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-9));
        // 100 is not above the limit for CAD ids, so neither id is copied unless a test raises it.
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 100));
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 100));
        double adTol[3] = {0, 0, 0};
        // Read back after the tolerances above are set, so that the limit used here is the one the
        // copying will see.
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, adTol));
        m_dUnderflow = adTol[1];
        // Equal to the limit and not above it, which keeps "$OrgCoincTol" out by default.
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, m_dUnderflow));
    }
    KxmSmartPtr<mox::KxmComponent> NewComponent()
    {
        return m_pzSession->GetModel()->CreateComponent(1);
    }
    KxmSmartPtr<mox::KxmCompRep> AddCompRep(const KxmSmartPtr<mox::KxmComponent>& pzComponent)
    {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        mox::MogCreateObject(pzRep, Family());
        pzRep->SetCompRepTypeName("brep");
        // The code under test finds comp reps through the component's scope, so one that is not
        // added here would be passed over.
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    }
    // A comp rep whose CAD ids make the product id source * 1000 + ...
    void AddCompRepWithIds(const KxmSmartPtr<mox::KxmComponent>& pzComponent, int32_t iSource, int32_t iTarget)
    {
        const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(pzComponent);
        pzRep->SetIntegerProperty("$OrgCadId", iSource);
        pzRep->SetIntegerProperty("$TargetCadId", iTarget);
    }
    // Keys come back in the fixed order of this list and not in the order of storing, so tests can
    // compare whole vectors.
    static std::vector<std::string> Keys(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
    {
        std::vector<std::string> vec;
        for (const char* acKey : {"$LengthUnit", "$WeightUnit", "$OrgCoincTol", "$OrgCadId", "$TargetCadId"})
            if (pzRep->OnGetPropertyTypeForVuqInternalUse(acKey) != mox::KXM_PROPTYPE_UNKNOWN)
                vec.push_back(acKey);
        return vec;
    }
    void ExpectSystems(int32_t iSource, int32_t iTarget)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_GetModelOrgCadId(m_pzModel, &i));
        EXPECT_EQ(iSource, i);
        EXPECT_EQ(0, ax_GetModelDstCadId(m_pzModel, &i));
        EXPECT_EQ(iTarget, i);
    }

    double m_dUnderflow = 0.0;
};

TEST_F(CompRepModelPropertiesTest, DefaultModelGivesOnlyTheUnits)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(NewComponent());
    EXPECT_EQ(0, ax_AssignPropertiesToCompRep(pzRep.Get()));
    EXPECT_EQ((std::vector<std::string>{"$LengthUnit", "$WeightUnit"}), Keys(pzRep));
    double d = 0.0;
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$LengthUnit", &d));
    EXPECT_EQ(1.0, d);
}

TEST_F(CompRepModelPropertiesTest, ValuesAboveTheirLimitsAreCopied)
{
    // These values all differ from the fixture's, so a default that was copied by mistake would
    // show.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 0.5));
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.002));
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 110));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 123));
    const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(NewComponent());
    EXPECT_EQ(0, ax_AssignPropertiesToCompRep(pzRep.Get()));
    double d = 0.0;
    int32_t i = 0;
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$LengthUnit", &d));
    EXPECT_EQ(25.4, d);
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$WeightUnit", &d));
    EXPECT_EQ(0.5, d);
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$OrgCoincTol", &d));
    EXPECT_EQ(0.002, d);
    EXPECT_TRUE(pzRep->GetIntegerProperty("$OrgCadId", &i));
    EXPECT_EQ(110, i);
    EXPECT_TRUE(pzRep->GetIntegerProperty("$TargetCadId", &i));
    EXPECT_EQ(123, i);
}

TEST_F(CompRepModelPropertiesTest, PropertyAlreadyThereIsKept)
{
    // The model holds 123 and 25.4, the comp rep 150 and 2.0; the copying has to leave the latter
    // pair alone and still add the missing "$WeightUnit".
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 123));
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(NewComponent());
    pzRep->SetIntegerProperty("$TargetCadId", 150);
    pzRep->SetFloatingPointProperty("$LengthUnit", 2.0);
    EXPECT_EQ(0, ax_AssignPropertiesToCompRep(pzRep.Get()));
    int32_t i = 0;
    double d = 0.0;
    EXPECT_TRUE(pzRep->GetIntegerProperty("$TargetCadId", &i));
    EXPECT_EQ(150, i);
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$LengthUnit", &d));
    EXPECT_EQ(2.0, d);
    // A second run adds nothing and changes nothing.
    EXPECT_EQ(0, ax_AssignPropertiesToCompRep(pzRep.Get()));
    EXPECT_EQ((std::vector<std::string>{"$LengthUnit", "$WeightUnit", "$TargetCadId"}), Keys(pzRep));
}

TEST_F(CompRepModelPropertiesTest, UnitTheModelDoesNotKnowIsNotCopied)
{
    // A model read from a file without a weight unit.
    KxmSmartPtr<mox::KxmElement> pzOwner;
    ASSERT_EQ(0, ax_GetElementPropertyOwner(reinterpret_cast<AX_ELEMENT*>(m_pzModel), &pzOwner));
    pzOwner->RemoveProperty("$WeightUnit");
    double dUnit = 0.0;
    // Makes sure that the getter really answers -1 now, since the test is about that answer and
    // not about a failing getter.
    ASSERT_EQ(-1, ax_GetModelWeightUnit(m_pzModel, &dUnit));
    const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(NewComponent());
    EXPECT_EQ(0, ax_AssignPropertiesToCompRep(pzRep.Get()));
    EXPECT_EQ((std::vector<std::string>{"$LengthUnit"}), Keys(pzRep));
}

TEST_F(CompRepModelPropertiesTest, EveryCompRepOfEveryComponentIsAssigned)
{
    // Two comp reps in one component and one in another cover both loops, the one over comp reps
    // and the one over components.
    const KxmSmartPtr<mox::KxmComponent> pzFirst = NewComponent();
    const KxmSmartPtr<mox::KxmCompRep> pzRep1 = AddCompRep(pzFirst);
    const KxmSmartPtr<mox::KxmCompRep> pzRep2 = AddCompRep(pzFirst);
    const KxmSmartPtr<mox::KxmCompRep> pzRep3 = AddCompRep(NewComponent());
    EXPECT_EQ(0, ax_AssignPropertiesToQox3Element());
    for (const auto& pzRep : {pzRep1, pzRep2, pzRep3})
        EXPECT_EQ((std::vector<std::string>{"$LengthUnit", "$WeightUnit"}), Keys(pzRep));
}

TEST_F(CompRepModelPropertiesTest, MissingInputsGiveTheErrorCode)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_AssignPropertiesToCompRep(nullptr));
    EXPECT_TRUE(zLog.Raised("pzCompRep != 0"));
    EXPECT_EQ(99, ax_AssignPropertiesToQox3ElementInComponent(nullptr));
    // Handles of another kind are refused, not written.
    const KxmSmartPtr<mox::KxmComponent> pzComponent = NewComponent();
    // The cast changes the pointer's type alone; the object behind it is still a component, which
    // q3_RequireObject has to find out.
    EXPECT_EQ(99, ax_AssignPropertiesToCompRep(reinterpret_cast<mox::KxmCompRep*>(pzComponent.Get())));
    EXPECT_EQ(mox::KXM_PROPTYPE_UNKNOWN, pzComponent->OnGetPropertyTypeForVuqInternalUse("$LengthUnit"));
    const KxmSmartPtr<mox::KxmCompRep> pzOther = AddCompRep(pzComponent);
    EXPECT_EQ(99, ax_AssignPropertiesToQox3ElementInComponent(reinterpret_cast<mox::KxmComponent*>(pzOther.Get())));
    EXPECT_TRUE(Keys(pzOther).empty());

    // Without a current model the first getter fails and nothing is stored.
    const KxmSmartPtr<mox::KxmCompRep> pzRep = AddCompRep(NewComponent());
    ax_SetModel(nullptr);
    zLog.Clear();
    EXPECT_EQ(99, ax_AssignPropertiesToCompRep(pzRep.Get()));
    // "$LengthUnit" is the first row of the table, so the failure carries that row's name and no
    // later row is reached.
    EXPECT_TRUE(zLog.Has("ax_AssignPropertiesToCompRep", "pfnGetValue"));
    EXPECT_TRUE(Keys(pzRep).empty());
    // Both calls ask the current model for something before they look at a component, so they fail
    // as a whole.
    EXPECT_EQ(99, ax_AssignPropertiesToQox3Element());
    EXPECT_EQ(99, ax_SetCommonProductIDFromQox3Element());
    ax_SetModel(m_pzModel);
}

// The common product id: each case gives the comp reps of each component
// as (source, target) pairs; an empty component has no comp rep.
struct CommonIdCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* acName;
    std::vector<std::vector<std::pair<int32_t, int32_t>>> vvComponents;
    // 0 lets the derivation run; a positive value has to stop it.
    int32_t iModelProductId;
    // The systems expected afterwards; 105 and 105 are the starting values and mean that nothing
    // was set.
    int32_t iSource;
    int32_t iTarget;
};

class CommonProductIdTest : public CompRepModelPropertiesTest,
                            public ::testing::WithParamInterface<CommonIdCase> {};

TEST_P(CommonProductIdTest, SetsTheSystemsOfTheOneCommonId)
{
    const CommonIdCase& zCase = GetParam();
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, zCase.iModelProductId));
    for (const auto& vecRep : zCase.vvComponents) {
        const KxmSmartPtr<mox::KxmComponent> pzComponent = NewComponent();
        for (const auto& zIds : vecRep)
            AddCompRepWithIds(pzComponent, zIds.first, zIds.second);
    }
    // Start from systems that no case derives.
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 105));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 105));
    EXPECT_EQ(0, ax_SetCommonProductIDFromQox3Element());
    ExpectSystems(zCase.iSource, zCase.iTarget);
}

// In the disagreeing case the first component's ids are 110231 and 120231, so it drops out, and
// 130 with 140 gives 130000 + 1400 - 999 = 130401, which parses back to 130 and 140.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonProductIdTest,
    ::testing::Values(
        // 110231 and a component without comp reps (id 0).
        CommonIdCase{"OneIdAndAnEmptyComponent", {{{110, 123}}, {}}, 0, 110, 123},
        CommonIdCase{"TwoEqualIds", {{{110, 123}}, {{110, 123}, {110, 123}}}, 0, 110, 123},
        // 110231 against 100231.
        CommonIdCase{"TwoDifferentIdsChangeNothing", {{{110, 123}}, {{100, 123}}}, 0, 105, 105},
        // Comp reps that disagree make their component count as 0.
        CommonIdCase{"DisagreeingCompRepsAreSkipped", {{{110, 123}, {120, 123}}, {{130, 140}}}, 0, 130, 140},
        // Target 523 makes 100235, whose last digit the parse refuses.
        CommonIdCase{"UnparsableIdGivesNoSystem", {{{100, 523}}}, 0, 100, 100},
        CommonIdCase{"ModelWithProductIdIsLeftAlone", {{{110, 123}}}, 110231, 105, 105},
        CommonIdCase{"NoComponentsChangeNothing", {}, 0, 105, 105}),
    [](const ::testing::TestParamInfo<CommonIdCase>& info) { return std::string(info.param.acName); });

TEST_F(CompRepModelPropertiesTest, CompRepWithoutCadIdsCountsAs100001)
{
    // Both absent ids are read as 100, and 100000 + 1000 - 999 = 100001.
    const KxmSmartPtr<mox::KxmComponent> pzComponent = NewComponent();
    AddCompRep(pzComponent);
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 105));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 105));
    EXPECT_EQ(0, ax_SetCommonProductIDFromQox3Element());
    ExpectSystems(100, 100);
    int32_t iProductId = 0;
    // The model has a positive product id once the systems are set, so a further call would return
    // at its first check.
    EXPECT_EQ(0, ax_GetModelProductId(m_pzModel, &iProductId));
    EXPECT_EQ(100001, iProductId);
}

} // namespace
