/*
 * Exercises healing options on a model and on bodies: they are written from known settings,
 * inspected key by key, converted back and cleared. The fixture saves the switches, which belong
 * to no model, clears the live ones and puts everything back afterwards, so tests do not affect
 * each other. Most tests change the model or switches through their setters, call one entry and
 * then look at the attribute directly. Where a test changes the current model or detaches a comp
 * rep, it restores that itself before it ends.
 */
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetBodySwitch.h"
#include "vuq_element/qox3_interface/q3_GetCompRepProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The valid indexes are 0 to 323. The tests use 323 as the last good index and 324 as the first
// refused one, and the save and restore loops cover only this many switches.
constexpr int NUM_SWITCH = 324;

class HealingOptionTest : public axtest::BrepBodyFixture {
protected:
    // The base set-up comes first because it provides m_pzModel. The switches are saved before
    // ax_ClearAllSwitch, since saving afterwards would record zeros and lose the values to
    // restore.
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        for (int i = 0; i < NUM_SWITCH; ++i) {
            ax_GetSwitch(i, &m_aiSwitch[i]);
            ax_GetOrgSwitch(i, &m_aiOrgSwitch[i]);
        }
        ax_ClearAllSwitch();
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 110231));
        // Starts from 0, so a first assignment must raise the count to 1 and the "if not exist"
        // entry must at first do nothing.
        ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 0));
        ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 1.0));
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 100));
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 100));
    }
    void TearDown() override
    {
        // The switch setters take no model, so values left behind would still be in force for the
        // next test.
        for (int i = 0; i < NUM_SWITCH; ++i) {
            ax_SetSwitch(i, m_aiSwitch[i]);
            ax_SetOrgSwitch(i, m_aiOrgSwitch[i]);
        }
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* ModelHandle() const { return reinterpret_cast<AX_ELEMENT*>(m_pzModel); }
    // Reaches the owner through the session and not through the lookup that the tested functions
    // use, so an error in that lookup cannot hide itself.
    KxmSmartPtr<mox::KxmElementOwner> ModelOwner() const { return m_pzSession->GetModelComponent(); }
    KxmSmartPtr<mox::KxmAttribute> ModelOption() const
    {
        return ModelOwner()->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION);
    }
    // Asks for the property's type and not its value, which tells an absent key from one that
    // holds 0.
    static bool Has(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey)
    {
        return pzAttr->OnGetPropertyTypeForVuqInternalUse(strKey.c_str()) != mox::KXM_PROPTYPE_UNKNOWN;
    }
    static int32_t IntOf(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey)
    {
        // An unlikely start value, so a key that cannot be read also fails the caller's
        // comparison.
        int32_t i = -12345;
        EXPECT_TRUE(pzAttr->GetIntegerProperty(strKey.c_str(), &i)) << strKey;
        return i;
    }
    // Returns the indexes in ascending order. Comparing the whole list shows both that the
    // expected keys are there and that no others are.
    static std::vector<int> SwitchKeysOf(const KxmSmartPtr<mox::KxmAttribute>& pzAttr)
    {
        std::vector<int> v;
        for (int i = 0; i < NUM_SWITCH; ++i)
            if (Has(pzAttr, "$Switch/$" + std::to_string(i)))
                v.push_back(i);
        return v;
    }
    int32_t NumExecution() const
    {
        int32_t n = -1;
        EXPECT_EQ(0, ax_GetModelNumExecution(m_pzModel, &n));
        return n;
    }

    // The live switches, then the original ones, as they were before the test.
    int m_aiSwitch[NUM_SWITCH] = {};
    int m_aiOrgSwitch[NUM_SWITCH] = {};
};

