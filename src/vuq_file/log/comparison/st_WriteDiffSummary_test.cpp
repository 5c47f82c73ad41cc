// The summary section of the comparison log: the lines each setting asks
// for, the counts that the scan of the comparison attributes gives, and
// the comparison entry that drives the writers.
#include "vuq_file/log/comparison/st_WriteDiffSummary.h"

#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/ax_LogWriteRKDResult.h"
#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"
#include "vuq_file/log/comparison/st_WriteAsmCompPairAll.h"

#include "mox_attribute/KxmCamera.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using mox::KxmSmartPtr;

// The "title" of every summary line, in order.
std::string Titles(const std::string& strBody)
{
    // Each title is followed by a semicolon, the last one too, so one string comparison checks
    // which lines are present and their order.
    std::string str;
    const std::string strKey = "title=\"";
    for (size_t n = strBody.find(strKey); n != std::string::npos; n = strBody.find(strKey, n + 1)) {
        const size_t nStart = n + strKey.size();
        str += strBody.substr(nStart, strBody.find('"', nStart) - nStart) + ";";
    }
    return str;
}

// The value of the line with the title, or "absent".
std::string Value(const std::string& strBody, const std::string& strTitle)
{
    // The key holds the closing quote of the title and the start of the value, so a title that is
    // only the beginning of a longer one does not match. It also expects value to follow title
    // directly; a line with another attribute between them would read as "absent".
    const std::string strKey = "title=\"" + strTitle + "\" value=\"";
    const size_t n = strBody.find(strKey);
    if (n == std::string::npos)
        return "absent";
    const size_t nStart = n + strKey.size();
    return strBody.substr(nStart, strBody.find('"', nStart) - nStart);
}

// Runs the summary against the source and target models of the base fixture. A test changes
// m_zSetting and the model's comparison attributes, calls Summarise and reads the text it returns
// with Titles or Value.
class RkdSummaryTest : public rkdtest::RkdModelFixture {
protected:
    // Runs scan and writing into a log of its own and returns the log body, so that one test can
    // call it several times with different settings. The expected code is checked here; the body
    // is returned for a failing code as well. The XML check runs only where the lint tool is
    // present.
    std::string Summarise(int iRcExpected = 0)
    {
        rkdtest::RkdLog zLog;
        EXPECT_TRUE(zLog.Ok());
        EXPECT_EQ(iRcExpected, st_WriteDiffSummary(m_pzModel, m_zSetting, m_zDiff));
        const std::string str = zLog.Body();
        if (rkdtest::HasXmlLint()) {
            EXPECT_EQ(0, zLog.Lint()) << str;
        }
        return str;
    }
    QrvErrorLogScope m_zErrors;
    AX_RKD_LOG_SETTING m_zSetting{};
    // The summary holds counted references into the model: it goes before
    // the model does.
    void TearDown() override
    {
        m_pzDiff.reset();
        rkdtest::RkdModelFixture::TearDown();
    }
    // Held by pointer so that TearDown can destroy the summary at a chosen moment; a plain member
    // would live on until after the base TearDown.
    std::unique_ptr<RkdDiffSummary> m_pzDiff = std::make_unique<RkdDiffSummary>();
    // Bound to the object of m_pzDiff, so it must be declared after it, and it must not be used
    // once TearDown has reset the pointer.
    RkdDiffSummary& m_zDiff = *m_pzDiff;
};

// The lines asked for by the setting are written even when the scan finds nothing, so a reader of
// the log sees a zero and not a missing line.
TEST_F(RkdSummaryTest, WithoutComparisonAttributesTheLinesOfTheSettingSayZero)
{
    m_zSetting.iCompareMode = 3;
    const std::string str = Summarise();
    EXPECT_EQ("numOfSourceQoxBody;numOfTargetQoxBody;numOfComparedBody(Source+Target);"
              "numOfBodyWithEdgeDistanceDifference;numOfBodyWithFaceDistanceDifference;"
              "numOfBodyWithContinuityDifference;numOfDiffFailedBody;",
              Titles(str));
    EXPECT_EQ(std::string::npos, str.find("value=\"1\""));
    EXPECT_EQ(0u, str.find("<CompareResultSummary>\n"));
}

