/*
 * Exercises the message format reader through opening, looking up and closing, and checks return
 * codes, buffer contents and logged errors. Tests write small format files into a test directory;
 * several then walk a table of cases, naming the case in a scoped trace. The reader holds one open
 * file for the whole process and keeps it when a second open is asked for, so a test has to begin
 * with none open and close one file before it opens the next. The fixture closes at both ends for
 * that reason.
 */
#include "vuq_utility/ax_MessageFormat.h"

#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "testing/CharSetModeWatch.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Every file a test reads is also a seed of the fuzz target.
class MessageFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        // A file left open would make the test's own open answer 0 and keep the old file, so the
        // lookups would read the wrong text.
        ax_CloseMessageFormat();
    }
    // Closing gives 0 with no file open too, so this check also suits tests that have closed their
    // file themselves.
    void TearDown() override { EXPECT_EQ(0, ax_CloseMessageFormat()); }

    std::string Write(const std::string& strName, const std::string& strBytes)
    {
        // The seed is a separate copy; the path returned below is the one in the test directory,
        // and later changes to that file do not reach the seed.
        QrvWriteFuzzSeed("message_format", strName, strBytes);
        return m_zDir.Write(strName, strBytes);
    }

    QrvTestDir m_zDir;
};

// A buffer of the described size with guard bytes behind it.
struct GuardedBuffer {
    // The fill leaves no NUL anywhere, so a call that forgot to end its text would show up in the
    // string comparison.
    GuardedBuffer() { std::memset(ac, '#', sizeof(ac)); }
    // Looks only at the 64 bytes behind the described size; what a call leaves inside the first
    // 320 bytes is its own affair.
    bool GuardIntact() const
    {
        for (size_t i = AX_MESSAGE_FORMAT_SIZE; i < sizeof(ac); ++i)
            if (ac[i] != '#')
                return false;
        return true;
    }
    char ac[AX_MESSAGE_FORMAT_SIZE + 64];
};

// Every line gets the ending, the last one included, so a test that needs an unfinished last line
// appends it afterwards.
std::string Lines(const std::vector<std::string>& vLine, const char* acEnd)
{
    std::string str;
    for (const std::string& s : vLine)
        str += s + acEnd;
    return str;
}

// Messages 101 to 150 with the lines that must not count as messages. Blanks after the comma
// belong to the text, as in 101. The line " x ,not a continuation" has more than blanks before its
// comma, so it ends message 110 instead of adding to it.
const std::vector<std::string> CHECK_LINES = {
    "# format file of the check log",
    "",
    "101,   Edge ID[%ld], type[%s]",
    "105,first[%s]",
    "   ,second[%ld]",
    "\t,third",
    "110,alone",
    " x ,not a continuation",
    "120,mismatch %s",
    "130,   Face ID[%5ld] %-8s",
    "140,percent %% [%d]",
    "150,writes %n",
};

// One lookup with its expected code and the exact text of the buffer, which is empty for each
// nonzero code.
struct LookupCase {
    const char* acName;
    int32_t iNumber;
    int iKeepNewLine;
    const char* acBuiltIn;
    int iCode;
    const char* acText;
};

// The numbers around the edges follow from the file: 101 is the first, so 100 lies below it; 160
// is the last, so 161 lies above it; 107 falls between 105 and 110 and is not found.
const LookupCase LOOKUP_CASES[] = {
    {"first line", 101, 1, "   Edge ID[%ld], type[%s]\n", 0, "   Edge ID[%ld], type[%s]\n"},
    {"first line without newline", 101, 0, "Edge[%ld] %s", 0, "   Edge ID[%ld], type[%s]"},
    {"two continuations", 105, 1, "%s %ld", 0, "first[%s]\nsecond[%ld]\nthird\n"},
    {"continuations cut by the flag", 105, 0, "%s", 0, "first[%s]"},
    {"text before a comma ends the message", 110, 1, "", 0, "alone\n"},
    {"other conversions", 120, 1, "%ld\n", AX_MSGFMT_CONVERSIONS_DIFFER, ""},
    {"widths and flags may differ", 130, 1, "Face[%ld] %s\n", 0, "   Face ID[%5ld] %-8s\n"},
    {"a percent sign is no conversion", 140, 0, "%i", 0, "percent %% [%d]"},
    {"a conversion that writes", 150, 1, "", AX_MSGFMT_CONVERSIONS_DIFFER, ""},
    {"nothing after the comma at the end", 160, 1, "", AX_MSGFMT_NOTHING_READ, ""},
    {"below the first", 100, 1, "", AX_MSGFMT_BELOW_FIRST, ""},
    {"above the last", 161, 1, "", AX_MSGFMT_ABOVE_LAST, ""},
    {"between two numbers", 107, 1, "", AX_MSGFMT_NOT_FOUND, ""},
    {"number 0", 0, 1, "", AX_MSGFMT_ZERO_NUMBER, ""},
};

