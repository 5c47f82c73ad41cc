#include "vuq_check/framework/ax_LogWritePDQOption.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetCategoryID.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_file/log/processing/ProcessLogTestSupport.h"
#include "vuq_file/log/processing/ax_LogXML.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Model tolerances of the fixture: T0 0.01, angle 1 degree, so that the
// tangency angle max(2 * 1, 10) is 10.
class PdqOptionTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    void TearDown() override
    {
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    // The PDQOption element written into a new log with the checks on.
    std::string Written(const std::vector<int32_t>& vOn, int* piRc)
    {
        ck_InitControlData2(1);
        for (int32_t iId : vOn)
            EXPECT_EQ(0, ck_SetCheckSwitch(iId, 1));
        const std::string strPath = m_zDir.File("run.xml");
        EXPECT_EQ(0, ax_LogInitialize(strPath.c_str(), AX_LOG_PDQCHECK, 1, 1));
        *piRc = ax_WritePDQOptions();
        EXPECT_EQ(0, ax_LogTerminate());
        const std::string strDoc = QrvTestDir::Read(strPath);
        const size_t nFrom = strDoc.find("<PDQOption");
        const size_t nTo = strDoc.find("</PDQOption>\n");
        if (nFrom == std::string::npos || nTo == std::string::npos)
            return strDoc;
        return strDoc.substr(nFrom, nTo + std::strlen("</PDQOption>\n") - nFrom);
    }

    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    logtest::LogScope m_zLog;
    logtest::EnvScope m_zSjis{"QRV_WRITE_SJIS_XML_LOG", nullptr};
};

// One Category line per switched-on check, in id order, whatever order
// they were switched on in.
TEST_F(PdqOptionTest, TheOptionLogHoldsOneCategoryPerSwitchedOnCheck)
{
    const struct {
        const char* acName;
        std::vector<int32_t> vOn;
        std::string strExpected;
    } azCase[] = {
        {"nothing on", {}, "<PDQOption>\n</PDQOption>\n"},
        {"a real and a check without threshold",
         {AX_CHECK_LOOP_GAP, AX_CHECK_EDGE_FREE},
         "<PDQOption>\n"
         "<Category errorType=\"102\" jamaType=\"G-SH-FR_1\" description=\"Free Edge\" severity=\"2\" "
         "thresholdType=\"None\" thresholdValue=\"\" />\n"
         "<Category errorType=\"109\" jamaType=\"G-LO-LG_1\" description=\"Large Edge Gap\" severity=\"3\" "
         "thresholdType=\"Real\" thresholdValue=\"0.0100000000000000\" />\n"
         "</PDQOption>\n"},
        {"a maximal order reported as the degree",
         {AX_CHECK_CURVE_MAX_ORDER},
         "<PDQOption>\n"
         "<Category errorType=\"133\" jamaType=\"G-CU-HD\" description=\"High-Degree Curve\" severity=\"1\" "
         "thresholdType=\"Integer\" thresholdValue=\"5\" />\n"
         "</PDQOption>\n"},
        {"the last two values of an array",
         {AX_CHECK_EDGES_G1_CON},
         "<PDQOption>\n"
         "<Category errorType=\"146\" jamaType=\"G-LO-NT\" description=\"Non-Tangent Edges\" severity=\"2\" "
         "thresholdType=\"Real\" thresholdValue=\"1.0000000000000000 10.0000000000000000\" />\n"
         "</PDQOption>\n"},
        {"a check without code or description",
         {AX_CHECK_VOLUME_SMALL_VOLUME},
         "<PDQOption>\n"
         "<Category errorType=\"195\" jamaType=\"\" description=\"\" severity=\"1\" "
         "thresholdType=\"Real\" thresholdValue=\"0.0100000000000000\" />\n"
         "</PDQOption>\n"},
    };
    for (const auto& z : azCase) {
        int iRc = -1;
        EXPECT_EQ(z.strExpected, Written(z.vOn, &iRc)) << z.acName;
        EXPECT_EQ(0, iRc) << z.acName;
    }
}

// Without an open log nothing can be written: 99, and nothing is left open.
TEST_F(PdqOptionTest, WithoutALogTheOptionsFail)
{
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1));
    EXPECT_EQ(99, ax_WritePDQOptions());
    EXPECT_TRUE(m_zErrors.Has("ax_WritePDQOptions", "ax_LogOpenTag"));
    EXPECT_EQ(99, st_WritePDQCategory(AX_CHECK_LOOP_GAP));
    EXPECT_EQ(99, st_WritePDQCategory(221));
}

// The reported threshold of an id, as text with the separator "|".
struct ReportedCase {
    const char* acName;
    int32_t iId;
    int nCount;
    int iKind;
    const char* acText;
};

