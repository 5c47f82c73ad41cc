// Reading the file header: what each record stores in the model, the
// files it refuses, and a header written, read and written again.
#include "vuq_file/record_file/ax_inshdr.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using readtest::RecordReadFixture;

// The 32 lines of a version-2 header that the tests change line by line.
std::vector<std::string> HeaderLines()
{
    // Tests address these lines by index from 0: 0 to 3 the file head and records 1 to 3, 4 to 7
    // the switches, 8 to 11 the tolerances, 12 to 19 the kernel records, 20 and 21 the two
    // versions, 22 to 30 the CAD records, 31 the closing line. A line added or removed here shifts
    // the indices the tests use.
    std::vector<std::string> v = {
        "     101",
        " 103   1   2   7   0 20240131 123456    103211   5  1  2",
        "     1.00000E+00     1.00000E+00     1.00000E-02     1.00000E-03     1.00000E-04",
        "   2   7   2   1 20240131 123457   103   121",
    };
    for (int i = 0; i < 4; ++i)
        v.push_back(std::string(80, '0'));
    // Four lines of four give the 16 tolerances; record 2 above has a unit of 1, so scaling leaves
    // them as written.
    for (int i = 0; i < 4; ++i)
        v.push_back("     1.00000E+00     2.00000E+00     3.00000E+00     4.00000E+00");
    for (int i = 0; i < 8; ++i)
        v.push_back("kernel " + std::to_string(i));
    v.push_back("         3         1         0         0");
    v.push_back("        24         0         0         0");
    for (int i = 0; i < 9; ++i)
        v.push_back("cad " + std::to_string(i));
    v.push_back("  9");
    return v;
}

// The last line gets its newline too, and no lines give an empty text, which is how the empty file
// case is made.
std::string Join(const std::vector<std::string>& v)
{
    std::string str;
    for (const std::string& s : v)
        str += s + "\n";
    return str;
}

class HeaderReadTest : public RecordReadFixture {
protected:
    int Read(const std::vector<std::string>& v, bool* pbAll = nullptr)
    {
        return ReadGroupText(Join(v), ax_inshdr, pbAll);
    }
    double Tolerance(int i) const
    {
        double d = 0.0;
        ax_GetModelTolerance(m_pzModel, i, &d);
        return d;
    }
};

TEST_F(HeaderReadTest, AHeaderStoresItsRecordsInTheModel)
{
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, Read(HeaderLines(), &bAll)) << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    int32_t aiVersion[4] = {};
    ax_GetModelInputNutFileVer(m_pzModel, &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3]);
    // The 2 and 7 are the third and fourth numbers of record 1.
    EXPECT_EQ((std::vector<int32_t>{2, 7, 0, 0}), std::vector<int32_t>(aiVersion, aiVersion + 4));
    int32_t iSource = 0, iTarget = 0;
    ax_GetModelOrgCadId(m_pzModel, &iSource);
    ax_GetModelDstCadId(m_pzModel, &iTarget);
    EXPECT_EQ(103, iSource);
    // 121 occurs only in record 3, while 103 also opens record 1, so the target is the sharper
    // check of the two.
    EXPECT_EQ(121, iTarget);
    char ac[96] = {};
    // Records count from 0 within their group: kernel record 3 is line index 12 + 3 = 15, and CAD
    // record 8 is 22 + 8 = 30, the last before the closing line.
    ASSERT_EQ(0, ax_GetModelKernelRecord(m_pzModel, 3, ac));
    EXPECT_STREQ("kernel 3", ac);
    ASSERT_EQ(0, ax_GetModelCadRecord(m_pzModel, 8, ac));
    EXPECT_STREQ("cad 8", ac);
    int32_t aiFile[4] = {};
    ax_GetModelOrgFileVer(m_pzModel, &aiFile[0], &aiFile[1], &aiFile[2], &aiFile[3]);
    EXPECT_EQ(3, aiFile[0]);
    EXPECT_EQ(1, aiFile[1]);
}

TEST_F(HeaderReadTest, AWrittenHeaderReadsBackToTheSameBytes)
{
    int iRc = -1;
    // The writer gives neither the closing line nor the version head, so the closing line is added
    // here and the head just before reading.
    const std::string strFirst = rectest::Capture(ax_wrthed, &iRc) + "  9\n";
    ASSERT_EQ(0, iRc);
    QrvWriteFuzzSeed("record_reader", "header", uint8_t{0}, strFirst.data(), strFirst.size());
    QrvErrorLogScope zLog;
    // "     101" opens the file before the header record.
    ASSERT_EQ(0, ReadGroupText("     101\n" + strFirst, ax_inshdr)) << readtest::ErrorText();
    EXPECT_EQ(strFirst, rectest::Capture(ax_wrthed) + "  9\n");
}

