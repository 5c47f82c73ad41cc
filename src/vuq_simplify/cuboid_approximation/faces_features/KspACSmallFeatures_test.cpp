// Plane positions around small features on the S-brep of a box built with
// the kernel's creators: without the feature marks and stored plane data
// nothing moves and nothing claims success it did not have.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSmallFeatures.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using steptest::BodyElement;
using steptest::SFaceOf;

class SmallFeaturesTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
        m_zOpt.m_dParamB = 0.1;
    }
    steptest::PlainBox m_zBox;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

TEST_F(SmallFeaturesTest, SFaceOfNoSmallFeatureIsLeftWithZero)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_AdjustLocationOfSFaceAroundSmallFeature(SFaceOf(m_zBox.Face(0)), &m_zOpt));
    EXPECT_EQ(0, st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(BodyElement(m_zBox), nullptr, &m_zOpt));
    EXPECT_EQ(0, st_AlignLocationOfMovableSEdgeAllInBody(BodyElement(m_zBox), &m_zOpt));
}

TEST_F(SmallFeaturesTest, FailuresAreCodesWithRecords)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_AdjustLocationOfSFaceAroundSmallFeature(SFaceOf(m_zBox.Face(0)), nullptr));
    EXPECT_EQ(99, st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(nullptr, nullptr, &m_zOpt));
    EXPECT_EQ(99, st_AlignLocationOfMovableSEdgeAllInBody(nullptr, &m_zOpt));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AlignLocationOfMovableSEdgeAllInBody", ""));
    // An S-face without stored plane data cannot have its neighbours slid.
    ST_ELEMENT_ID_SET setHandled;
    erClear();
    EXPECT_EQ(99, st_AlignAllMovableSFaceAroundSmallFeature(SFaceOf(m_zBox.Face(0)), &m_zOpt, setHandled));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AlignAllMovableSFaceAroundSmallFeature", ""));
    EXPECT_TRUE(setHandled.empty());
}

} // namespace
