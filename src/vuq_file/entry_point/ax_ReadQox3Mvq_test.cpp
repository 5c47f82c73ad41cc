#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"

#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Neutral files of version 3.2 (record-form B-rep members) of a cube part,
// read into a further model.
class ReadQox3MvqTest : public brmtest::BrepMemberFixture {
protected:
    void SetUp() override
    {
        brmtest::BrepMemberFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
        _AX_BODY* pzCube = NewCubeBody();
        TypeCubeEdgesAsLines();
        ShowInModel(pzCube);
        CompRepOf(pzCube)->SetIntegerProperty("$PreprocessedFlags", 3);
        m_strFile = m_zDir.File("cube.qox");
        ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), m_strFile.c_str(), KutVersionInfo(3, 2, 0, 0)));
    }

    // The cube's flags read back from a file written with switch 44 at the
    // value, by a model with no healing option yet.
    int32_t FlagsAfterReadWithUvWrite(int iUvWrite)
    {
        const mox::KxmComponentPtr pzOwner = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        std::vector<mox::KxmAttributePtr> vOption;
        pzOwner->GetAllAttributeOfType(AX_ATTR_TYPE_HEALING_OPTION, &vOption);
        for (const auto& pz : vOption)
            pz->DeleteElement();
        ax_SetOrgSwitch(AX_SW_UV_WRITE_SWITCH, iUvWrite);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, iUvWrite);
        const std::string strFile = m_zDir.File("uv" + std::to_string(iUvWrite) + ".qox");
        EXPECT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 2, 0, 0)));
        const mox::KxmModelSessionPtr pzSession = EnterNewModel();
        QrvErrorLogScope zLog;
        // Keep flags on: the B-rep member reader leaves the bit alone.
        EXPECT_EQ(0, ax_ReadQox3Mvq(pzSession.Get(), strFile.c_str(), true)) << cfrtest::ErrorStackText();
        const std::vector<mox::KxmCompRepPtr> vRep = BrepRepsOf(pzSession);
        int32_t iFlags = -1;
        if (vRep.size() == 1)
            vRep[0]->GetIntegerProperty("$PreprocessedFlags", &iFlags);
        ax_SetModel(m_pzModel);
        return iFlags;
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
        ax_SetOrgSwitch(AX_SW_UV_WRITE_SWITCH, 0);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 0);
        brmtest::BrepMemberFixture::TearDown();
    }

    // The B-rep comp reps of the session's parts.
    static std::vector<mox::KxmCompRepPtr> BrepRepsOf(const mox::KxmModelSessionPtr& pzSession)
    {
        std::vector<mox::KxmCompRepPtr> v;
        const mox::KxmComponentPtr pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        for (const auto& pzInst : pzTop->GetFirstOccTree()->GetRootOccurrence()->GetChildOccInstList()) {
            const mox::KxmComponentPtr pzPart = pzInst->GetChildOccurrence()->GetOriginalComponent();
            for (const auto& pzMember : pzPart->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
                mox::KxmCompRepPtr pzRep;
                if (mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep) &&
                    pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    v.push_back(pzRep);
            }
        }
        return v;
    }

    std::string m_strFile;
};

// The configured reader leaves B-rep comp reps unloaded exactly when
// switch 202 is 1 when it is configured.
TEST_F(ReadQox3MvqTest, PartWiseConversionAsksForUnloadedCompReps)
{
    for (int iPartWise : {0, 1, 2}) {
        SCOPED_TRACE(iPartWise);
        ax_SetSwitch(AX_SW_PART_WISE_CNV, iPartWise);
        mox::KelQox3XmlReader zReader;
        ASSERT_EQ(0, ax_ConfigureQox3XmlReader(&zReader));
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
        EXPECT_EQ(iPartWise == 1, zReader.GetCompRepReadingStrategy()->IsCompRepToBeUnloaded(mox::KxmCompRepPtr()));
        EXPECT_NE(nullptr, zReader.LookupCompRepReader("brep"));
    }
}

// The UV-created bit (2) of "$PreprocessedFlags" survives the read only
// when the original value of switch 44 is 2; the model's healing option
// carries the switches of the writing model into the read.
TEST_F(ReadQox3MvqTest, TheUvCreatedBitFollowsTheOriginalUvWriteSwitch)
{
    EXPECT_EQ(1, FlagsAfterReadWithUvWrite(0));
    EXPECT_EQ(3, FlagsAfterReadWithUvWrite(2));
}

TEST_F(ReadQox3MvqTest, NullArgumentsAndMissingFilesAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_ReadQox3Mvq(nullptr, m_strFile.c_str(), false));
    EXPECT_TRUE(zLog.Has(nullptr, "pzModel != 0"));
    EXPECT_EQ(99, ax_ReadQox3Mvq(m_pzSession.Get(), nullptr, false));
    EXPECT_TRUE(zLog.Has(nullptr, "pcFileName != 0"));
    EXPECT_EQ(99, ax_ReadQox3Mvq(m_pzSession.Get(), m_zDir.File("missing.qox").c_str(), false));
    EXPECT_EQ(99, ax_ConfigureQox3XmlReader(nullptr));
    EXPECT_EQ(99, ax_SetModelDataFromQox3XmlReader(nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "pzReader != 0"));
}

} // namespace
