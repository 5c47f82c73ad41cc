/*
 * Checks the configuration-file readers and the attribute-map reader against small files written
 * byte for byte into a test directory. Each fixture puts a file in force through a setter, the
 * readers then find it without being handed a path, and TearDown clears the setting again. The
 * character-set mode is shared in the same way, so a test that changes it saves the old mode first
 * and puts it back. The bytes given to the config fixture and to the map helper are also written
 * out as seeds for the fuzz target.
 */
#include "vuq_utility/ax_ReadConfigFile.h"

#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadAttributeMap.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include "testing/CharSetModeWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Seeds of the fuzz target: the first byte chooses the reader.
enum { SEED_CONFIG = 0, SEED_ATTRIBUTE_MAP = 1 };

// The length goes along with the bytes, so a seed is not cut at a zero byte, and byChoice tells
// the fuzz target which of the two readers gets them.
void Seed(uint8_t byChoice, const char* acName, const std::string& strBytes)
{
    QrvWriteFuzzSeed("config_attribute_map", acName, byChoice, strBytes.data(), strBytes.size());
}

// Every test of this fixture starts with the same file in force; a test that needs other content
// sets its own file, and TearDown clears whichever is set by then.
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        // The layout carries the cases: Top stands before any header, MinimalHealing ends in CR
        // LF, Text has trailing blanks, Spaced has a blank before its equals sign, and Name holds
        // one byte above 0x7F. [VUQ] comes twice with [Other] between, and Later and Multi occur
        // in both sections, so a reader that stops at the first block or ignores headers gives a
        // wrong value.
        const std::string strBytes = "Top=no section\n"
                                     "[VUQ]\n"
                                     "MinimalHealing=1\r\n"
                                     "Empty=\n"
                                     "Text=abcdef   \n"
                                     "Spaced =5\n"
                                     "Pair=0.5;0.7\n"
                                     "Single=0.5\n"
                                     "Color=(255,0,10)\n"
                                     "Bare=255,0,10\n"
                                     "Big=(300,256,-1)\n"
                                     "Huge=(99999999999,0,0)\n"
                                     "Long=-12345\n"
                                     "Name=caf\xE9\n"
                                     "Multi=a\n"
                                     "[Other]\n"
                                     "Later=other\n"
                                     "Multi=x\n"
                                     "[VUQ]\n"
                                     "Later=42\n"
                                     "Multi=b\n"
                                     "Multi=c=d\n";
        Seed(SEED_CONFIG, "config_vuq", strBytes);
        ASSERT_EQ(0, ax_SetConfigFile(m_zDir.Write("config.ini", strBytes).c_str()));
    }
    // The setting does not belong to the fixture object and would otherwise stay in force for the
    // next test.
    void TearDown() override { ax_SetConfigFile(nullptr); }

    QrvTestDir m_zDir;
};

// The file in force can be read back and put back; none set reads as null.
TEST_F(ConfigFile, TheFileInForceReadsBack)
{
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetConfigFile(&ac));
    ASSERT_NE(nullptr, ac);
    // The text is copied before its release. ax_free gets the address of pv, so ac keeps the old
    // address until the next call writes to it.
    const std::string strPath = ac;
    void* pv = ac;
    ax_free(&pv);
    EXPECT_EQ(m_zDir.File("config.ini"), strPath);
    ASSERT_EQ(0, ax_SetConfigFile(nullptr));
    ASSERT_EQ(0, ax_GetConfigFile(&ac));
    // Until this call ac held the address of the released text, so null here proves that the
    // output is written when no file is set.
    EXPECT_EQ(nullptr, ac);
    ASSERT_EQ(0, ax_SetConfigFile(strPath.c_str()));
    int i = 0;
    EXPECT_EQ(0, ax_ReadConfigFileInt("VUQ", "Later", &i));
    // 42 can only come from the file, which shows that the path read back is good enough to set
    // again.
    EXPECT_EQ(42, i);
    EXPECT_EQ(3, ax_GetConfigFile(nullptr));
}

