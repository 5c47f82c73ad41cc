// Stored ids: the element's index written as its identification and read
// back as a number, range-checked; and faces removed with the edges they
// leave without a face.
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace steptest;

TEST(StoredIdText, LeadingDecimalIntegerOfThe32BitRange)
{
    const struct {
        const char* acName;
        const char* acText;
        int iRc;
        int32_t iId;
    } aCase[] = {
        {"plain", "12", 0, 12},
        {"trailing_letters", "12abc", 0, 12},
        {"trailing_space", "7 ", 0, 7},
        {"leading_space_and_plus", "  +7", 0, 7},
        {"negative", "-3", 0, -3},
        {"zero", "0", 0, 0},
        {"hex_reads_its_zero", "0x1A", 0, 0},
        {"largest", "2147483647", 0, 2147483647},
        {"smallest", "-2147483648", 0, INT32_MIN},
        {"just_over", "2147483648", -1, 0},
        {"just_under", "-2147483649", -1, 0},
        {"far_over", "99999999999999999999999", -1, 0},
        {"letter_first", "a12", -1, 0},
        {"empty", "", -1, 0},
        {"sign_alone", "+", -1, 0},
        {"space_after_sign", "- 5", -1, 0},
        {"two_signs", "+-5", -1, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        int32_t iId = -99;
        EXPECT_EQ(c.iRc, ax_ParseStoredId(c.acText, &iId));
        EXPECT_EQ(c.iId, iId);
        QrvWriteFuzzSeed("stored_id", c.acName, std::string(c.acText));
    }
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, ax_ParseStoredId("1", nullptr));
}

class StoredIdTest : public StepFixture {};

TEST_F(StoredIdTest, IndexWrittenAsIdentificationReadsBackAsTheStoredId)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const PlainBox z = AddPlainBox(b);
    AX_ELEMENT* pzFace = z.Face(3);
    int32_t iId = -1;
    // None yet: the identification reader's own negative code.
    EXPECT_GT(0, ax_GetElementStoredId(pzFace, &iId));
    EXPECT_EQ(0, iId);
    ASSERT_EQ(0, ax_SetIndexAsIdentification(pzFace));
    ASSERT_EQ(0, ax_GetElementStoredId(pzFace, &iId));
    EXPECT_EQ(axtest::BrepIdOf(pzFace), iId);
    // Another face given that text as if it were a piece of the first.
    ASSERT_EQ(0, ax_CreateIdentification(z.Face(4), (std::to_string(iId) + "piece").c_str()));
    int32_t iPiece = -1;
    ASSERT_EQ(0, ax_GetElementStoredId(z.Face(4), &iPiece));
    EXPECT_EQ(iId, iPiece);
    ASSERT_EQ(0, ax_CreateIdentification(z.Face(5), "face"));
    EXPECT_EQ(-1, ax_GetElementStoredId(z.Face(5), &iPiece));
    EXPECT_EQ(0, iPiece);
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, ax_GetElementStoredId(pzFace, nullptr));
}

TEST_F(StoredIdTest, RemovingAFaceKeepsSharedEdgesAndDeletesLooseOnes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const PlainBox z = AddPlainBox(b);
    auto edges = [&] { return axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size(); };
    auto faces = [&] { return axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE).size(); };
    ASSERT_EQ(12u, edges());
    // The top: every edge still has another face.
    AX_ELEMENT* pzTop = z.Face(2);
    ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzTop));
    EXPECT_EQ(nullptr, pzTop);
    EXPECT_EQ(5u, faces());
    EXPECT_EQ(12u, edges());
    // A side next to it: the edge they shared has no face left.
    AX_ELEMENT* pzSide = z.Face(1);
    ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzSide));
    EXPECT_EQ(4u, faces());
    EXPECT_EQ(11u, edges());
    // A null handle: nothing.
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzNone));
    EXPECT_EQ(4u, faces());
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, sp_RemoveFaceAndRelatedEdge(nullptr));
}

} // namespace
