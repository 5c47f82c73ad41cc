// The text values of element log entries: converted from the kernel's mode
// into the log's and escaped, once, when they are made.
#include "vuq_file/record_file/KfiApplicationLogString.h"

#include "vuq_file/log/processing/ax_LogXML.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "platform/codepage.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Runs a case with a given kernel mode and log encoding, in code page 1252,
// and puts all three back afterwards.
class LogStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_eMode = KxuString::GetCurrentCharSetMode();
        m_uiCodePage = PlatGetAnsiCodePage();
        const char* ac = std::getenv("QRV_WRITE_SJIS_XML_LOG");
        m_bHadEnv = ac != nullptr;
        if (m_bHadEnv)
            m_strEnv = ac;
        ASSERT_TRUE(PlatSetAnsiCodePage(1252));
    }
    void TearDown() override
    {
        if (m_bHadEnv)
            setenv("QRV_WRITE_SJIS_XML_LOG", m_strEnv.c_str(), 1);
        else
            unsetenv("QRV_WRITE_SJIS_XML_LOG");
        ax_LogReadEncoding();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        PlatSetAnsiCodePage(m_uiCodePage);
    }
    static void Use(KxuCharSetMode eKernel, KxuCharSetMode eLog)
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(eKernel);
        if (eLog == KXU_CHARSET_UTF8)
            unsetenv("QRV_WRITE_SJIS_XML_LOG");
        else
            setenv("QRV_WRITE_SJIS_XML_LOG", "1", 1);
        ax_LogReadEncoding();
    }

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    uint32_t m_uiCodePage = 1252;
    bool m_bHadEnv = false;
    std::string m_strEnv;
};

TEST_F(LogStringTest, ConvertsIntoTheLogsCharacterSetThenEscapes)
{
    const struct {
        const char* acName;
        KxuCharSetMode eKernel, eLog;
        std::string strIn, strOut;
    } azCases[] = {
        {"same mode: only the ampersand changes", KXU_CHARSET_UTF8, KXU_CHARSET_UTF8, "Bolt & nut \xC3\xA9",
         "Bolt &amp; nut \xC3\xA9"},
        {"ANSI text into a UTF-8 log", KXU_CHARSET_ACP, KXU_CHARSET_UTF8, "caf\xE9 <1>", "caf\xC3\xA9 &lt;1&gt;"},
        {"UTF-8 text into an ANSI log", KXU_CHARSET_UTF8, KXU_CHARSET_ACP, "caf\xC3\xA9 \"a\"",
         "caf\xE9 &quot;a&quot;"},
        {"ANSI in ANSI", KXU_CHARSET_ACP, KXU_CHARSET_ACP, "it's \xE9", "it&apos;s \xE9"},
        {"an entity is escaped once more", KXU_CHARSET_UTF8, KXU_CHARSET_UTF8, "&amp;", "&amp;amp;"},
        {"empty", KXU_CHARSET_ACP, KXU_CHARSET_UTF8, "", ""},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        Use(c.eKernel, c.eLog);
        EXPECT_EQ(vuq::KfiApplicationLogString(c.strIn.c_str()).GetString(), c.strOut);
    }
}

TEST_F(LogStringTest, CopiesKeepTheText)
{
    Use(KXU_CHARSET_UTF8, KXU_CHARSET_UTF8);
    const vuq::KfiApplicationLogString zText("a<b");
    const vuq::KfiApplicationLogString zCopy(zText);
    EXPECT_EQ(zCopy.GetString(), "a&lt;b");
}

TEST_F(LogStringTest, ANullTextIsRefusedAndLogged)
{
    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::KfiApplicationLogString zText(nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pcStr != 0"));
    EXPECT_TRUE(zLog.HasName("KfiApplicationLogString::KfiApplicationLogString"));
}

} // namespace