TEST_F(RkdSummaryTest, FaceGeometryModeWritesTheUniqueFaceLineBeforeTheFailedBodies)
{
    m_zSetting.iCompareMode = 3;
    m_zSetting.bFaceGeomComparison = 1;
    EXPECT_EQ("numOfSourceQoxBody;numOfTargetQoxBody;numOfComparedBody(Source+Target);"
              "numOfBodyWithEdgeDistanceDifference;numOfBodyWithUniqueFace;numOfDiffFailedBody;",
              Titles(Summarise()));
    // The face geometry flag is still set here: mode 1 alone reduces the section to the three body
    // counts, without the edge distance and unique face lines.
    m_zSetting.iCompareMode = 1;
    EXPECT_EQ("numOfSourceQoxBody;numOfTargetQoxBody;numOfComparedBody(Source+Target);", Titles(Summarise()));
}

TEST_F(RkdSummaryTest, EverySettingFlagAddsItsLines)
{
    m_zSetting.iCompareMode = 3;
    m_zSetting.bAssembly = 1;
    m_zSetting.bVertexDiff = 1;
    m_zSetting.bWriteNoCorre = 1;
    m_zSetting.bPolygonDiff = 1;
    m_zSetting.bAttrDiff = 1;
    m_zSetting.bPmiDiff = 1;
    m_zSetting.bCameraDiff = 1;
    const std::string str = Summarise();
    // The tree difference list must come first inside the section, directly after the opening tag;
    // position 0 also proves that nothing is written before it.
    EXPECT_EQ(0u, str.find("<CompareResultSummary>\n<TreeDiffSummaryList>\n"
                           "<CompareResultSummary title=\"numOfSourceDiffPath\" value=\"0\" />\n"
                           "<CompareResultSummary title=\"numOfTargetDiffPath\" value=\"0\" />\n"
                           "<CompareResultSummary title=\"numOfOriginalNameAttachedComponent\" value=\"0\" />\n"
                           "</TreeDiffSummaryList>\n"))
        << str;
    for (const char* ac :
         {"numOfBodyWithBodyTypeDifference", "numOfBodyWithVertexDistanceDifference",
          "numOfSourceBodyWithNoCorrespondenceEdge", "numOfTargetBodyWithNoCorrespondenceFace",
          "numOfSourceBodyWithMultiTriangleDistanceDifference", "numOfBodyWithMultiPointAttributeDifference",
          "numOfPartComponentWithAttributeDifference", "numOfUDFDifference", "numOfBodyWithPMIDifference",
          "numOfCameraDifference"})
        EXPECT_EQ("0", Value(str, ac)) << ac;
    // The model has no occurrence-tree element groups. In that case the tree-node line is left
    // out, unlike the other counts, which are written as 0.
    EXPECT_EQ("absent", Value(str, "numOfTreeNodeWithoutPair"));
}

