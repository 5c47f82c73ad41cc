// The camera and user-defined-feature sections of the comparison log,
// written from a summary filled by hand or by the summary scan.
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"

#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCameraBase.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using mox::KxmSmartPtr;

// Returns a fixed group for any object, so the expected diffGroup in the feature test does not
// depend on the model.
int32_t TestDiffGroup(mox::KxmObject*)
{
    return 3;
}

class RkdCameraDiffTest : public rkdtest::RkdModelFixture {
protected:
    // Creates the camera in the source representation, with an identity rotation and no
    // translation. Cameras standing for the target side come from here too, since the writer takes
    // the side from the set or map that holds them.
    KxmSmartPtr<mox::KxmAttribute> NewCamera(const std::string& strName)
    {
        const double adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        const double adTranslation[3] = {0, 0, 0};
        KxmSmartPtr<mox::KxmAttribute> pz = mox::KxmCamera::CreateCamera3(SourceRep(), 1, 0, adRotation, adTranslation);
        mox::KxmCameraBase(pz).SetName(strName);
        return pz;
    }
    static KxmSmartPtr<mox::KxmElement> AsElement(const KxmSmartPtr<mox::KxmAttribute>& pz)
    {
        return KxmSmartPtr<mox::KxmElement>(pz);
    }
    QrvErrorLogScope m_zErrors;
    // The summary holds counted references into the model: it goes before
    // the model does.
    void TearDown() override
    {
        m_pzDiff.reset();
        rkdtest::RkdModelFixture::TearDown();
    }
    // Held by pointer so that TearDown can destroy it early; a plain member would outlive the call
    // to the base TearDown.
    std::unique_ptr<RkdDiffSummary> m_pzDiff = std::make_unique<RkdDiffSummary>();
    // Bound to the object above, so it has to be declared after the pointer and must not be used
    // once TearDown has reset it.
    RkdDiffSummary& m_zDiff = *m_pzDiff;
};

// The lines follow the order of the count table in WriteCameraDiff, so a change of that order has
// to be made here as well.
const char* const kSixZeroCounts = "<DiffCameraViewDirectionNum number=\"0\" />\n"
                                   "<DiffCameraTransformationVectorNum number=\"0\" />\n"
                                   "<DiffCameraClippingPlaneNum number=\"0\" />\n"
                                   "<DiffCameraElementVisibilityNum number=\"0\" />\n"
                                   "<DiffCameraPmiVisibilityNum number=\"0\" />\n"
                                   "<DiffCameraElementColorNum number=\"0\" />\n";

// Also shows that an empty summary writes no NoCorreCamera element.
TEST_F(RkdCameraDiffTest, WithoutResultsOnlyTheSixCountsAreWritten)
{
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, m_zDiff.WriteCameraDiff());
    EXPECT_EQ(std::string("<CameraDiff>\n") + kSixZeroCounts + "</CameraDiff>\n", zLog.Body());
}

