// The assembly pairs and the attribute difference lists of the comparison
// log.
#include "vuq_file/log/comparison/st_WriteAttrDiffAll.h"

#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/st_WriteAsmCompPairAll.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObject.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mox::KxmSmartPtr;

// Stands in for the group callback. As unsigned the value is 4294967296 - 2 = 4294967294, the
// number the face test looks for.
int32_t TestDiffGroup(mox::KxmObject*)
{
    return -2; // written as an unsigned 32-bit number
}

// The angle brackets are there on purpose: in the log they must appear as "tree&lt;1&gt;".
const char* TestTreeId(mox::KxmObject*)
{
    return "tree<1>";
}

// Registers the comparison callbacks for one test and clears them after.
struct CallbackScope {
    // The path id function is not set here, so a test that needs it has to register it itself; the
    // destructor clears it in any case.
    CallbackScope(Q3_GET_DIFF_GROUP_FUNC pfnGroup, Q3_GET_DIFF_TREE_ID_FUNC pfnTree)
    {
        q3_SetGetDiffGroupFunc(pfnGroup);
        q3_SetGetDiffTreeIDFunc(pfnTree);
    }
    // Runs also when an ASSERT leaves the test early. The callbacks and the pair list are shared
    // by the tests, and several tests rely on finding no callback registered.
    ~CallbackScope()
    {
        q3_SetGetDiffGroupFunc(nullptr);
        q3_SetGetDiffTreeIDFunc(nullptr);
        q3_SetGetDiffTreePathIDFunc(nullptr);
        ax_SetRkdAsmCompPairList(RkdAsmCompPairList());
    }
};

class RkdAttrDiffTest : public rkdtest::RkdModelFixture {
protected:
    // The set holds the one source representation, against which st_WriteAttrDiffAll decides the
    // side of an attribute.
    RkdElemSet Sources() const { return {KxmSmartPtr<mox::KxmElement>(SourceRep())}; }
    RkdElemSet Targets() const { return {KxmSmartPtr<mox::KxmElement>(TargetRep())}; }
    // A colour difference between the two bottom faces under the id.
    std::vector<AX_ELEMENT*> ColourPair(int32_t iCorreId)
    {
        KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_COLOR, 1);
        // Values 0 and 3 are the r and a of the written colour, so the source is expected as r 1,
        // g 0, b 0, a 1.
        zS.m_adValue[0] = 1.0;
        zS.m_adValue[3] = 1.0;
        KRK_COMP_ATTR_RESULT zT = Result(KRK_ATTR_RESULT_TYPE_COLOR, 0);
        // An invalid result is still written, as the empty element "TargetColor" without values.
        zT.m_bValid = 0;
        // The source handle comes first and the target second; a test that drops the last entry
        // thus removes the target.
        return {HandleOf(NewResult(SourceRep(), AX_COMP_BREP_ATTR_RESULT, iCorreId,
                                   KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE, ElementOf(m_zSource.vFace[0]), zS)),
                HandleOf(NewResult(TargetRep(), AX_COMP_BREP_ATTR_RESULT, iCorreId,
                                   KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE, ElementOf(m_zTarget.vFace[0]), zT))};
    }
    QrvErrorLogScope m_zErrors;
    // Value-initialised, which gives a compare mode other than AX_RKD_MODE_UDF, so the full count
    // lists are the default.
    AX_RKD_LOG_SETTING m_zSetting{};
};