TEST_F(RkdSummaryTest, TheScanCountsBodiesAttributeDifferencesAndElementsWithoutPartner)
{
    // The difference group function is a global hook. Clearing it keeps a function set elsewhere
    // from influencing the counts.
    q3_SetGetDiffGroupFunc(nullptr);
    m_zSetting.iCompareMode = 3;
    m_zSetting.bWriteNoCorre = 1;
    m_zSetting.bAttrDiff = 1;
    // st_WriteDiffSummary does not find the compared bodies itself: its caller has to supply both
    // comp-rep sets. One entry in each gives the 1, 1 and 1 + 1 = 2 expected below.
    m_zDiff.setSourceCompRep.insert(KxmSmartPtr<mox::KxmElement>(SourceRep()));
    m_zDiff.setTargetCompRep.insert(KxmSmartPtr<mox::KxmElement>(TargetRep()));
    // Only the two bodies are put into groups of type 301. None of their edges or faces is in a
    // group, so all of them count as being without a partner.
    NewGroup(SourceRep(), 301, 1);
    NewGroup(TargetRep(), 301, 1);
    // The last argument tells the sides apart: 1 for the result on the source body, 0 for the one
    // on the target body. Both concern face 0, so they describe a single difference.
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_COLOR, 1);
    KRK_COMP_ATTR_RESULT zT = Result(KRK_ATTR_RESULT_TYPE_COLOR, 0);
    NewResult(SourceRep(), AX_COMP_BREP_ATTR_RESULT, 1, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE,
              ElementOf(m_zSource.vFace[0]), zS);
    NewResult(TargetRep(), AX_COMP_BREP_ATTR_RESULT, 1, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE,
              ElementOf(m_zTarget.vFace[0]), zT);
    const std::string str = Summarise();
    EXPECT_EQ("1", Value(str, "numOfSourceQoxBody"));
    EXPECT_EQ("1", Value(str, "numOfTargetQoxBody"));
    EXPECT_EQ("2", Value(str, "numOfComparedBody(Source+Target)"));
    // Both comp reps are in the face attribute set: one pair.
    EXPECT_EQ("1", Value(str, "numOfBodyWithFaceAttributeDifference"));
    EXPECT_EQ("0", Value(str, "numOfBodyWithEdgeAttributeDifference"));
    // Six faces without partner make one body, not six.
    EXPECT_EQ("1", Value(str, "numOfSourceBodyWithNoCorrespondenceFace"));
    EXPECT_EQ("1", Value(str, "numOfSourceBodyWithNoCorrespondenceEdge"));
    EXPECT_EQ("1", Value(str, "numOfTargetBodyWithNoCorrespondenceFace"));
}

// The edge line counts bodies, not attributes: two edge attributes on the source body give 1, and
// the second kind of edge attribute on the target body adds 1, which makes 2. The face and vertex
// attributes sit on one body each and give 1.
TEST_F(RkdSummaryTest, DistanceAndContinuityAttributesCountTheirBodiesOnce)
{
    m_zSetting.iCompareMode = 3;
    m_zSetting.bVertexDiff = 1;
    for (AX_ELEMENT* pzEdge : {m_zSource.vEdge[0], m_zSource.vEdge[1]})
        NewAttribute(SourceRep(), AX_COMP_EDGE_DIST_ATTR)->InsertElementProperty("$RelElem", ElementOf(pzEdge));
    NewAttribute(TargetRep(), AX_COMP_EDGE_DIST2_ATTR)->InsertElementProperty("$RelElem", ElementOf(m_zTarget.vEdge[0]));
    NewAttribute(TargetRep(), AX_COMP_FACE_DIST_ATTR)->InsertElementProperty("$RelElem", ElementOf(m_zTarget.vFace[2]));
    // The vertex attribute names its element under its own property key, not under "$RelElem" as
    // the edge and face attributes do.
    NewAttribute(SourceRep(), AX_COMP_VERTEX_DIST_ATTR)
        ->InsertElementProperty("$rkd-vertex-dist-diff-vertex", ElementOf(m_zSource.vVertex[0]));
    const std::string str = Summarise();
    EXPECT_EQ("2", Value(str, "numOfBodyWithEdgeDistanceDifference"));
    EXPECT_EQ("1", Value(str, "numOfBodyWithFaceDistanceDifference"));
    EXPECT_EQ("1", Value(str, "numOfBodyWithVertexDistanceDifference"));
    EXPECT_EQ("0", Value(str, "numOfBodyWithContinuityDifference"));
}

// The side of this camera result is -1, neither source nor target. The scan stops with 99 and, as
// the scan is complete before the first tag is written, the log body stays empty.
TEST_F(RkdSummaryTest, ACameraResultWithoutSideEndsTheSummaryBeforeWriting)
{
    const double adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double adTranslation[3] = {0, 0, 0};
    KxmSmartPtr<mox::KxmAttribute> pzCamera = mox::KxmCamera::CreateCamera3(SourceRep(), 1, 0, adRotation, adTranslation);
    NewResult(SourceRep(), AX_COMP_CAMERA_ATTR_RESULT, 1, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA,
              KxmSmartPtr<mox::KxmElement>(pzCamera), Result(KRK_ATTR_RESULT_TYPE_NO_CORRE, -1, "none"));
    m_zSetting.bCameraDiff = 1;
    EXPECT_EQ("", Summarise(99));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "RefSource is not set for camera no corre."));
}