// Covers both text readers: the one that allocates and the one that fills the caller's buffer.
TEST_F(ConfigFile, TextValues)
{
    char* ac = nullptr;
    ASSERT_EQ(0, ax_ReadConfigFileText(AX_CONFIG_SECTION, "Text", &ac));
    // The three blanks after abcdef in the file are not part of the value.
    EXPECT_STREQ("abcdef", ac);
    ax_free(reinterpret_cast<void**>(&ac));
    // Found only after the second header of the section.
    ASSERT_EQ(0, ax_ReadConfigFileText("VUQ", "Later", &ac));
    // The first Later line in the file has the value other but stands under [Other]; 42 shows that
    // it was passed over.
    EXPECT_STREQ("42", ac);
    ax_free(reinterpret_cast<void**>(&ac));
    // For the text reader an empty value counts as found: the result is 0 with an allocated empty
    // text that still has to be released. The numeric readers give -2 for the same line.
    ASSERT_EQ(0, ax_ReadConfigFileText("VUQ", "Empty", &ac));
    EXPECT_STREQ("", ac);
    ax_free(reinterpret_cast<void**>(&ac));

    // An address that is neither null nor usable, so that the null checked below must have been
    // written by the failing call.
    ac = reinterpret_cast<char*>(0x1);
    // The blank before the equals sign belongs to the key in the file, so the name without it does
    // not match.
    EXPECT_EQ(-1, ax_ReadConfigFileText("VUQ", "Spaced", &ac));
    EXPECT_EQ(nullptr, ac);
    // A line above the first header belongs to no section.
    EXPECT_EQ(-1, ax_ReadConfigFileText("VUQ", "Top", &ac));
    EXPECT_EQ(-1, ax_ReadConfigFileText("Missing", "Text", &ac));
    EXPECT_EQ(3, ax_ReadConfigFileText(nullptr, "Text", &ac));
    EXPECT_EQ(3, ax_ReadConfigFileText("VUQ", "Text", nullptr));

    // Room for three characters and the terminator, so abcdef is cut to abc.
    char acBuffer[4];
    EXPECT_EQ(-4, ax_ReadConfigFileTextBuffer("VUQ", "Text", 4, acBuffer));
    EXPECT_STREQ("abc", acBuffer);
    char acBig[16];
    EXPECT_EQ(0, ax_ReadConfigFileTextBuffer("VUQ", "Text", 16, acBig));
    EXPECT_STREQ("abcdef", acBig);
    // One byte short: abcdef needs seven bytes with its terminator, so six hold abcde and the
    // result is -4.
    EXPECT_EQ(-4, ax_ReadConfigFileTextBuffer("VUQ", "Text", 6, acBig));
    EXPECT_STREQ("abcde", acBig);
    // Old content shows that the buffer is emptied even when the key is not found.
    std::strcpy(acBig, "stale");
    EXPECT_EQ(-1, ax_ReadConfigFileTextBuffer("VUQ", "Nothing", 16, acBig));
    EXPECT_STREQ("", acBig);
    QrvErrorLogScope zLog;
    // With size 0 there is no room even for the terminator. The call ends in 99, and the log must
    // name the copying function as well as the reader.
    EXPECT_EQ(99, ax_ReadConfigFileTextBuffer("VUQ", "Text", 0, acBig));
    EXPECT_TRUE(zLog.Has(nullptr, "ax_CopyMbcsString"));
    EXPECT_TRUE(zLog.HasName("ax_ReadConfigFileTextBuffer"));
}

TEST_F(ConfigFile, ValuesComeInTheCurrentMode)
{
    // The mode found here is put back right after the read and before the first ASSERT, because a
    // failing ASSERT leaves the test at once and would leave UTF-8 set for later tests.
    KxuCharSetMode eSaved = KXU_CHARSET_ACP;
    ax_GetCharacterSetMode(&eSaved);
    ax_SetCharacterSetMode(KXU_CHARSET_UTF8);
    char* ac = nullptr;
    const int iRc = ax_ReadConfigFileText("VUQ", "Name", &ac);
    ax_SetCharacterSetMode(eSaved);
    ASSERT_EQ(0, iRc);
    // The file holds the single byte E9; in UTF-8 mode the caller gets the two bytes C3 A9.
    EXPECT_STREQ("caf\xC3\xA9", ac);
    ax_free(reinterpret_cast<void**>(&ac));
}

