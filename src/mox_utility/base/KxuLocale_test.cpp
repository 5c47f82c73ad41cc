/*
 * Tests the locale guards, the number wrappers and the file wrappers. One fixture builds a
 * decimal-comma locale and makes the thread use it, so a wrapper that forgot its guard would show
 * "1,5" where "1.5" is expected; Format calls the library directly to reveal the locale in force.
 * A second fixture gives a temporary directory and an empty error stack, and restores the
 * character-set mode afterwards. The remaining tests need no fixture and cover buffer limits,
 * 32-bit saturation and null input.
 */
#include "mox_utility/base/KxuLocale.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// mkdtemp replaces the X characters in place, so the template is a writable string. Returns an
// empty string on failure, which the fixtures assert against.
std::string MakeTempDir()
{
    const char* acTmp = std::getenv("TMPDIR");
    std::string strTemplate = std::string(acTmp != nullptr && acTmp[0] != '\0' ? acTmp : "/tmp") + "/kxulocXXXXXX";
    char* acDir = mkdtemp(&strTemplate[0]);
    return acDir != nullptr ? std::string(acDir) : std::string();
}

// Goes depth first because rmdir removes only empty directories. Errors are ignored.
void RemoveTree(const std::string& strDir)
{
    if (DIR* pzDir = opendir(strDir.c_str())) {
        while (dirent* pzEntry = readdir(pzDir)) {
            std::string strName = pzEntry->d_name;
            // Following these entries would recurse without end or climb out of the tree.
            if (strName == "." || strName == "..")
                continue;
            std::string strPath = strDir + "/" + strName;
            // A symbolic link is not DT_DIR, so it is unlinked and its target left alone.
            if (pzEntry->d_type == DT_DIR)
                RemoveTree(strPath);
            else
                unlink(strPath.c_str());
        }
        closedir(pzDir);
    }
    rmdir(strDir.c_str());
}

// A user locale with a decimal comma and a point for grouping, built from a
// compiled LC_NUMERIC file the test writes itself, so that no installed
// locale is needed. The calling thread uses it while the fixture lives.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strDir = MakeTempDir();
        ASSERT_FALSE(m_strDir.empty());
        // The library looks for LOCPATH/<locale name>/<category>, so the directory carries the
        // name later passed to newlocale.
        ASSERT_EQ(mkdir((m_strDir + "/xx_QRV").c_str(), 0700), 0);
        WriteNumericFile(m_strDir + "/xx_QRV/LC_NUMERIC");
        const char* acOld = std::getenv("LOCPATH");
        // Copied because the setenv below may invalidate the pointer getenv returned.
        std::string strOld = acOld != nullptr ? acOld : "";
        setenv("LOCPATH", m_strDir.c_str(), 1);
        // Supplies the categories other than LC_NUMERIC. newlocale takes it over on success; after
        // a failure it is still ours and is freed below.
        locale_t zBase = duplocale(LC_GLOBAL_LOCALE);
        {
#if defined(__SANITIZE_ADDRESS__)
            // glibc keeps the parsed LOCPATH for good.
            __lsan::ScopedDisabler zNoLeakCheck;
#endif
            m_zComma = newlocale(LC_NUMERIC_MASK, "xx_QRV", zBase);
        }
        if (acOld != nullptr)
            setenv("LOCPATH", strOld.c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (m_zComma == static_cast<locale_t>(0))
            freelocale(zBase);
        ASSERT_NE(m_zComma, static_cast<locale_t>(0));
        m_zPrev = uselocale(m_zComma);
        ASSERT_EQ(Format(1.5), "1,5"); // the user's convention is in force
    }
    // Also runs when an assertion in SetUp failed, so each part is undone only if it was set up.
    void TearDown() override
    {
        if (m_zComma != static_cast<locale_t>(0)) {
            // The comma locale must be out of use before it is freed.
            uselocale(m_zPrev);
            freelocale(m_zComma);
        }
        if (!m_strDir.empty())
            RemoveTree(m_strDir);
    }

    // The library's own formatting in whatever locale the thread uses now.
    static std::string Format(double d)
    {
        char ac[32];
        std::snprintf(ac, sizeof ac, "%g", d);
        return ac;
    }

    // Owned by the fixture; worker threads may use it too, as the guards switch to copies and
    // leave it unchanged.
    locale_t m_zComma = static_cast<locale_t>(0);
    locale_t m_zPrev = static_cast<locale_t>(0);