// The expected texts hold a bare \n for both files, so a CR LF in the file has to reach the buffer
// as a single \n.
TEST_F(MessageFormat, LookupWithEitherLineEnd)
{
    for (const char* acEnd : {"\n", "\r\n"}) {
        const bool bCrLf = acEnd[0] == '\r';
        // The added "160," has no line end: the number is indexed, yet the file ends right after
        // the comma, which gives the code for nothing read.
        const std::string strPath = Write(bCrLf ? "check_crlf.msg" : "check_lf.msg", Lines(CHECK_LINES, acEnd) + "160,");
        ASSERT_EQ(0, ax_OpenMessageFormat(strPath.c_str()));
        for (const LookupCase& z : LOOKUP_CASES) {
            SCOPED_TRACE(std::string(z.acName) + (bCrLf ? " (CR LF)" : " (LF)"));
            GuardedBuffer zBuffer;
            EXPECT_EQ(z.iCode, ax_GetMessageFormat(z.iNumber, z.iKeepNewLine, z.acBuiltIn, zBuffer.ac));
            EXPECT_STREQ(z.acText, zBuffer.ac);
            EXPECT_TRUE(zBuffer.GuardIntact());
        }
        // Without this close the second round would go on reading the LF file, and the CR LF file
        // would never be tested.
        ASSERT_EQ(0, ax_CloseMessageFormat());
    }
}

struct OpenCase {
    const char* acName;
    const char* acBytes; // null: no file is written
    int iCode;
    const char* acLog;   // the comment logged by the index reader, or null
};

// The failing files each break one rule of the index. In "comments only" the line "  ,text" has no
// message above it to continue, so it does not count as a message either.
const OpenCase OPEN_CASES[] = {
    {"no file", nullptr, AX_MSGFMT_NO_SUCH_FILE, nullptr},
    {"comments only", "# nothing here\n\n  ,text\nplain words\n", AX_MSGFMT_BAD_INDEX, "no message in the file"},
    {"empty", "", AX_MSGFMT_BAD_INDEX, "no message in the file"},
    {"number without comma", "101,a\n102 b\n", AX_MSGFMT_BAD_INDEX, "no comma after the message number"},
    {"descending numbers", "200,a\n100,b\n", AX_MSGFMT_BAD_INDEX, "message numbers do not ascend"},
    {"repeated number", "100,a\n100,b\n", AX_MSGFMT_BAD_INDEX, "message numbers do not ascend"},
    {"one message", "7,x\r\n", 0, nullptr},
};

TEST_F(MessageFormat, OpenCodes)
{
    const std::string strGood = Write("good.msg", "5,good[%s]\n");
    for (const OpenCase& z : OPEN_CASES) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        // The position in the table makes the file name unique. The subtraction works only because
        // z is a reference into OPEN_CASES; a copy would have an unrelated address.
        const std::string strName = std::string("open_") + std::to_string(&z - OPEN_CASES) + ".msg";
        // With no bytes given the path is only named, so that nothing exists there when it is
        // opened.
        const std::string strPath = z.acBytes != nullptr ? Write(strName, z.acBytes) : m_zDir.File(strName);
        EXPECT_EQ(z.iCode, ax_OpenMessageFormat(strPath.c_str()));
        if (z.acLog != nullptr) {
            // A broken index is logged twice: by the index reader with its reason here, and by the
            // open call itself, checked below.
            EXPECT_TRUE(zLog.Has("st_ReadAndCreateIndexTable", z.acLog));
        }
        char ac[AX_MESSAGE_FORMAT_SIZE];
        if (z.iCode != 0) {
            EXPECT_TRUE(zLog.HasName("ax_OpenMessageFormat"));
            // A failed open leaves no file behind: the next file opens.
            EXPECT_EQ(AX_MSGFMT_NOT_OPEN, ax_GetMessageFormat(5, 1, "%s", ac));
            ASSERT_EQ(0, ax_OpenMessageFormat(strGood.c_str()));
            EXPECT_EQ(0, ax_GetMessageFormat(5, 0, "%s", ac));
            EXPECT_STREQ("good[%s]", ac);
        }
        EXPECT_EQ(0, ax_CloseMessageFormat());
        EXPECT_EQ(AX_MSGFMT_NOT_OPEN, ax_GetMessageFormat(5, 1, "%s", ac));
    }
}