TEST_F(PdqOptionTest, ReportedThresholds)
{
    const ReportedCase azCase[] = {
        {"none", AX_CHECK_EDGE_FREE, 0, CK_REPORTED_INTEGER, ""},
        {"order as degree", AX_CHECK_SURFACE_MAX_ORDER, 1, CK_REPORTED_INTEGER, "5"},
        {"plain long", AX_CHECK_CURVE_MAX_NUM_SEG, 1, CK_REPORTED_INTEGER, "100"},
        {"real", AX_CHECK_CURVE_SHORT, 1, CK_REPORTED_REAL, "0.0100000000000000"},
        {"cusp: only the angle", AX_CHECK_CURVE_CUSP, 1, CK_REPORTED_REAL, "1.0000000000000000"},
        {"segment G2: the last value", AX_CHECK_CURVE_SEG_G2, 1, CK_REPORTED_REAL, "0.0100000000000000"},
        {"knot gaps: the first value", AX_CHECK_SURFACE_SMALL_KNOT_GAP, 1, CK_REPORTED_REAL, "0.0000010000000000"},
        {"patch G2: the last two", AX_CHECK_SURFACE_PATCH_G2, 2, CK_REPORTED_REAL,
         "0.0100000000000000|2.1000000000000001"},
    };
    for (const ReportedCase& z : azCase) {
        char acText[CK_THRESHOLD_TEXT_SIZE + 2];
        int n = -1, iKind = -1;
        ASSERT_EQ(0, ax_GetCheckingThresholdString(z.iId, "|", &n, &iKind, acText)) << z.acName;
        EXPECT_EQ(z.nCount, n) << z.acName;
        EXPECT_EQ(z.iKind, iKind) << z.acName;
        EXPECT_STREQ(z.acText, acText) << z.acName;
    }
    // Numbers are written with a point whatever the process locale.
    const std::string strOld = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        char acText[CK_THRESHOLD_TEXT_SIZE + 2];
        EXPECT_EQ(0, ax_GetCheckingThresholdString(AX_CHECK_CURVE_SHORT, " ", nullptr, nullptr, acText));
        EXPECT_STREQ("0.0100000000000000", acText);
        std::setlocale(LC_NUMERIC, strOld.c_str());
    }
    int n = -1, iKind = -1;
    EXPECT_EQ(1, ax_GetCheckingThresholdString(AX_CHECK_CURVE_SHORT, nullptr, &n, &iKind, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(CK_REPORTED_INTEGER, iKind);
    char acText[CK_THRESHOLD_TEXT_SIZE + 2] = "x";
    EXPECT_EQ(11, ax_GetCheckingThresholdString(300, " ", nullptr, nullptr, acText));
    EXPECT_STREQ("", acText);
}

// The text goes only into room for all of it: never a cut number.
TEST_F(PdqOptionTest, TheThresholdTextNeedsRoomForAllOfIt)
{
    const struct {
        const char* acName;
        int32_t iId;
        const char* acText;
    } azCase[] = {
        {"one real", AX_CHECK_CURVE_SHORT, "0.0100000000000000"},
        {"two reals", AX_CHECK_SURFACE_PATCH_G2, "0.0100000000000000|2.1000000000000001"},
        {"an integer", AX_CHECK_CURVE_MAX_ORDER, "5"},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        const int nFit = static_cast<int>(std::strlen(z.acText)) + 1;
        char acText[64];
        int n = -1, iKind = -1;
        ASSERT_EQ(0, ax_GetCheckingThresholdStringN(z.iId, "|", &n, &iKind, nFit, acText));
        EXPECT_STREQ(z.acText, acText);
        std::memset(acText, 'x', sizeof acText);
        EXPECT_EQ(41, ax_GetCheckingThresholdStringN(z.iId, "|", &n, &iKind, nFit - 1, acText));
        EXPECT_STREQ("", acText);
        EXPECT_EQ(0, n);
        EXPECT_EQ(CK_REPORTED_INTEGER, iKind);
    }
    EXPECT_TRUE(m_zErrors.Has("ax_GetCheckingThresholdStringN", "Too small buffer"));
    char acText[4] = "x";
    EXPECT_EQ(41, ax_GetCheckingThresholdStringN(AX_CHECK_EDGE_FREE, " ", nullptr, nullptr, 0, acText));
    EXPECT_STREQ("x", acText);
    EXPECT_EQ(0, ax_GetCheckingThresholdStringN(AX_CHECK_EDGE_FREE, " ", nullptr, nullptr, 1, acText));
    EXPECT_STREQ("", acText);
}

TEST_F(PdqOptionTest, CategoryCodesAndDescriptions)
{
    char acCode[CK_CATEGORY_CODE_SIZE] = "x";
    EXPECT_EQ(0, ck_GetCategoryID(AX_CHECK_EDGE_VERTEX_GAP, acCode));
    EXPECT_STREQ("", acCode);
    EXPECT_EQ(0, ck_GetCategoryID(AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, acCode));
    EXPECT_STREQ("G-SH-FR_2", acCode);
    EXPECT_EQ(1, ck_GetCategoryID(221, acCode));
    EXPECT_EQ(2, ck_GetCategoryID(100, nullptr));

    char acText[16] = "xxxxxxxxxxxxxxx";
    EXPECT_EQ(0, st_GetErrorDescription(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, 10, acText));
    EXPECT_STREQ("Relativel", acText);
    EXPECT_EQ(99, st_GetErrorDescription(99, 10, acText));
    EXPECT_TRUE(m_zErrors.Raised("iError >= (AX_CHECK_CURVE_SHORT) && iError < "
                                 "(AX_CHECK_CURVE_SHORT)+(AX_CHECK_ID_END_DUMMY - (AX_CHECK_CURVE_SHORT))"));
    // Both face-direction checks share one description.
    char acFaceDir[64], acLoopDir[64];
    EXPECT_EQ(0, st_GetErrorDescription(AX_CHECK_FACE_DIR, sizeof acFaceDir, acFaceDir));
    EXPECT_EQ(0, st_GetErrorDescription(AX_CHECK_LOOP_DIRECTION, sizeof acLoopDir, acLoopDir));
    EXPECT_STREQ("Inconsistent Face in Shell", acFaceDir);
    EXPECT_STREQ(acFaceDir, acLoopDir);
}

} // namespace
