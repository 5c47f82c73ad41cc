// The shared name rules: blank names, cuts between characters and the
// case-blind comparison of the same-name step.
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace st_names;

TEST(NameRules, BlankNames)
{
    const struct {
        const char* acCase;
        std::string strName;
        bool bBlank;
    } azCase[] = {
        {"Empty", "", true},
        {"SpacesAndTab", "   \t", true},
        {"Controls", "\r\n\x7F\x01", true},
        {"OneLetter", "  a ", false},
        {"HighByte", " \x81", false},
        // Only the first 256 bytes count.
        {"LetterPast256", std::string(256, ' ') + "x", true},
        {"LetterAt256", std::string(255, ' ') + "x", false},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.bBlank, st_IsBlankName(c.strName)) << c.acCase;
}

TEST(NameRules, CutsNeverSplitACharacter)
{
    KxuCharSetMode eSaved = KxuString::GetCurrentCharSetMode();
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    // The 80th and 81st bytes are one character.
    const std::string str = std::string(79, 'a') + "\xC3\xA9" + "z";
    EXPECT_EQ(std::string(79, 'a'), st_CutName(str, 80));
    EXPECT_EQ(std::string(79, 'a') + "\xC3\xA9", st_CutName(str, 81));
    EXPECT_EQ(str, st_CutName(str, 82));
    EXPECT_EQ(str, st_CutName(str, 0)) << "no limit";
    ASSERT_EQ(0, ax_SetCharacterSetMode(eSaved));
}

TEST(NameRules, CaseBlindComparisonIsAsciiOnly)
{
    EXPECT_EQ(0, st_CompareNoCase("Bolt", "bOLT"));
    EXPECT_LT(st_CompareNoCase("abc", "ABCD"), 0);
    EXPECT_GT(st_CompareNoCase("b", "A"), 0);
    // Bytes above 127 are not folded and order after ASCII.
    EXPECT_NE(0, st_CompareNoCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_GT(st_CompareNoCase("\xC3", "z"), 0);
}

TEST(NameRules, ComponentKinds)
{
    EXPECT_TRUE(st_IsPartType(3));
    EXPECT_TRUE(st_IsAssemblyType(1));
    EXPECT_TRUE(st_IsAssemblyType(2));
    for (int32_t e : {0, 4, 5}) {
        EXPECT_FALSE(st_IsPartType(e)) << e;
        EXPECT_FALSE(st_IsAssemblyType(e)) << e;
    }
}

} // namespace