// The first [VUQ] block gives a and the second gives b and c=d; the x under [Other] must not be
// counted.
TEST_F(ConfigFile, AllValuesInFileOrder)
{
    int n = -1;
    char** aac = nullptr;
    ASSERT_EQ(0, ax_ReadConfigFileAll("VUQ", "Multi", &n, &aac));
    ASSERT_EQ(3, n);
    EXPECT_STREQ("a", aac[0]);
    EXPECT_STREQ("b", aac[1]);
    // Only the first equals sign separates key and value, so the second one stays in the text.
    EXPECT_STREQ("c=d", aac[2]);
    // ax_FreePointerArray takes the count and the address of the array pointer, and releases the
    // texts together with the array.
    void** aapv = reinterpret_cast<void**>(aac);
    ax_FreePointerArray(n, &aapv);
    // Without an array output the call only counts, and there is nothing to release.
    EXPECT_EQ(0, ax_ReadConfigFileAll("VUQ", "Multi", &n, nullptr));
    EXPECT_EQ(3, n);
    EXPECT_EQ(-1, ax_ReadConfigFileAll("VUQ", "None", &n, &aac));
    EXPECT_EQ(0, n);
    // aac still held the address of the released array, so a miss must set it to null as well as
    // the count to 0.
    EXPECT_EQ(nullptr, aac);
    EXPECT_EQ(3, ax_ReadConfigFileAll("VUQ", "Multi", nullptr, &aac));
}

// The numeric and colour readers have their own codes for the same situations: a null output is 22
// here and 3 in the text readers, and an empty value is -2 here and 0 there.
TEST_F(ConfigFile, NumbersAndColours)
{
    int i = -7;
    EXPECT_EQ(0, ax_ReadConfigFileInt("VUQ", "MinimalHealing", &i));
    EXPECT_EQ(1, i);
    EXPECT_EQ(-2, ax_ReadConfigFileInt("VUQ", "Empty", &i));
    EXPECT_EQ(-1, ax_ReadConfigFileInt("VUQ", "None", &i));
    EXPECT_EQ(22, ax_ReadConfigFileInt("VUQ", "MinimalHealing", nullptr));
    EXPECT_EQ(0, ax_ReadConfigFileLong("VUQ", "Long", &i));
    EXPECT_EQ(-12345, i);

    double d = 0, d2 = 0;
    // The value is 0.5;0.7 and the single-number reader stops at the semicolon, so it succeeds
    // with 0.5.
    EXPECT_EQ(0, ax_ReadConfigFileDouble("VUQ", "Pair", &d));
    EXPECT_DOUBLE_EQ(0.5, d);
    EXPECT_EQ(-2, ax_ReadConfigFileDouble("VUQ", "Empty", &d));
    EXPECT_EQ(0, ax_ReadConfigFileDoubleDouble("VUQ", "Pair", &d, &d2));
    EXPECT_DOUBLE_EQ(0.5, d);
    EXPECT_DOUBLE_EQ(0.7, d2);
    EXPECT_EQ(32, ax_ReadConfigFileDoubleDouble("VUQ", "Single", &d, &d2));
    // The reader of two numbers reports an empty value as a missing first number, 31, and not as
    // -2.
    EXPECT_EQ(31, ax_ReadConfigFileDoubleDouble("VUQ", "Empty", &d, &d2));
    EXPECT_EQ(22, ax_ReadConfigFileDoubleDouble("VUQ", "Pair", &d, nullptr));
    // The real reader of healing is the same reader.
    d = 0;
    EXPECT_EQ(0, ax_ReadConfigFileReal("VUQ", "Pair", &d));
    EXPECT_DOUBLE_EQ(0.5, d);
    EXPECT_EQ(-2, ax_ReadConfigFileReal("VUQ", "Empty", &d));
    EXPECT_EQ(-1, ax_ReadConfigFileReal("VUQ", "None", &d));
    EXPECT_EQ(22, ax_ReadConfigFileReal("VUQ", "Pair", nullptr));
    // d still has the 0.5 of the successful read, so neither the empty value nor the missing key
    // wrote to it.
    EXPECT_DOUBLE_EQ(0.5, d);

    int r = -1, g = -1, b = -1;
    EXPECT_EQ(0, ax_ReadConfigFileColor2("VUQ", "Color", &r, &g, &b));
    EXPECT_EQ(255, r);
    EXPECT_EQ(0, g);
    EXPECT_EQ(10, b);
    // A caller that needs one component may pass null for the others.
    EXPECT_EQ(0, ax_ReadConfigFileColor2("VUQ", "Color", nullptr, &g, nullptr));
    // The same numbers as Color but without the parentheses, which the colour readers require.
    EXPECT_EQ(-3, ax_ReadConfigFileColor2("VUQ", "Bare", &r, &g, &b));
    // A number too long for any colour is no colour (and is not scanned into
    // an overflow).
    EXPECT_EQ(-3, ax_ReadConfigFileColor2("VUQ", "Huge", &r, &g, &b));
    EXPECT_EQ(-2, ax_ReadConfigFileColor2("VUQ", "Empty", &r, &g, &b));

    unsigned char ab[3] = {};
    // Big is (300,256,-1), and only the low 8 bits of each number are kept: 300 becomes 44, 256
    // becomes 0 and -1 becomes 255. Numbers outside 0 to 255 are therefore no error.
    EXPECT_EQ(0, ax_ReadConfigFileRgb255("VUQ", "Big", ab));
    EXPECT_EQ(300 & 0xFF, ab[0]);
    EXPECT_EQ(0, ab[1]);
    EXPECT_EQ(255, ab[2]);
    EXPECT_EQ(22, ax_ReadConfigFileRgb255("VUQ", "Big", nullptr));

    int iId = 0;
    EXPECT_EQ(0, ax_ReadConfigFileColor("VUQ", "Color", &iId));
    // 255 -> 100, 0 -> 0, 10 -> 3.92 -> 4.
    EXPECT_EQ(100 + 100 * 10201 + 4, iId);
    EXPECT_EQ(22, ax_ReadConfigFileColor("VUQ", "Color", nullptr));
}