TEST_F(HealingOptionTest, ModelOptionHoldsTheRunsSettings)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 9, 0.25));
    ax_SetSwitch(5, 2);
    // The last valid index, which shows that the writer's loop reaches the end of the switches.
    ax_SetSwitch(323, 1);
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    const KxmSmartPtr<mox::KxmAttribute> pzOption = ModelOption();
    ASSERT_FALSE(pzOption.IsNull());
    EXPECT_EQ(110231, IntOf(pzOption, "$ProductID"));
    for (int i = 0; i < 16; ++i) {
        // The two start values differ, so a tolerance that was never read cannot pass as equal.
        double dExpected = 0.0, dStored = -1.0;
        ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &dExpected));
        EXPECT_TRUE(pzOption->GetFloatingPointProperty(("$Tol/$" + std::to_string(i)).c_str(), &dStored)) << i;
        EXPECT_EQ(dExpected, dStored) << i;
    }
    EXPECT_EQ((std::vector<int>{5, 323}), SwitchKeysOf(pzOption));
    EXPECT_EQ(2, IntOf(pzOption, "$Switch/$5"));
    EXPECT_EQ(1, IntOf(pzOption, "$NumHealed"));
    std::string strVersion;
    EXPECT_TRUE(pzOption->GetTextProperty("$VuqVersion", &strVersion));
    EXPECT_EQ("19.0.1", strVersion);
    EXPECT_TRUE(Has(pzOption, "$Date"));
    EXPECT_TRUE(Has(pzOption, "$Time"));
    // The option's count of 1 was above the model's 0, so the assignment raised the model's count
    // as well.
    EXPECT_EQ(1, NumExecution());
}

// The first two calls take both counts to 1 and then 2. With the model set to 7, the third call
// makes the option's count 3 and leaves the model at 7.
TEST_F(HealingOptionTest, SecondAssignmentCountsAndRaisesTheExecutionCount)
{
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    EXPECT_EQ(2, IntOf(ModelOption(), "$NumHealed"));
    EXPECT_EQ(2, NumExecution());
    // A higher count of the model stays.
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 7));
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    EXPECT_EQ(3, IntOf(ModelOption(), "$NumHealed"));
    EXPECT_EQ(7, NumExecution());
}

TEST_F(HealingOptionTest, IfNotExistNeedsAHealedModelWithoutOption)
{
    ASSERT_EQ(0, ax_AssignHealingOptionInModelIfNotExist());
    EXPECT_TRUE(ModelOption().IsNull());

    // A count of 1 is the smallest that lets the entry create an option.
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 1));
    ASSERT_EQ(0, ax_AssignHealingOptionInModelIfNotExist());
    const KxmSmartPtr<mox::KxmAttribute> pzOption = ModelOption();
    ASSERT_FALSE(pzOption.IsNull());
    EXPECT_EQ(1, IntOf(pzOption, "$NumHealed"));
    EXPECT_FALSE(Has(pzOption, "$Date"));
    EXPECT_FALSE(Has(pzOption, "$Time"));
    // An option that exists is left as it is.
    ASSERT_EQ(0, ax_AssignHealingOptionInModelIfNotExist());
    // A refill would have made this 2, so 1 shows that the second call returned without writing.
    EXPECT_EQ(1, IntOf(pzOption, "$NumHealed"));
}

// A switch that a later run no longer uses must not come back through the
// option: its key goes when the option is rewritten.
TEST_F(HealingOptionTest, RewrittenOptionDropsSwitchesThatAreZeroNow)
{
    ax_SetSwitch(5, 2);
    ax_SetSwitch(44, 2);
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    // The first assignment wrote keys for 5 and 44. The second finds switch 5 at 0 and has to
    // remove its key, not merely skip it.
    ax_SetSwitch(5, 0);
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    EXPECT_EQ((std::vector<int>{44}), SwitchKeysOf(ModelOption()));

    // With the live switches cleared, the 2 found in original switch 44 can only have come from
    // the option.
    ax_ClearAllSwitch();
    ASSERT_EQ(0, ax_CnvHealingOptionV2ToV3());
    int iValue = -1;
    ax_GetOrgSwitch(5, &iValue);
    EXPECT_EQ(0, iValue);
    ax_GetOrgSwitch(44, &iValue);
    EXPECT_EQ(2, iValue);
}

