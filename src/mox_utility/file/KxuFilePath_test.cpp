/*
 * Checks joining, splitting and cutting with tables of paths and expected results, then the
 * conversion between the caller's character-set mode and the stored UTF-8 form. The mode is
 * process-wide, so each test sets it through a ModeScope that restores it at the end. Accented and
 * double-byte letters are written as byte escapes, so the expectations do not depend on the
 * encoding of the source.
 */
#include "mox_utility/file/KxuFilePath.h"

#include "mox_utility/base/KxuString.h"
#include "platform/codepage.h"

#include "testing/CharSetModeWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// Sets the current character-set mode for one test.
class ModeScope {
public:
    // The old mode is read in the initializer, before the body replaces it.
    explicit ModeScope(KxuCharSetMode eMode) : m_eSaved(KxuString::GetCurrentCharSetMode())
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
    }
    ~ModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSaved); }

private:
    KxuCharSetMode m_eSaved;
};

} // namespace

TEST(KxuFilePath, AppendNameJoinsWithOneSeparator)
{
    ModeScope mode(KXU_CHARSET_ACP);
    struct Case {
        const char* acPath;
        const char* acName;
        const char* acResult;
    };
    // Separators already in the path stay as they are; only an added one is a slash, so D:\data
    // gives D:\data/name.
    const Case aCase[] = {
        {"", "name", "name"},
        {"D:/data/", "name", "D:/data/name"},
        {"D:\\data\\", "name", "D:\\data\\name"},
        {"D:\\data", "name", "D:\\data/name"},
        {"/tmp", "a.qox", "/tmp/a.qox"},
    };
    for (const Case& c : aCase) {
        KxuFilePath path(c.acPath);
        EXPECT_EQ(c.acResult, std::string(path.AppendName(c.acName))) << c.acPath;
        EXPECT_STREQ(c.acResult, path.c_str_acp());
    }
    // An empty path takes the first name as it is, and the returned reference lets the calls
    // chain.
    KxuFilePath path;
    path.AppendName("a").AppendName("b").AppendName("c.txt");
    EXPECT_EQ("a/b/c.txt", std::string(path));
}

TEST(KxuFilePath, PartsOfAPath)
{
    ModeScope mode(KXU_CHARSET_ACP);
    struct Case {
        const char* acPath;
        const char* acDirectory;
        const char* acFileName;
        const char* acExtension;
    };
    // Directory and file name together give the path again, even for /x/y/, whose file name is
    // empty. Of several points the last one counts, so the extension of a.b.c is .c.
    const Case aCase[] = {
        {"D:\\data\\a.qox", "D:\\data\\", "a.qox", ".qox"},
        {"a.qox", "", "a.qox", ".qox"},
        {"D:\\d.x\\file", "D:\\d.x\\", "file", ""},
        {".profile", "", ".profile", ""},
        {"/home/u/.profile", "/home/u/", ".profile", ""},
        {"a.b.c", "", "a.b.c", ".c"},
        {"/x/y/", "/x/y/", "", ""},
        {"mixed\\dir/last.tar.gz", "mixed\\dir/", "last.tar.gz", ".gz"},
        {"", "", "", ""},
    };
    for (const Case& c : aCase) {
        KxuFilePath path(c.acPath);
        EXPECT_EQ(c.acDirectory, path.GetDirectory()) << c.acPath;
        EXPECT_EQ(c.acFileName, path.GetFileName()) << c.acPath;
        EXPECT_EQ(c.acExtension, path.GetExtension()) << c.acPath;
    }
}

TEST(KxuFilePath, ReplaceExtensionAndRemoveLastSeparator)
{
    ModeScope mode(KXU_CHARSET_ACP);
    struct Case {
        const char* acPath;
        const char* acReplaced;
        const char* acCut;
    };
    const Case aCase[] = {
        {"a.qox", "a.tbx", "a.qox"},
        {"a", "a.tbx", "a"},
        {"D:\\d.x\\file", "D:\\d.x\\file.tbx", "D:\\d.x\\file"},
        {"D:\\data\\", "D:\\data\\.tbx", "D:\\data"},
        {"\\\\", "\\\\.tbx", ""},
        {"//", "//.tbx", ""},
        {"/", "/.tbx", ""},
    };
    for (const Case& c : aCase) {
        KxuFilePath replaced(c.acPath);
        EXPECT_EQ(c.acReplaced, std::string(replaced.ReplaceExtension(".tbx"))) << c.acPath;
        // A second object is needed because ReplaceExtension changed the first.
        KxuFilePath cut(c.acPath);
        EXPECT_EQ(c.acCut, std::string(cut.RemoveLastSeparator())) << c.acPath;
    }
}

