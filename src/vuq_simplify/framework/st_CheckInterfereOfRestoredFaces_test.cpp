/*
 * Checks the interference tests between a body with simplified faces and another body, and the
 * text report about them. The fixture builds the first cube in SetUp, and Build adds the second
 * one, stores the first cube's faces as the original shape, ties them to an attribute and fills
 * the record of opposite faces. The cases pass that attribute and record to the functions under
 * test, so Build has to run before either is used. Interference tolerance and debug level are
 * process-wide settings, so they are saved and put back.
 */
#include "vuq_simplify/framework/st_CheckInterfereOfRestoredFaces.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepListOf;

// A unit cube whose faces are simplified (replaced-faces attribute on all
// of them, the stored body holding copies), and a second cube placed by the
// case: overlapping or apart.
class RestoredFacesInterferenceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, m_zStore.Initialize());
        // The old tolerance is read before 0.001 replaces it, since TearDown can only restore what
        // was saved here.
        m_dTolWas = sp_GetTolToCheckInterference();
        ASSERT_EQ(0, sp_SetTolToCheckInterference(0.001));
        m_pzOwn = NewBody();
        axtest::BrepBodyBuilder b(m_pzOwn);
        axtest::AddCube(b);
    }
    void TearDown() override
    {
        sp_SetTolToCheckInterference(m_dTolWas);
        m_zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
    void Build(double dOffset)
    {
        m_pzOther = NewBody();
        axtest::BrepBodyBuilder b(m_pzOther);
        axtest::AddCube(b, {dOffset, dOffset, dOffset});
        std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzOwn, AX_LIST_BODY_FACE);
        int iIndex = -1;
        ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(
                         KelBody4Trial::FaceSet(vpzFace.begin(), vpzFace.end()), &iIndex));
        ASSERT_EQ(0, ax_CreateReplacedFacesAttr(static_cast<int>(vpzFace.size()), vpzFace.data(), iIndex, &m_pzAttr));
        // Each entry pairs a face id of the second cube with the id of its body. Entries are
        // appended, so a case that calls Build twice must clear the record first.
        for (AX_ELEMENT* pzFace : BrepListOf(m_pzOther, AX_LIST_BODY_FACE))
            m_vzRecord.push_back({axtest::BrepIdOf(pzFace), axtest::BrepIdOf(m_pzOther)});
    }

    KelOriginalShapeManager m_zStore;
    double m_dTolWas = -1.0;
    _AX_BODY* m_pzOwn = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
    OppositeFaceList m_vzRecord;
};

TEST_F(RestoredFacesInterferenceTest, OverlappingCubesInterfereAndApartOnesDoNot)
{
    for (const auto& c : {std::make_pair(0.5, true), std::make_pair(3.0, false)}) {
        SCOPED_TRACE(c.first);
        // Without this, the second round would still list the faces of the overlapping cube from
        // the first round, and that cube stays in the model.
        m_vzRecord.clear();
        Build(c.first);
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        const size_t nBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        // The flag starts as the opposite of the expected verdict, so a function that returns 0
        // without writing its output fails the case.
        bool bNow = !c.second;
        EXPECT_EQ(0, st_CheckInterfereBothCurrentShape(m_pzAttr, m_vzRecord, &bNow));
        EXPECT_EQ(c.second, bNow);
        bool bOriginal = !c.second;
        EXPECT_EQ(0, st_CheckInterfereWithOriginalShape(m_pzAttr, m_vzRecord, &bOriginal));
        EXPECT_EQ(c.second, bOriginal);
        // The checks must leave no helper body behind in the model, nor change which body is
        // current.
        EXPECT_EQ(nBody, BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        _AX_BODY* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzAfter));
        EXPECT_EQ(pzCurrent, pzAfter);
    }
    EXPECT_EQ(99, st_CheckInterfereBothCurrentShape(m_pzAttr, m_vzRecord, nullptr));
}

TEST_F(RestoredFacesInterferenceTest, ReportNamesTheBodiesAndTheVerdict)
{
    Build(0.5);
    const int iLevelWas = ax_GetDebugLevel();
    const int32_t iOwn = axtest::BrepIdOf(m_pzOwn);
    const int32_t iOther = axtest::BrepIdOf(m_pzOther);
    std::string strText;
    ax_SetDebugLevelOnly(1);
    ASSERT_EQ(0, st_FormatInfoAboutCheckingInterference(m_pzAttr, {iOther}, ST_REPORT_WITH_ORIGINAL, true, &strText));
    EXPECT_EQ(">> checking interference over bodies\n    (no name) [ID:" + std::to_string(iOwn) +
                  "] : original\n    vs. (no name) [ID:" + std::to_string(iOther) +
                  "] : simplified\n    > INTERFERE",
              strText);
    ax_SetDebugLevelOnly(0);
    ASSERT_EQ(0, st_FormatInfoAboutCheckingInterference(m_pzAttr, {iOther}, ST_REPORT_BOTH_ORIGINAL, false, &strText));
    EXPECT_EQ("", strText);
    // The debug level is still 0 here, yet text is expected: a true verdict between two originals
    // is reported regardless of level, while the false one above gave an empty string. The ids go
    // in as other, own and are expected in ascending order.
    ASSERT_EQ(0, st_FormatInfoAboutCheckingInterference(m_pzAttr, {iOther, iOwn}, ST_REPORT_BOTH_ORIGINAL, true,
                                                        &strText));
    EXPECT_EQ("!!originally interfering parts; recovery failed\n    (no name) [ID:" + std::to_string(iOwn) +
                  "]\n    vs. (no name) [ID:" + std::to_string(std::min(iOwn, iOther)) + "]\n        (no name) [ID:" +
                  std::to_string(std::max(iOwn, iOther)) + "]",
              strText);
    ax_SetDebugLevelOnly(iLevelWas);
}

} // namespace