// Writing an option and converting it back gives the model the values that
// were written, whatever the model held in between.
TEST_F(HealingOptionTest, ConversionRestoresTheWrittenValues)
{
    // Set through the raw setter so that storing one value does not alter another. The numbers
    // differ widely and include zeros, so a swapped or skipped index shows up.
    const double adTol[16] = {0.02, 1e-10, 0.005, 2.0, 0.1, 0.03, 0.04, 0.5, 0.0001, 3.5, 0, 0, 0.7, 0, 1e-6, 8.0};
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, i, adTol[i]));
    // Includes the first and the last index and a value of 255, with gaps between them that must
    // come back as 0.
    const int aiSwitch[][2] = {{0, 1}, {7, 1}, {44, 2}, {151, 1}, {204, 3}, {323, 255}};
    for (const auto& z : aiSwitch)
        ax_SetSwitch(z[0], z[1]);
    // Two assignments bring "$NumHealed" to 2, which the execution count at the end of the test
    // relies on.
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());

    // Another run changes everything.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, i, 9.0));
    // Every switch gets 9, also those without a key in the option, so a converter that skipped
    // absent keys would leave a 9 behind.
    for (int i = 0; i < NUM_SWITCH; ++i) {
        ax_SetSwitch(i, 9);
        ax_SetOrgSwitch(i, 9);
    }
    // Put below the option's count of 2, so the conversion has to raise it.
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 1));

    ASSERT_EQ(0, ax_CnvHealingOptionV2ToV3());
    // The getter is expected to give indexes 5 and 6 no less than tolerance 0. Here they are 0.03
    // and 0.04 against 0.02, so the written values come back unchanged.
    for (int i = 0; i < 16; ++i) {
        double dTol = -1.0;
        ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &dTol));
        // What the option holds is what the getter gave when it was written.
        const double dExpected = (i == 5 || i == 6) && adTol[i] < adTol[0] ? adTol[0] : adTol[i];
        EXPECT_EQ(dExpected, dTol) << i;
    }
    std::vector<int> vExpected(NUM_SWITCH, 0);
    for (const auto& z : aiSwitch)
        vExpected[static_cast<size_t>(z[0])] = z[1];
    std::vector<int> vOrg(NUM_SWITCH, -1);
    for (int i = 0; i < NUM_SWITCH; ++i)
        ax_GetOrgSwitch(i, &vOrg[static_cast<size_t>(i)]);
    EXPECT_EQ(vExpected, vOrg);
    // The live switches are the caller's to set.
    int iLive = 0;
    // Switch 1 has no key in the option, so its original value is now 0 while its live value must
    // still be 9.
    ax_GetSwitch(1, &iLive);
    EXPECT_EQ(9, iLive);
    EXPECT_EQ(2, NumExecution());
}

TEST_F(HealingOptionTest, ConversionWithoutValuesChangesNothingButTheSwitches)
{
    // No option at all: nothing changes.
    ax_SetOrgSwitch(3, 7);
    // The 7 survives because the conversion returns before it reaches the switches.
    ASSERT_EQ(0, ax_CnvHealingOptionV2ToV3());
    int iValue = -1;
    ax_GetOrgSwitch(3, &iValue);
    EXPECT_EQ(7, iValue);

    // An option with no tolerance and no switch: all switches become 0 and
    // the tolerances stay.
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    // The live switches are all 0, so this option has no switch keys. Removing the tolerance keys
    // leaves an option that exists but holds neither kind of value.
    const KxmSmartPtr<mox::KxmAttribute> pzOption = ModelOption();
    for (int i = 0; i < 16; ++i)
        pzOption->RemoveProperty(("$Tol/$" + std::to_string(i)).c_str());
    // Set after the option was written, so 4.5 survives only if an absent key leaves the model's
    // tolerance alone.
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 3, 4.5));
    for (int i = 0; i < NUM_SWITCH; ++i)
        ax_SetOrgSwitch(i, 7);
    ASSERT_EQ(0, ax_CnvHealingOptionV2ToV3());
    double dTol = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 3, &dTol));
    EXPECT_EQ(4.5, dTol);
    for (int i = 0; i < NUM_SWITCH; ++i) {
        ax_GetOrgSwitch(i, &iValue);
        ASSERT_EQ(0, iValue) << i;
    }
}