private:
    // Layout of glibc's compiled category files: magic, item count, item
    // offsets, then the items (decimal point, thousands separator, grouping,
    // their wide forms, the code set).
    static void WriteNumericFile(const std::string& strPath)
    {
        // The last item starts at 0x30 and takes 6 bytes, "UTF-8" with its terminator, which gives
        // 0x36. The zero fill also ends the other strings.
        std::vector<unsigned char> v(0x36, 0);
        auto put32 = [&](size_t at, uint32_t x) { std::memcpy(&v[at], &x, 4); };
        put32(0, 0x20031115u ^ LC_NUMERIC);
        put32(4, 6);
        // Two 4-byte header words and six 4-byte offsets make 32 bytes, so the first item starts
        // at 0x20. Grouping takes 3 bytes from 0x24, and one byte of padding aligns the wide
        // characters at 0x28.
        const uint32_t auiOffset[6] = {0x20, 0x22, 0x24, 0x28, 0x2C, 0x30};
        for (int i = 0; i < 6; ++i)
            put32(8 + 4 * i, auiOffset[i]);
        v[0x20] = ',';
        v[0x22] = '.';
        // Groups of three digits; without grouping in the user's locale the %'d check further down
        // would prove nothing.
        v[0x24] = 3;
        v[0x25] = 3;
        put32(0x28, ',');
        put32(0x2C, '.');
        std::memcpy(&v[0x30], "UTF-8", 5);
        FILE* pzFile = std::fopen(strPath.c_str(), "wb");
        ASSERT_NE(pzFile, nullptr);
        std::fwrite(v.data(), 1, v.size(), pzFile);
        std::fclose(pzFile);
    }

protected:
    std::string m_strDir;
};

TEST_F(CommaLocaleTest, WrappersUseThePointAndPutTheUserLocaleBack)
{
    char ac[32];
    EXPECT_EQ(mog_sprintf(ac, sizeof ac, "%g", 1.5), 3);
    EXPECT_STREQ(ac, "1.5");
    EXPECT_EQ(Format(1.5), "1,5");
    // The very same locale object must be back, not just an equal one.
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), m_zComma);

    EXPECT_DOUBLE_EQ(mog_atof("2.25"), 2.25);
    char* pcEnd = nullptr;
    const char acNumber[] = "3.5x";
    EXPECT_DOUBLE_EQ(mog_strtod(acNumber, &pcEnd), 3.5);
    // The end pointer passes through the wrapper: three characters are read and it stops at the x.
    EXPECT_EQ(pcEnd, acNumber + 3);
    double d = 0.0;
    int32_t i = 0;
    // With the comma locale in force, %lf would stop at the point and give 2.
    EXPECT_EQ(mog_sscanf("7 2.5", "%" SCNd32 " %lf", &i, &d), 2);
    EXPECT_EQ(i, 7);
    EXPECT_DOUBLE_EQ(d, 2.5);
    std::string str;
    // The ' flag asks for grouping, which the "C" locale does not have: 7 characters, the bar and
    // 7 more make 15.
    EXPECT_EQ(mog_sprintf(str, "%.2f|%'d", 1234.5, 1234567), 15);
    EXPECT_EQ(str, "1234.50|1234567"); // no grouping either
    EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
}

TEST_F(CommaLocaleTest, NestedGuardsSwitchOnceAndRollbackGivesTheUserLocale)
{
    {
        KxuAutoRestoreLocale zOuter;
        EXPECT_TRUE(zOuter.IsSwitched());
        EXPECT_EQ(Format(1.5), "1.5");
        {
            KxuAutoRestoreLocale zInner;
            // The inner guard only counts, so its end must leave the point in force for the outer
            // one.
            EXPECT_FALSE(zInner.IsSwitched());
            EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 2);
        }
        EXPECT_EQ(Format(1.5), "1.5");
        {
            KxuTempRollbackLocale zRollback;
            EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
            EXPECT_DOUBLE_EQ(std::atof("1,5"), 1.5); // the user's way
            {
                // User code calling back into the kernel.
                KxuAutoRestoreLocale zAgain;
                // The rollback scope set the count to 0, so this guard is outermost again and must
                // switch by itself.
                EXPECT_TRUE(zAgain.IsSwitched());
                EXPECT_EQ(Format(0.25), "0.25");
                EXPECT_DOUBLE_EQ(mog_atof("1.5"), 1.5);
            }
            EXPECT_EQ(Format(1.5), "1,5");
        }
        EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 1);
        // zAgain's locale is freed by now; the point shows that the scope returned to zOuter's
        // locale.
        EXPECT_EQ(Format(1.5), "1.5");
    }
    EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 0);
    EXPECT_EQ(Format(1.5), "1,5");
    // Outside any guard a rollback changes nothing.
    {
        KxuTempRollbackLocale zRollback;
        EXPECT_EQ(Format(1.5), "1,5");
    }
    EXPECT_EQ(Format(1.5), "1,5");
}