TEST_F(HeaderReadTest, TheOriginalSwitchesBecomeTheDefaultsAndNotTheCurrentOnes)
{
    std::vector<std::string> v = HeaderLines();
    // The ten digits and the 26 letters give 0 to 35; an upper-case letter 0.
    v[4] = "0123456789abcdefghijklmnopqrstuvwxyzA" + std::string(43, '0');
    // Both switches get values the read would visibly change. Default 321 must drop from 7 to 0.
    // Current switch 20 must stay 3, although the line's character at index 20, a "k", makes
    // default 20 equal to 20.
    ax_SetOrgSwitch(321, 7);
    ax_SetSwitch(20, 3);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(v)) << readtest::ErrorText();
    for (int i = 0; i < 36; ++i) {
        int iValue = -1;
        ax_GetOrgSwitch(i, &iValue);
        EXPECT_EQ(i, iValue) << i;
    }
    int iValue = -1;
    ax_GetOrgSwitch(36, &iValue);
    EXPECT_EQ(0, iValue) << "an upper-case A";
    ax_GetOrgSwitch(321, &iValue);
    EXPECT_EQ(0, iValue) << "defaults 320 to 323 are cleared";
    ax_GetSwitch(20, &iValue);
    EXPECT_EQ(3, iValue) << "the current switches stay";
}

TEST_F(HeaderReadTest, SwitchesAboveThirtyFiveComeBackWithTheirValues)
{
    int32_t ai[AX_RECORD_SWITCHES_PER_LINE] = {};
    // 40 and 200 are above 35, so no single character can hold them. Index 79 also tries the last
    // place of a line. Line index 6 is the third switch line, so with 80 switches a line these
    // become switches 165 and 239.
    ai[5] = 40;
    ai[79] = 200;
    std::vector<std::string> v = HeaderLines();
    v[6] = ax_FormatSwitchLine(ai);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(v)) << readtest::ErrorText();
    int iValue = 0;
    ax_GetOrgSwitch(2 * AX_RECORD_SWITCHES_PER_LINE + 5, &iValue);
    EXPECT_EQ(40, iValue);
    ax_GetOrgSwitch(2 * AX_RECORD_SWITCHES_PER_LINE + 79, &iValue);
    EXPECT_EQ(200, iValue);
}

TEST_F(HeaderReadTest, TolerancesAreScaledByTheUnitButTheFourth)
{
    std::vector<std::string> v = HeaderLines();
    v[2] = "     2.54000E+01     1.00000E+00     1.00000E-02     1.00000E-03     1.00000E-04";
    v[8] = "     1.0 2.0 3.0 4.0";
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(v)) << readtest::ErrorText();
    // With a unit of 25.4, the values 2.0 and 3.0 become 50.8 and 76.2, and 4.0 stays as it is.
    // Tolerance 0 would be 25.4 but ends at 2 * 76.2 = 152.4, so the order in which tolerances are
    // stored matters.
    EXPECT_DOUBLE_EQ(50.8, Tolerance(1));
    EXPECT_DOUBLE_EQ(76.2, Tolerance(2));
    EXPECT_DOUBLE_EQ(4.0, Tolerance(3));
    EXPECT_DOUBLE_EQ(152.4, Tolerance(0)) << "raised to twice tolerance 2 when tolerance 2 was stored";
}

TEST_F(HeaderReadTest, AShortToleranceLineMovesTheLaterValuesUp)
{
    std::vector<std::string> v = HeaderLines();
    // Tolerances are numbered by a running count, not by their place in a line: these three take 0
    // to 2, so the 9.0 that opens the next line becomes number 3.
    v[8] = "     1.0 2.0 3.0";
    v[9] = "     9.0 5.0 6.0 7.0";
    ASSERT_EQ(0, Read(v));
    EXPECT_DOUBLE_EQ(9.0, Tolerance(3)) << "the next line's first value is tolerance 3, unscaled";
}

TEST_F(HeaderReadTest, NoExecutionsLeavesTheTolerancesAlone)
{
    const double dBefore = Tolerance(1);
    std::vector<std::string> v = HeaderLines();
    // The first number of record 3 is the number of executions. With 0 there, the 7.0 below must
    // not reach tolerance 1.
    v[3] = "   0   7   2   1 20240131 123457   103   121";
    v[8] = "     1.0 7.0 3.0 4.0";
    ASSERT_EQ(0, Read(v));
    EXPECT_EQ(dBefore, Tolerance(1));
}

