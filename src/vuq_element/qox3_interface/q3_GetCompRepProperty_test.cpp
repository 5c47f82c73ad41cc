#include "vuq_element/qox3_interface/q3_GetCompRepProperty.h"

#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <string>

using mox::KxmSmartPtr;

namespace {

class CompRepPropertyTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        m_pzComponent = m_pzSession->GetModel()->CreateComponent(3);
        mox::MogCreateObject(m_pzRep, Family());
        m_pzRep->SetCompRepTypeName("brep");
        m_pzComponent->GetComponentScope()->AddRepresentation(m_pzRep);
    }
    void TearDown() override
    {
        // Released before the session goes.
        m_pzRep.Release();
        m_pzComponent.Release();
        KernelModelFixture::TearDown();
    }
    KxmSmartPtr<mox::KxmAttribute> AddOption()
    {
        KxmSmartPtr<mox::KxmAttribute> pzAttr = m_pzRep->CreateAttribute();
        pzAttr->SetAttributeType(AX_ATTR_TYPE_HEALING_OPTION);
        return pzAttr;
    }
    mox::KxmCompRep* Rep() const { return m_pzRep.Get(); }

    KxmSmartPtr<mox::KxmComponent> m_pzComponent;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
};

// The plain properties: each value written under its key, read back,
// absent after removal.
TEST_F(CompRepPropertyTest, PlainPropertiesUseTheirKeys)
{
    struct DoubleRow {
        const char* acKey;
        int (*pfnGet)(mox::KxmCompRep*, double*);
        int (*pfnSet)(mox::KxmCompRep*, double);
        int (*pfnRemove)(mox::KxmCompRep*);
    };
    const DoubleRow azDouble[] = {
        {"$LengthUnit", q3_GetCompRepLengthUnit, q3_SetCompRepLengthUnit, q3_RemoveCompRepLengthUnit},
        {"$WeightUnit", q3_GetCompRepWeightUnit, q3_SetCompRepWeightUnit, q3_RemoveCompRepWeightUnit},
        {"$OrgCoincTol", q3_GetCompRepTolCoincOrg, q3_SetCompRepTolCoincOrg, q3_RemoveCompRepTolCoincOrg},
    };
    for (const DoubleRow& z : azDouble) {
        double d = -7.0;
        EXPECT_EQ(-1, z.pfnGet(Rep(), &d)) << z.acKey;
        EXPECT_EQ(-7.0, d);
        EXPECT_EQ(0, z.pfnSet(Rep(), 25.4)) << z.acKey;
        double dStored = 0.0;
        EXPECT_TRUE(m_pzRep->GetFloatingPointProperty(z.acKey, &dStored)) << z.acKey;
        EXPECT_EQ(25.4, dStored);
        EXPECT_EQ(0, z.pfnGet(Rep(), &d));
        EXPECT_EQ(25.4, d);
        EXPECT_EQ(0, z.pfnRemove(Rep()));
        EXPECT_EQ(-1, z.pfnGet(Rep(), &d)) << z.acKey;
        EXPECT_EQ(0, z.pfnRemove(Rep())) << "removing an absent value";
    }
    struct IntRow {
        const char* acKey;
        int (*pfnGet)(mox::KxmCompRep*, int*);
        int (*pfnSet)(mox::KxmCompRep*, int);
        int (*pfnRemove)(mox::KxmCompRep*);
    };
    const IntRow azInt[] = {
        {"$OrgCadId", q3_GetCompRepOrgCadId, q3_SetCompRepOrgCadId, q3_RemoveCompRepOrgCadId},
        {"$TargetCadId", q3_GetCompRepDstCadId, q3_SetCompRepDstCadId, q3_RemoveCompRepDstCadId},
    };
    for (const IntRow& z : azInt) {
        int i = -7;
        EXPECT_EQ(-1, z.pfnGet(Rep(), &i)) << z.acKey;
        EXPECT_EQ(0, z.pfnSet(Rep(), 117));
        int32_t iStored = 0;
        EXPECT_TRUE(m_pzRep->GetIntegerProperty(z.acKey, &iStored)) << z.acKey;
        EXPECT_EQ(117, iStored);
        EXPECT_EQ(0, z.pfnRemove(Rep()));
        EXPECT_EQ(-1, z.pfnGet(Rep(), &i));
    }
}