TEST_F(HealingOptionTest, BadSwitchValueLeavesTheOriginalSwitches)
{
    ax_SetSwitch(8, 1);
    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    // Text where an integer is expected. Index 8 is read before it and holds a good 1, so a
    // converter that stored while reading would already have turned original switch 8 from 5 into
    // 1.
    ModelOption()->SetTextProperty("$Switch/$9", "one");
    ax_SetOrgSwitch(8, 5);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CnvHealingOptionV2ToV3());
    int iValue = -1;
    ax_GetOrgSwitch(8, &iValue);
    EXPECT_EQ(5, iValue);
}

// The entry is expected to return 0 in all four cases, so the table tells them apart by whether an
// option appears. The two cases with another load flag keep the B-rep type and the polygon case
// keeps the flag at 1, so one condition is tested at a time.
TEST_F(HealingOptionTest, OnlyLoadedBrepBodiesGetAnOption)
{
    struct {
        const char* acName;
        int iLoadF;
        const char* acRepType;
        bool bOption;
    } azCase[] = {
        {"Loaded", 1, "brep", true},
        {"NotReadYet", 0, "brep", false},
        {"Unloaded", 2, "brep", false},
        {"PolygonRep", 1, "PolygonRep", false},
    };
    for (const auto& zCase : azCase) {
        _AX_BODY* pzBody = NewBody();
        const KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(pzBody);
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, zCase.iLoadF));
        pzRep->SetCompRepTypeName(zCase.acRepType);
        EXPECT_EQ(0, ax_AssignHealingOptionInBody(pzBody)) << zCase.acName;
        int bExist = -1;
        // The body getters are tried only where an option is expected, because they fail on a body
        // without one.
        if (zCase.iLoadF == 1 && std::string(zCase.acRepType) == "brep") {
            EXPECT_EQ(0, ax_IsExistBodyHealingOption(pzBody, &bExist));
            EXPECT_EQ(1, bExist);
            // The model values went onto the comp rep first.
            double dUnit = 0.0;
            EXPECT_EQ(0, q3_GetCompRepLengthUnit(pzRep.Get(), &dUnit));
            int nHealed = 0;
            EXPECT_EQ(0, ax_GetBodyNumExecution(pzBody, &nHealed));
            EXPECT_EQ(1, nHealed);
        }
        // Looks on the comp rep itself, since that is where a body's option is kept.
        EXPECT_EQ(zCase.bOption, !pzRep->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION).IsNull())
            << zCase.acName;
        // Returns the body to a loaded B-rep, so that the next case and the tear-down do not meet
        // the altered state.
        pzRep->SetCompRepTypeName("brep");
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, 1));
    }
}

