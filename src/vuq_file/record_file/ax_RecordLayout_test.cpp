// The shared text of the record files: integer lists, name fields, real
// blocks, switch lines, the line reader and the checked writes.
#include "vuq_file/record_file/ax_RecordLayout.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Spaces(size_t n)
{
    return std::string(n, ' ');
}

TEST(RecordLayoutTest, IntegerListsTakeTenToALine)
{
    struct Case {
        const char* acName;
        int n;
        const char* acExpected;
    };
    // Each number takes 8 columns. Ten values fill one line exactly, and no empty line follows it;
    // the eleventh starts a line of its own. An empty list writes nothing at all, not even a
    // newline.
    const Case azCase[] = {
        {"empty", 0, ""},
        {"one", 1, "       1\n"},
        {"ten", 10, "       1       2       3       4       5       6       7       8       9      10\n"},
        {"eleven", 11,
         "       1       2       3       4       5       6       7       8       9      10\n      11\n"},
    };
    for (const Case& z : azCase) {
        std::vector<int32_t> v;
        for (int i = 1; i <= z.n; ++i)
            v.push_back(i);
        KelRecordText zText;
        zText.IntList(v.data(), static_cast<int64_t>(v.size()));
        EXPECT_EQ(z.acExpected, zText.Text()) << z.acName;
        EXPECT_FALSE(zText.Failed()) << z.acName;
    }
}

TEST(RecordLayoutTest, RealBlocksCloseAShortLastLine)
{
    // Three numbers make a full line. A count of 3 gives one line, a count of 4 gives a full line
    // plus 0.125 alone on a closed second line, and a count of 0 adds no text.
    const double ad[4] = {0.0, 1.0, -2.5, 0.125};
    KelRecordText zText;
    zText.RealBlock(AX_RECORD_R25, ad, 3);
    zText.RealBlock(AX_RECORD_R25, ad, 4);
    zText.RealBlock(AX_RECORD_R25, ad, 0);
    const std::string strTriple = "   0.0000000000000000E+00   1.0000000000000000E+00  -2.5000000000000000E+00\n";
    EXPECT_EQ(strTriple + strTriple + "   1.2500000000000000E-01\n", zText.Text());
}

TEST(RecordLayoutTest, NameFieldsArePaddedOrCutToEightyColumns)
{
    struct Case {
        const char* acName;
        std::string strIn;
        std::string strOut;
    };
    // The field is 80 columns wide but holds at most 79 bytes of text: of 100 letters 79 stay and
    // a blank fills the last column.
    const std::string str100(100, 'n');
    const Case azCase[] = {
        {"short", "abc", "abc" + Spaces(77)},
        {"empty", "", Spaces(80)},
        {"long", str100, std::string(79, 'n') + " "},
        {"line break ends it", "ab\ncd", "ab" + Spaces(78)},
    };
    for (const Case& z : azCase) {
        KelRecordText zText;
        zText.Name(z.strIn.c_str());
        EXPECT_EQ(z.strOut + "\n", zText.Text()) << z.acName;
    }
}

TEST(RecordLayoutTest, NameFieldsNeverSplitADoubleByteCharacter)
{
    // The code page outlives this test, so the old one is kept and put back before the comparison.
    const uint32_t uiSaved = PlatGetAnsiCodePage();
    if (!PlatSetAnsiCodePage(932))
        GTEST_SKIP() << "code page 932 not available";
    // 78 single bytes and one double-byte character: the character would
    // end at byte 80 and stays out.
    std::string str(78, 'a');
    str += "\x82\xA0";
    KelRecordText zText;
    zText.Name(str.c_str());
    PlatSetAnsiCodePage(uiSaved);
    // The two columns left by the dropped character are filled with blanks, so the field keeps its
    // 80 columns.
    EXPECT_EQ(std::string(78, 'a') + "  \n", zText.Text());
}

TEST(RecordLayoutTest, SwitchLinesKeepEveryValue)
{
    // Values up to 35 take one character, digits first and then letters: 12 is c and 35 is z. A
    // larger value leaves a * in its column, and its two hex digits follow after column 80 in
    // column order, so 40 and 255 append 28 and FF.
    int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE] = {};
    aiValue[0] = 12;
    aiValue[1] = 35;
    aiValue[2] = 40;
    aiValue[3] = 9;
    aiValue[79] = 255;
    const std::string strLine = ax_FormatSwitchLine(aiValue);
    EXPECT_EQ("cz*9" + std::string(75, '0') + "*" + "28FF", strLine);

    // Left unset on purpose of the check: the parser has to fill all 80 entries for the loop below
    // to match.
    int32_t aiRead[AX_RECORD_SWITCHES_PER_LINE];
    ASSERT_EQ(AX_RECORD_OK, ax_ParseSwitchLine(strLine.c_str(), aiRead));
    for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i)
        EXPECT_EQ(aiValue[i], aiRead[i]) << i;

    // Every byte value survives the round trip.
    for (int32_t iBase = 0; iBase < 256; iBase += AX_RECORD_SWITCHES_PER_LINE) {
        for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i)
            aiValue[i] = (iBase + i) % 256;
        ASSERT_EQ(AX_RECORD_OK, ax_ParseSwitchLine(ax_FormatSwitchLine(aiValue).c_str(), aiRead));
        for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i)
            EXPECT_EQ(aiValue[i], aiRead[i]) << iBase + i;
    }
    // A line without a value above 35 is the plain 80 characters.
    for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i)
        aiValue[i] = i % 36;
    EXPECT_EQ(80u, ax_FormatSwitchLine(aiValue).size());
}