TEST_F(MessageFormat, WhatIsNotAFileIsRefused)
{
    EXPECT_EQ(AX_MSGFMT_NULL, ax_OpenMessageFormat(nullptr));
    // A directory exists but is no file, and gets the same code as a missing path.
    EXPECT_EQ(AX_MSGFMT_NO_SUCH_FILE, ax_OpenMessageFormat(m_zDir.Path().string().c_str()));
    const std::string strFifo = m_zDir.File("pipe.msg");
    ASSERT_EQ(0, ::mkfifo(strFifo.c_str(), 0600));
    // Opening a pipe for reading normally waits for a writer, and none comes here: the refusal has
    // to be given without that wait, or the test would hang.
    EXPECT_EQ(AX_MSGFMT_CANNOT_OPEN, ax_OpenMessageFormat(strFifo.c_str()));
    char ac[AX_MESSAGE_FORMAT_SIZE];
    // No file is open at this point, so these two lines also show that null arguments are refused
    // before the missing file is noticed.
    EXPECT_EQ(AX_MSGFMT_NULL, ax_GetMessageFormat(5, 1, nullptr, ac));
    EXPECT_EQ(AX_MSGFMT_NULL, ax_GetMessageFormat(5, 1, "%s", nullptr));
}

// Positions are 32-bit: a larger file is refused before it is read (the file
// is sparse, so it costs no disk).
TEST_F(MessageFormat, FileOf2GiBIsRefused)
{
    const std::string strPath = Write("huge.msg", "1,a\n");
    const int iFd = ::open(strPath.c_str(), O_WRONLY);
    ASSERT_GE(iFd, 0);
    // The cast comes before the addition, so the sum 2147483648 is formed in off_t and not in 32
    // bits, where it would overflow.
    const bool bGrown = ::ftruncate(iFd, off_t{INT32_MAX} + 1) == 0;
    ::close(iFd);
    // A file system may refuse the growth; the refusal by size cannot be tried then, and the test
    // is skipped rather than failed.
    if (!bGrown)
        GTEST_SKIP() << "no sparse file";
    EXPECT_EQ(AX_MSGFMT_CANNOT_OPEN, ax_OpenMessageFormat(strPath.c_str()));
    EXPECT_EQ(0, ::truncate(strPath.c_str(), 0));
}

// A line is cut at 319 bytes; what follows on that line is neither text nor
// a message of its own, and appended lines never run past the buffer.
TEST_F(MessageFormat, OverLongLines)
{
    // Of the 330 letters 319 fit the buffer; the remaining 11 and "999,tail" are the part to be
    // passed over.
    const std::string strLong = std::string(330, 'a') + "999,tail";
    const std::string strFirst = std::string(300, 'c');
    const std::string strMore = std::string(300, 'd');
    const std::string strPath =
        Write("long_lines.msg", "101," + strLong + "\n102,next[%s]\n201," + strFirst + "\n  ," + strMore + "\n");
    ASSERT_EQ(0, ax_OpenMessageFormat(strPath.c_str()));
    GuardedBuffer zBuffer;
    EXPECT_EQ(0, ax_GetMessageFormat(101, 1, "", zBuffer.ac));
    EXPECT_EQ(std::string(AX_MESSAGE_FORMAT_SIZE - 1, 'a'), zBuffer.ac);
    EXPECT_EQ(0, ax_GetMessageFormat(102, 1, "%s", zBuffer.ac));
    EXPECT_STREQ("next[%s]\n", zBuffer.ac);
    // The last indexed number is 201. Had the tail of the first line been taken for a message, 999
    // would not lie above the last.
    EXPECT_EQ(AX_MSGFMT_ABOVE_LAST, ax_GetMessageFormat(999, 1, "", zBuffer.ac));
    EXPECT_EQ(0, ax_GetMessageFormat(201, 1, "", zBuffer.ac));
    // The first line and its newline take 301 bytes, which leaves 319 - 301 = 18 letters of the
    // continuation, with the NUL in the last byte.
    EXPECT_EQ(strFirst + "\n" + std::string(AX_MESSAGE_FORMAT_SIZE - 1 - 301, 'd'), zBuffer.ac);
    EXPECT_TRUE(zBuffer.GuardIntact());
    EXPECT_EQ(0, ax_GetMessageFormat(201, 0, "", zBuffer.ac));
    EXPECT_EQ(strFirst, zBuffer.ac);
}