// Replaces the fixture's file by one with a text of 1500 bytes and a number of 1100 digits, both
// beyond the 1023 bytes that the numeric readers accept.
TEST_F(ConfigFile, OverLongValues)
{
    const std::string strLong(1500, 'x');
    ASSERT_EQ(0, ax_SetConfigFile(m_zDir.Write("long.ini", "[VUQ]\nLong=" + strLong + "\nN=" +
                                                               std::string(1100, '7') + "\n")
                                      .c_str()));
    char* ac = nullptr;
    // The allocating reader has no such limit and returns all 1500 bytes.
    ASSERT_EQ(0, ax_ReadConfigFileText("VUQ", "Long", &ac));
    EXPECT_EQ(strLong, ac);
    ax_free(reinterpret_cast<void**>(&ac));
    char acBuffer[1024];
    EXPECT_EQ(-4, ax_ReadConfigFileTextBuffer("VUQ", "Long", 1024, acBuffer));
    // 1024 bytes less one for the terminator.
    EXPECT_EQ(1023u, std::strlen(acBuffer));
    // A number that does not fit the numeric readers' buffer is refused.
    int i = 5;
    EXPECT_EQ(-4, ax_ReadConfigFileInt("VUQ", "N", &i));
    // The number is not parsed from its cut digits; the output keeps the value it had before the
    // call.
    EXPECT_EQ(5, i);
}

