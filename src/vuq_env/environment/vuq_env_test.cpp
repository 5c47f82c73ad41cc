/*
 * Tests the character set mode and the debug level through their side effects as well as their
 * return codes: the stored mode, the error stack, the log flag and the error file's name. All of
 * these are process-wide, so the shared fixture records mode, flag and file name before a case and
 * puts them back after it, while the environment variable and the error stack start out cleared.
 */
#include "vuq_utility/ax_SetCharacterSetMode.h"
#include "vuq_env/environment/st_debug.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string FileName()
{
    char ac[512] = {};
    erGetFileName(ac);
    return ac;
}

// Puts the process-wide settings back after each case.
class EnvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_eMode = KxuString::GetCurrentCharSetMode();
        m_bLogging = KxuErrorLog::IsLogging();
        m_strFile = FileName();
        unsetenv("QRV_ALWAYS_DEBUG_LEVEL");
        erClear();
    }
    void TearDown() override
    {
        unsetenv("QRV_ALWAYS_DEBUG_LEVEL");
        // The variable has to be unset before this call, since a positive one would replace the 0.
        // The call also turns the log flag off, so the saved flag can only be written back after
        // it.
        st_stdbfg(0, 0);
        erSetFileName(m_strFile.c_str());
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        erClear();
    }

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    bool m_bLogging = false;
    std::string m_strFile;
};

TEST_F(EnvTest, CharacterSetModeIsStoredAsGiven)
{
    EXPECT_EQ(ax_SetCharacterSetMode(KXU_CHARSET_UTF8), 0);
    KxuCharSetMode e = KXU_CHARSET_ACP;
    EXPECT_EQ(ax_GetCharacterSetMode(&e), 0);
    EXPECT_EQ(e, KXU_CHARSET_UTF8);
    // The mode reaches the strings: an ANSI text now reads as UTF-8.
    KxuString str("caf\xE9", KXU_CHARSET_ACP);
    // The single ANSI byte E9 comes back as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(str.GetString(), "caf\xC3\xA9");

    EXPECT_EQ(ax_SetCharacterSetMode(static_cast<KxuCharSetMode>(5)), 0); // unchecked
    EXPECT_EQ(ax_GetCharacterSetMode(&e), 0);
    EXPECT_EQ(static_cast<int32_t>(e), 5);
}

TEST_F(EnvTest, NullModePointerIsLoggedAndAnswered)
{
    KxuErrorLog::SetLoggingFlag(true);
    erSetFileName("");
    EXPECT_EQ(ax_GetCharacterSetMode(nullptr), 99);
    ER_STACK& z = zbGetThreadContext()->zErStack;
    // One failure leaves two entries under the same code: the failed condition first, then the
    // name of the function.
    ASSERT_EQ(z.nEntry, 2);
    EXPECT_EQ(std::strncmp(z.aEntry[0].acComment, "peCharSet != 0,", 15), 0);
    EXPECT_STREQ(z.aEntry[1].acName, "ax_GetCharacterSetMode");
    EXPECT_EQ(z.aEntry[1].iCode, z.aEntry[0].iCode);
}

TEST_F(EnvTest, DebugLevelSwitchesTheErrorLog)
{
    erSetFileName("keep.stat");
    // Without the switch: the flag alone, the file name stays.
    EXPECT_EQ(st_stdbfg(2, 0), 0);
    EXPECT_EQ(st_GetDebugLevel(), 2);
    EXPECT_TRUE(KxuErrorLog::IsLogging());
    EXPECT_EQ(FileName(), "keep.stat");
    EXPECT_EQ(st_stdbfg(0, 0), 0);
    EXPECT_FALSE(KxuErrorLog::IsLogging());
    EXPECT_EQ(FileName(), "keep.stat");
    // With it: through SetLogging, which names the error file.
    EXPECT_EQ(st_stdbfg(1, 1), 0);
    EXPECT_TRUE(KxuErrorLog::IsLogging());
    EXPECT_EQ(FileName(), "./erutil.stat");
    // A negative level counts as off, and switching off through SetLogging empties the file name.
    EXPECT_EQ(st_stdbfg(-3, 1), 0);
    EXPECT_FALSE(KxuErrorLog::IsLogging());
    EXPECT_EQ(FileName(), "");
}

TEST_F(EnvTest, EnvironmentForcesAPositiveLevel)
{
    struct Case {
        const char* acEnv;
        int32_t iGiven;
        int32_t iExpected;
    };
    // With "4" set, a given 9 still ends as 4, so the variable wins over a higher level too; zero,
    // negative, non-numeric and empty values leave the given level alone.
    const Case acCase[] = {
        {"4", 0, 4}, {"4", 9, 4}, {"0", 3, 3}, {"-2", 0, 0}, {"x", 0, 0}, {"", 1, 1},
    };
    for (const Case& c : acCase) {
        setenv("QRV_ALWAYS_DEBUG_LEVEL", c.acEnv, 1);
        EXPECT_EQ(st_stdbfg(c.iGiven, 0), 0);
        EXPECT_EQ(st_GetDebugLevel(), c.iExpected) << c.acEnv;
        EXPECT_EQ(KxuErrorLog::IsLogging(), c.iExpected > 0) << c.acEnv;
    }
}

} // namespace
