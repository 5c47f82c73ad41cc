// The element correspondence groups of the comparison log.
#include "vuq_file/log/comparison/st_WriteElementCorreAll.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetCompFailDescriptionFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

// The return code of ax_getidx is ignored; an index it leaves unset shows up as "-1" in the
// expected text.
std::string Id(const void* p)
{
    int32_t i = -1;
    ax_getidx(p, &i);
    return std::to_string(i);
}

// Only code 4 has a text, and it holds characters that XML must escape. For other codes null comes
// back, which the log is expected to show as an empty description.
const char* TestFailDescription(int iCode)
{
    return iCode == 4 ? "gap > tol & \"big\"" : nullptr;
}

// Five faces in two runs: a b | c d e.
int TestTwoRuns(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT** apzResult)
{
    // Any other number of faces counts as a failure, so the test also notices when faces of other
    // groups are passed in.
    if (nFace != 5)
        return 1;
    // A null closes each run and one more null follows the last: five faces, two run ends and the
    // final null make the eight entries copied below, so apzResult needs room for at least eight.
    AX_ELEMENT* apz[] = {apzFace[0], apzFace[1], nullptr, apzFace[2], apzFace[3], apzFace[4], nullptr, nullptr};
    for (int i = 0; i < 8; ++i)
        apzResult[i] = apz[i];
    return 0;
}

// Fails without touching the result array, so the caller has no grouping to read and has to count
// the faces as one group.
int TestFails(int, AX_ELEMENT**, AX_ELEMENT**)
{
    return 1;
}

// Builds groups on the source model and holds the settings that the tests pass to the writers.
class RkdElementCorreTest : public rkdtest::RkdModelFixture {
protected:
    void TearDown() override
    {
        // Both functions are registered through free functions and would outlast the fixture;
        // without the reset the next test would run with them.
        q3_SetGetCompFailDescriptionFunc(nullptr);
        ax_SetRkdElemCorreFunc(nullptr);
        rkdtest::RkdModelFixture::TearDown();
    }
    // A group of the type and id with the elements attached to it.
    AX_ELEMENT* Group(int iType, int iCorreId, const std::vector<AX_ELEMENT*>& apzMember, int iFailCode = -100,
                      int iDiffGroup = -100)
    {
        // The default of -100 means that the property is left out altogether, which is not the
        // same as storing -1. The tests rely on this to see what is written for a missing
        // property.
        KxmSmartPtr<mox::KxmAttribute> pz = NewGroup(SourceRep(), iType, iCorreId);
        if (iFailCode != -100)
            pz->SetIntegerProperty("$rkd-comp-fail-elem-code", iFailCode);
        if (iDiffGroup != -100)
            pz->SetIntegerProperty("$rkd-comp-elem-group", iDiffGroup);
        for (AX_ELEMENT* pzMember : apzMember)
            EXPECT_EQ(0, ax_AttachAttribute(pzMember, HandleOf(pz)));
        return HandleOf(pz);
    }
    // The expected line of one member. The body id is that of the source body, so it fits source
    // elements only.
    std::string Element(AX_ELEMENT* pzElement) const
    {
        return "<CorreGrpElement bodyVuqId=\"" + Id(m_pzSourceBody) + "\" vuqId=\"" + Id(pzElement) + "\" />\n";
    }
    QrvErrorLogScope m_zErrors;
    // Value-initialised for each test, which then sets just the options it is about.
    AX_RKD_LOG_SETTING m_zSetting{};
};

TEST_F(RkdElementCorreTest, GroupsListTheirMembersByType)
{
    // Of the five groups three are expected in the log: 102, 201 and 999, the last under the name
    // for unknown types. Groups 211 and 330 have members but must leave no trace.
    std::vector<AX_ELEMENT*> apz = {
        Group(102, 5, {m_zSource.vEdge[0], m_zSource.vEdge[1], m_zSource.vEdge[2]}, -100, 3),
        Group(201, 6, {m_zSource.vFace[0]}, -100, 3),
        Group(211, 7, {m_zSource.vFace[1]}), // unique faces: no group here
        Group(330, 8, {m_zSource.vFace[2]}),
        Group(999, 9, {m_zSource.vFace[3]}),
    };
    struct Case {
        const char* acName;
        int bAssembly;
        const char* acDiffGroup;
    } const az[] = {{"without assembly", 0, ""}, {"assembly", 1, " diffGroup=\"3\""}};
    // Both rounds use the same attributes and differ only in bAssembly, so any change in the
    // output comes from that setting.
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        m_zSetting.bAssembly = z.bAssembly;
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WriteElementCorreAll(static_cast<int>(apz.size()), apz.data(), m_zSetting));
        const std::string strDiffGroup = z.bAssembly != 0 ? " diffGroup=\"3\" " : " ";
        // Group 9 was made without a diff group; in an assembly the attribute is still expected,
        // with -1.
        const std::string strUnknown = z.bAssembly != 0 ? " diffGroup=\"-1\" " : " ";
        // The whole body is compared, which also proves that ids 7 and 8 are absent and that the
        // order of the array and of the members is kept.
        EXPECT_EQ("<ElementCorreGrp elementCorreType=\"correspondenceEdgeMtoN\" elementCorreID=\"5\"" + strDiffGroup +
                      ">\n" + Element(m_zSource.vEdge[0]) + Element(m_zSource.vEdge[1]) +
                      Element(m_zSource.vEdge[2]) + "</ElementCorreGrp>\n" +
                      "<ElementCorreGrp elementCorreType=\"correspondenceFace1to1\" elementCorreID=\"6\"" +
                      strDiffGroup + ">\n" + Element(m_zSource.vFace[0]) + "</ElementCorreGrp>\n" +
                      "<ElementCorreGrp elementCorreType=\"correspondenceUnknown\" elementCorreID=\"9\"" +
                      strUnknown + ">\n" + Element(m_zSource.vFace[3]) + "</ElementCorreGrp>\n",
                  zLog.Body());
    }
}