// Uses no fixture, because it needs the state in which no file is set.
TEST(ConfigFileState, NotSetOrUnreadable)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    ax_SetConfigFile(nullptr);
    char* ac = nullptr;
    int i = 0;
    EXPECT_EQ(1, ax_ReadConfigFileText("VUQ", "A", &ac));
    EXPECT_EQ(1, ax_ReadConfigFileInt("VUQ", "A", &i));
    // An empty path is accepted, but the readers then answer 1 as if no file had been set.
    ASSERT_EQ(0, ax_SetConfigFile(""));
    EXPECT_EQ(1, ax_ReadConfigFileText("VUQ", "A", &ac));
    // Nothing there, or a directory where the file belongs: it cannot be
    // opened (not an empty file whose keys are all missing).
    std::filesystem::create_directories(zDir.Path() / "a_directory");
    for (const std::string& strPath : {zDir.File("missing.ini"), zDir.File("a_directory")}) {
        SCOPED_TRACE(strPath);
        // Setting succeeds for both paths, since the setter does not look for the file; the
        // readers report it with 2.
        ASSERT_EQ(0, ax_SetConfigFile(strPath.c_str()));
        EXPECT_EQ(2, ax_ReadConfigFileText("VUQ", "A", &ac));
        EXPECT_EQ(2, ax_ReadConfigFileAll("VUQ", "A", &i, nullptr));
        EXPECT_EQ(2, ax_ReadConfigFileInt("VUQ", "A", &i));
        char acBuffer[8];
        EXPECT_EQ(2, ax_ReadConfigFileTextBuffer("VUQ", "A", sizeof(acBuffer), acBuffer));
    }

    QrvErrorLogScope zLog;
    // The shortest path that is refused, as 1024 bytes leave no room for the terminator in a
    // buffer of that size.
    const std::string strTooLong(1024, 'p');
    EXPECT_EQ(2, ax_SetConfigFile(strTooLong.c_str()));
    EXPECT_TRUE(zLog.HasExact("ax_SetConfigFile", "path too long"));
    // The earlier file stays.
    EXPECT_EQ(2, ax_ReadConfigFileText("VUQ", "A", &ac));
    ax_SetConfigFile(nullptr);
}

// Holds the directory for the map files; unlike the config fixture it sets no map itself, so each
// test puts its own in force.
class AttributeMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_zDir.Ok()); }
    // A pair of quotes with nothing between them clears the map, as PathSetting checks.
    void TearDown() override { ax_SetAttributeMapFile("\"\""); }

    // Writes the map, puts it in force and records it as a seed. The ASSERT leaves only this
    // helper, so the calling test goes on after a failure here.
    void Use(const char* acName, const std::string& strBytes)
    {
        Seed(SEED_ATTRIBUTE_MAP, acName, strBytes);
        ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.Write(acName, strBytes).c_str()));
    }

    QrvTestDir m_zDir;
};

TEST_F(AttributeMap, Lookups)
{
    // A block is a header, a name and its target. The first letter in the brackets is the kind of
    // the name and the second the kind of the target, with S as 0 and U as 1. The line stray
    // follows a complete block and is ignored, and the last block has no target line.
    Use("map_blocks", "comment\n[SU]\r\nA\r\nB  \r\n[US]\nC\nD\nstray\n[UU]\nA\nuserA\n[SS]\nE\n");
    struct Case {
        int iKind;
        const char* acName;
        int iRc;
        int iTargetKind;
        const char* acTarget;
    };
    // A maps to B for kind 0 but to userA for kind 1, so the kind is part of the key. The misses
    // are C under the wrong kind, B that is only a target, E without a target, and Z that is
    // absent.
    const Case aCase[] = {
        {0, "A", 0, 1, "B"},   {1, "A", 0, 1, "userA"}, {1, "C", 0, 0, "D"}, {0, "C", -1, -9, "-"},
        {0, "B", -1, -9, "-"}, {0, "E", -1, -9, "-"},   {0, "Z", -1, -9, "-"},
    };
    for (const Case& c : aCase) {
        // Start values that no entry in this map yields, so a miss must leave both outputs as they
        // were.
        int iTarget = -9;
        char acTarget[AX_ATTRIBUTE_NAME_SIZE] = "-";
        EXPECT_EQ(c.iRc, ax_ReadAttributeMap(c.iKind, c.acName, &iTarget, acTarget)) << c.acName;
        EXPECT_EQ(c.iTargetKind, iTarget) << c.acName;
        EXPECT_STREQ(c.acTarget, acTarget) << c.acName;
    }
    int iTarget = 0;
    char acTarget[AX_ATTRIBUTE_NAME_SIZE];
    // Kinds other than 0 and 1 get the same code as a null argument.
    EXPECT_EQ(3, ax_ReadAttributeMap(2, "A", &iTarget, acTarget));
    EXPECT_EQ(3, ax_ReadAttributeMap(0, nullptr, &iTarget, acTarget));
    EXPECT_EQ(3, ax_ReadAttributeMap(0, "A", nullptr, acTarget));
}

