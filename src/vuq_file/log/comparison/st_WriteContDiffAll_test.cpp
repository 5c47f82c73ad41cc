// The continuity section and the body-to-component map of the comparison
// log.
#include "vuq_file/log/comparison/st_WriteContDiffAll.h"

#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"

#include "vuq_list/ax_ElementType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using mox::KxmSmartPtr;

// Adds to the model fixture a builder for continuity attributes and an id formatter, so the
// expected XML can be put together from the ids the elements really have.
class RkdContDiffTest : public rkdtest::RkdModelFixture {
protected:
    // Builds an attribute on the source comp rep the way st_GetFaceContinuityAttrData expects to
    // read it. Passing null for pzEdge1 leaves out the second edge property, which is how the
    // tests get a result with one edge.
    AX_ELEMENT* NewContinuity(AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, const char* acType, const char* acThird,
                              const char* acFourth)
    {
        KxmSmartPtr<mox::KxmAttribute> pz = NewAttribute(SourceRep(), AX_COMP_CONT_DIFF_ATTR);
        pz->InsertElementProperty("RKX_CONT_DIFF_EDGE0", ElementOf(pzEdge0));
        if (pzEdge1 != nullptr)
            pz->InsertElementProperty("RKX_CONT_DIFF_EDGE1", ElementOf(pzEdge1));
        // The two values share one data string, third before fourth. They come back as angle and
        // param in that order, so "12.5" and "0.25" are logged as angle 12.500000 and param
        // 0.250000.
        const std::string str2 = std::string(acThird) + " " + acFourth;
        const char* aacData[3] = {acType, "0 0", str2.c_str()};
        EXPECT_EQ(0, ax_addatr(HandleOf(pz), 3, aacData));
        return HandleOf(pz);
    }
    static std::string Id(const void* p)
    {
        int32_t i = -1;
        ax_getidx(p, &i);
        return std::to_string(i);
    }
    QrvErrorLogScope m_zErrors;
};

// A null array with a count of 0 is valid input, and the count line is still expected for an empty
// list.
TEST_F(RkdContDiffTest, NoAttributesWriteOnlyTheCount)
{
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteContDiffAll(0, nullptr));
    EXPECT_EQ("<ContDiffNum number=\"0\" />\n", zLog.Body());
}

// The entry in the middle is a group attribute, which must be skipped without ending the list.
// Both continuity results start at the same source edge, so two pairs are written but the expected
// number is 1.
TEST_F(RkdContDiffTest, PairsAreWrittenAndDistinctFirstEdgesCounted)
{
    AX_ELEMENT* apz[3] = {NewContinuity(m_zSource.vEdge[0], m_zTarget.vEdge[0], "1", "12.5", "0.25"),
                          HandleOf(NewGroup(SourceRep(), 301, 1)),
                          NewContinuity(m_zSource.vEdge[0], m_zSource.vEdge[1], "3", "-1", "1")};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteContDiffAll(3, apz));
    const std::string strS = Id(m_pzSourceBody), strT = Id(m_pzTargetBody);
    EXPECT_EQ("<ContDiffPair contDiffType=\"1\" param=\"0.250000\" angle=\"12.500000\" >\n"
              "<ContDiffElem bodyVuqId=\"" + strS + "\" vuqId=\"" + Id(m_zSource.vEdge[0]) + "\" />\n"
              "<ContDiffElem bodyVuqId=\"" + strT + "\" vuqId=\"" + Id(m_zTarget.vEdge[0]) + "\" />\n"
              "</ContDiffPair>\n"
              "<ContDiffPair contDiffType=\"3\" param=\"1.000000\" angle=\"-1.000000\" >\n"
              "<ContDiffElem bodyVuqId=\"" + strS + "\" vuqId=\"" + Id(m_zSource.vEdge[0]) + "\" />\n"
              "<ContDiffElem bodyVuqId=\"" + strS + "\" vuqId=\"" + Id(m_zSource.vEdge[1]) + "\" />\n"
              "</ContDiffPair>\n"
              "<ContDiffNum number=\"1\" />\n",
              zLog.Body());
    // Skipping leaves a trace: the group attribute produces no XML but must show up in the error
    // log.
    EXPECT_TRUE(QrvErrorLogScope::Has("st_WriteContDiffAll", "!bFaceContinuityAttr"));
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// The first attribute is complete and the second lacks an edge. The first pair must therefore stay
// in the log in full, while the call returns 30 before it opens anything for the second.
TEST_F(RkdContDiffTest, AResultWithOneEdgeEndsTheListWellFormed)
{
    AX_ELEMENT* apz[2] = {NewContinuity(m_zSource.vEdge[0], m_zSource.vEdge[1], "1", "0", "0"),
                          NewContinuity(m_zSource.vEdge[2], nullptr, "1", "0", "0")};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The test opens a section of its own around the call. If the failed call left an element
    // open, this closing tag would no longer match.
    ax_LogOpenTag("ContDiff", nullptr, nullptr, 0);
    EXPECT_EQ(30, st_WriteContDiffAll(2, apz));
    ax_LogCloseTag("ContDiff");
    const std::string str = zLog.Body();
    // The opened section, the first pair's four lines, the closing tag.
    EXPECT_EQ(6, std::count(str.begin(), str.end(), '\n')) << str;
    // The count is written after the loop, so a list that ended early must not contain one.
    EXPECT_EQ(std::string::npos, str.find("ContDiffNum"));
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// Covers both halves of the input check: a negative count, and a positive count without an array.
// No log is opened because the refusal comes before any output.
TEST_F(RkdContDiffTest, InvalidInputIsRefused)
{
    EXPECT_EQ(10, st_WriteContDiffAll(-1, nullptr));
    EXPECT_EQ(10, st_WriteContDiffAll(2, nullptr));
}

TEST_F(RkdContDiffTest, EachBodyWithACompRepIsMappedToItsComponent)
{
    _AX_BODY* pzLoose = NewBody();
    // A body without comp rep gets no pair.
    CompRepOf(pzLoose)->SetBodyForVuqInternalUse(nullptr, nullptr);
    // The link between the loose body and its comp rep is cut from both sides, from the rep above
    // and from the KxmBody here, so that the lookup cannot find the rep by either way.
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzLoose, &pzKxmBody));
    pzKxmBody->SetPairCompRep(nullptr);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteBodyIdToComponentIdMapping(m_pzModel));
    const std::string strS = std::to_string(SourceRep()->GetOwnerComponent()->GetElementId());
    const std::string strT = std::to_string(TargetRep()->GetOwnerComponent()->GetElementId());
    // The loose body must leave no line at all, and the other two are expected in the order
    // source, then target.
    EXPECT_EQ("<BodyIdToComponentIdMap>\n"
              "<Pair bodyId=\"" + Id(m_pzSourceBody) + "\" componentId=\"" + strS + "\" />\n"
              "<Pair bodyId=\"" + Id(m_pzTargetBody) + "\" componentId=\"" + strT + "\" />\n"
              "</BodyIdToComponentIdMap>\n",
              zLog.Body());
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

} // namespace
