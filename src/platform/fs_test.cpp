/*
 * Runs the file-system helpers against real files, links and permissions. Before each test the
 * fixture makes a fresh directory below the system's temporary path, and afterwards it deletes
 * that directory with all that is left in it. The tests build small trees there, call a helper and
 * compare the result with what the disk then shows. Some cases depend on the user: one needs an
 * ordinary account, another the superuser.
 */
#include "platform/fs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string str = (fs::temp_directory_path() / "platfs_test_XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs the string's
        // own buffer; m_root is set from it afterwards.
        ASSERT_NE(nullptr, mkdtemp(str.data()));
        m_root = str;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed cleanup cannot end the test
        // run.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on file
    // when Touch returns.
    static void Touch(const fs::path& path, const char* acText = "x") { std::ofstream(path) << acText; }

    fs::path m_root;
};

} // namespace

TEST_F(FsTest, KindsDoNotFollowLinks)
{
    Touch(m_root / "f");
    fs::create_directory(m_root / "d");
    fs::create_directory_symlink(m_root / "d", m_root / "ld");
    fs::create_symlink(m_root / "missing", m_root / "dangling");
    EXPECT_EQ(PlatFsKind::File, PlatFsGetKind((m_root / "f").c_str()));
    EXPECT_EQ(PlatFsKind::Directory, PlatFsGetKind((m_root / "d").c_str()));
    EXPECT_EQ(PlatFsKind::Link, PlatFsGetKind((m_root / "ld").c_str()));
    EXPECT_EQ(PlatFsKind::Link, PlatFsGetKind((m_root / "dangling").c_str()));
    EXPECT_EQ(PlatFsKind::None, PlatFsGetKind((m_root / "none").c_str()));
    EXPECT_EQ(PlatFsKind::Other, PlatFsGetKind("/dev/null"));
    // Unlike the kind query, this check looks through a link to the directory behind it.
    EXPECT_TRUE(PlatFsIsWritableDirectory((m_root / "ld").c_str()));
    EXPECT_FALSE(PlatFsIsWritableDirectory((m_root / "f").c_str()));
    EXPECT_FALSE(PlatFsIsWritableDirectory(""));
}

TEST_F(FsTest, ListingAppendsAllButTheDotNames)
{
    Touch(m_root / "a");
    Touch(m_root / ".b");
    fs::create_directory(m_root / "c");
    // The entry already present shows that a listing appends and does not clear.
    std::vector<std::string> vec = {"first"};
    ASSERT_TRUE(PlatFsListDirectory(m_root.c_str(), &vec));
    // Directory order is unspecified, so the new names are sorted; "first" stays out of the sort.
    std::sort(vec.begin() + 1, vec.end());
    EXPECT_EQ(std::vector<std::string>({"first", ".b", "a", "c"}), vec);
    EXPECT_FALSE(PlatFsListDirectory((m_root / "none").c_str(), &vec));
    EXPECT_FALSE(PlatFsListDirectory((m_root / "a").c_str(), &vec));
    // The two failed listings added nothing: still "first" and three names.
    EXPECT_EQ(4u, vec.size());
}

TEST_F(FsTest, RemoveTreeRemovesLinksNotTheirTargets)
{
    // The target lies beside the tree, so a removal that followed a link would take "keep" with
    // it.
    const fs::path target = m_root / "target";
    fs::create_directories(target / "inner");
    Touch(target / "inner" / "keep", "keep");
    const fs::path tree = m_root / "tree";
    fs::create_directories(tree / "a" / "b" / "c");
    Touch(tree / "a" / "b" / "c" / "f");
    Touch(tree / "top");
    fs::create_directory_symlink(target, tree / "a" / "dirlink");
    fs::create_symlink(target / "inner" / "keep", tree / "filelink");
    fs::create_symlink(m_root / "missing", tree / "a" / "b" / "dangling");

    EXPECT_TRUE(PlatFsRemoveTree(tree.c_str()));
    // symlink_status looks at the name itself; a plain exists would also be false for a dangling
    // link that stayed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_TRUE(fs::exists(target / "inner" / "keep"));

    // A link given as the tree itself goes alone.
    fs::create_directory_symlink(target, m_root / "rootlink");
    EXPECT_TRUE(PlatFsRemoveTree((m_root / "rootlink").c_str()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "rootlink")));
    EXPECT_TRUE(fs::exists(target / "inner" / "keep"));

    Touch(m_root / "file");
    EXPECT_TRUE(PlatFsRemoveTree((m_root / "file").c_str()));
    // The file is gone by now, and removing a missing path counts as failure.
    EXPECT_FALSE(PlatFsRemoveTree((m_root / "file").c_str()));
}