TEST_F(RkdAttrDiffTest, AnEmptyListWritesOnlyTheCountsAndModeTenLeavesOutLayerAndVisible)
{
    {
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        // With no attributes the set and both maps have size 0, the size checks hold and the walk
        // ends at once. What remains are the 12 B-rep counts and, from the next call, the 7
        // assembly counts.
        EXPECT_EQ(0, st_WriteAttrDiffAll({}, Sources(), Targets(), m_zSetting));
        EXPECT_EQ(0, st_WriteAsmElemAttrDiffAll({}, m_zSetting));
        EXPECT_EQ("<DiffAttrFaceNum number=\"0\" />\n<DiffAttrEdgeNum number=\"0\" />\n"
                  "<DiffAttrVertexNum number=\"0\" />\n<DiffColorFaceNum number=\"0\" />\n"
                  "<DiffColorEdgeNum number=\"0\" />\n<DiffColorVertexNum number=\"0\" />\n"
                  "<DiffLayerFaceNum number=\"0\" />\n<DiffLayerEdgeNum number=\"0\" />\n"
                  "<DiffLayerVertexNum number=\"0\" />\n<DiffVisibleFaceNum number=\"0\" />\n"
                  "<DiffVisibleEdgeNum number=\"0\" />\n<DiffVisibleVertexNum number=\"0\" />\n"
                  "<DiffNameAsmComponentNum number=\"0\" />\n<DiffActiveComponentInstNum number=\"0\" />\n"
                  "<DiffNameComponentInstNum number=\"0\" />\n<DiffMatrixComponentInstNum number=\"0\" />\n"
                  "<DiffColorInstancePathNum number=\"0\" />\n<DiffVisibleInstancePathNum number=\"0\" />\n"
                  "<DiffNamePartComponentNum number=\"0\" />\n",
                  zLog.Body());
    }
    // The first log went out of scope with the block above, so the second one starts empty.
    m_zSetting.iCompareMode = AX_RKD_MODE_UDF;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteAttrDiffAll({}, Sources(), Targets(), m_zSetting));
    EXPECT_EQ(0, st_WriteAsmElemAttrDiffAll({}, m_zSetting));
    const std::string str = zLog.Body();
    // The search covers the output of both functions: 6 B-rep and 5 assembly counts are left, none
    // of them with these words in its name.
    EXPECT_EQ(std::string::npos, str.find("Layer"));
    EXPECT_EQ(std::string::npos, str.find("Visible"));
    EXPECT_EQ(std::string::npos, str.find("DiffColorInstancePathNum"));
    // The name that is appended after the mode condition must survive it.
    EXPECT_NE(std::string::npos, str.find("DiffNamePartComponentNum"));
}

TEST_F(RkdAttrDiffTest, AFaceColourPairIsWrittenWithItsPointsAndCounted)
{
    CallbackScope zCallbacks(TestDiffGroup, TestTreeId);
    std::vector<AX_ELEMENT*> apz = ColourPair(4);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteAttrDiffAll(apz, Sources(), Targets(), m_zSetting));
    const std::string str = zLog.Body();
    // Position 0 means that the element opens the log. The text also fixes the order inside it:
    // points, source value, target value, and the counts only after the closing tag.
    EXPECT_EQ(0u, str.find("<DiffFace diffGroup=\"4294967294\" >\n"
                           "<SourceLocalPoint x=\"0.000000\" y=\"1.000000\" z=\"0.000000\" />\n"
                           "<SourceLocalPoint x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
                           "<SourceLocalPoint x=\"1.000000\" y=\"1.000000\" z=\"0.000000\" />\n"
                           "<SourceLocalPoint x=\"1.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
                           "<SourceColor r=\"1.000000\" g=\"0.000000\" b=\"0.000000\" a=\"1.000000\" />\n"
                           "<TargetColor/>\n"
                           "</DiffFace>\n"
                           "<DiffAttrFaceNum number=\"1\" />\n"))
        << str;
    EXPECT_NE(std::string::npos, str.find("<DiffColorFaceNum number=\"1\" />"));
    // A colour difference must not enter the layer count, although the name is still listed with
    // 0.
    EXPECT_NE(std::string::npos, str.find("<DiffLayerFaceNum number=\"0\" />"));
    // The check for well-formed XML is skipped where the tool is not installed.
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdAttrDiffTest, AnIdWithoutItsTargetFailsBeforeAnyPairIsWritten)
{
    CallbackScope zCallbacks(TestDiffGroup, TestTreeId);
    std::vector<AX_ELEMENT*> apz = ColourPair(1);
    // Leaves id 1 with its source only: one id in the set, one source entry, no target entry.
    apz.pop_back();
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The failed size check raises, and the guard turns that into 99. The first pass itself
    // succeeds.
    EXPECT_EQ(99, st_WriteAttrDiffAll(apz, Sources(), Targets(), m_zSetting));
    EXPECT_EQ("", zLog.Body());
}

