/*
 * Checks the counted list on its own: how records are matched and ordered, how totals behave at
 * the 32-bit limits, and that a null title raises without leaving a record. The log scope shows
 * which check and which function reported the error.
 */
#include "vuq_qox3/xml/KelEntityNumberSet.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using vuq::KelEntityNumberSet;
using vuq::KelEntityNumberSetPtr;

TEST(Qox3EntityNumberSet, NumbersAddUpByTitleAndEntityType)
{
    KelEntityNumberSetPtr pzSet(new KelEntityNumberSet(3));
    EXPECT_EQ(3, pzSet->GetSetType());
    EXPECT_EQ(-1, pzSet->FindRecord("Removed faces", 6));
    pzSet->AddEntityNumber("Removed faces", 6, 10);
    pzSet->AddEntityNumber("Removed faces", 6, 5);
    ASSERT_EQ(1u, pzSet->GetRecordCount());
    EXPECT_EQ(15, pzSet->GetRecord(0).iNumber);
    // Another entity type or another title is another record, appended.
    pzSet->AddEntityNumber("Removed faces", 7, 1);
    pzSet->AddEntityNumber("Removed edges", 6, 2);
    ASSERT_EQ(3u, pzSet->GetRecordCount());
    EXPECT_EQ(1, pzSet->FindRecord("Removed faces", 7));
    EXPECT_EQ(2, pzSet->FindRecord("Removed edges", 6));
    // The comparison is case-sensitive, so a small "r" finds nothing.
    EXPECT_EQ(-1, pzSet->FindRecord("removed faces", 6));
    EXPECT_EQ(7, pzSet->GetRecord(1).iEntityType);
    EXPECT_TRUE(pzSet->GetRecord(2).strTitle == "Removed edges");
}

TEST(Qox3EntityNumberSet, SumsStayInRange)
{
    KelEntityNumberSet zSet;
    const int32_t iMax = std::numeric_limits<int32_t>::max();
    // Ends up 4 above the maximum and must stay at it.
    zSet.AddEntityNumber("T", 1, iMax - 1);
    zSet.AddEntityNumber("T", 1, 5);
    EXPECT_EQ(iMax, zSet.GetRecord(0).iNumber);
    zSet.AddEntityNumber("U", 1, -iMax);
    // Twice -2147483647 is -4294967294, below the range, so the total stops at the minimum, which
    // is one less than -iMax.
    zSet.AddEntityNumber("U", 1, -iMax);
    EXPECT_EQ(std::numeric_limits<int32_t>::min(), zSet.GetRecord(1).iNumber);
}

TEST(Qox3EntityNumberSet, NullTitleIsRefused)
{
    QrvErrorLogScope zLog;
    KelEntityNumberSet zSet;
    EXPECT_THROW(zSet.FindRecord(nullptr, 1), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("acEntityTitle != 0"));
    EXPECT_THROW(zSet.AddEntityNumber(nullptr, 1, 1), KxuRuntimeError);
    // The check fails in FindRecord, yet the calling function is named in the log as well.
    EXPECT_TRUE(zLog.HasName("KelEntityNumberSet::AddEntityNumber"));
    EXPECT_EQ(0u, zSet.GetRecordCount());
}

} // namespace