TEST_F(FsTest, RemoveTreeReportsWhatStayedAndRemovesTheRest)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const fs::path tree = m_root / "tree";
    fs::create_directories(tree / "locked");
    Touch(tree / "locked" / "f");
    Touch(tree / "free");
    // Without write permission "locked" can be listed, but "f" cannot be unlinked from it.
    fs::permissions(tree / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(PlatFsRemoveTree(tree.c_str()));
    EXPECT_FALSE(fs::exists(tree / "free"));
    // Write permission has to come back, or TearDown could not empty the directory.
    fs::permissions(tree / "locked", fs::perms::owner_all);
}

TEST_F(FsTest, PrivateDirectories)
{
    const fs::path dir = m_root / "private";
    ASSERT_EQ(0, PlatFsPreparePrivateDirectory(dir.c_str()));
    struct stat st;
    ASSERT_EQ(0, lstat(dir.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_EQ(geteuid(), st.st_uid);
    // Existing and private already, or too open and tightened.
    EXPECT_EQ(0, PlatFsPreparePrivateDirectory(dir.c_str()));
    // chmod is not subject to the umask, so the directory really is open to everyone here.
    chmod(dir.c_str(), 0777);
    EXPECT_EQ(0, PlatFsPreparePrivateDirectory(dir.c_str()));
    ASSERT_EQ(0, lstat(dir.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);

    fs::create_directory_symlink(dir, m_root / "link");
    const int iLink = PlatFsPreparePrivateDirectory((m_root / "link").c_str());
    EXPECT_TRUE(iLink == ELOOP || iLink == ENOTDIR) << iLink;
    Touch(m_root / "file");
    EXPECT_EQ(ENOTDIR, PlatFsPreparePrivateDirectory((m_root / "file").c_str()));
    // Just the last path component is created; a missing parent is an error.
    EXPECT_EQ(ENOENT, PlatFsPreparePrivateDirectory((m_root / "no" / "parent").c_str()));
    // Giving a directory to another user takes superuser rights.
    if (geteuid() == 0) {
        const fs::path foreign = m_root / "foreign";
        fs::create_directory(foreign);
        ASSERT_EQ(0, chown(foreign.c_str(), 4242, 4242));
        EXPECT_EQ(EPERM, PlatFsPreparePrivateDirectory(foreign.c_str()));
    }
}

TEST_F(FsTest, TempPathComesFromTmpdirWhenUsable)
{
    const char* acSaved = std::getenv("TMPDIR");
    // A copy is needed, since the setenv calls below may invalidate the pointer from getenv.
    const std::string strSaved = acSaved != nullptr ? acSaved : "";
    setenv("TMPDIR", (m_root.string() + "//").c_str(), 1);
    EXPECT_EQ(m_root.string(), PlatFsGetTempPath());
    setenv("TMPDIR", (m_root / "missing").c_str(), 1);
    EXPECT_EQ("/tmp", PlatFsGetTempPath());
    // The environment belongs to the whole process, so later tests need the old state back, with
    // unset kept apart from empty.
    if (acSaved != nullptr)
        setenv("TMPDIR", strSaved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ("qrv-" + std::to_string(geteuid()), PlatFsUserDirectoryName());
}