TEST_F(RkdAttrDiffTest, AMissingGroupFunctionStopsThePairWithoutAnOpenElement)
{
    // No CallbackScope is created here, so the group function is null.
    std::vector<AX_ELEMENT*> apz = ColourPair(1);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // st_WriteAttrDiffFace fails with 1, which the list writer replaces by its code for faces. The
    // empty log shows that the counts are skipped too.
    EXPECT_EQ(30, st_WriteAttrDiffAll(apz, Sources(), Targets(), m_zSetting));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_WriteAttrDiffFace", "q3_GetGetDiffGroupFunc"));
    EXPECT_EQ("", zLog.Body());
}

TEST_F(RkdAttrDiffTest, AssemblyPairsAreNumberedAndWrittenOnRequest)
{
    CallbackScope zCallbacks(TestDiffGroup, TestTreeId);
    KxmSmartPtr<mox::KxmComponent> pzS = SourceRep()->GetOwnerComponent();
    KxmSmartPtr<mox::KxmComponent> pzT = TargetRep()->GetOwnerComponent();
    RkdAsmCompPairIndex mapIndex;
    {
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        // An empty pair list is a success that writes nothing and leaves the index empty.
        EXPECT_EQ(0, st_WriteAsmCompPairAll(mapIndex, true));
        EXPECT_TRUE(mapIndex.empty());
        EXPECT_EQ("", zLog.Body());
    }
    // The source component is in both pairs: the later index holds.
    ax_SetRkdAsmCompPairList({{{pzS}, {pzT}}, {{pzS}, {}}});
    {
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        // With false the call fills the index but writes no element.
        EXPECT_EQ(0, st_WriteAsmCompPairAll(mapIndex, false));
        EXPECT_EQ("", zLog.Body());
        // The source component stands in pairs 0 and 1 and ends with 1; the target component is in
        // pair 0 only.
        EXPECT_EQ(1, mapIndex[pzS]);
        EXPECT_EQ(0, mapIndex[pzT]);
    }
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteAsmCompPairAll(mapIndex, true));
    // The group here is the position in the pair list, 0 and 1, and not the callback's 4294967294.
    // A side without components still gets its "CompareTarget" element, only without content.
    EXPECT_EQ("<AssemblyPair diffGroup=\"0\" >\n"
              "<CompareTarget diffModelID=\"Source\" >\n<CompareComponent diffTreeID=\"tree&lt;1&gt;\" />\n"
              "</CompareTarget>\n"
              "<CompareTarget diffModelID=\"Target\" >\n<CompareComponent diffTreeID=\"tree&lt;1&gt;\" />\n"
              "</CompareTarget>\n"
              "</AssemblyPair>\n"
              "<AssemblyPair diffGroup=\"1\" >\n"
              "<CompareTarget diffModelID=\"Source\" >\n<CompareComponent diffTreeID=\"tree&lt;1&gt;\" />\n"
              "</CompareTarget>\n"
              "<CompareTarget diffModelID=\"Target\" >\n</CompareTarget>\n"
              "</AssemblyPair>\n",
              zLog.Body());
}

TEST_F(RkdAttrDiffTest, AMissingTreeIdFunctionEndsThePairsWellFormed)
{
    // The group function is present and the tree id function missing, so the failure can only come
    // from the tree id.
    CallbackScope zCallbacks(TestDiffGroup, nullptr);
    ax_SetRkdAsmCompPairList({{{SourceRep()->GetOwnerComponent()}, {}}});
    RkdAsmCompPairIndex mapIndex;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The failure occurs inside two open elements. Both closing tags must still be written, or the
    // log would not be valid XML.
    EXPECT_EQ(21, st_WriteAsmCompPairAll(mapIndex, true));
    EXPECT_EQ("<AssemblyPair diffGroup=\"0\" >\n<CompareTarget diffModelID=\"Source\" >\n</CompareTarget>\n"
              "</AssemblyPair>\n",
              zLog.Body());
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdAttrDiffTest, SettingTheListToItselfKeepsIt)
{
    CallbackScope zCallbacks(nullptr, nullptr);
    ax_SetRkdAsmCompPairList({{{SourceRep()->GetOwnerComponent()}, {TargetRep()->GetOwnerComponent()}}});
    // Passes the setter the very list that the getter returns; a setter that cleared its storage
    // before copying could lose the entries.
    ax_SetRkdAsmCompPairList(ax_GetRkdAsmCompPairList());
    ASSERT_EQ(1u, ax_GetRkdAsmCompPairList().size());
    EXPECT_EQ(1u, ax_GetRkdAsmCompPairList()[0].second.size());
}

} // namespace