// A format from the file against a caller's built-in one; bSame says whether both take the same
// arguments in the same order.
struct ConversionCase {
    const char* acFile;
    const char* acBuiltIn;
    bool bSame;
};

// What counts is the argument fetched, not the look of the conversion. %hd passes for %d because a
// short is promoted to int, and %e for %lf because both take a double. %*d needs an extra int for
// its width. A positional %1$s, a lone % at the end and the unknown %y are refused, the last even
// against a format without conversions.
const ConversionCase CONVERSION_CASES[] = {
    {"[%ld] [%s]", "   Edge ID[%ld], type[%s]\n", true},
    {"[%s] [%ld]", "[%ld] [%s]", false},
    {"[%d]", "[%ld]", false},
    {"[%ld] [%s] [%d]", "[%ld] [%s]", false},
    {"[%ld]", "[%ld] [%s]", false},
    {"[%u] [%x] [%c]", "[%d] [%i] [%d]", true},
    {"[%hd]", "[%d]", true},
    {"[%.3f] [%e]", "[%f] [%lf]", true},
    {"[%Lf]", "[%f]", false},
    {"[%*d]", "[%d]", false},
    {"[%*d]", "[%*d]", true},
    {"[%1$s]", "[%s]", false},
    {"[%s] %", "[%s]", false},
    {"[%y]", "", false},
    {"no conversion", "none here", true},
    {"[%p]", "[%p]", true},
    {"[%zu]", "[%ld]", false},
};

// The caller prints the file's text with the arguments of its own format:
// only a text that takes the same arguments is handed out.
TEST_F(MessageFormat, ConversionsMustMatchTheBuiltInFormat)
{
    std::string strFile;
    // Case i becomes message i + 1, since 0 is no message number and the numbers must ascend.
    for (size_t i = 0; i < std::size(CONVERSION_CASES); ++i)
        strFile += std::to_string(i + 1) + "," + CONVERSION_CASES[i].acFile + "\n";
    ASSERT_EQ(0, ax_OpenMessageFormat(Write("conversions.msg", strFile).c_str()));
    for (size_t i = 0; i < std::size(CONVERSION_CASES); ++i) {
        const ConversionCase& z = CONVERSION_CASES[i];
        SCOPED_TRACE(std::string(z.acFile) + " against " + z.acBuiltIn);
        QrvErrorLogScope zLog;
        char ac[AX_MESSAGE_FORMAT_SIZE];
        const int iRc = ax_GetMessageFormat(static_cast<int32_t>(i + 1), 0, z.acBuiltIn, ac);
        EXPECT_EQ(z.bSame ? 0 : AX_MSGFMT_CONVERSIONS_DIFFER, iRc);
        EXPECT_STREQ(z.bSame ? z.acFile : "", ac);
        // Only a refusal is logged under the function's name; a match has to leave the log without
        // it.
        EXPECT_EQ(!z.bSame, zLog.HasName("ax_GetMessageFormat"));
    }
}