// The usual host: the application sets the process's numeric locale and its
// threads use the global locale.
TEST_F(CommaLocaleTest, HostSetsTheGlobalLocale)
{
    // The thread leaves the fixture's locale so that setlocale below affects it.
    uselocale(LC_GLOBAL_LOCALE);
    setenv("LOCPATH", m_strDir.c_str(), 1);
    const char* acSet = nullptr;
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler zNoLeakCheck;
#endif
        // setlocale searches LOCPATH as newlocale does, so the variable is set again just for this
        // call.
        acSet = setlocale(LC_NUMERIC, "xx_QRV");
    }
    unsetenv("LOCPATH");
    ASSERT_NE(acSet, nullptr);
    EXPECT_EQ(Format(1.5), "1,5");
    char ac[16];
    // Picks the overload that takes the buffer size, here 16, from the array type.
    EXPECT_EQ(mog_sprintf(ac, "%g", 1.5), 3);
    EXPECT_STREQ(ac, "1.5");
    EXPECT_DOUBLE_EQ(mog_strtod("0.75", nullptr), 0.75);
    EXPECT_EQ(Format(1.5), "1,5");
    // The thread must get the global handle itself back; a copy would no longer follow later
    // setlocale calls.
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
    {
        KxuAutoRestoreLocale zGuard;
        EXPECT_TRUE(zGuard.IsSwitched());
        // Declared after the guard and so destroyed before it, which is the order the shared state
        // needs.
        KxuTempRollbackLocale zRollback;
        EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
    }
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
    // The setting is process-wide and would otherwise reach the tests that run later.
    setlocale(LC_NUMERIC, "C");
    uselocale(m_zComma); // as the fixture left it
}

TEST_F(CommaLocaleTest, GuardsOfThreadsDoNotMeet)
{
    // Each worker uses the user's locale and formats through the wrappers
    // while the others open and close guards of their own.
    std::atomic<int> nBad{0};
    std::vector<std::thread> vThread;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run; the rest is by
        // reference and outlives them, as they are joined below.
        vThread.emplace_back([&, t] {
            // A new thread starts in the global locale, so each worker has to choose the comma
            // locale itself.
            locale_t zPrev = uselocale(m_zComma);
            for (int i = 0; i < 2000; ++i) {
                char ac[32];
                // Even workers hold a guard and format directly, odd ones go through a wrapper, so
                // both ways run at the same time.
                if (t % 2 == 0) {
                    KxuAutoRestoreLocale zGuard;
                    if (Format(1.5) != "1.5")
                        ++nBad;
                } else if (mog_sprintf(ac, "%g", 1.5) != 3 || std::strcmp(ac, "1.5") != 0) {
                    ++nBad;
                }
                // After each round the worker's own comma must be back and its own count 0,
                // whatever the other threads hold open.
                if (Format(1.5) != "1,5" || KxuAutoRestoreLocale::GetNestingCount() != 0)
                    ++nBad;
            }
            uselocale(zPrev);
        });
    }
    for (std::thread& th : vThread)
        th.join();
    EXPECT_EQ(nBad.load(), 0);
    EXPECT_EQ(Format(1.5), "1,5");
}

TEST(KxuLocale, GuardInTheCLocaleChangesNothing)
{
    locale_t zC = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(zC, static_cast<locale_t>(0));
    locale_t zPrev = uselocale(zC);
    {
        KxuAutoRestoreLocale zGuard;
        // No switch was needed, yet the guard still counts as live, as the nesting check below
        // shows.
        EXPECT_FALSE(zGuard.IsSwitched());
        EXPECT_EQ(uselocale(static_cast<locale_t>(0)), zC);
        EXPECT_EQ(KxuAutoRestoreLocale::GetNestingCount(), 1);
    }
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), zC);
    uselocale(zPrev);
    freelocale(zC);
}