#include "vuq_file/log/comparison/st_OutputAttrDiff.h"

namespace {

TEST_F(RkdAttrDiffTest, RelatedElementsAreWrittenWithTheirKindTreeIdAndPoints)
{
    CallbackScope zCallbacks(TestDiffGroup, TestTreeId);
    KRK_COMP_ATTR_RESULT az[2];
    // The second argument is 1 for the source result and 0 for the target result, as in
    // ColourPair.
    az[0] = Result(KRK_ATTR_RESULT_TYPE_REL_ELEM, 1);
    az[1] = Result(KRK_ATTR_RESULT_TYPE_REL_ELEM, 0);
    KxmSmartPtr<mox::KxmElement> pzFace = ElementOf(m_zSource.vFace[0]);
    KxmSmartPtr<mox::KxmElement> pzEdge = ElementOf(m_zTarget.vEdge[0]);
    // The related elements may differ in kind: the source names a face and the target an edge. The
    // local smart pointers hold both elements until the test ends.
    az[0].m_pzRelElem = pzFace.Get();
    az[1].m_pzRelElem = pzEdge.Get();
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_OutputAttrDiff(az));
    // A cube edge has two uv-curves: no edge type word.
    EXPECT_EQ("<SourceRelElem elemType=\"Face\" diffTreeID=\"tree&lt;1&gt;\" >\n"
              "<SourceLocalPoint x=\"0.000000\" y=\"1.000000\" z=\"0.000000\" />\n"
              "<SourceLocalPoint x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "<SourceLocalPoint x=\"1.000000\" y=\"1.000000\" z=\"0.000000\" />\n"
              "<SourceLocalPoint x=\"1.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "</SourceRelElem>\n"
              "<TargetRelElem elemType=\"Edge\" diffTreeID=\"tree&lt;1&gt;\" edgetype=\"\" >\n"
              "<TargetLocalPoint x=\"5.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "<TargetLocalPoint x=\"6.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "</TargetRelElem>\n",
              zLog.Body());
}

TEST_F(RkdAttrDiffTest, AnElementVisibilityNamesItsCountAndItsElement)
{
    CallbackScope zCallbacks(TestDiffGroup, TestTreeId);
    KxmSmartPtr<mox::KxmElement> pzVertex = ElementOf(m_zSource.vVertex[1]);
    KRK_COMP_ATTR_RESULT az[2];
    for (int i = 0; i < 2; ++i) {
        az[i] = Result(KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY, 1 - i);
        az[i].m_iValue = i;
        // The source gets 1 and the target 3. In the expected text "entityNum" appears for 3 but
        // not for 1.
        az[i].m_iValue2 = i == 0 ? 1 : 3;
        az[i].m_pzRelElem = pzVertex.Get();
    }
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_OutputAttrDiff(az));
    // Both results name the same vertex, yet it is written once, after the two values and under
    // the source name.
    EXPECT_EQ("<SourceVisible value=\"false\" />\n"
              "<TargetVisible value=\"true\" entityNum=\"3\" />\n"
              "<SourceVuqEntity elemType=\"Vertex\" diffTreeID=\"tree&lt;1&gt;\" >\n"
              "<SourceLocalPoint x=\"1.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "</SourceVuqEntity>\n",
              zLog.Body());
}

TEST_F(RkdAttrDiffTest, ARelatedElementWithoutTreeIdFunctionFailsWithoutAnOpenElement)
{
    KRK_COMP_ATTR_RESULT az[2];
    az[0] = Result(KRK_ATTR_RESULT_TYPE_REL_ELEM, 1);
    az[1] = Result(KRK_ATTR_RESULT_TYPE_REL_ELEM, 0);
    KxmSmartPtr<mox::KxmElement> pzFace = ElementOf(m_zSource.vFace[0]);
    // Without a CallbackScope there is no tree id function, so writing this element's opening tag
    // cannot be completed.
    az[0].m_pzRelElem = pzFace.Get();
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The code is that of st_OutputAttrDiff itself, called directly here; the empty log shows that
    // the failure comes before the tag is opened.
    EXPECT_EQ(30, st_OutputAttrDiff(az));
    EXPECT_EQ("", zLog.Body());
}

} // namespace