TEST_F(CompRepPropertyTest, TargetFileNameIsTextWithASizeQuery)
{
    EXPECT_EQ(0, q3_SetCompRepTargetFileName(Rep(), "part_0001.qox"));
    std::string strStored;
    EXPECT_TRUE(m_pzRep->GetTextProperty("$TFName", &strStored));
    EXPECT_EQ("part_0001.qox", strStored);
    int nLength = 0;
    EXPECT_EQ(0, q3_GetCompRepTargetFileName(Rep(), 0, &nLength, nullptr));
    EXPECT_EQ(13, nLength);
    char acBuffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(0, q3_GetCompRepTargetFileName(Rep(), 5, &nLength, acBuffer));
    EXPECT_STREQ("part", acBuffer);
    EXPECT_EQ(13, nLength);
    EXPECT_EQ(0, q3_RemoveCompRepTargetFileName(Rep()));
    EXPECT_EQ(-1, q3_GetCompRepTargetFileName(Rep(), 0, &nLength, nullptr));
}

TEST_F(CompRepPropertyTest, WrongTypeUnderAKeyIsAFailure)
{
    m_pzRep->SetIntegerProperty("$LengthUnit", 3);
    double d = 0.0;
    EXPECT_EQ(99, q3_GetCompRepLengthUnit(Rep(), &d));
}

TEST_F(CompRepPropertyTest, HealingOptionValuesNeedAnOption)
{
    int bExist = -1;
    EXPECT_EQ(0, q3_IsExistCompRepHealingOption(Rep(), &bExist));
    EXPECT_EQ(0, bExist);
    int i = 0;
    double d = 0.0;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_SetCompRepNumExecution(Rep(), 1));
    EXPECT_TRUE(zLog.Raised("pzElem != 0"));
    EXPECT_EQ(99, q3_GetCompRepNumExecution(Rep(), &i));
    EXPECT_EQ(99, q3_GetCompRepSwitch(Rep(), 5, &i));
    EXPECT_EQ(99, q3_SetCompRepTolerance(Rep(), 0, 1.0));
    EXPECT_EQ(99, q3_GetCompRepTolerance(Rep(), 0, &d));
    EXPECT_EQ(99, q3_RemoveCompRepSwitch(Rep(), 5));
    // Nothing was made on the way.
    EXPECT_TRUE(m_pzRep->GetFirstAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION).IsNull());
}

