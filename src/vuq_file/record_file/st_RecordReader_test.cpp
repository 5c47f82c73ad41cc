// The number scanning of the record readers (the "%8ld" and "%lf" fields
// of the files, without any locale), the lists and blocks, and the bound
// that the rest of a file puts on the counts it gives.
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_file/entry_point/RecordReaderTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using vuq::KelRecordLineReader;

// One line to scan: nWant fields are asked for, and vExpected holds the values that should come
// back, fewer when the scan is to stop early.
struct IntScanCase {
    const char* acName;
    const char* acLine;
    int iWidth;
    int nWant;
    std::vector<int32_t> vExpected;
};

class IntScanTest : public ::testing::TestWithParam<IntScanCase> {};

TEST_P(IntScanTest, ScansAsTheFieldsAreWritten)
{
    const IntScanCase& z = GetParam();
    std::vector<int32_t> v(static_cast<size_t>(z.nWant), 0);
    const int n = vuq::st_ScanInts(z.acLine, z.iWidth, z.nWant, v.data());
    // Cutting the vector to the returned number lets one comparison check both count and values.
    v.resize(static_cast<size_t>(n));
    EXPECT_EQ(z.vExpected, v);
}

// The cases cover where a scan stops. "NotANumber" ends at x and never reaches the 8, and
// "SignAlone" fails because a space follows the minus. "FreeFormat" needs width 0, as its last
// number has nine digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntScanTest,
    ::testing::Values(IntScanCase{"Fields", "       1     201      -3", 8, 3, {1, 201, -3}},
                      // Fields that fill their eight columns run together.
                      IntScanCase{"FullFields", "1234567812345678", 8, 2, {12345678, 12345678}},
                      IntScanCase{"ShortLine", "       7", 8, 3, {7}},
                      IntScanCase{"NotANumber", "       7   x   8", 8, 3, {7}},
                      IntScanCase{"FreeFormat", " 103   1   2 123456789", 0, 4, {103, 1, 2, 123456789}},
                      IntScanCase{"Beyond32Bits", "99999999999", 0, 1, {}},
                      IntScanCase{"SignAlone", "   -  1", 8, 1, {}},
                      IntScanCase{"CarriageReturn", "       4\r", 8, 1, {4}}),
    [](const ::testing::TestParamInfo<IntScanCase>& z) { return std::string(z.param.acName); });

// Covers signs, exponents and the texts that must end a scan.
TEST(RealScanTest, RealsAreReadWithoutTheLocaleAndMustBeFinite)
{
    double ad[3] = {0, 0, 0};
    EXPECT_EQ(3, vuq::st_ScanReals("   1.5000000000000000E+00  -2.5E-01 +3", 3, ad));
    EXPECT_EQ(1.5, ad[0]);
    EXPECT_EQ(-0.25, ad[1]);
    EXPECT_EQ(3.0, ad[2]);
    // The nan stops the scan after 1.0, so the 2.0 behind it is not counted.
    EXPECT_EQ(1, vuq::st_ScanReals(" 1.0 nan 2.0", 3, ad));
    EXPECT_EQ(0, vuq::st_ScanReals(" inf", 1, ad));
    EXPECT_EQ(0, vuq::st_ScanReals(" 1e999", 1, ad)) << "out of range is no number";
    // The next scan starts at ",5", which is no number, so the count stays 1.
    EXPECT_EQ(1, vuq::st_ScanReals(" 1,5 2", 2, ad)) << "a comma ends the number";
    EXPECT_EQ(1.0, ad[0]);
    // Another numeric locale of the process changes nothing.
    const char* acOld = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string strOld = acOld != nullptr ? acOld : "C";
    // Null means that the system lacks this locale, and the check is then skipped. Where it exists
    // its decimal sign is a comma, so a locale-bound conversion would stop at the point and give
    // 2.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(1, vuq::st_ScanReals(" 2.5", 1, ad));
        EXPECT_EQ(2.5, ad[0]);
        std::setlocale(LC_NUMERIC, strOld.c_str());
    }
}

// A carriage return may follow the 9, but a second digit or number may not, and an empty line does
// not count.
TEST(RecordLineTest, TheGroupEndIsTheNumberNineAlone)
{
    EXPECT_TRUE(vuq::st_IsGroupEnd("  9"));
    EXPECT_TRUE(vuq::st_IsGroupEnd("9\r"));
    EXPECT_FALSE(vuq::st_IsGroupEnd("  99"));
    EXPECT_FALSE(vuq::st_IsGroupEnd("  9  1"));
    EXPECT_FALSE(vuq::st_IsGroupEnd(""));
}

// Eleven values need a second line holding just one, and the reader must use up both lines.
TEST(RecordListTest, ListsTakeTenValuesToALine)
{
    readtest::MemoryFile zFile("   1   2   3   4   5   6   7   8   9  10\n  11\n");
    KelRecordLineReader zIn(zFile.File());
    std::vector<int32_t> v;
    ASSERT_EQ(vuq::ST_LIST_OK, vuq::st_ReadIntList(zIn, 11, true, &v));
    EXPECT_EQ(11u, v.size());
    EXPECT_EQ(11, v.back());
    EXPECT_TRUE(zFile.AtEnd());
}

// The scan itself finds its one value; it is the 2 left behind it that makes the exact mode refuse
// the line.
TEST(RecordListTest, AnExactListRefusesALineWithMoreValues)
{
    readtest::MemoryFile zFile("   1   2\n");
    KelRecordLineReader zIn(zFile.File());
    std::vector<int32_t> v;
    EXPECT_EQ(vuq::ST_LIST_NUMBERS, vuq::st_ReadIntList(zIn, 1, true, &v));
}

// The text has 13 bytes, room for six items of two bytes. The refused calls read no line, so the
// position is still at the start when CanHold is asked for 3 and 7.
TEST(RecordListTest, ACountTheRestOfTheFileCannotHoldSizesNothing)
{
    readtest::MemoryFile zFile("   1   2   3\n");
    KelRecordLineReader zIn(zFile.File());
    std::vector<int32_t> v;
    EXPECT_EQ(vuq::ST_LIST_COUNT, vuq::st_ReadIntList(zIn, 2000000000, false, &v));
    EXPECT_TRUE(v.empty());
    std::vector<double> vd;
    EXPECT_EQ(vuq::ST_LIST_COUNT, vuq::st_ReadRealBlock(zIn, 100, &vd));
    EXPECT_EQ(vuq::ST_LIST_COUNT, vuq::st_ReadIntList(zIn, -1, false, &v));
    EXPECT_TRUE(zIn.CanHold(3));
    EXPECT_FALSE(zIn.CanHold(7));
}

// Reading "next" afterwards shows that no rest of the long line was left in the file.
TEST(RecordListTest, ALineLongerThanTheClassicBufferIsOneLine)
{
    const std::string strLong(1000, 'a');
    readtest::MemoryFile zFile(strLong + "\nnext\n");
    KelRecordLineReader zIn(zFile.File());
    ASSERT_EQ(AX_RECORD_OK, zIn.Next());
    EXPECT_EQ(strLong, zIn.Line());
    ASSERT_EQ(AX_RECORD_OK, zIn.Next());
    EXPECT_EQ("next", zIn.Line());
}

} // namespace