// The file is code-page text: mode 0 hands its bytes over as they are,
// UTF-8 mode converts them and cuts only between characters.
TEST_F(MessageFormat, TextComesInTheCurrentMode)
{
    // The byte E9 is one character in the code page and becomes the two bytes C3 A9 in UTF-8, so
    // message 102 grows from 200 bytes to 400.
    const std::string strPath = Write("acp_text.msg", "101,caf\xE9 [%s]\n102," + std::string(200, '\xE9') + "\n");
    ASSERT_EQ(0, ax_OpenMessageFormat(strPath.c_str()));
    KxuCharSetMode eSaved = KXU_CHARSET_ACP;
    ax_GetCharacterSetMode(&eSaved);
    char acAcp[AX_MESSAGE_FORMAT_SIZE];
    char acAcpLong[AX_MESSAGE_FORMAT_SIZE];
    char acUtf8[AX_MESSAGE_FORMAT_SIZE];
    GuardedBuffer zUtf8Long;
    ax_SetCharacterSetMode(KXU_CHARSET_ACP);
    const int iAcp = ax_GetMessageFormat(101, 0, "%s", acAcp);
    const int iAcpLong = ax_GetMessageFormat(102, 0, "", acAcpLong);
    ax_SetCharacterSetMode(KXU_CHARSET_UTF8);
    const int iUtf8 = ax_GetMessageFormat(101, 0, "%s", acUtf8);
    const int iUtf8Long = ax_GetMessageFormat(102, 0, "", zUtf8Long.ac);
    // The mode belongs to the whole process, so the four lookups run first and the saved mode is
    // back before anything is compared.
    ax_SetCharacterSetMode(eSaved);
    EXPECT_EQ(0, iAcp);
    EXPECT_STREQ("caf\xE9 [%s]", acAcp);
    EXPECT_EQ(0, iAcpLong);
    EXPECT_EQ(std::string(200, '\xE9'), acAcpLong);
    EXPECT_EQ(0, iUtf8);
    EXPECT_STREQ("caf\xC3\xA9 [%s]", acUtf8);
    EXPECT_EQ(0, iUtf8Long);
    std::string strExpected;
    // Of 319 usable bytes 159 characters take 318; the one byte left would hold half a character
    // and stays unused.
    for (int i = 0; i < 159; ++i)
        strExpected += "\xC3\xA9";
    EXPECT_EQ(strExpected, zUtf8Long.ac);
    EXPECT_TRUE(zUtf8Long.GuardIntact());
}

TEST_F(MessageFormat, SecondOpenKeepsTheFirstFile)
{
    const std::string strFirst = Write("first.msg", "10,first\n");
    const std::string strSecond = Write("second.msg", "20,second\n");
    ASSERT_EQ(0, ax_OpenMessageFormat(strFirst.c_str()));
    // The 0 does not mean that this file was opened: message 10 is still found below, while 20,
    // which only the second file has, lies above the last number.
    EXPECT_EQ(0, ax_OpenMessageFormat(strSecond.c_str()));
    char ac[AX_MESSAGE_FORMAT_SIZE];
    EXPECT_EQ(0, ax_GetMessageFormat(10, 0, "", ac));
    EXPECT_STREQ("first", ac);
    EXPECT_EQ(AX_MSGFMT_ABOVE_LAST, ax_GetMessageFormat(20, 0, "", ac));
}

// Lookups move the one shared file position: calls on several threads must
// still each get their own message, and none changes the process-wide mode.
TEST_F(MessageFormat, LookupsOnSeveralThreads)
{
    std::string strFile;
    // Each message has a continuation line, so a lookup reads more than one line from the shared
    // position, and a mix of two calls would show in the text.
    for (int i = 1; i <= 50; ++i)
        strFile += std::to_string(i * 10) + ",message " + std::to_string(i) + "\n   ,more " + std::to_string(i) + "\n";
    ASSERT_EQ(0, ax_OpenMessageFormat(Write("many.msg", strFile).c_str()));
    std::atomic<int> nWrong{0};
    auto fnLookups = [&](int iFirst) {
        for (int k = 0; k < 200; ++k) {
            // The four threads start at messages 1, 14, 27 and 40 and go round all fifty four
            // times, so they mostly ask for different places in the file.
            const int i = (iFirst + k) % 50 + 1;
            char ac[AX_MESSAGE_FORMAT_SIZE];
            const std::string strWant = "message " + std::to_string(i) + "\nmore " + std::to_string(i) + "\n";
            if (ax_GetMessageFormat(i * 10, 1, "", ac) != 0 || strWant != ac)
                nWrong.fetch_add(1);
        }
    };
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    const int nModeChanges = QrvCountModeChangesWhile(eMode, [&] {
        std::vector<std::thread> vThread;
        for (int t = 0; t < 4; ++t)
            vThread.emplace_back(fnLookups, t * 13);
        // Joining inside the counted call keeps every lookup within the watched span, and a thread
        // still joinable when the vector is destroyed would end the process.
        for (std::thread& z : vThread)
            z.join();
    });
    EXPECT_EQ(0, nWrong.load());
    EXPECT_EQ(0, nModeChanges);
}

} // namespace