TEST_F(RkdElementCorreTest, FailedMembersCarryTheirIdsPointsAndError)
{
    // Code 4 has a description in TestFailDescription and code 5 has none, so one pass covers both
    // outcomes.
    std::vector<AX_ELEMENT*> apz = {Group(190, 1, {m_zSource.vEdge[0]}, 4), Group(290, 2, {m_zSource.vFace[0]}, 5)};
    struct Case {
        const char* acName;
        Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn;
        const char* acError4;
        const char* acError5;
    } const az[] = {
        {"no description function", nullptr, "<Error Value=\"4\" />\n", "<Error Value=\"5\" />\n"},
        {"with descriptions", TestFailDescription,
         "<Error Value=\"4\" description=\"gap &gt; tol &amp; &quot;big&quot;\" />\n",
         "<Error Value=\"5\" description=\"\" />\n"},
    };
    // Without a registered function the description attribute is missing; with one that returns
    // null it is present but empty.
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        q3_SetGetCompFailDescriptionFunc(z.pfn);
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WriteElementCorreAll(2, apz.data(), m_zSetting));
        const std::string str = zLog.Body();
        const size_t nFace = str.find("difFailFace");
        ASSERT_NE(std::string::npos, nFace) << str;
        // The edge group comes first in the array, so cutting at the face type name keeps the
        // edge's points out of the face's count and the other way round.
        const std::string strEdgePart = str.substr(0, nFace);
        const std::string strFacePart = str.substr(nFace);
        // Position 0 is required, not just a match: nothing may precede the edge group.
        EXPECT_EQ(0u, str.find("<ElementCorreGrp elementCorreType=\"difFailEdge\" elementCorreID=\"1\" >\n" +
                               Element(m_zSource.vEdge[0]) + "<CorreGrpElement edgeCadId=\"\" />\n"))
            << str;
        EXPECT_EQ(2u, CountOf(strEdgePart, "<SourceLocalPoint ")); // the two ends of the edge
        EXPECT_NE(std::string::npos, strEdgePart.find(z.acError4));
        EXPECT_NE(std::string::npos, strFacePart.find("<CorreGrpElement faceCadId=\"\" />\n"));
        EXPECT_EQ(4u, CountOf(strFacePart, "<SourceLocalPoint ")); // the four corners of the face
        EXPECT_NE(std::string::npos, strFacePart.find(z.acError5));
        // Well-formedness is checked only on machines that have the lint tool; elsewhere the test
        // passes without it.
        if (rkdtest::HasXmlLint()) {
            EXPECT_EQ(0, zLog.Lint());
        }
    }
}

TEST_F(RkdElementCorreTest, UngroupedEdgesAndFacesOfMatchedBodiesAreListed)
{
    // All source edges but one and all faces but two are grouped; the
    // target body is matched too, the groups do not name its elements.
    std::vector<AX_ELEMENT*> apzEdge(m_zSource.vEdge.begin() + 1, m_zSource.vEdge.end());
    std::vector<AX_ELEMENT*> apzFace(m_zSource.vFace.begin() + 2, m_zSource.vFace.end());
    // Nothing is attached to the 301 group, yet its expected member is the source body itself, as
    // the last check on this log shows. This one-to-one body match is what makes the ungrouped
    // elements count.
    std::vector<AX_ELEMENT*> apz = {HandleOf(NewGroup(SourceRep(), 301, 1)), Group(102, 2, apzEdge),
                                    Group(202, 3, apzFace)};
    m_zSetting.bWriteNoCorre = 1;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteElementCorreAll(3, apz.data(), m_zSetting));
    const std::string str = zLog.Body();
    const std::string strBody = Id(m_pzSourceBody);
    // One string pins the order: groups, then edges, then faces, then the two totals.
    EXPECT_NE(std::string::npos,
              str.find("</ElementCorreGrp>\n<NoCorreEdge bodyVuqId=\"" + strBody + "\" vuqId=\"" +
                       Id(m_zSource.vEdge[0]) + "\" />\n<NoCorreFace bodyVuqId=\"" + strBody + "\" vuqId=\"" +
                       Id(m_zSource.vFace[0]) + "\" />\n<NoCorreFace bodyVuqId=\"" + strBody + "\" vuqId=\"" +
                       Id(m_zSource.vFace[1]) + "\" />\n<NoCorreEdgeNum number=\"1\" />\n<NoCorreFaceNum number=\"2\" />\n"))
        << str;
    // Cuts out what lies between the first line break and the first closing tag, which is the
    // member list of the body group.
    EXPECT_EQ("<CorreGrpElement bodyVuqId=\"" + strBody + "\" vuqId=\"" + strBody + "\" />\n",
              str.substr(str.find('\n') + 1, str.find("</ElementCorreGrp>") - str.find('\n') - 1));

    // No matched body: the totals are still written.
    rkdtest::RkdLog zEmpty;
    ASSERT_TRUE(zEmpty.Ok());
    // A null array is accepted here because the count is 0; with a count of 1 it is refused.
    EXPECT_EQ(0, st_WriteElementCorreAll(0, nullptr, m_zSetting));
    EXPECT_EQ("<NoCorreEdgeNum number=\"0\" />\n<NoCorreFaceNum number=\"0\" />\n", zEmpty.Body());
}