TEST(RecordLayoutTest, SwitchLinesOfOlderFilesRead)
{
    int32_t ai[AX_RECORD_SWITCHES_PER_LINE];
    // The line has only 37 characters. The unknown A and the missing columns both read as 0, and
    // the result is still AX_RECORD_OK.
    ASSERT_EQ(AX_RECORD_OK, ax_ParseSwitchLine("0123456789abcdefghijklmnopqrstuvwxyzA", ai));
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(i, ai[i]) << i;
    EXPECT_EQ(0, ai[36]) << "an upper-case letter";
    EXPECT_EQ(0, ai[79]) << "beyond the line";
    // A marked value without its digits is refused and reads 0.
    EXPECT_EQ(AX_RECORD_RC_FORMAT, ax_ParseSwitchLine("*", ai));
    EXPECT_EQ(0, ai[0]);
}

TEST(RecordLayoutTest, LinesAreReadWhole)
{
    FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    // The four lines cover a carriage return, a length of 1000, an empty line and a last line
    // without a newline.
    const std::string strLong(1000, 'x');
    std::fputs("first\r\n", pzFile);
    std::fputs((strLong + "\n").c_str(), pzFile);
    std::fputs("\n", pzFile);
    std::fputs("last", pzFile);
    std::rewind(pzFile);
    std::string str;
    ASSERT_EQ(AX_RECORD_OK, ax_ReadRecordLine(pzFile, &str));
    EXPECT_EQ("first", str) << "the carriage return goes";
    ASSERT_EQ(AX_RECORD_OK, ax_ReadRecordLine(pzFile, &str));
    EXPECT_EQ(strLong, str) << "longer than the classic buffer";
    ASSERT_EQ(AX_RECORD_OK, ax_ReadRecordLine(pzFile, &str));
    EXPECT_EQ("", str);
    ASSERT_EQ(AX_RECORD_OK, ax_ReadRecordLine(pzFile, &str));
    EXPECT_EQ("last", str) << "an unterminated last line";
    // The end is told by the return code alone, since an empty line also gives an empty string but
    // returns AX_RECORD_OK.
    EXPECT_EQ(AX_RECORD_RC_END, ax_ReadRecordLine(pzFile, &str));
    std::fclose(pzFile);
}

TEST(RecordLayoutTest, CountsBeyondTheFileAreRefused)
{
    FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    std::fputs("       1       2       3\n", pzFile);
    std::rewind(pzFile);
    // The file has 25 bytes. Three items of 8 bytes need 24 and fit, while four need 32 and do
    // not. A negative count and one of 2 to the power 40 are refused as well.
    EXPECT_EQ(AX_RECORD_OK, ax_CheckRecordCount(pzFile, 3, 8));
    EXPECT_EQ(AX_RECORD_RC_COUNT, ax_CheckRecordCount(pzFile, 4, 8));
    EXPECT_EQ(AX_RECORD_RC_COUNT, ax_CheckRecordCount(pzFile, -1, 1));
    EXPECT_EQ(AX_RECORD_RC_COUNT, ax_CheckRecordCount(pzFile, int64_t(1) << 40, 1));
    // The check must leave the stream where it was, because the caller goes on to read the counted
    // items from there.
    EXPECT_EQ(0L, std::ftell(pzFile)) << "the position stays";
    std::fclose(pzFile);
}

TEST(RecordLayoutTest, AFullDiskIsAnError)
{
    // On Linux this device opens normally but fails each write with a disk-full error.
    FILE* pzFile = std::fopen("/dev/full", "w");
    if (pzFile == nullptr)
        GTEST_SKIP() << "/dev/full not available";
    KelRecordText zText;
    zText.GroupHead(200, 5);
    // Buffered, the write may still be taken; the flush cannot be.
    const int iWrite = ax_WriteRecordText(pzFile, zText);
    const int iFlush = ax_FlushRecordFile(pzFile);
    EXPECT_TRUE(iWrite == AX_RECORD_RC_IO || iFlush == AX_RECORD_RC_IO);
    // The flush has to report the failure whether or not the write before it already did.
    EXPECT_EQ(AX_RECORD_RC_IO, iFlush);
    std::fclose(pzFile);

    // Unbuffered, the write itself fails.
    pzFile = std::fopen("/dev/full", "w");
    ASSERT_NE(nullptr, pzFile);
    // The buffering mode must be set before the first output on the stream.
    std::setvbuf(pzFile, nullptr, _IONBF, 0);
    EXPECT_EQ(AX_RECORD_RC_IO, ax_WriteRecordText(pzFile, zText));
    std::fclose(pzFile);
}

TEST(RecordLayoutTest, NumbersIgnoreTheProcessLocale)
{
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string strSaved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    // The probe shows that plain snprintf does print a comma here; without it the test could pass
    // without the locale having any effect.
    char acProbe[32];
    std::snprintf(acProbe, sizeof(acProbe), "%.1f", 1.5);
    KelRecordText zText;
    zText.Format(AX_RECORD_R16 AX_RECORD_R25 "\n", 1.5, -0.25);
    // Restored before the checks, so that their outcome cannot leave the locale changed for later
    // tests.
    std::setlocale(LC_NUMERIC, strSaved.c_str());
    EXPECT_STREQ("1,5", acProbe) << "the locale is in force";
    EXPECT_EQ("     1.50000E+00  -2.5000000000000000E-01\n", zText.Text());
}

} // namespace