TEST_F(HealingOptionTest, FirstOfTwoOptionsIsUsedAndClearingTakesBoth)
{
    // Both attributes get the option type and no values, so the order of creation alone decides
    // which is the first.
    const KxmSmartPtr<mox::KxmElementOwner> pzOwner = ModelOwner();
    KxmSmartPtr<mox::KxmAttribute> pzFirst = pzOwner->CreateAttribute();
    pzFirst->SetAttributeType(AX_ATTR_TYPE_HEALING_OPTION);
    KxmSmartPtr<mox::KxmAttribute> pzSecond = pzOwner->CreateAttribute();
    pzSecond->SetAttributeType(AX_ATTR_TYPE_HEALING_OPTION);

    KxmSmartPtr<mox::KxmAttribute> pzFound;
    EXPECT_EQ(0, ax_GetHealingOptionInElementOwner(pzOwner, &pzFound));
    EXPECT_EQ(pzFirst, pzFound);
    AX_ELEMENT* pzHandle = nullptr;
    EXPECT_EQ(0, ax_GetHealingOptionInOwner(ModelHandle(), &pzHandle));
    EXPECT_EQ(vuq::KelElementCast::GetQox2Attribute(pzFirst), pzHandle);

    ASSERT_EQ(0, ax_AssignHealingOptionInModel());
    // The values went into the existing first option: no third was made and the second stayed
    // empty.
    EXPECT_TRUE(Has(pzFirst, "$NumHealed"));
    EXPECT_FALSE(Has(pzSecond, "$NumHealed"));
    int nHealed = 0;
    EXPECT_EQ(0, ax_GetHealingOptionHealedCount(pzHandle, &nHealed));
    EXPECT_EQ(1, nHealed);
    // A marker that shows the count is left untouched when the option has no "$NumHealed".
    nHealed = 42;
    EXPECT_EQ(-1, ax_GetHealingOptionHealedCount(vuq::KelElementCast::GetQox2Attribute(pzSecond), &nHealed));
    EXPECT_EQ(42, nHealed);

    EXPECT_EQ(0, ax_ClearHealingOptionInOwner(ModelHandle()));
    EXPECT_TRUE(pzFirst->IsDeletedObject());
    EXPECT_TRUE(pzSecond->IsDeletedObject());
    EXPECT_TRUE(ModelOption().IsNull());
    // pzHandle still holds the old handle at this point, so a null afterwards shows that the call
    // wrote it.
    EXPECT_EQ(0, ax_GetHealingOptionInOwner(ModelHandle(), &pzHandle));
    EXPECT_EQ(nullptr, pzHandle);
}

TEST_F(HealingOptionTest, BodyValuesComeFromItsCompRepsOption)
{
    _AX_BODY* pzBody = NewBody();
    const KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(pzBody);
    int iValue = -1;
    double dValue = -1.0;
    int bExist = -1;
    EXPECT_EQ(0, ax_IsExistBodyHealingOption(pzBody, &bExist));
    EXPECT_EQ(0, bExist);
    // Index 5 is valid, so the 99 comes from the missing option and not from the range.
    EXPECT_EQ(99, ax_GetBodySwitch(pzBody, 5, &iValue));

    ax_SetSwitch(12, 3);
    ASSERT_EQ(0, ax_AssignHealingOptionInBody(pzBody));
    EXPECT_EQ(0, ax_GetBodySwitch(pzBody, 12, &iValue));
    EXPECT_EQ(3, iValue);
    // Switch 323 was 0 and so has no key, yet it reads as 0 with success. The indexes 324 and -1
    // lie outside the range and give 99.
    EXPECT_EQ(0, ax_GetBodySwitch(pzBody, 323, &iValue));
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(99, ax_GetBodySwitch(pzBody, 324, &iValue));
    EXPECT_EQ(99, ax_GetBodySwitch(pzBody, -1, &iValue));
    EXPECT_EQ(0, ax_GetBodyTolerance(pzBody, 0, &dValue));
    EXPECT_EQ(0.01, dValue);
    EXPECT_EQ(99, ax_GetBodyTolerance(pzBody, 16, &dValue));

    EXPECT_EQ(0, ax_SetBodyOrgCadId(pzBody, 117));
    EXPECT_EQ(0, ax_GetBodyOrgCadId(pzBody, &iValue));
    EXPECT_EQ(117, iValue);
    EXPECT_EQ(0, ax_SetBodyDstCadId(pzBody, 123));
    EXPECT_EQ(0, ax_GetBodyDstCadId(pzBody, &iValue));
    EXPECT_EQ(123, iValue);
    // Reading the value from the comp rep shows that the body's setter stored it there.
    EXPECT_EQ(0, q3_GetCompRepDstCadId(pzRep.Get(), &iValue));
    EXPECT_EQ(123, iValue);
}