// The path keeps the bytes the file system takes (UTF-8), also of letters
// that the ANSI code page lacks, and hands its parts back in the current
// mode.
TEST(KxuFilePath, KeepsTheFileSystemFormAndHandsBackTheCurrentMode)
{
    ModeScope mode(KXU_CHARSET_UTF8);
    // "déjà Łódź 零件" in UTF-8: Windows-1252 has no Ł, ź or 零件.
    const std::string strDir = "/data/d\xC3\xA9j\xC3\xA0 \xC5\x81\xC3\xB3" "d\xC5\xBA \xE9\x9B\xB6\xE4\xBB\xB6/";
    KxuFilePath path(strDir + "\xE9\x9B\xB6.txt");
    EXPECT_EQ(strDir + "\xE9\x9B\xB6.txt", std::string(path));
    EXPECT_EQ("\xE9\x9B\xB6.txt", path.GetFileName());
    EXPECT_EQ(strDir, path.GetDirectory());
    EXPECT_EQ(".txt", path.GetExtension());
    EXPECT_EQ(KXU_CHARSET_UTF8, KxuString::GetCurrentCharSetMode());
    path.AppendName("\xC5\x81");
    EXPECT_EQ(strDir + "\xE9\x9B\xB6.txt/\xC5\x81", std::string(path));

    KxuFilePath fromString(KxuString("x\xC3\xA9.y", KXU_CHARSET_UTF8));
    EXPECT_EQ("x\xC3\xA9.y", std::string(fromString));
    // A KxuString carries its own character set, so the byte E9 from the ANSI code page is stored
    // as C3 A9 although the current mode is UTF-8.
    fromString = KxuString("z\xE9", KXU_CHARSET_ACP);
    EXPECT_EQ("z\xC3\xA9", std::string(fromString)) << "a text in the ANSI code page, in the system's form";
}

// In ANSI mode the caller's text is converted to the system's form and its
// parts come back in the code page.
TEST(KxuFilePath, AnAnsiPathComesBackInTheAnsiCodePage)
{
    ModeScope mode(KXU_CHARSET_ACP);
    KxuFilePath path(std::string("/data/d\xE9j\xE0.txt"));
    EXPECT_EQ("/data/d\xC3\xA9j\xC3\xA0.txt", std::string(path));
    EXPECT_EQ("d\xE9j\xE0.txt", path.GetFileName());
    EXPECT_EQ("/data/", path.GetDirectory());
    // The new extension is converted before it is appended: E9 is stored as C3 A9 and returned as
    // E9.
    path.ReplaceExtension(".\xE9");
    EXPECT_EQ(".\xE9", path.GetExtension());
    EXPECT_EQ("/data/d\xC3\xA9j\xC3\xA0.\xC3\xA9", std::string(path));
}

TEST(KxuFilePath, TrailBytesOfDoubleByteCharactersAreNoSeparators)
{
    // Saved because the change of code page would otherwise outlast this test; the last line puts
    // it back.
    const uint32_t uSaved = PlatGetAnsiCodePage();
    if (!PlatSetAnsiCodePage(932))
        GTEST_SKIP() << "code page 932 not available";
    ModeScope mode(KXU_CHARSET_ACP);
    // 0x95 0x5C is one Shift-JIS character whose trail byte is "\".
    KxuFilePath path("dir/a\x95\x5C.b\x95\x5C");
    // A plain byte search over the caller's text would take the final 5C for a separator and
    // return the whole text as the directory.
    EXPECT_EQ("dir/", path.GetDirectory());
    EXPECT_EQ(".b\x95\x5C", path.GetExtension());
    // For the same reason a separator is added here, although the caller's text ended in 5C.
    path.AppendName("n");
    EXPECT_EQ("dir/a\x95\x5C.b\x95\x5C/", path.GetDirectory());
    EXPECT_EQ("n", path.GetFileName());
    PlatSetAnsiCodePage(uSaved);
}

TEST(KxuFilePath, ThreadSearchingLeavesTheModeOfOtherThreads)
{
    // The searches read the stored bytes without switching the process-wide
    // mode, so a thread converting text meanwhile keeps its mode.
    ModeScope mode(KXU_CHARSET_UTF8);
    std::atomic<int> nWrong{0};
    const int nChanges = QrvCountModeChangesWhile(KXU_CHARSET_UTF8, [&] {
        // Many rounds give even a short switch of the mode a chance to be seen.
        for (int i = 0; i < 5000; ++i) {
            KxuFilePath path(std::string("/data/d\xC3\xA9j\xC3\xA0.txt"));
            // ReplaceExtension comes last in the condition, since it changes the path the getters
            // read.
            if (path.GetFileName() != "d\xC3\xA9j\xC3\xA0.txt" || path.GetDirectory() != "/data/" ||
                path.GetExtension() != ".txt" || std::string(path.ReplaceExtension(".qox")) != "/data/d\xC3\xA9j\xC3\xA0.qox")
                ++nWrong;
        }
    });
    EXPECT_EQ(0, nChanges);
    EXPECT_EQ(0, nWrong.load());
}
