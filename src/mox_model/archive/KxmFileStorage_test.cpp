/*
 * Puts known bytes into the memory store, the temporary-directory store and the stored files, and
 * compares what comes back through CopyTo, an opened file or the disk itself. Refusals are
 * compared with the text of a condition, such as IsAvailable(), so a test also tells which check
 * stopped the call. Written files are closed by a scope or a reset before their content is read
 * again. The last tests put links where a store or a copy would write, and check that the target
 * keeps its bytes.
 */
#include "mox_model/archive/KxmFileStorage.h"

#include "mox_model/archive/KxmMemFileController.h"
#include "mox_model/archive/KxmStoredFile.h"
#include "mox_model/archive/KxmStoredFileTestSupport.h"
#include "mox_model/archive/KxmTempFileController.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStdioFile.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace mox;

namespace {

// Reads from the file's current position until a read returns 0, so a caller that wants the whole
// file must rewind first. With full reads, 700 bytes come as 300, 300, 100 and then 0.
std::string BytesOf(KxuFile* pzFile)
{
    std::string str;
    char ac[300];
    for (;;) {
        const uint64_t n = pzFile->OnRead(ac, sizeof(ac));
        if (n == 0) {
            break;
        }
        // Appended by count, so zero bytes inside the content are kept.
        str.append(ac, n);
    }
    return str;
}

std::string ContentOf(const KxmAbstractStoredFilePtr& pzStored)
{
    KxuMemFile zOut(1024, nullptr);
    pzStored->CopyTo(&zOut);
    // The copy has moved the position on, and BytesOf reads from wherever it stands.
    zOut.OnSeek(0, KxuFile::FROM_BEGIN);
    return BytesOf(&zOut);
}

// A path that cannot be opened gives an empty string, just as an empty file does, so absence has
// to be tested with PathExists. Opening follows links.
std::string ReadPath(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// lstat looks at the entry itself, so a link counts as existing even when its target does not.
bool PathExists(const std::string& strPath)
{
    struct stat z;
    return ::lstat(strPath.c_str(), &z) == 0;
}

// A fresh directory under the system's temporary path, removed afterwards.
class ScratchDir {
public:
    // An unset or empty TMPDIR falls back to /tmp, giving the template /tmp/h20_store_XXXXXX.
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
    ScratchDir()
    {
        const char* acBase = std::getenv("TMPDIR");
        std::string strTemplate = std::string(acBase != nullptr && *acBase ? acBase : "/tmp") + "/h20_store_XXXXXX";
        char* ac = ::mkdtemp(&strTemplate[0]);
        m_strPath = ac != nullptr ? ac : "";
    }
    // Only the names a, b and c are removed, and rmdir fails on a directory that still holds
    // something: a test that writes another name here must add it to the list. Names that were not
    // used just fail to be removed.
    ~ScratchDir()
    {
        if (!m_strPath.empty()) {
            for (const char* acName : {"a", "b", "c"}) {
                std::remove((m_strPath + "/" + acName).c_str());
            }
            ::rmdir(m_strPath.c_str());
        }
    }
    std::string Path(const char* acName) const { return m_strPath + "/" + acName; }

private:
    // Empty when the directory could not be made; the destructor then removes nothing.
    std::string m_strPath;
};

// Replaces what the path held. The stream closes on return, so the next reader sees all the bytes.
void WritePath(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream out(strPath, std::ios::binary);
    out << strBytes;
}

} // namespace

// --- memory store -----------------------------------------------------------------

TEST(KxmMemFileControllerTest, AddKeepsTheFirstContentAndWriteReplacesIt)
{
    KxmFileStoragePtr pzStore(new KxmMemFileController);
    auto pzFirst = MemFileOf("first bytes");
    // Skips the six bytes of "first ", which leaves "bytes" to be copied.
    pzFirst->OnSeek(6, KxuFile::FROM_BEGIN);
    pzStore->OnAddFile("doc", pzFirst.get());
    EXPECT_TRUE(pzStore->IsFileExist("doc"));
    // Copied from the source's current position.
    EXPECT_EQ("bytes", ContentOf(pzStore->OnGetAbstractStoredFile("doc")));

    // An add under an id already held must change nothing here. The base OnAddFile would open the
    // id for writing and so replace the content.
    pzStore->OnAddFile("doc", MemFileOf("second").get());
    EXPECT_EQ("bytes", ContentOf(pzStore->OnGetAbstractStoredFile("doc")));
    pzStore->OnAddAbstractStoredFile("doc", KxmMemoryStoredFile::Create(MemFileOf("third").get()));
    EXPECT_EQ("bytes", ContentOf(pzStore->OnGetAbstractStoredFile("doc")));

    {
        // Opening for writing does replace the content, and the two writes follow each other: 3 +
        // 2 bytes make the length 5 read below.
        std::unique_ptr<KxuFile> pzFile(pzStore->OnOpenFileToWrite("doc"));
        pzFile->OnWrite("new", 3);
        pzFile->OnWrite("er", 2);
    }
    std::unique_ptr<KxuFile> pzRead(pzStore->OnOpenFileToRead("doc"));
    EXPECT_EQ(5, pzRead->OnGetLength());
    EXPECT_EQ("newer", BytesOf(pzRead.get()));
}

TEST(KxmMemFileControllerTest, UnknownIdsAndReadWrite)
{
    KxmFileStoragePtr pzStore(new KxmMemFileController);
    EXPECT_TRUE(pzStore->OnGetAbstractStoredFile("none").IsNull());
    EXPECT_FALSE(pzStore->IsFileExist("none"));
    // Opening an unknown id fails the lookup check, while asking for its stored file gives a null
    // pointer. The delete frees the file should the open succeed after all.
    EXPECT_EQ("it != m_zMemFileMap.end()", RuntimeErrorOf([&] { delete pzStore->OnOpenFileToRead("none"); }));
    // Removing an unknown id must pass without an error.
    pzStore->OnRemoveFile("none");

    // Read-write makes the file when absent, and opens over the whole content.
    {
        std::unique_ptr<KxuFile> pzFile(pzStore->OnOpenFileToReadWrite("rw"));
        EXPECT_EQ(0, pzFile->OnGetLength());
        pzFile->OnWrite("abcdef", 6);
    }
    {
        std::unique_ptr<KxuFile> pzFile(pzStore->OnOpenFileToReadWrite("rw"));
        EXPECT_EQ(6, pzFile->OnGetLength());
        // Overwrites bytes 2 and 3, "cd", in place; the bytes before and after them stay.
        pzFile->OnSeek(2, KxuFile::FROM_BEGIN);
        pzFile->OnWrite("XY", 2);
        pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
        EXPECT_EQ("abXYef", BytesOf(pzFile.get()));
    }
    pzStore->OnRemoveFile("rw");
    EXPECT_FALSE(pzStore->IsFileExist("rw"));

    // An empty source gives an empty file.
    pzStore->OnAddFile("empty", MemFileOf("").get());
    // The open must succeed, since the id exists although it holds no bytes.
    std::unique_ptr<KxuFile> pzEmpty(pzStore->OnOpenFileToRead("empty"));
    EXPECT_EQ(0, pzEmpty->OnGetLength());
}

// --- stored files -----------------------------------------------------------------

TEST(KxmStoredFileTest, MemoryStoredFileCopiesToFileAndPath)
{
    ScratchDir zDir;
    // The explicit length 4 is needed because the literal would otherwise end at its zero byte.
    KxmMemoryStoredFilePtr pzStored = KxmMemoryStoredFile::Create(MemFileOf(std::string("a\0b\xff", 4)).get());
    EXPECT_TRUE(pzStored->IsAvailable());
    EXPECT_EQ(std::string("a\0b\xff", 4), ContentOf(pzStored));
    // Twice: every copy rewinds first.
    EXPECT_EQ(std::string("a\0b\xff", 4), ContentOf(pzStored));
    pzStored->CopyTo(zDir.Path("a"));
    EXPECT_EQ(std::string("a\0b\xff", 4), ReadPath(zDir.Path("a")));

    // The cast names the file overload and the std::string the path overload; each has a check of
    // its own.
    EXPECT_EQ("pzDestinationFile != NULL", RuntimeErrorOf([&] { pzStored->CopyTo(static_cast<KxuFile*>(nullptr)); }));
    EXPECT_EQ("!strDestinationPath.empty()", RuntimeErrorOf([&] { pzStored->CopyTo(std::string()); }));

    // From another stored file.
    KxmMemoryStoredFilePtr pzCopy = KxmMemoryStoredFile::Create(KxmAbstractStoredFilePtr(pzStored));
    EXPECT_EQ(std::string("a\0b\xff", 4), ContentOf(pzCopy));
}

TEST(KxmStoredFileTest, FullPathStoredFile)
{
    ScratchDir zDir;
    WritePath(zDir.Path("a"), "on disk");
    KxmAbstractStoredFilePtr pzStored(KxmFullPathStoredFile::Create(zDir.Path("a")));
    EXPECT_TRUE(pzStored->IsAvailable());
    EXPECT_EQ("on disk", ContentOf(pzStored));
    // Onto its own path: untouched.
    pzStored->CopyTo(zDir.Path("a"));
    // A copy that opened its destination first would have emptied its own source.
    EXPECT_EQ("on disk", ReadPath(zDir.Path("a")));
    pzStored->CopyTo(zDir.Path("b"));
    EXPECT_EQ("on disk", ReadPath(zDir.Path("b")));

    // An empty path makes the stored file unavailable, and both forms of CopyTo stop at that
    // check.
    KxmAbstractStoredFilePtr pzEmpty(KxmFullPathStoredFile::Create(""));
    EXPECT_FALSE(pzEmpty->IsAvailable());
    KxuMemFile zOut(1024, nullptr);
    EXPECT_EQ("IsAvailable()", RuntimeErrorOf([&] { pzEmpty->CopyTo(&zOut); }));
    EXPECT_EQ("IsAvailable()", RuntimeErrorOf([&] { pzEmpty->CopyTo(zDir.Path("c")); }));

    // A path with no file behind it gets past the availability check and fails when the source is
    // opened.
    KxmAbstractStoredFilePtr pzMissing(KxmFullPathStoredFile::Create(zDir.Path("c")));
    EXPECT_EQ("zSrcFile.IsOpened()", RuntimeErrorOf([&] { pzMissing->CopyTo(&zOut); }));
    // Neither the refused copy to this path nor the failed read from it may have created the file.
    EXPECT_FALSE(PathExists(zDir.Path("c")));
}

// --- temporary store --------------------------------------------------------------

TEST(KxmTempFileControllerTest, FilesLiveInTheControllersOwnDirectory)
{
    // Declared outside the block so that the path can still be tested after the store is gone.
    std::string strDirectory;
    {
        KxuRefCountPtr<KxmTempFileController> pzStore(new KxmTempFileController);
        // Asking does not create the directory.
        EXPECT_FALSE(pzStore->IsFileExist("x"));
        pzStore->OnRemoveFile("x");
        EXPECT_EQ("", pzStore->GetDirectoryPath());
        // Unlike the memory store, this one refuses an unknown id here instead of giving a null
        // pointer.
        EXPECT_EQ("IsFileExist(strFileId)", RuntimeErrorOf([&] { pzStore->OnGetAbstractStoredFile("x"); }));
        EXPECT_EQ("", pzStore->GetDirectoryPath());

        pzStore->OnAddFile("x", MemFileOf("temp bytes").get());
        strDirectory = pzStore->GetDirectoryPath();
        ASSERT_NE("", strDirectory);
        EXPECT_NE(std::string::npos, strDirectory.find("Qrv_MOX"));
        EXPECT_EQ("temp bytes", ReadPath(strDirectory + "/x"));
        EXPECT_TRUE(pzStore->IsFileExist("x"));
        KxmAbstractStoredFilePtr pzStored = pzStore->OnGetAbstractStoredFile("x");
        EXPECT_EQ("temp bytes", ContentOf(pzStored));

        // The store's own file added under its own id keeps its bytes.
        pzStore->OnAddAbstractStoredFile("x", pzStore->OnGetAbstractStoredFile("x"));
        // Opening the id for writing before reading its stored file would have lost the bytes.
        EXPECT_EQ("temp bytes", ReadPath(strDirectory + "/x"));
        // Under another id it is copied.
        pzStore->OnAddAbstractStoredFile("x2", pzStore->OnGetAbstractStoredFile("x"));
        EXPECT_EQ("temp bytes", ReadPath(strDirectory + "/x2"));

        // Adding again writes the file anew.
        pzStore->OnAddAbstractStoredFile("x", KxmMemoryStoredFile::Create(MemFileOf("other").get()));
        // pzStored was taken before the rewrite and yet gives the new bytes: it stands for the
        // file, not for a snapshot of it.
        EXPECT_EQ("other", ContentOf(pzStored));
        {
            // Read-write keeps the content and starts at its beginning, so one byte turns "other"
            // into "Other".
            std::unique_ptr<KxuFile> pzFile(pzStore->OnOpenFileToReadWrite("x"));
            pzFile->OnWrite("O", 1);
        }
        std::unique_ptr<KxuFile> pzRead(pzStore->OnOpenFileToRead("x"));
        EXPECT_EQ("Other", BytesOf(pzRead.get()));
        // Closes the file before it is removed below.
        pzRead.reset();

        pzStore->OnRemoveFile("x");
        EXPECT_FALSE(pzStore->IsFileExist("x"));
        pzStore->OnRemoveFile("x");
        // After the removal the open fails with a file exception, not with a failed lookup as in
        // the memory store.
        EXPECT_THROW(delete pzStore->OnOpenFileToRead("x"), KxuFileException);
        // x2 and y are still there when the store goes, so the check below covers a directory that
        // is not empty.
        pzStore->OnAddFile("y", MemFileOf("y").get());
    }
    // The directory goes with the controller.
    EXPECT_FALSE(PathExists(strDirectory));
}

TEST(KxmTempFileControllerTest, IdsThatWouldLeaveTheDirectoryAreRejected)
{
    KxuRefCountPtr<KxmTempFileController> pzStore(new KxmTempFileController);
    const std::string strDirectory = pzStore->OpenDirectory();
    // Everything before the last slash: the place where "../escape" would land if it were joined
    // to the directory.
    const std::string strParent = strDirectory.substr(0, strDirectory.rfind('/'));
    // Covers the point names, both kinds of slash, an absolute path, the empty id and an inner
    // zero byte. The length 3 keeps that byte and the "b" after it, which a C string would cut
    // off.
    for (const std::string& strId : {std::string(".."), std::string("."), std::string("../escape"),
                                     std::string("sub/file"), std::string("a\\b"), std::string("/etc/passwd"),
                                     std::string(""), std::string("a\0b", 3)}) {
        EXPECT_EQ("MogIsValidStoredFileName(strFileId)",
                  RuntimeErrorOf([&] { delete pzStore->OnOpenFileToWrite(strId); }))
            << strId;
        // Asking about a bad id answers false, while opening and removing it throw.
        EXPECT_FALSE(pzStore->IsFileExist(strId)) << strId;
        EXPECT_EQ("MogIsValidStoredFileName(strFileId)", RuntimeErrorOf([&] { pzStore->OnRemoveFile(strId); }));
    }
    EXPECT_FALSE(PathExists(strParent + "/escape"));
    // Names with points inside are plain names.
    EXPECT_TRUE(MogIsValidStoredFileName("..hidden"));
    EXPECT_TRUE(MogIsValidStoredFileName("model.v2.dat"));
}

// --- links planted where a stored file belongs -----------------------------------

// A link under a store's id, or at a path a stored file is copied to, is
// refused and never written or read through: what it points at stays as it
// was.
TEST(KxmTempFileControllerTest, PlantedLinksAreRefusedNotFollowed)
{
    // A directory apart from the store's, so that a followed link would show as a change outside
    // the store.
    QrvTestDir zOutside;
    ASSERT_TRUE(zOutside.Ok());
    const std::string strTarget = zOutside.Write("target", "secret");

    KxuRefCountPtr<KxmTempFileController> pzStore(new KxmTempFileController);
    const std::string strDirectory = pzStore->OpenDirectory();
    // Made directly on disk, without the store taking part.
    ASSERT_EQ(0, ::symlink(strTarget.c_str(), (strDirectory + "/planted").c_str()));
    // Each case pairs a name for the failure message with one way of reaching the file; the
    // lambdas use the store by reference.
    const struct {
        const char* acName;
        std::function<void()> fn;
    } aCase[] = {
        {"read", [&] { delete pzStore->OnOpenFileToRead("planted"); }},
        {"write", [&] { delete pzStore->OnOpenFileToWrite("planted"); }},
        {"read-write", [&] { delete pzStore->OnOpenFileToReadWrite("planted"); }},
        {"add", [&] { pzStore->OnAddFile("planted", MemFileOf("overwritten").get()); }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmTestErrorStack zLog;
        EXPECT_THROW(c.fn(), KxuFileException);
        // Checked after every case, so that a changed target is reported with the call that
        // changed it.
        EXPECT_EQ("secret", ReadPath(strTarget));
    }
    // The stored file of the id does not read through the link either.
    KxmAbstractStoredFilePtr pzStored = pzStore->OnGetAbstractStoredFile("planted");
    KxuMemFile zOut(1024, nullptr);
    // Getting the stored file works because the id has an entry; the link is refused once the
    // content is to be read.
    EXPECT_EQ("zSrcFile.IsOpened()", RuntimeErrorOf([&] { pzStored->CopyTo(&zOut); }));
    EXPECT_EQ(0, zOut.OnGetLength());
    struct stat z;
    // lstat shows the entry itself: the refused calls must have left the link in place, not put a
    // plain file there.
    ASSERT_EQ(0, ::lstat((strDirectory + "/planted").c_str(), &z));
    EXPECT_TRUE(S_ISLNK(z.st_mode));

    // A plain file under an id is written anew, not through another name.
    pzStore->OnAddFile("plain", MemFileOf("first").get());
    // A hard link is a second name for the same file. Had the second add written into that file,
    // this name would show "second" too; reading "first" proves that a new file took the id.
    ASSERT_EQ(0, ::link((strDirectory + "/plain").c_str(), zOutside.File("hardlink").c_str()));
    pzStore->OnAddFile("plain", MemFileOf("second").get());
    EXPECT_EQ("first", ReadPath(zOutside.File("hardlink")));
    EXPECT_EQ("second", ReadPath(strDirectory + "/plain"));
}

TEST(KxmStoredFileTest, CopiesToAPathRefuseALinkThere)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strTarget = zDir.Write("target", "keep me");
    const std::string strLink = zDir.File("link");
    ASSERT_EQ(0, ::symlink(strTarget.c_str(), strLink.c_str()));
    const std::string strSource = zDir.Write("source", "on disk");
    KxmAbstractStoredFilePtr pzFull(KxmFullPathStoredFile::Create(strSource));
    KxmAbstractStoredFilePtr pzMemory(KxmMemoryStoredFile::Create(MemFileOf("in memory").get()));
    // The file-backed and the memory-backed kind must refuse the link with the same check.
    for (const KxmAbstractStoredFilePtr& pz : {pzFull, pzMemory}) {
        EXPECT_EQ("zDstFile.IsOpened()", RuntimeErrorOf([&] { pz->CopyTo(strLink); }));
        EXPECT_EQ("keep me", ReadPath(strTarget));
    }
    // A stored file whose own path is a link does not read through it.
    KxmAbstractStoredFilePtr pzLinked(KxmFullPathStoredFile::Create(strLink));
    EXPECT_EQ("zSrcFile.IsOpened()", RuntimeErrorOf([&] { pzLinked->CopyTo(zDir.File("out")); }));
    // The source has to be refused before the destination is created.
    EXPECT_FALSE(PathExists(zDir.File("out")));

    // An existing plain destination is replaced whole, and nothing is left
    // beside it.
    const std::string strOld = zDir.Write("old", "a much longer old content");
    // The old content has 25 bytes and the new one 7, so a copy that did not cut the file would
    // leave a tail.
    pzFull->CopyTo(strOld);
    EXPECT_EQ("on disk", ReadPath(strOld));
    size_t nEntries = 0;
    for (const auto& e : std::filesystem::directory_iterator(zDir.Path())) {
        (void)e;
        ++nEntries;
    }
    // The four are target, link, source and old; a leftover working file would make five.
    EXPECT_EQ(4u, nEntries);
}