// Three cameras cover the cases: a type with a component, a subtype with a related element that is
// no component, and a camera that has folders but no type.
TEST_F(RkdCameraDiffTest, CamerasWithoutPartnerAreNamedWithTypeComponentAndFolders)
{
    // The angle brackets in the name check that it is escaped in the attribute.
    KxmSmartPtr<mox::KxmAttribute> pzTyped = NewCamera("front <1>");
    pzTyped->SetTextProperty("CAA/CameraType", "Ortho");
    pzTyped->InsertElementProperty("$RelElem", KxmSmartPtr<mox::KxmElement>(SourceRep()->GetOwnerComponent()));
    KxmSmartPtr<mox::KxmAttribute> pzBoth = NewCamera("side");
    pzBoth->SetTextProperty("CAA/CameraType", "Ortho");
    pzBoth->SetTextProperty("CAA/CameraSubType", "Sub");
    // A face is not a component, so the id of this camera is expected to be empty although it has
    // one related element.
    pzBoth->InsertElementProperty("$RelElem", ElementOf(m_zSource.vFace[0]));
    // Root > A > B holds the camera: levels 0, 1, 2 from the root.
    KxmSmartPtr<mox::KxmAttribute> pzRoot = mox::KxmCameraFolder::CreateCameraFolder3(SourceRep(), "Root", true);
    KxmSmartPtr<mox::KxmAttribute> pzA = mox::KxmCameraFolder::CreateCameraFolder3(SourceRep(), "A", false);
    KxmSmartPtr<mox::KxmAttribute> pzB = mox::KxmCameraFolder::CreateCameraFolder3(SourceRep(), "B", false);
    // The folders are linked from the top down and the camera hangs in the innermost one, so the
    // walk upwards meets B, then A, then Root.
    mox::KxmCameraFolder(pzRoot).AddChild(pzA);
    mox::KxmCameraFolder(pzA).AddChild(pzB);
    KxmSmartPtr<mox::KxmAttribute> pzDeep = NewCamera("deep");
    mox::KxmCameraFolder(pzB).AddChild(pzDeep);

    m_zDiff.setNoCorreSourceCamera.insert(AsElement(pzTyped));
    m_zDiff.setNoCorreTargetCamera.insert(AsElement(pzBoth));
    m_zDiff.setNoCorreTargetCamera.insert(AsElement(pzDeep));
    // The count is set by hand and has no result pairs behind it: the number comes from this map
    // alone.
    m_zDiff.mapCameraDiffNumByResultType[KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY] = 4;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, m_zDiff.WriteCameraDiff());
    // The two target cameras are in a set ordered by object, so their order in the log is not
    // fixed. The test looks for fragments instead of comparing the whole text.
    const std::string str = zLog.Body();
    const std::string strComponent = std::to_string(SourceRep()->GetOwnerComponent()->GetElementId());
    EXPECT_NE(std::string::npos, str.find("<DiffCameraPmiVisibilityNum number=\"4\" />\n")) << str;
    EXPECT_NE(std::string::npos,
              str.find("<SourceCamera name=\"front &lt;1&gt;\" componentId=\"" + strComponent +
                       "\" type=\"Ortho\" >\n</SourceCamera>\n"))
        << str;
    // The subtype "Sub" is expected and not "Ortho", as both properties are set on this camera.
    EXPECT_NE(std::string::npos, str.find("<TargetCamera name=\"side\" componentId=\"\" type=\"Sub\" >\n"))
        << str;
    EXPECT_NE(std::string::npos,
              str.find("<TargetCamera name=\"deep\" componentId=\"\" >\n<CameraFolderPath>\n"
                       "<CameraFolder level=\"0\" folderName=\"Root\" />\n"
                       "<CameraFolder level=\"1\" folderName=\"A\" />\n"
                       "<CameraFolder level=\"2\" folderName=\"B\" />\n"
                       "</CameraFolderPath>\n</TargetCamera>\n"))
        << str;
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// The two sides differ in one direction component each, so swapped sides or coordinates would
// change the text.
TEST_F(RkdCameraDiffTest, APairOfCameraResultsIsWrittenWithItsValuesAndCamera)
{
    KxmSmartPtr<mox::KxmAttribute> pzS = NewCamera("s");
    KxmSmartPtr<mox::KxmAttribute> pzT = NewCamera("t");
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION, 1);
    zS.m_adValue[2] = 1.0;
    KRK_COMP_ATTR_RESULT zT = Result(KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION, 0);
    zT.m_adValue[1] = -1.0;
    // The id 9 is both the map key and the id stored in the result. The key joins the two maps,
    // and the stored ids are compared again when the pair is read.
    m_zDiff.mapCorreIdToAttrCameraDiffSource[9] = {
        9, NewResult(SourceRep(), AX_COMP_CAMERA_ATTR_RESULT, 9, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA, AsElement(pzS), zS)};
    m_zDiff.mapCorreIdToAttrCameraDiffTarget[9] = {
        9, NewResult(TargetRep(), AX_COMP_CAMERA_ATTR_RESULT, 9, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA, AsElement(pzT), zT)};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, m_zDiff.WriteCameraDiff());
    // The counts stay at zero despite the pair, because the count map was not filled. The camera
    // named is "s", the source one, and it has neither a component nor a type.
    EXPECT_EQ(std::string("<CameraDiff>\n") + kSixZeroCounts +
                  "<DiffCameraViewDirection>\n"
                  "<SourceCameraViewDirection x=\"0.000000\" y=\"0.000000\" z=\"1.000000\" />\n"
                  "<TargetCameraViewDirection x=\"0.000000\" y=\"-1.000000\" z=\"0.000000\" />\n"
                  "<Camera name=\"s\" componentId=\"\" >\n</Camera>\n"
                  "</DiffCameraViewDirection>\n"
                  "</CameraDiff>\n",
              zLog.Body());
}

