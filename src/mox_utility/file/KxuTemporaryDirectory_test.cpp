/*
 * Runs KxuTemporaryDirectory against the real file system, with TMPDIR pointed at a scratch
 * directory so that the paths it builds can be predicted and checked. The fixture also unsets
 * VUQ_TEMP_DIR; a test that wants a variable base lays a further EnvScope over that. The directory
 * numbers and the per-process parent belong to the process and not to one object, so the tests
 * compare numbers with each other and expect no fixed value. The refusal tests plant a link or a
 * foreign directory first, then check both the exception and that nothing was made there.
 */
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using filetest::LogCapture;
using filetest::ScratchDir;

namespace {

// Sets an environment variable (or removes it) for one test.
class EnvScope {
public:
    EnvScope(const char* acName, const char* acValue) : m_strName(acName)
    {
        // Copied at once, because the setenv or unsetenv below may invalidate the pointer that
        // getenv returned.
        if (const char* ac = std::getenv(acName))
            m_strSaved = ac;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~EnvScope()
    {
        // No saved value means that the variable was not set at all. It is then removed again,
        // since a variable set to "" is not the same as a missing one.
        if (m_strSaved)
            setenv(m_strName.c_str(), m_strSaved->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName;
    // Empty when the variable was not set on entry.
    std::optional<std::string> m_strSaved;
};

// The effective user, because that is who owns the directories the process makes.
std::string UserDir()
{
    return "qrv-" + std::to_string(geteuid());
}

// Names the per-process parent: the whole name below "Qrv_MOX", or the part after "Qrv_MOX_" in a
// variable's base.
std::string Pid()
{
    return std::to_string(getpid());
}

// The number at the end of a directory path.
unsigned long Number(const std::string& strPath)
{
    // A path ending in "/17" gives 17. stoul throws when the last component does not start with a
    // number, which fails the calling test.
    return std::stoul(fs::path(strPath).filename().string());
}

class TemporaryDirectoryTest : public ::testing::Test {
protected:
    // Must stay ahead of m_tmp, whose initializer takes its path. Destruction runs the other way,
    // so TMPDIR is restored before the scratch directory object goes.
    ScratchDir m_dir;
    EnvScope m_tmp{"TMPDIR", m_dir.Path().c_str()};
    EnvScope m_var{"VUQ_TEMP_DIR", nullptr};
    const KxuString m_strVar{"VUQ_TEMP_DIR", KXU_CHARSET_ACP};
};

} // namespace

TEST_F(TemporaryDirectoryTest, SiblingsShareTheParentThatGoesWithTheLast)
{
    const fs::path mox = m_dir.Path() / UserDir() / "Qrv_MOX";
    KxuTemporaryDirectory first(m_strVar);
    KxuTemporaryDirectory second(m_strVar);
    EXPECT_FALSE(first.IsOpened());
    first.Open();
    second.Open();
    ASSERT_TRUE(first.IsOpened());
    ASSERT_TRUE(second.IsOpened());
    const fs::path parent = mox / Pid();
    EXPECT_EQ(parent, fs::path(first.GetDirectoryPath()).parent_path());
    EXPECT_EQ(parent, fs::path(second.GetDirectoryPath()).parent_path());
    // Holds only because nothing else in the process opens a directory between the two calls.
    EXPECT_EQ(Number(first.GetDirectoryPath()) + 1, Number(second.GetDirectoryPath()));

    // Only the owner may enter the per-user directory.
    struct stat st;
    ASSERT_EQ(0, stat((m_dir.Path() / UserDir()).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_EQ(geteuid(), st.st_uid);

    // A file and a nested directory make sure that Close has a tree to remove and not just an
    // empty directory.
    filetest::WriteAll(first.GetDirectoryPath() + "/f.txt", "x");
    fs::create_directories(first.GetDirectoryPath() + "/a/b");
    first.Close();
    EXPECT_FALSE(first.IsOpened());
    EXPECT_EQ("", first.GetDirectoryPath());
    // The second object still has its directory in there, so the first Close must leave the parent
    // alone.
    EXPECT_TRUE(fs::is_directory(parent));
    second.Close();
    EXPECT_FALSE(fs::exists(parent));
    // The directory of all processes stays.
    EXPECT_TRUE(fs::is_directory(mox));
}

TEST_F(TemporaryDirectoryTest, OpenTwiceKeepsTheDirectoryAndReopenTakesANewOne)
{
    KxuTemporaryDirectory dir(m_strVar);
    dir.Open();
    const std::string strFirst = dir.GetDirectoryPath();
    dir.Open();
    EXPECT_EQ(strFirst, dir.GetDirectoryPath());
    dir.Close();
    // The second Close finds nothing opened and must do nothing.
    dir.Close();
    dir.Open();
    // Only "greater" is asked for: the number of a closed directory is not used again.
    EXPECT_LT(Number(strFirst), Number(dir.GetDirectoryPath()));
    const std::string strSecond = dir.GetDirectoryPath();
    {
        KxuTemporaryDirectory scoped(m_strVar);
        // Never closed by hand, so that the destructor has to remove the directory together with
        // the file in it.
        scoped.Open();
        EXPECT_TRUE(fs::is_directory(scoped.GetDirectoryPath()));
        filetest::WriteAll(scoped.GetDirectoryPath() + "/f", "x");
        EXPECT_EQ(strSecond, dir.GetDirectoryPath());
    }
    // Only dir's own directory is left in the parent; the destructor of scoped took the other one
    // and did not remove the shared parent.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(fs::path(strSecond).parent_path()), fs::directory_iterator()));
}

TEST_F(TemporaryDirectoryTest, TheVariableSelectsTheBase)
{
    const fs::path base = m_dir.Path() / "base";
    fs::create_directory(base);
    struct Case {
        const char* acVariable;
        std::string strValue;
        bool bUsesBase;
    };
    // The second row names a base that does not exist and the third gives no variable name
    // although VUQ_TEMP_DIR holds a usable base. Both must end up below the system temporary
    // directory.
    const Case aCase[] = {
        {"VUQ_TEMP_DIR", base.string(), true},
        {"VUQ_TEMP_DIR", (m_dir.Path() / "missing").string(), false},
        {"", base.string(), false},
    };
    for (const Case& c : aCase) {
        // Overrides the fixture's setting for one round; the next round starts from the unset
        // variable again.
        EnvScope var("VUQ_TEMP_DIR", c.strValue.c_str());
        KxuTemporaryDirectory dir(KxuString(c.acVariable, KXU_CHARSET_ACP));
        dir.Open();
        ASSERT_TRUE(dir.IsOpened());
        const fs::path parent = fs::path(dir.GetDirectoryPath()).parent_path();
        if (c.bUsesBase)
            EXPECT_EQ(base / ("Qrv_MOX_" + Pid()), parent);
        else
            EXPECT_EQ(m_dir.Path() / UserDir() / "Qrv_MOX" / Pid(), parent) << c.strValue;
        dir.Close();
        EXPECT_FALSE(fs::exists(parent));
    }
}

TEST_F(TemporaryDirectoryTest, TheVariableBaseIsLeftAsItWas)
{
    // Only the per-process parent is made in the chosen base: private while
    // it lives, gone with the last directory, nothing of ours left behind.
    const fs::path base = m_dir.Path() / "base";
    fs::create_directory(base);
    EnvScope var("VUQ_TEMP_DIR", base.c_str());
    KxuTemporaryDirectory first(m_strVar);
    KxuTemporaryDirectory second(m_strVar);
    first.Open();
    second.Open();
    const fs::path parent = base / ("Qrv_MOX_" + Pid());
    ASSERT_EQ(parent, fs::path(first.GetDirectoryPath()).parent_path());
    struct stat st;
    // lstat does not follow links, so a link in the parent's place would fail the S_ISDIR check
    // instead of passing as its target.
    ASSERT_EQ(0, lstat(parent.c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_EQ(geteuid(), st.st_uid);
    first.Close();
    EXPECT_TRUE(fs::is_directory(parent));
    second.Close();
    EXPECT_TRUE(fs::is_empty(base));
}

TEST_F(TemporaryDirectoryTest, RefusesAnEntryOnTheWayThatIsALink)
{
    // The planted link is refused, so nothing is made in its target and
    // nothing there is removed later.
    const fs::path elsewhere = m_dir.Path() / "elsewhere";
    // The link target already holds a directory named after the process. Following a "Qrv_MOX"
    // link would therefore lead to a plausible parent, with a file in it that could be lost.
    fs::create_directories(elsewhere / Pid());
    filetest::WriteAll((elsewhere / Pid() / "keep.txt").string(), "keep");
    const fs::path base = m_dir.Path() / "base";
    fs::create_directory(base);
    struct Case {
        const char* acName;
        fs::path link;
        const char* acBase;
    };
    const Case aCases[] = {
        {"Qrv_MOX", m_dir.Path() / UserDir() / "Qrv_MOX", nullptr},
        {"per-process parent", m_dir.Path() / UserDir() / "Qrv_MOX" / Pid(), nullptr},
        {"per-process parent in the base", base / ("Qrv_MOX_" + Pid()), base.c_str()},
    };
    {
        // The first directory of the process clears leftovers at the parent;
        // the cases below meet a process that has made directories before.
        KxuTemporaryDirectory warm(m_strVar);
        warm.Open();
    }
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        EnvScope var("VUQ_TEMP_DIR", c.acBase);
        fs::create_directories(c.link.parent_path());
        std::error_code ec;
        // In the first case this takes away the real "Qrv_MOX" that warm left behind, as the link
        // needs its name.
        fs::remove_all(c.link, ec);
        // A followed link would show in one of two places: a numbered directory beside keep.txt in
        // the first and third case, or directly in elsewhere in the second.
        fs::create_directory_symlink(c.acBase != nullptr ? elsewhere / Pid() : elsewhere, c.link);
        {
            // The inner scope ends the object before the checks below, so they also cover what its
            // destructor does after the failed Open.
            KxuTemporaryDirectory dir(m_strVar);
            LogCapture log;
            EXPECT_THROW(dir.Open(), KxuRuntimeError);
            EXPECT_FALSE(dir.IsOpened());
        }
        EXPECT_EQ(1, std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()));
        EXPECT_EQ(std::vector<fs::path>{elsewhere / Pid() / "keep.txt"},
                  std::vector<fs::path>(fs::directory_iterator(elsewhere / Pid()), fs::directory_iterator()));
        EXPECT_EQ("keep", filetest::ReadAll((elsewhere / Pid() / "keep.txt").string()));
        // Removes the link and not its target, so that the next case can build real directories at
        // this path.
        fs::remove(c.link);
    }
}

TEST_F(TemporaryDirectoryTest, CloseRemovesLinksButNeverWhatTheyPointAt)
{
    const fs::path outside = m_dir.Path() / "outside";
    fs::create_directories(outside / "sub");
    filetest::WriteAll((outside / "keep.txt").string(), "keep");
    filetest::WriteAll((outside / "sub" / "deep.txt").string(), "deep");

    KxuTemporaryDirectory dir(m_strVar);
    dir.Open();
    const fs::path inside = dir.GetDirectoryPath();
    // Links to a directory and to a file at the top, and one a level deeper, so that the removal
    // meets a link at each depth it walks.
    fs::create_directory_symlink(outside, inside / "dirlink");
    fs::create_symlink(outside / "keep.txt", inside / "filelink");
    fs::create_directories(inside / "nested");
    fs::create_directory_symlink(outside / "sub", inside / "nested" / "sublink");
    dir.Close();

    // Asks for the entry itself; a plain exists would follow a link and report a dangling one as
    // gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(inside)));
    EXPECT_EQ("keep", filetest::ReadAll((outside / "keep.txt").string()));
    EXPECT_EQ("deep", filetest::ReadAll((outside / "sub" / "deep.txt").string()));
}

TEST_F(TemporaryDirectoryTest, RefusesAPerUserDirectoryThatIsALink)
{
    const fs::path elsewhere = m_dir.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The target belongs to the user and is a real directory, so being a link is the only ground
    // for refusing the entry.
    fs::create_directory_symlink(elsewhere, m_dir.Path() / UserDir());
    KxuTemporaryDirectory dir(m_strVar);
    LogCapture log;
    EXPECT_THROW(dir.Open(), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("failed to prepare parent directory"));
    EXPECT_TRUE(LogCapture::Has("KxuTemporaryDirectory::Open", ""));
    EXPECT_FALSE(dir.IsOpened());
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(TemporaryDirectoryTest, RefusesAPerUserDirectoryOfAnotherOwner)
{
    // Giving a directory to another user normally takes root, so other users skip the test.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs to hand a directory to another user";
    const fs::path user = m_dir.Path() / UserDir();
    fs::create_directory(user);
    // Any id other than 0 would do, as the process runs as user 0 here.
    ASSERT_EQ(0, chown(user.c_str(), 4242, 4242));
    KxuTemporaryDirectory dir(m_strVar);
    EXPECT_THROW(dir.Open(), KxuRuntimeError);
    EXPECT_TRUE(fs::is_empty(user));
}

TEST_F(TemporaryDirectoryTest, OwnPerUserDirectoryIsMadePrivate)
{
    const fs::path user = m_dir.Path() / UserDir();
    fs::create_directory(user);
    // Opened to everyone, mode 0777. A directory of the user's own is narrowed to 0700 and used,
    // where a foreign one is refused.
    fs::permissions(user, fs::perms::all);
    KxuTemporaryDirectory dir(m_strVar);
    dir.Open();
    EXPECT_EQ(fs::perms::owner_all, fs::status(user).permissions());
}

TEST_F(TemporaryDirectoryTest, PathComesBackInTheCurrentMode)
{
    // The two bytes are "é" in UTF-8, as the directory is named on disk.
    const fs::path base = m_dir.Path() / "d\xC3\xA9";
    fs::create_directory(base);
    EnvScope var("VUQ_TEMP_DIR", base.c_str());
    const KxuCharSetMode eSaved = KxuString::GetCurrentCharSetMode();
    KxuTemporaryDirectory dir(m_strVar);
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    dir.Open();
    const std::string strUtf8 = dir.GetDirectoryPath();
    EXPECT_EQ(0u, strUtf8.find(base.string()));
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
    // Same object, no new Open: the path is converted on each call, so the two bytes now come back
    // as the single byte E9.
    const std::string strAcp = dir.GetDirectoryPath();
    // The mode outlives the test, so the one found at the start is put back.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eSaved);
    EXPECT_EQ(0u, strAcp.find((m_dir.Path() / "d\xE9").string()));
    EXPECT_TRUE(dir.IsOpened());
}

TEST_F(TemporaryDirectoryTest, TooLongPathsFailAfterTenAttempts)
{
    // 240 bytes still fit into one file name on common Linux file systems, so the base can be
    // made, while the full path below it is too long for the class.
    const fs::path base = m_dir.Path() / std::string(240, 'L');
    fs::create_directory(base);
    EnvScope var("VUQ_TEMP_DIR", base.c_str());
    KxuTemporaryDirectory dir(m_strVar);
    LogCapture log;
    EXPECT_THROW(dir.Open(), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Has("KxuTemporaryDirectory::MakeSubDirectory", "Temporary Directory Path Too Long"));
    EXPECT_TRUE(LogCapture::Raised("MakeSubDirectory"));
    EXPECT_FALSE(dir.IsOpened());
    // A failed Open leaves nothing opened, so Close has nothing to do and must not throw.
    EXPECT_NO_THROW(dir.Close());
}

TEST_F(TemporaryDirectoryTest, ThreadsOpeningAndClosingShareTheParentSafely)
{
    // A thread that closes the last directory removes the parent; another
    // thread that is just making its own directory there must not lose it.
    constexpr int kThreads = 8;
    // 8 threads with 150 rounds each make 1200 directories, which gives the last Close and a new
    // Open many chances to meet.
    constexpr int kRounds = 150;
    std::atomic<int> nFailures{0};
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, since the loop changes it while the threads already run.
        vecThreads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                try {
                    // Each round has its own object, because one object may not be shared between
                    // threads.
                    KxuTemporaryDirectory dir(m_strVar);
                    dir.Open();
                    const std::string strFile = dir.GetDirectoryPath() + "/t" + std::to_string(t);
                    filetest::WriteAll(strFile, "x");
                    // Had another thread's Close taken the directory away, the write or the read
                    // back would fail, or IsOpened would say no.
                    if (!dir.IsOpened() || filetest::ReadAll(strFile) != "x")
                        ++nFailures;
                    dir.Close();
                } catch (...) {
                    // An exception that leaves a thread function ends the whole process, so it is
                    // counted here instead.
                    ++nFailures;
                }
            }
        });
    }
    for (std::thread& th : vecThreads)
        th.join();
    EXPECT_EQ(0, nFailures.load());
    // After the joins no directory is open, so the last Close must have removed the parent.
    EXPECT_FALSE(fs::exists(m_dir.Path() / UserDir() / "Qrv_MOX" / Pid()));
}