TEST_F(RkdElementCorreTest, BadAttributesAreSkippedOrRefused)
{
    AX_ELEMENT* pzNoGroup = HandleOf(NewAttribute(SourceRep(), AX_COMP_CONT_DIFF_ATTR));
    AX_ELEMENT* pzEmpty = HandleOf(NewGroup(SourceRep(), 101, 1));
    // A group type that is written, with no member, cannot be told from a
    // group name that is no group.
    std::vector<AX_ELEMENT*> apz = {pzNoGroup, pzEmpty};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // Both attributes are passed over and the call still succeeds, whereas a negative count or a
    // missing array ends with 10.
    EXPECT_EQ(0, st_WriteElementCorreAll(2, apz.data(), m_zSetting));
    EXPECT_EQ(10, st_WriteElementCorreAll(-1, nullptr, m_zSetting));
    EXPECT_EQ(10, st_WriteElementCorreAll(1, nullptr, m_zSetting));
    // Covers all three calls: neither skipped attributes nor refused input may leave output
    // behind. No totals appear because bWriteNoCorre is off.
    EXPECT_EQ("", zLog.Body());
    // Skipped attributes are not silent; each reason must be found in the error log.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_WriteElementCorreAll", "!bElemCorreAttr"));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_WriteElementCorreAll", "iNumGroupElem == 0"));
}

TEST_F(RkdElementCorreTest, UniqueFacesAreCountedInConnectedGroups)
{
    // Unique-face groups are owned by the body.
    auto unique = [&](const std::vector<AX_ELEMENT*>& apzFace) {
        AX_ELEMENT* pz = Group(211, 1, apzFace);
        return pz;
    };
    std::vector<AX_ELEMENT*> apzFive(m_zSource.vFace.begin(), m_zSource.vFace.begin() + 5);
    // The sixth face belongs to a matched pair. If it were counted as unique, TestTwoRuns would
    // get six faces and fail, and the expected 2 would become 1.
    std::vector<AX_ELEMENT*> apz = {unique(apzFive), Group(201, 2, {m_zSource.vFace[5]})};
    struct Case {
        const char* acName;
        AX_RKD_ELEM_CORRE_FUNC pfn;
        int iMode;
        const char* acNumber;
    } const az[] = {
        {"no grouping function", nullptr, 0, "1"},
        {"two runs", TestTwoRuns, 0, "2"},
        {"failing function", TestFails, 0, "1"},
    };
    // A missing and a failing grouping function must both end in one group for the body.
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        ax_SetRkdElemCorreFunc(z.pfn);
        m_zSetting.iCompareMode = z.iMode;
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WriteElementCorreAllForFaceGeomComparison(2, apz.data(), m_zSetting));
        const std::string str = zLog.Body();
        EXPECT_EQ(std::string::npos, str.find("NoCorreFace")) << str; // debug level 0
        // With a single body its own number and the total are equal, so the same value is expected
        // twice in a row.
        EXPECT_NE(std::string::npos, str.find("\" number=\"" + std::string(z.acNumber) + "\" />\n<UniqueFaceGroupNum number=\"" +
                                              z.acNumber + "\" />\n"))
            << str;
    }
    // In the CAD-id face mode every unique face is listed by its CAD ids.
    m_zSetting.iCompareMode = AX_RKD_MODE_CAD_ID_FACE;
    // TestFails is still registered from the last round; the listing of faces must not depend on
    // the grouping.
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteElementCorreAllForFaceGeomComparison(2, apz.data(), m_zSetting));
    // One line for each of the five unique faces; the CAD ids are empty in this model.
    EXPECT_EQ(5u, CountOf(zLog.Body(), "<NoCorreFace bodyCadId=\"\" faceCadId=\"\" />\n"));
}

} // namespace