// The source map has id 1 and the target map is empty, so the lookup fails after the cameras
// without a partner were written.
TEST_F(RkdCameraDiffTest, ASourceWithoutTargetEndsTheSectionWellFormed)
{
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION, 1);
    m_zDiff.mapCorreIdToAttrCameraDiffSource[1] = {
        1, NewResult(SourceRep(), AX_COMP_CAMERA_ATTR_RESULT, 1, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA,
                     AsElement(NewCamera("s")), zS)};
    // Gives the section some content before the failure, to show that finished output is kept.
    m_zDiff.setNoCorreSourceCamera.insert(AsElement(NewCamera("alone")));
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(99, m_zDiff.WriteCameraDiff());
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "No corresponding camera diff attribute found."));
    const std::string str = zLog.Body();
    // The two closing tags follow each other directly: nothing was written for the failed pair,
    // and CameraDiff was still closed.
    EXPECT_NE(std::string::npos, str.rfind("</NoCorreCamera>\n</CameraDiff>\n")) << str;
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdCameraDiffTest, UserDefinedFeaturesAreNamedByTheirFeatureGroup)
{
    // The group function is set through a global setter, so it is put back to null after the write
    // to keep it from reaching other tests.
    q3_SetGetDiffGroupFunc(TestDiffGroup);
    KxmSmartPtr<mox::KxmAttribute> pzNamed = NewAttribute(SourceRep(), 1000);
    // The name holds an ampersand to check the escaping. The target attribute gets no name and is
    // expected to show up as "Not supported type".
    ASSERT_EQ(0, ax_AddAttributeProperty(HandleOf(pzNamed), "FE_NAME", "Hole & Pocket", 1));
    KxmSmartPtr<mox::KxmAttribute> pzUnnamed = NewAttribute(TargetRep(), 1000);
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_USER_ATTR, 1, "depth");
    zS.m_strText2 = "5";
    KRK_COMP_ATTR_RESULT zT = Result(KRK_ATTR_RESULT_TYPE_USER_ATTR, 0, "depth");
    // Clearing the second validity flag drops the value attribute, so the target line has a key
    // and no value.
    zT.m_bValid2 = 0;
    m_zDiff.setNoCorreTargetUDF.insert(AsElement(pzUnnamed));
    m_zDiff.mapCorreIdToAttrUDFDiffSource[2] = {
        2, NewResult(SourceRep(), AX_COMP_UDF_ATTR_RESULT, 2, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF, AsElement(pzNamed), zS)};
    m_zDiff.mapCorreIdToAttrUDFDiffTarget[2] = {
        2, NewResult(TargetRep(), AX_COMP_UDF_ATTR_RESULT, 2, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF, AsElement(pzUnnamed), zT)};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, m_zDiff.WriteUDFDiff());
    q3_SetGetDiffGroupFunc(nullptr);
    // The one stored pair gives the count of 1. As with cameras, the feature named inside the pair
    // is the source one.
    EXPECT_EQ("<UDFDiff>\n"
              "<DiffUserAttributeNum number=\"1\" />\n"
              "<NoCorreUDF>\n<TargetUDF name=\"Not supported type\" />\n</NoCorreUDF>\n"
              "<DiffUserAttribute diffGroup=\"3\" >\n"
              "<SourceUserAttribute key=\"depth\" value=\"5\" />\n"
              "<TargetUserAttribute key=\"depth\" />\n"
              "<UDF name=\"Hole &amp; Pocket\" />\n"
              "</DiffUserAttribute>\n"
              "</UDFDiff>\n",
              zLog.Body());
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

} // namespace