// Two limits are tested: a line too long for the reader costs its block, while a readable target
// too long for the output gives 5.
TEST_F(AttributeMap, OverLongLinesAreSkippedAndLongNamesRefused)
{
    QrvErrorLogScope zLog;
    int iTarget = -9;
    char acTarget[AX_ATTRIBUTE_NAME_SIZE] = "-";
    // A block that holds an over-long line is dropped, with a warning that
    // is printed; later blocks count.
    const std::string strPrinted = m_zDir.File("printed.txt");
    // Sends the printed messages to a file while this one lookup runs; the empty name below ends
    // that before the file is read.
    erSetFileName(strPrinted.c_str());
    Use("map_long_line", "[SU]\nA\n" + std::string(1024, 'n') + "\n[SU]\nX\nY\n");
    EXPECT_EQ(-1, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    erSetFileName("");
    EXPECT_NE(std::string::npos, QrvTestDir::Read(strPrinted).find("Warning: Line 3 is too long"));
    EXPECT_EQ(0, ax_ReadAttributeMap(0, "X", &iTarget, acTarget));
    EXPECT_STREQ("Y", acTarget);
    // A long line cut into pieces must not be read as a header.
    Use("map_long_header", std::string(1023, 'x') + "[SU]\nA\nB\n");
    EXPECT_EQ(-1, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    // The lookup of X has written both outputs, so they are reset before the check that a refused
    // name leaves them alone.
    iTarget = -9;
    std::strcpy(acTarget, "-");
    // As many characters as the output has bytes, so the terminator would not fit.
    Use("map_long_target", "[SU]\nA\n" + std::string(AX_ATTRIBUTE_NAME_SIZE, 't') + "\n");
    EXPECT_EQ(5, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    EXPECT_EQ(-9, iTarget);
    EXPECT_STREQ("-", acTarget);
    // The longest name that fits.
    const std::string strFits(AX_ATTRIBUTE_NAME_SIZE - 1, 'f');
    Use("map_fits", "[SU]\nA\n" + strFits + "\n");
    EXPECT_EQ(0, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    EXPECT_EQ(strFits, acTarget);
}

// The map is stored in the ANSI code page, so the name searched for has to be converted on the way
// in and the target on the way out.
TEST_F(AttributeMap, NamesCrossInTheCurrentMode)
{
    Use("map_code_page", "[SU]\ncaf\xE9\nna\xEFve\n");
    KxuCharSetMode eSaved = KXU_CHARSET_ACP;
    ax_GetCharacterSetMode(&eSaved);
    int iTarget = -9;
    char acTarget[AX_ATTRIBUTE_NAME_SIZE] = "-";
    ax_SetCharacterSetMode(KXU_CHARSET_UTF8);
    const int iUtf8 = ax_ReadAttributeMap(0, "caf\xC3\xA9", &iTarget, acTarget);
    // Read back before the saved mode returns, to show that the lookup itself left UTF-8 in place.
    KxuCharSetMode eAfter = KXU_CHARSET_ACP;
    ax_GetCharacterSetMode(&eAfter);
    ax_SetCharacterSetMode(eSaved);
    EXPECT_EQ(0, iUtf8);
    EXPECT_STREQ("na\xC3\xAFve", acTarget);
    EXPECT_EQ(KXU_CHARSET_UTF8, eAfter);

    ax_SetCharacterSetMode(KXU_CHARSET_ACP);
    // In the ANSI mode the bytes of the file come back unchanged.
    EXPECT_EQ(0, ax_ReadAttributeMap(0, "caf\xE9", &iTarget, acTarget));
    ax_SetCharacterSetMode(eSaved);
    EXPECT_STREQ("na\xEFve", acTarget);
}

// A reader of the map never changes the mode in which another thread
// converts its strings.
TEST_F(AttributeMap, ReadingOnOneThreadLeavesTheModeOfAnotherThread)
{
    std::string strMap;
    // The filler has to be passed before the block is reached, which makes each lookup longer and
    // an overlap with the conversions more likely.
    for (int i = 0; i < 200; ++i)
        strMap += "filler line " + std::to_string(i) + "   \n";
    strMap += "[SU]\nA\nB\n";
    Use("map_many_lines", strMap);
    KxuCharSetMode eSaved = KXU_CHARSET_ACP;
    ax_GetCharacterSetMode(&eSaved);
    ax_SetCharacterSetMode(KXU_CHARSET_UTF8);

    // The two functions only count their failures; the checks follow once the saved mode is back.
    std::atomic<int> nReadFailures{0};
    int nWrongText = 0;
    const int nWrongMode = QrvCountModeChangesWhile(
        KXU_CHARSET_UTF8,
        [&] {
            for (int i = 0; i < 200; ++i) {
                int iTarget = -9;
                char acTarget[AX_ATTRIBUTE_NAME_SIZE] = "-";
                if (ax_ReadAttributeMap(0, "A", &iTarget, acTarget) != 0 || std::strcmp(acTarget, "B") != 0)
                    nReadFailures.fetch_add(1);
            }
        },
        [&] {
            KxuA2K zText;
            zText.SetValue("caf\xE9");
            // E9 must become C3 A9, which holds only as long as the mode is UTF-8 during the
            // conversion.
            if (std::strcmp(zText.GetValue(), "caf\xC3\xA9") != 0)
                ++nWrongText;
        });
    ax_SetCharacterSetMode(eSaved);
    EXPECT_EQ(0, nReadFailures.load());
    EXPECT_EQ(0, nWrongMode);
    EXPECT_EQ(0, nWrongText);
}

// Follows the path through its states: none, quoted, refused, missing, a directory, and none
// again.
TEST_F(AttributeMap, PathSetting)
{
    QrvErrorLogScope zLog;
    char* ac = nullptr;
    ax_SetAttributeMapFile("\"\"");
    // With no map set the getter fails with 99 and a log entry, while the lookup below answers 1.
    EXPECT_EQ(99, ax_GetAttributeMapFile(&ac));
    EXPECT_TRUE(zLog.Has("ax_GetAttributeMapFile", "No mapping file set"));
    int iTarget = 0;
    char acTarget[AX_ATTRIBUTE_NAME_SIZE];
    EXPECT_EQ(1, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));

    const std::string strPath = m_zDir.Write("map.txt", "[SU]\nA\nB\n");
    // One pair of quotes around the path is removed before it is stored, as the getter shows.
    ASSERT_EQ(0, ax_SetAttributeMapFile(("\"" + strPath + "\"").c_str()));
    ASSERT_EQ(0, ax_GetAttributeMapFile(&ac));
    EXPECT_EQ(strPath, ac);
    ax_free(reinterpret_cast<void**>(&ac));
    EXPECT_EQ(0, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));

    // A path of 512 characters is refused with 2, and the getter then still returns the earlier
    // one.
    EXPECT_EQ(2, ax_SetAttributeMapFile(std::string(512, 'p').c_str()));
    ASSERT_EQ(0, ax_GetAttributeMapFile(&ac));
    EXPECT_EQ(strPath, ac);
    ax_free(reinterpret_cast<void**>(&ac));

    // The setter accepts a path with no file behind it; only the lookup finds out and returns 2.
    ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.File("missing.txt").c_str()));
    EXPECT_EQ(2, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    // A directory where the map belongs cannot be opened either; read as an
    // empty map it would say "no mapping".
    std::filesystem::create_directories(m_zDir.Path() / "a_directory");
    ASSERT_EQ(0, ax_SetAttributeMapFile(m_zDir.File("a_directory").c_str()));
    EXPECT_EQ(2, ax_ReadAttributeMap(0, "A", &iTarget, acTarget));
    ASSERT_EQ(0, ax_SetAttributeMapFile("\"\""));
    EXPECT_EQ(99, ax_GetAttributeMapFile(&ac));
}

} // namespace
