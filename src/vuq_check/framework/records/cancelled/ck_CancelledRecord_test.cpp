// The cancelled-check records of a factory cube: the stored text, the
// search by id, and the records that cannot be read.
#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CancelledRecordTest : public cktest::ErrorRecordFixture {
protected:
    bool IsCancelled(int32_t iId)
    {
        int b = -1;
        EXPECT_EQ(0, ck_IsCancelled(Body(), iId, &b));
        return b == 1;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(CancelledRecordTest, RecordHoldsTheIdAndIsFoundByIt)
{
    EXPECT_FALSE(IsCancelled(174));

    const int32_t iMax = cktest::MaxAttrId(Body());
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetCancelledInfo(Body(), 174, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    EXPECT_EQ(AX_CHECK_CANCELLED, cktest::TypeOf(pzAttr));
    EXPECT_EQ(iMax + 1, cktest::IdOf(pzAttr));
    EXPECT_EQ(std::vector<std::string>{"       174"}, cktest::TextsOf(pzAttr));
    EXPECT_TRUE(cktest::RelatedOf(pzAttr).empty());
    int32_t iId = 0;
    EXPECT_EQ(0, ck_GetErrorInfoCancelled(pzAttr, &iId));
    EXPECT_EQ(174, iId);

    EXPECT_TRUE(IsCancelled(174));
    EXPECT_FALSE(IsCancelled(150));

    // The same id again: a second record with the next id.
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, ck_SetCancelledInfo(Body(), 174, &pzAgain));
    EXPECT_EQ(iMax + 2, cktest::IdOf(pzAgain));
    EXPECT_EQ(2, cktest::RecordCount(Body(), AX_CHECK_CANCELLED));
    EXPECT_TRUE(IsCancelled(174));
}

TEST_F(CancelledRecordTest, UnreadableRecordsAreRefusedAndPassedOver)
{
    // Without value, with two values, with no number, of another type.
    AX_ELEMENT* pzEmpty = cktest::HandMadeRecord(Body(), AX_CHECK_CANCELLED, {}, {});
    AX_ELEMENT* pzTwo = cktest::HandMadeRecord(Body(), AX_CHECK_CANCELLED, {}, {"150", "151"});
    AX_ELEMENT* pzText = cktest::HandMadeRecord(Body(), AX_CHECK_CANCELLED, {}, {"many"});
    AX_ELEMENT* pzOther = cktest::HandMadeRecord(Body(), 97, {}, {"       150"});
    int32_t iId = -7;
    EXPECT_EQ(12, ck_GetErrorInfoCancelled(pzEmpty, &iId));
    EXPECT_EQ(12, ck_GetErrorInfoCancelled(pzTwo, &iId));
    EXPECT_EQ(33, ck_GetErrorInfoCancelled(pzText, &iId));
    EXPECT_EQ(12, ck_GetErrorInfoCancelled(pzOther, &iId));
    EXPECT_EQ(-7, iId);
    EXPECT_EQ(1, ck_GetErrorInfoCancelled(nullptr, &iId));
    EXPECT_EQ(1, ck_GetErrorInfoCancelled(pzText, nullptr));

    // A good record behind the bad ones is still found.
    EXPECT_FALSE(IsCancelled(150));
    ASSERT_EQ(0, ck_SetCancelledInfo(Body(), 150, nullptr));
    EXPECT_TRUE(IsCancelled(150));

    EXPECT_EQ(1, ck_IsCancelled(Body(), 150, nullptr));
    AX_ELEMENT* pzAttr = pzText;
    EXPECT_EQ(1, ck_SetCancelledInfo(nullptr, 150, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
}

} // namespace
