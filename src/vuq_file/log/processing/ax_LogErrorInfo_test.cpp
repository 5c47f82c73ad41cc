// Recording PMI and kinematics problems: one record in the owner of the
// element's format-3 attribute, named by the element's feature or name.
#include "vuq_file/log/processing/ax_LogErrorInfo.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/KfiErrorInfo.h"
#include "vuq_file/log/processing/ax_LogWriteErrorInformation.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/annotation/q3_GetKinematicsJointName.h"
#include "vuq_element/annotation/q3_GetKinematicsJointType.h"
#include "vuq_element/annotation/q3_GetKinematicsMechanismName.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using errinfotest::LogActiveScope;

class PmiKinematicsLogTest : public errinfotest::ErrorInfoFixture {
protected:
    AX_ELEMENT* NewAttribute(int iType)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, iType, m_pzBody, &pz));
        return pz;
    }
    AX_ELEMENT* NewAnnotation(const char* acFeature)
    {
        AX_ELEMENT* pz = NewAttribute(30001);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pz);
        pzQox3->SetIntegerProperty("$ann/typeof", 104);
        if (acFeature != nullptr)
            pzQox3->SetTextProperty("$ann/feature-name", acFeature);
        return pz;
    }
    // The main records of the body's comp rep, which owns its attributes.
    std::vector<vuq::KfiErrorInfo*> Main()
    {
        std::vector<vuq::KfiErrorInfo*> v;
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzOwner));
        const auto pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (!pzContainer.IsNull())
            for (vuq::KelErrorInfoBase* p : pzContainer->GetErrorInfoList())
                v.push_back(dynamic_cast<vuq::KfiErrorInfo*>(p));
        return v;
    }
    int m_iId = 700;
};

TEST_F(PmiKinematicsLogTest, APmiWarningNamesTheFeatureAndItsPosition)
{
    LogActiveScope zActive;
    AX_ELEMENT* pzAn = NewAnnotation("GDT-7");
    const double adAt[3] = {1.0, 2.0, 3.0};
    ASSERT_EQ(0, q3_LogPmiErrorByWarningConfig(pzAn, "frame lost", adAt));
    const std::vector<vuq::KfiErrorInfo*> v = Main();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(16, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetDescription() == "frame lost");
    EXPECT_TRUE(v[0]->GetCadId() == "GDT-7");
    // The warning lock is taken for the read only.
    int32_t iLock = 0;
    EXPECT_FALSE(vuq::KelElementCast::GetQox3Attribute(pzAn)->GetIntegerProperty("$ann/warning-lock", &iLock));
}

TEST_F(PmiKinematicsLogTest, APropertyLossNamesTheProperty)
{
    LogActiveScope zActive;
    ASSERT_EQ(0, q3_LogPmiPropertyLoss(NewAnnotation(nullptr), "lost", "tolerance"));
    const std::vector<vuq::KfiErrorInfo*> v = Main();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(16, v[0]->GetErrorType());
    EXPECT_TRUE(v[0]->GetCadId() == "");
    EXPECT_TRUE(v[0]->GetCadEntityType() == "tolerance");
    EXPECT_EQ(99, q3_LogPmiPropertyLoss(NewAnnotation(nullptr), "lost", nullptr));
    EXPECT_EQ(99, q3_LogPmiErrorByWarningConfig(nullptr, "lost", nullptr));
    EXPECT_EQ(1u, Main().size());
}

TEST_F(PmiKinematicsLogTest, SkippedJointsAndMechanismsGetTheirNameAndType)
{
    LogActiveScope zActive;
    _AX_ATTRIBUTE* pzJoint = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30035));
    ASSERT_EQ(0, q3_SetKinematicsJointName(pzJoint, "hinge"));
    ASSERT_EQ(0, q3_SetKinematicsJointType(pzJoint, KEL_KINEMATICS_JOINT_REVOLUTE));
    _AX_ATTRIBUTE* pzMechanism = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30034));
    ASSERT_EQ(0, q3_SetKinematicsMechanismName(pzMechanism, "arm"));
    _AX_ATTRIBUTE* pzBare = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30035));
    ASSERT_EQ(0, q3_LogSkippedKinematicsJoint(pzJoint, "limits lost"));
    ASSERT_EQ(0, q3_LogSkippedKinematicsMechanism(pzMechanism, nullptr));
    ASSERT_EQ(0, q3_LogSkippedKinematicsJoint(pzBare, nullptr));
    EXPECT_EQ(99, q3_LogSkippedKinematicsJoint(nullptr, nullptr));
    const std::vector<vuq::KfiErrorInfo*> v = Main();
    ASSERT_EQ(3u, v.size());
    struct Expected {
        const char *acDescription, *acCadId, *acType;
    };
    const Expected a[] = {{"limits lost", "hinge", "revolute_pair"},
                          {"Failed to convert Mechanism", "arm", "mechanism"},
                          {"Failed to convert Joint", "", "unknown"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(30, v[i]->GetErrorType()) << i;
        EXPECT_TRUE(v[i]->GetDescription() == a[i].acDescription) << i;
        EXPECT_TRUE(v[i]->GetCadId() == a[i].acCadId) << i;
        EXPECT_TRUE(v[i]->GetCadEntityType() == a[i].acType) << i;
    }
}

TEST_F(PmiKinematicsLogTest, NothingIsRecordedWhileTheLogIsNotActive)
{
    LogActiveScope zInactive(0);
    ASSERT_EQ(0, q3_LogPmiPropertyLoss(NewAnnotation("A"), "lost", "p"));
    ASSERT_EQ(0, q3_LogSkippedKinematicsMechanism(reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30034)), nullptr));
    EXPECT_TRUE(Main().empty());
}

TEST_F(PmiKinematicsLogTest, TheRecordsAreWrittenAsErrorsOfTheirOwner)
{
    {
        LogActiveScope zActive;
        _AX_ATTRIBUTE* pzJoint = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30035));
        ASSERT_EQ(0, q3_SetKinematicsJointName(pzJoint, "slide & turn"));
        ASSERT_EQ(0, q3_SetKinematicsJointType(pzJoint, KEL_KINEMATICS_JOINT_CYLINDRICAL));
        ASSERT_EQ(0, q3_LogSkippedKinematicsJoint(pzJoint, nullptr));
        ASSERT_EQ(0, q3_LogPmiPropertyLoss(NewAnnotation("D\"1\""), "lost", "value"));
    }
    const std::string strLog = RunLog([&] { EXPECT_EQ(0, ax_LogWriteErrorInformation(m_pzBody, 3)); });
    EXPECT_EQ("<Errors>\n"
              "<Error errorType=\"SkippedKinematics\" description=\"Failed to convert Joint\" >\n"
              "<OriginalEntity cadEntityType=\"cylindrical_pair\" cadId=\"slide &amp; turn\" />\n"
              "<VuqEntity entityType=\"Attribute\" vuqId=\"701\" />\n"
              "</Error>\n"
              "<Error errorType=\"LossOfPMIProperty\" description=\"lost\" >\n"
              "<OriginalEntity cadEntityType=\"value\" cadId=\"D&quot;1&quot;\" />\n"
              "<VuqEntity entityType=\"Attribute\" vuqId=\"702\" />\n"
              "</Error>\n"
              "</Errors>\n",
              strLog);
}

} // namespace