TEST_F(HeaderReadTest, AUnitOfZeroKeepsTheUnitAndStoresTolerancesUnscaled)
{
    std::vector<std::string> v = HeaderLines();
    // The third number is the coincidence tolerance and the fourth the fit tolerance. Multiplying
    // by the unit read would make the first 0 instead of 0.05; the 0.25 set beforehand shows that
    // the negative one was skipped.
    v[2] = "     0.00000E+00     1.00000E+00     5.00000E-02    -1.00000E-03     1.00000E-04";
    ax_SetModelTolFitOrg(m_pzModel, 0.25);
    ASSERT_EQ(0, Read(v));
    double d = 0.0;
    ax_GetModelUnit(m_pzModel, &d);
    EXPECT_EQ(1.0, d);
    ax_GetModelTolCoincOrg(m_pzModel, &d);
    EXPECT_DOUBLE_EQ(0.05, d);
    ax_GetModelTolFitOrg(m_pzModel, &d);
    EXPECT_EQ(0.25, d) << "a negative tolerance is not stored";
}

TEST_F(HeaderReadTest, AVersionOneHeaderHasNoWeightUnit)
{
    std::vector<std::string> v = HeaderLines();
    // Head and record 1 must change together, since a head of 100 with file version 2 is refused
    // with 12. Record 2 then has four numbers, the second being the coincidence tolerance; the
    // weight unit is set to 1 rather than left at 3.
    v[0] = "     100";
    v[1] = " 103   1   1   0   0 20240131 123456    103211   5  1  2";
    v[2] = "     1.00000E+00     1.00000E-02     1.00000E-03     1.00000E-04";
    ax_SetModelWeightUnit(m_pzModel, 3.0);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(v)) << readtest::ErrorText();
    double d = 0.0;
    ax_GetModelWeightUnit(m_pzModel, &d);
    EXPECT_EQ(1.0, d);
    ax_GetModelTolCoincOrg(m_pzModel, &d);
    EXPECT_DOUBLE_EQ(0.01, d);
}

TEST_F(HeaderReadTest, ABadProductIdAndCadIdsAreLoggedAndTheHeaderIsRead)
{
    std::vector<std::string> v = HeaderLines();
    // Unlike a wrong file version, an odd id does not stop the reading.
    v[1] = "  99   1   2   7   0 20240131 123456    103215   5  1  2";
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, Read(v));
}

// Headers refused, with the code ax_inshdr gives.
struct BadHeaderCase {
    const char* acName;
    // Index from 0 of the line replaced or, when acText is null, the number of lines kept.
    int iLine;
    const char* acText;
    int iCode;
};

class BadHeaderTest : public HeaderReadTest, public ::testing::WithParamInterface<BadHeaderCase> {};

TEST_P(BadHeaderTest, IsRefusedWithItsCode)
{
    const BadHeaderCase& z = GetParam();
    std::vector<std::string> v = HeaderLines();
    if (z.acText != nullptr)
        v[static_cast<size_t>(z.iLine)] = z.acText;
    else
        v.resize(static_cast<size_t>(z.iLine));
    QrvErrorLogScope zLog;
    EXPECT_EQ(z.iCode, Read(v)) << readtest::ErrorText();
}

// Codes of the first four lines pass through unchanged, while later steps are folded into one code
// each: a cut in the kernel records (15 lines kept) and one in the CAD records (25 kept) both give
// 31.
INSTANTIATE_TEST_SUITE_P(
    Files, BadHeaderTest,
    ::testing::Values(BadHeaderCase{"UnknownHeaderCode", 0, "     102", 99},
                      BadHeaderCase{"VersionOneHeadWithVersionTwoRecord", 0, "     100", 12},
                      BadHeaderCase{"EmptyFile", 0, nullptr, 1}, BadHeaderCase{"OnlyTheHead", 1, nullptr, 11},
                      BadHeaderCase{"NoRecordThree", 3, nullptr, 15}, BadHeaderCase{"SwitchLinesCut", 6, nullptr, 21},
                      BadHeaderCase{"ASwitchWithoutItsValue", 5, "*0000", 21},
                      BadHeaderCase{"ToleranceLinesCut", 10, nullptr, 22},
                      BadHeaderCase{"KernelRecordsCut", 15, nullptr, 31}, BadHeaderCase{"CadRecordsCut", 25, nullptr, 31},
                      BadHeaderCase{"EndsAfterTheCadRecords", 31, nullptr, 9},
                      BadHeaderCase{"AnotherLineInPlaceOfTheEnd", 31, "     102       0", 9}),
    [](const ::testing::TestParamInfo<BadHeaderCase>& z) { return std::string(z.param.acName); });

TEST_F(HeaderReadTest, AnEmptyVersionRecordStoresZeros)
{
    std::vector<std::string> v = HeaderLines();
    // The line is still there, only without numbers, so it is not a missing record. The 9s in the
    // model and the 1s in the array make sure the zeros come from the read.
    v[20] = "";
    ax_SetModelOrgFileVer(m_pzModel, 9, 9, 9, 9);
    ASSERT_EQ(0, Read(v));
    int32_t ai[4] = {1, 1, 1, 1};
    ax_GetModelOrgFileVer(m_pzModel, &ai[0], &ai[1], &ai[2], &ai[3]);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), std::vector<int32_t>(ai, ai + 4));
}

} // namespace