TEST(KxuLocale, BoundedSprintfNeverOverflows)
{
    char ac[8];
    // The filler shows whether a byte past the given size was touched.
    std::memset(ac, 'z', sizeof ac);
    // Size 4 leaves room for three digits and the terminator; the cut text stays in the buffer but
    // the call reports -1.
    EXPECT_EQ(mog_sprintf(ac, 4, "%d", 12345), -1);
    EXPECT_STREQ(ac, "123");
    EXPECT_EQ(ac[4], 'z');
    EXPECT_EQ(mog_sprintf(ac, 6, "%d", 12345), 5); // exactly fits
    EXPECT_STREQ(ac, "12345");
    char acSmall[3];
    EXPECT_EQ(mog_sprintf(acSmall, "%s", "abc"), -1); // an array bounds itself
    EXPECT_STREQ(acSmall, "ab");
    EXPECT_EQ(mog_sprintf(acSmall, "%d", 7), 1);
    EXPECT_EQ(mog_sprintf(nullptr, 4, "%d", 1), -1);
    EXPECT_EQ(mog_sprintf(ac, 0, "%d", 1), -1);
    std::string str = "old";
    std::string strLong(5000, 'q');
    // 5000 characters plus the 11 of -2147483648 make 5011; the earlier "old" must be replaced,
    // not extended.
    EXPECT_EQ(mog_sprintf(str, "%s%" PRId32, strLong.c_str(), INT32_MIN), 5011);
    EXPECT_EQ(str, strLong + "-2147483648");
}

TEST(KxuLocale, IntegerConversionsWithThirtyTwoBitLongs)
{
    struct Case {
        const char* acText;
        int iBase;
        int32_t iExpected;
        bool bRange;
    };
    // 2147483648 exceeds only 32 bits and is caught by the clamp, while the twenty nines already
    // overflow strtoll. Base 0 takes the base from the prefix, so 0x10 is 16.
    const Case acLong[] = {
        {"  -42z", 10, -42, false},        {"2147483647", 10, INT32_MAX, false},
        {"2147483648", 10, INT32_MAX, true}, {"-2147483649", 10, INT32_MIN, true},
        {"99999999999999999999", 10, INT32_MAX, true}, {"ff", 16, 255, false},
        {"0x10", 0, 16, false},
    };
    for (const Case& c : acLong) {
        errno = 0;
        EXPECT_EQ(mog_strtol(c.acText, nullptr, c.iBase), c.iExpected) << c.acText;
        EXPECT_EQ(errno == ERANGE, c.bRange) << c.acText;
    }
    struct UCase {
        const char* acText;
        uint32_t uiExpected;
        bool bRange;
    };
    // "-1" and "4294967296" both give UINT32_MAX, but only the second is out of range, so errno is
    // what tells them apart.
    const UCase acUnsigned[] = {
        {"4294967295", UINT32_MAX, false}, {"4294967296", UINT32_MAX, true},
        {"-1", UINT32_MAX, false},         {"-4294967295", 1, false},
        {"-4294967296", UINT32_MAX, true}, {" +7", 7, false},
    };
    for (const UCase& c : acUnsigned) {
        errno = 0;
        EXPECT_EQ(mog_strtoul(c.acText, nullptr, 10), c.uiExpected) << c.acText;
        EXPECT_EQ(errno == ERANGE, c.bRange) << c.acText;
    }
    char* pcEnd = nullptr;
    const char acText[] = "12ab";
    EXPECT_EQ(mog_strtol(acText, &pcEnd, 10), 12);
    EXPECT_EQ(pcEnd, acText + 2);
    // atoi reads as base-10 strtol, clamped at the ends of the int range.
    const std::pair<const char*, int32_t> aAtoi[] = {
        {"  17 ", 17},          {"-0", 0},          {"+8x", 8},
        {"x8", 0},              {"", 0},            {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"2147483648", INT32_MAX}, {"-2147483649", INT32_MIN},
        {"99999999999999999999", INT32_MAX}, {"-99999999999999999999", INT32_MIN},
    };
    for (const auto& c : aAtoi)
        EXPECT_EQ(mog_atoi(c.first), c.second) << '"' << c.first << '"';
    EXPECT_EQ(mog_atol("-3000000000"), INT32_MIN);
    // Beyond 32 bits, so this would fail if the 64-bit wrapper shared the clamp.
    EXPECT_EQ(mog_atoi64("-9000000000"), INT64_C(-9000000000));
    // The temporary vectors live until the end of the full expression, so the pointers stay valid
    // through the call.
    EXPECT_EQ(mog_sscanf("10 20", "%d %d", &*std::vector<int>(1).begin(), &*std::vector<int>(1).begin()), 2);
    // No text reads as no number rather than crashing.
    EXPECT_EQ(mog_atoi(nullptr), 0);
    EXPECT_EQ(mog_strtol(nullptr, &pcEnd, 10), 0);
    // The pointer still held a place in acText before the call, so null proves that the wrapper
    // wrote it.
    EXPECT_EQ(pcEnd, nullptr);
    EXPECT_EQ(mog_sscanf(nullptr, "%d", &*std::vector<int>(1).begin()), EOF);
}

class FileWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strDir = MakeTempDir();
        ASSERT_FALSE(m_strDir.empty());
        // The mode is shared beyond this test, so it is kept here and put back in TearDown.
        m_eMode = KxuString::GetCurrentCharSetMode();
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erClear();
    }
    void TearDown() override
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(false);
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        RemoveTree(m_strDir);
    }
    // Leaves out names that begin with a dot, which also covers the entries "." and "..".
    std::vector<std::string> List() const
    {
        std::vector<std::string> v;
        if (DIR* pzDir = opendir(m_strDir.c_str())) {
            while (dirent* pzEntry = readdir(pzDir)) {
                if (pzEntry->d_name[0] != '.')
                    v.push_back(pzEntry->d_name);
            }
            closedir(pzDir);
        }
        return v;
    }

    std::string m_strDir;

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
};

TEST_F(FileWrapperTest, NamesInEitherModeReachTheSameFile)
{
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // The accented letter is two bytes in UTF-8, C3 A9; the list check confirms that these bytes
    // reach the disk unchanged.
    std::string strUtf8 = m_strDir + "/caf\xC3\xA9.txt";
    FILE* pzFile = mog_fopen(strUtf8.c_str(), "wb");
    ASSERT_NE(pzFile, nullptr);
    EXPECT_EQ(mog_fprintf(pzFile, "%g", 0.5), 3);
    EXPECT_EQ(mog_fclose(pzFile), 0);
    ASSERT_EQ(List(), std::vector<std::string>{"caf\xC3\xA9.txt"});

    // The code-page spelling of the name opens it in mode 0.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
    // The same letter as the single byte E9; the wrapper must convert it to find the file made
    // above.
    std::string strAcp = m_strDir + "/caf\xE9.txt";
    pzFile = mog_fopen(strAcp.c_str(), "rb");
    ASSERT_NE(pzFile, nullptr);
    // Zero-filled, so the three bytes read form a terminated string.
    char ac[8] = {};
    EXPECT_EQ(std::fread(ac, 1, sizeof ac, pzFile), 3u);
    EXPECT_STREQ(ac, "0.5");
    mog_fclose(pzFile);
    EXPECT_EQ(mog_remove(strAcp.c_str()), 0);
    EXPECT_TRUE(List().empty());
    EXPECT_NE(mog_remove(strAcp.c_str()), 0);
    EXPECT_EQ(mog_fopen(strAcp.c_str(), "rb"), nullptr); // missing file: null, nothing logged
    // Starts at -1 so that the 0 below must come from erGetNum; it also covers the failed
    // mog_remove.
    int32_t n = -1;
    erGetNum(&n);
    EXPECT_EQ(n, 0);
}

TEST_F(FileWrapperTest, NullArgumentsAreLoggedAndAnswered)
{
    std::string strName = m_strDir + "/x";
    EXPECT_EQ(mog_fopen(strName.c_str(), nullptr), nullptr);
    ER_STACK& z = zbGetThreadContext()->zErStack;
    // The condition under "KxuRuntimeError", then the function's own record.
    ASSERT_EQ(z.nEntry, 2);
    // Compares only the condition and the comma, since the rest of the record holds the source
    // file and line.
    EXPECT_EQ(std::strncmp(z.aEntry[0].acComment, "acMode != NULL,", 15), 0);
    EXPECT_STREQ(z.aEntry[1].acName, "mog_fopen");
    // The guard logs with the id of the exception it caught, which links the two records.
    EXPECT_EQ(z.aEntry[1].iCode, z.aEntry[0].iCode);
    // The null mode is rejected before the system is asked, so no file was created.
    EXPECT_TRUE(List().empty());
    erClear();
    EXPECT_EQ(mog_fopen(nullptr, "rb"), nullptr);
    EXPECT_EQ(std::strncmp(z.aEntry[0].acComment, "acFileName != NULL,", 19), 0);
    erClear();
    EXPECT_EQ(mog_remove(nullptr), -1);
    // The function's own record is the newest, pushed after the one for the condition.
    EXPECT_STREQ(z.aEntry[z.nEntry - 1].acName, "mog_remove");
    EXPECT_EQ(mog_fclose(nullptr), EOF);
}

} // namespace