TEST_F(RkdSummaryTest, WithoutALogTheSummaryFailsOnItsOpeningTag)
{
    ASSERT_FALSE(ax_LogIsOpen());
    // The writer is called directly, without a scan, so that 160 can only come from the opening
    // tag.
    EXPECT_EQ(160, st_WriteDiffSummaryImp(m_pzModel, m_zSetting, m_zDiff));
}

// Serves only as a non-null hook, so that the test can see it being cleared.
int TestElemCorre(int, AX_ELEMENT**, AX_ELEMENT**)
{
    return 0;
}

TEST_F(RkdSummaryTest, TheEntryWritesItsSectionsAndClearsTheComparisonHooks)
{
    m_zSetting.iCompareMode = 3;
    m_zSetting.bAssembly = 1;
    m_zSetting.bAttrDiff = 1;
    m_zSetting.bContDiff = 1;
    m_zSetting.bCameraDiff = 1;
    // Unlike in the scan test, no comp-rep sets are filled here. The entry is given just the
    // model, and the source body count of 1 below shows that it gathers the compared bodies
    // itself.
    NewGroup(SourceRep(), 302, 1);
    NewGroup(TargetRep(), 303, 1);
    ax_SetRkdAsmCompPairList({{{SourceRep()->GetOwnerComponent()}, {TargetRep()->GetOwnerComponent()}}});
    ax_SetRkdElemCorreFunc(TestElemCorre);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The tree-id function is missing: the pair list fails, and still the
    // hooks are cleared and no element stays open.
    EXPECT_EQ(70, ax_LogWriteRKDResult(m_pzModel, &m_zSetting));
    EXPECT_TRUE(ax_GetRkdAsmCompPairList().empty());
    EXPECT_EQ(nullptr, ax_GetRkdElemCorreFunc());
    const std::string str = zLog.Body();
    EXPECT_EQ("1", Value(str, "numOfSourceQoxBody")) << str;
    // The closing tag is there although the pair list failed with 70, so the log can still be
    // parsed.
    EXPECT_NE(std::string::npos, str.find("</AssemblyPairList>\n")) << str;
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// Gives the same id for every object, which is enough because the test checks only the presence of
// sections and the XML form.
const char* TestTreeId(mox::KxmObject*)
{
    return "t";
}

TEST_F(RkdSummaryTest, AWholeComparisonLogIsWellFormed)
{
    // With a tree-id function set, the pair list can be completed; the test above runs without one
    // and gets 70.
    q3_SetGetDiffTreeIDFunc(TestTreeId);
    m_zSetting.iCompareMode = AX_RKD_MODE_UDF;
    m_zSetting.bAssembly = 1;
    m_zSetting.bAttrDiff = 1;
    m_zSetting.bContDiff = 1;
    m_zSetting.bCameraDiff = 1;
    NewGroup(SourceRep(), 302, 1);
    NewGroup(TargetRep(), 303, 1);
    ax_SetRkdAsmCompPairList({{{SourceRep()->GetOwnerComponent()}, {TargetRep()->GetOwnerComponent()}}});
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, ax_LogWriteRKDResult(m_pzModel, &m_zSetting));
    // The hook is global and would outlast this test, while the test above depends on it being
    // unset.
    q3_SetGetDiffTreeIDFunc(nullptr);
    EXPECT_TRUE(ax_GetRkdAsmCompPairList().empty());
    const std::string str = zLog.Body();
    for (const char* ac : {"<CompareResultSummary>\n", "<BodyIdToComponentIdMap>\n", "<AssemblyPairList>\n",
                           "<AttrDiff>\n", "<UDFDiff>\n", "<ContDiff>\n", "<CameraDiff>\n"})
        EXPECT_NE(std::string::npos, str.find(ac)) << ac;
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
    // A missing setting is refused with 10, even with a log open.
    EXPECT_EQ(10, ax_LogWriteRKDResult(m_pzModel, nullptr));
}

} // namespace