// Every body and owner entry with a null handle, a handle of another kind
// and a body without comp rep: the error code, never a read.
TEST_F(HealingOptionTest, BadHandlesGetTheErrorCode)
{
    // Detaching the comp rep leaves a genuine body handle, which passes the null and type checks
    // and fails only when the comp rep is needed.
    _AX_BODY* pzNoRep = NewBody();
    KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzNoRep, &pzKxmBody));
    pzKxmBody->SetPairCompRep(nullptr);
    _AX_BODY* pzModelAsBody = reinterpret_cast<_AX_BODY*>(m_pzModel);
    // The index k in a failure message tells which handle it was: 0 is null, 1 the model, 2 the
    // body without comp rep.
    _AX_BODY* const apzBad[] = {nullptr, pzModelAsBody, pzNoRep};

    int iValue = 0;
    double dValue = 0.0;
    AX_ELEMENT* pzHandle = nullptr;
    QrvErrorLogScope zLog;
    for (size_t k = 0; k < sizeof(apzBad) / sizeof(apzBad[0]); ++k) {
        _AX_BODY* pzBody = apzBad[k];
        EXPECT_EQ(99, ax_AssignHealingOptionInBody(pzBody)) << k;
        EXPECT_EQ(99, ax_IsExistBodyHealingOption(pzBody, &iValue)) << k;
        EXPECT_EQ(99, ax_GetBodySwitch(pzBody, 0, &iValue)) << k;
        EXPECT_EQ(99, ax_GetBodyTolerance(pzBody, 0, &dValue)) << k;
        EXPECT_EQ(99, ax_GetBodyNumExecution(pzBody, &iValue)) << k;
        EXPECT_EQ(99, ax_GetBodyOrgCadId(pzBody, &iValue)) << k;
        EXPECT_EQ(99, ax_SetBodyOrgCadId(pzBody, 110)) << k;
        EXPECT_EQ(99, ax_GetBodyDstCadId(pzBody, &iValue)) << k;
        EXPECT_EQ(99, ax_SetBodyDstCadId(pzBody, 110)) << k;
        // The two owner entries accept a model as well as a body, so the model handle is no bad
        // input for them and is left out.
        if (pzBody != pzModelAsBody) {
            EXPECT_EQ(99, ax_ClearHealingOptionInOwner(reinterpret_cast<AX_ELEMENT*>(pzBody))) << k;
            EXPECT_EQ(99, ax_GetHealingOptionInOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), &pzHandle)) << k;
            EXPECT_EQ(nullptr, pzHandle);
        }
    }
    // Joined again so that the tear-down finds the body complete.
    pzKxmBody->SetPairCompRep(CompRepOf(pzNoRep));

    // An attribute handle is neither a model nor a body.
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = ModelOwner()->CreateAttribute();
    AX_ELEMENT* pzAttrHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
    EXPECT_EQ(99, ax_ClearHealingOptionInOwner(pzAttrHandle));
    EXPECT_EQ(99, ax_GetHealingOptionInOwner(pzAttrHandle, &pzHandle));
    EXPECT_EQ(99, ax_GetHealingOptionInOwner(ModelHandle(), nullptr));
    EXPECT_EQ(99, ax_GetHealingOptionHealedCount(nullptr, &iValue));
    // The model handle is valid but is no attribute, so it has no count to give.
    EXPECT_EQ(99, ax_GetHealingOptionHealedCount(ModelHandle(), &iValue));
    KxmSmartPtr<mox::KxmAttribute> pzFound;
    EXPECT_EQ(99, ax_GetHealingOptionInElementOwner(nullptr, &pzFound));
    EXPECT_EQ(99, ax_GetHealingOptionInElementOwner(ModelOwner(), nullptr));

    // Without a current model nothing is written.
    zLog.Clear();
    // The log was cleared just before, so the message looked for below can only come from these
    // three calls. The model is made current again afterwards for the tear-down.
    ax_SetModel(nullptr);
    EXPECT_EQ(99, ax_AssignHealingOptionInModel());
    EXPECT_EQ(99, ax_AssignHealingOptionInModelIfNotExist());
    EXPECT_EQ(99, ax_CnvHealingOptionV2ToV3());
    EXPECT_TRUE(zLog.Raised("pzModel != 0"));
    ax_SetModel(m_pzModel);
}

} // namespace