TEST_F(CompRepPropertyTest, SwitchesAndTolerancesOfTheOption)
{
    const KxmSmartPtr<mox::KxmAttribute> pzOption = AddOption();
    int bExist = 0;
    EXPECT_EQ(0, q3_IsExistCompRepHealingOption(Rep(), &bExist));
    EXPECT_EQ(1, bExist);

    EXPECT_EQ(0, q3_SetCompRepSwitch(Rep(), 5, 2));
    int32_t iStored = 0;
    EXPECT_TRUE(pzOption->GetIntegerProperty("$Switch/$5", &iStored));
    EXPECT_EQ(2, iStored);
    int i = -1;
    EXPECT_EQ(0, q3_GetCompRepSwitch(Rep(), 5, &i));
    EXPECT_EQ(2, i);
    EXPECT_EQ(0, q3_RemoveCompRepSwitch(Rep(), 5));
    EXPECT_FALSE(pzOption->GetIntegerProperty("$Switch/$5", &iStored));
    // An absent switch reads as 0.
    i = -1;
    EXPECT_EQ(0, q3_GetCompRepSwitch(Rep(), 323, &i));
    EXPECT_EQ(0, i);

    double d = -3.0;
    EXPECT_EQ(-1, q3_GetCompRepTolerance(Rep(), 15, &d));
    EXPECT_EQ(-3.0, d);
    EXPECT_EQ(0, q3_SetCompRepTolerance(Rep(), 15, 0.125));
    EXPECT_EQ(0, q3_GetCompRepTolerance(Rep(), 15, &d));
    EXPECT_EQ(0.125, d);
    double dStored = 0.0;
    EXPECT_TRUE(pzOption->GetFloatingPointProperty("$Tol/$15", &dStored));
    EXPECT_EQ(0, q3_RemoveCompRepTolerance(Rep(), 15));
    EXPECT_EQ(-1, q3_GetCompRepTolerance(Rep(), 15, &d));

    i = -1;
    EXPECT_EQ(-1, q3_GetCompRepNumExecution(Rep(), &i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, q3_SetCompRepNumExecution(Rep(), 4));
    EXPECT_EQ(0, q3_GetCompRepNumExecution(Rep(), &i));
    EXPECT_EQ(4, i);
    EXPECT_EQ(0, q3_RemoveCompRepNumExecution(Rep()));
    EXPECT_EQ(-1, q3_GetCompRepNumExecution(Rep(), &i));
}

TEST_F(CompRepPropertyTest, IndicesOutOfRangeAreRefusedFirst)
{
    // Without an option the index check still comes first.
    struct {
        const char* acName;
        int (*pfnCall)(mox::KxmCompRep*);
        const char* acCheck;
    } azCase[] = {
        {"GetSwitch324", [](mox::KxmCompRep* p) { int i = 0; return q3_GetCompRepSwitch(p, 324, &i); },
         "0 <= index && index < (324)"},
        {"GetSwitchMinus1", [](mox::KxmCompRep* p) { int i = 0; return q3_GetCompRepSwitch(p, -1, &i); },
         "0 <= index && index < (324)"},
        {"SetSwitch324", [](mox::KxmCompRep* p) { return q3_SetCompRepSwitch(p, 324, 1); },
         "0 <= index && index < (324)"},
        {"RemoveSwitch324", [](mox::KxmCompRep* p) { return q3_RemoveCompRepSwitch(p, 324); },
         "0 <= index && index < (324)"},
        {"GetTolerance16", [](mox::KxmCompRep* p) { double d = 0; return q3_GetCompRepTolerance(p, 16, &d); },
         "0 <= index && index < (16)"},
        {"SetToleranceMinus1", [](mox::KxmCompRep* p) { return q3_SetCompRepTolerance(p, -1, 1.0); },
         "0 <= index && index < (16)"},
        {"RemoveTolerance16", [](mox::KxmCompRep* p) { return q3_RemoveCompRepTolerance(p, 16); },
         "0 <= index && index < (16)"},
    };
    AddOption();
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, zCase.pfnCall(Rep())) << zCase.acName;
        EXPECT_TRUE(zLog.Raised(zCase.acCheck)) << zCase.acName;
        EXPECT_FALSE(zLog.Has(nullptr, "ax_GetHealingOptionInElementOwner")) << zCase.acName;
    }
}

TEST_F(CompRepPropertyTest, NullAndWrongKindCompRepsGetTheErrorCode)
{
    // A component handed in where a comp rep belongs.
    mox::KxmCompRep* pzWrong = reinterpret_cast<mox::KxmCompRep*>(m_pzComponent.Get());
    double d = 0.0;
    int i = 0;
    char ac[8];
    for (mox::KxmCompRep* pz : {static_cast<mox::KxmCompRep*>(nullptr), pzWrong}) {
        EXPECT_EQ(99, q3_GetCompRepLengthUnit(pz, &d));
        EXPECT_EQ(99, q3_SetCompRepWeightUnit(pz, 1.0));
        EXPECT_EQ(99, q3_RemoveCompRepTolCoincOrg(pz));
        EXPECT_EQ(99, q3_GetCompRepOrgCadId(pz, &i));
        EXPECT_EQ(99, q3_SetCompRepDstCadId(pz, 110));
        EXPECT_EQ(99, q3_GetCompRepTargetFileName(pz, 8, &i, ac));
        EXPECT_EQ(99, q3_SetCompRepTargetFileName(pz, "a"));
        EXPECT_EQ(99, q3_GetCompRepNumExecution(pz, &i));
        EXPECT_EQ(99, q3_GetCompRepSwitch(pz, 0, &i));
        EXPECT_EQ(99, q3_SetCompRepTolerance(pz, 0, 1.0));
        EXPECT_EQ(99, q3_IsExistCompRepHealingOption(pz, &i));
    }
    EXPECT_EQ(99, q3_IsExistCompRepHealingOption(Rep(), nullptr));
    // The component was not written.
    EXPECT_EQ(mox::KXM_PROPTYPE_UNKNOWN, m_pzComponent->OnGetPropertyTypeForVuqInternalUse("$WeightUnit"));
}

} // namespace
