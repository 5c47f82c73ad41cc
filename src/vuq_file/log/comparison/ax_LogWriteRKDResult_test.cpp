// The comparison log as a whole: which sections the entry writes for a
// setting, and in which order.
#include "vuq_file/log/comparison/ax_LogWriteRKDResult.h"

#include "vuq_element/element_ops/assembly_compare/ax_CreateUVWarningAttr.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The names of the elements directly inside the log element, in order.
std::string Sections(const std::string& strBody)
{
    std::string str;
    int iDepth = 0;
    for (size_t n = strBody.find('<'); n != std::string::npos; n = strBody.find('<', n + 1)) {
        const size_t nEnd = strBody.find('\n', n);
        const std::string strLine = strBody.substr(n, nEnd - n);
        if (strLine.compare(0, 2, "</") == 0) {
            --iDepth;
            continue;
        }
        if (iDepth == 0)
            str += strLine.substr(1, strLine.find_first_of(" />") - 1) + ";";
        if (strLine.compare(strLine.size() - 2, 2, "/>") != 0)
            ++iDepth;
    }
    return str;
}

int32_t TestDiffGroup(mox::KxmObject*)
{
    return 1;
}

class RkdEntryTest : public rkdtest::RkdModelFixture {
protected:
    void TearDown() override
    {
        q3_SetGetDiffGroupFunc(nullptr);
        rkdtest::RkdModelFixture::TearDown();
    }
    std::string Write(int iRc = 0)
    {
        rkdtest::RkdLog zLog;
        EXPECT_TRUE(zLog.Ok());
        EXPECT_EQ(iRc, ax_LogWriteRKDResult(m_pzModel, &m_zSetting));
        const std::string str = zLog.Body();
        if (rkdtest::HasXmlLint()) {
            EXPECT_EQ(0, zLog.Lint()) << str;
        }
        return str;
    }
    void MeasuredEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzOther, int bTarget)
    {
        const double adPlace[2] = {0.5, 0.5}, adDir[3] = {0, 0, 1}, dDist = 0.25;
        ASSERT_EQ(0, ax_SetEdgeDistanceAttr(pzEdge, pzOther, 3, 1, adPlace, adDir, &dDist, 1, bTarget));
    }
    QrvErrorLogScope m_zErrors;
    AX_RKD_LOG_SETTING m_zSetting{};
};

TEST_F(RkdEntryTest, WithEverySectionFlagOffTheAlwaysWrittenSectionsRemain)
{
    const std::string str = Write();
    EXPECT_EQ("CompareResultSummary;BodyIdToComponentIdMap;ElementCorre;DiffWarning;", Sections(str)) << str;
    EXPECT_NE(std::string::npos, str.find("<ElementCorre>\n</ElementCorre>\n"));
    EXPECT_NE(std::string::npos,
              str.find("<DiffWarning>\n<DiffWarningUVNum number=\"0\" source=\"0\" target=\"0\" />\n</DiffWarning>\n"));

    // Without correspondence groups nothing is matched, so nothing is
    // listed as uncorresponded either.
    m_zSetting.bWriteNoCorre = 1;
    EXPECT_NE(std::string::npos, Write().find("<ElementCorre>\n</ElementCorre>\n"));
}

TEST_F(RkdEntryTest, SectionsFollowInTheirOrder)
{
    q3_SetGetDiffGroupFunc(TestDiffGroup);
    m_zSetting.bVertexDiff = 1;
    m_zSetting.bEdgeDiff = 1;
    m_zSetting.bFaceDiff = 1;
    m_zSetting.bContDiff = 1;
    m_zSetting.bAttrDiff = 1;
    m_zSetting.bCameraDiff = 1;
    m_zSetting.bWriteNoCorre = 1;
    NewGroup(SourceRep(), 302, 1);
    NewGroup(TargetRep(), 303, 1);
    ASSERT_EQ(0, ax_SetVertexDistanceAttr(m_zSource.vVertex[0], 2, 0.5, 1));
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 1, 0.5, 0.5));
    const std::string str = Write();
    EXPECT_EQ("CompareResultSummary;BodyIdToComponentIdMap;GeomDiff;AttrDiff;ElementCorre;ContDiff;CameraDiff;"
              "DiffWarning;",
              Sections(str))
        << str;
    EXPECT_NE(std::string::npos, str.find("<DiffVertexNum number=\"1\" />\n<DiffEdgeNum number=\"0\" />\n"
                                          "<DiffFaceNum number=\"0\" />\n</GeomDiff>\n"))
        << str;
    // Groups exist, so the uncorresponded elements are looked at.
    EXPECT_NE(std::string::npos, str.find("<NoCorreEdgeNum number=\"0\" />\n"));
    // Not an assembly comparison: the warned face counts as a target face.
    EXPECT_NE(std::string::npos, str.find("<DiffWarningUVNum number=\"1\" source=\"0\" target=\"1\" />\n"));
}

TEST_F(RkdEntryTest, TwoSidedEdgeDifferencesShareOneCount)
{
    MeasuredEdge(m_zSource.vEdge[0], m_zTarget.vEdge[0], 0);
    MeasuredEdge(m_zSource.vEdge[1], m_zTarget.vEdge[1], 0);
    MeasuredEdge(m_zTarget.vEdge[0], m_zSource.vEdge[0], 1);
    struct Case {
        const char* acName;
        int bEdgeDiff;
        const char* acNumber;
        size_t nSourcePoint;
    } const az[] = {{"both sides", 1, "3", 2}, {"target side alone", 0, "1", 0}};
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        m_zSetting.bEdgeDiff = z.bEdgeDiff;
        m_zSetting.bTwoSidedEdgeDiff = 1;
        m_zSetting.bFaceDiff = 1; // the two-sided flag alone opens no "GeomDiff"
        const std::string str = Write();
        EXPECT_EQ(str.find("<DiffEdgeNum "), str.rfind("<DiffEdgeNum ")) << str;
        EXPECT_NE(std::string::npos, str.find("<DiffEdgeNum number=\"" + std::string(z.acNumber) + "\" />\n")) << str;
        size_t n = 0;
        for (size_t i = str.find("<SourceLocalPoint "); i != std::string::npos; i = str.find("<SourceLocalPoint ", i + 1))
            ++n;
        EXPECT_EQ(z.nSourcePoint, n);
    }
}

TEST_F(RkdEntryTest, FailuresReturnTheStepCode)
{
    {
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(10, ax_LogWriteRKDResult(m_pzModel, nullptr));
        EXPECT_EQ(10, ax_LogWriteRKDResult(nullptr, &m_zSetting));
        EXPECT_EQ("", zLog.Body());
    }
    // A warning without a registered difference-group function.
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 1, 0.5, 0.5));
    const std::string str = Write(520);
    EXPECT_NE(std::string::npos, str.find("<DiffWarning>\n</DiffWarning>\n")) << str;
}

} // namespace
