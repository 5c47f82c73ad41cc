/*
 * Tests the attached file map against a memory store and a temporary-directory store, through its
 * own methods and through the archive. The helpers turn archive calls into byte vectors and back,
 * so a test can compare a written map with bytes put together by hand, or feed in damaged ones.
 * Store and Load both switch on compact mode and have to agree on it. Failures are compared by the
 * text of the asserted expression, so rewording an assertion in the map's code changes what these
 * tests must expect.
 */
#include "mox_model/archive/KxmAttachedFileMap.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmMemFileController.h"
#include "mox_model/archive/KxmStoredFileTestSupport.h"
#include "mox_model/archive/KxmTempFileController.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace mox;

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the stored file into a memory file and reads that back from its start, since the copy
// leaves the bytes behind the current position. Empty content skips the read and gives an empty
// string.
std::string ContentOf(const KxmAbstractStoredFilePtr& pzStored)
{
    KxuMemFile zOut(1024, nullptr);
    pzStored->CopyTo(&zOut);
    std::string str(static_cast<size_t>(zOut.OnGetLength()), '\0');
    zOut.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!str.empty()) {
        zOut.OnRead(&str[0], str.size());
    }
    return str;
}

// The archive is closed and destroyed before the length is taken, so that no bytes it may still
// hold are missing from the result.
Bytes Store(const std::function<void(KxmArchive&)>& fn)
{
    KxuMemFile f(1024, nullptr);
    {
        KxmArchive ar(&f, KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(true);
        fn(ar);
        ar.Close();
    }
    Bytes v(static_cast<size_t>(f.OnGetLength()));
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!v.empty()) {
        f.OnRead(v.data(), v.size());
    }
    return v;
}

void Load(const Bytes& v, const std::function<void(KxmArchive&)>& fn)
{
    KxuMemFile f(1024, nullptr);
    if (!v.empty()) {
        f.OnWrite(v.data(), v.size());
    }
    // Writing moved the position to the end of the data; without this seek the archive would find
    // nothing to read.
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, 4096);
    ar.SetCompactMode(true);
    fn(ar);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes v;
    for (const Bytes& p : parts) {
        v.insert(v.end(), p.begin(), p.end());
    }
    return v;
}

// Takes the string form from the archive's own writer, so the expected bytes pin down the layout
// of the map and not the encoding of a string.
Bytes StringBytes(const std::string& str)
{
    return Store([&](KxmArchive& ar) { ar.WriteString(str); });
}

// Content bytes alone, with no length in front; the caller puts the length before them.
Bytes Raw(const std::string& str)
{
    return Bytes(str.begin(), str.end());
}

} // namespace

TEST(KxmAttachedFileMapTest, AddGetRemove)
{
    KxmAttachedFileMap zMap(KxmFileStoragePtr(new KxmMemFileController));
    EXPECT_TRUE(zMap.IsEmpty());
    // The ids go in as b, then a, through one overload each, so that the sorted order checked
    // further down cannot come from the order of insertion.
    zMap.AddAttachedFile("b.txt", MemFileOf("bee").get());
    zMap.AddAttachedFile("a.txt", KxmAbstractStoredFilePtr(KxmMemoryStoredFile::Create(MemFileOf("ay").get())));
    // An id already in the map keeps its entry, and the storage keeps the
    // bytes the entry stands for: the archive writes what the storage holds.
    zMap.AddAttachedFile("a.txt", MemFileOf("other").get());
    zMap.AddAttachedFile("a.txt", KxmAbstractStoredFilePtr(KxmMemoryStoredFile::Create(MemFileOf("more").get())));
    EXPECT_EQ("ay", ContentOf(zMap.GetAttachedFile("a.txt")));
    {
        const Bytes v = Store([&](KxmArchive& ar) { ar << zMap; });
        KxmAttachedFileMap zRead(KxmFileStoragePtr(new KxmMemFileController));
        Load(v, [&](KxmArchive& ar) { ar >> zRead; });
        EXPECT_EQ("ay", ContentOf(zRead.GetAttachedFile("a.txt")));
    }
    EXPECT_TRUE(zMap.IsAttachedFileIdExist("b.txt"));
    EXPECT_FALSE(zMap.IsAttachedFileIdExist("c.txt"));
    EXPECT_TRUE(zMap.GetAttachedFile("c.txt").IsNull());

    // The vector starts with one element to show that collecting appends: 1 + 2 ids gives 3, with
    // a.txt at index 1.
    std::vector<KxuString> vecId{KxuString("first", KxuString::GetCurrentCharSetMode())};
    zMap.CollectAllAttachedFileId(vecId);
    ASSERT_EQ(3u, vecId.size());
    EXPECT_TRUE(vecId[1] == "a.txt");
    EXPECT_TRUE(vecId[2] == "b.txt");

    zMap.RemoveAttachedFile("c.txt");
    zMap.RemoveAttachedFile("a.txt");
    EXPECT_FALSE(zMap.IsAttachedFileIdExist("a.txt"));
    // Removal has to reach the storage as well as the index. The last check shows that b.txt was
    // left alone.
    EXPECT_FALSE(zMap.GetFileStorage()->IsFileExist("a.txt"));
    EXPECT_FALSE(zMap.IsEmpty());
}

TEST(KxmAttachedFileMapTest, BadIdsAndMissingStorageAreRejected)
{
    KxmAttachedFileMap zMap(KxmFileStoragePtr(new KxmMemFileController));
    // This is the asserted expression in CheckFileId, character for character.
    const char* acPrintable = "KxuString(strFileId, KxuString::GetCurrentCharSetMode()).IsPrintableCharactersString()";
    // One id for each way out of the range: a tab (0x09) lies below 0x20, the bytes 0xC3 0xA9 lie
    // above 0x7E, and 0x7F is the first value past the end.
    for (const std::string& strId : {std::string("tab\there"), std::string("caf\xc3\xa9"), std::string("del\x7f")}) {
        EXPECT_EQ(acPrintable, RuntimeErrorOf([&] { zMap.AddAttachedFile(strId, MemFileOf("x").get()); })) << strId;
        EXPECT_EQ(acPrintable, RuntimeErrorOf([&] { zMap.GetAttachedFile(strId); }));
        EXPECT_EQ(acPrintable, RuntimeErrorOf([&] { zMap.IsAttachedFileIdExist(strId); }));
        EXPECT_EQ(acPrintable, RuntimeErrorOf([&] { zMap.RemoveAttachedFile(strId); }));
        EXPECT_FALSE(zMap.GetFileStorage()->IsFileExist(strId));
    }
    // An empty id fails with a different message from the one for unprintable bytes.
    EXPECT_EQ("!empty()", RuntimeErrorOf([&] { zMap.GetAttachedFile(""); }));
    EXPECT_TRUE(zMap.IsEmpty());

    // Without a storage the queries still answer, while adding and removing throw.
    KxmAttachedFileMap zBare;
    EXPECT_TRUE(zBare.IsEmpty());
    EXPECT_TRUE(zBare.GetAttachedFile("x").IsNull());
    EXPECT_EQ("!m_pzFileStorage.IsNull()", RuntimeErrorOf([&] { zBare.AddAttachedFile("x", MemFileOf("x").get()); }));
    EXPECT_EQ("!m_pzFileStorage.IsNull()", RuntimeErrorOf([&] { zBare.RemoveAttachedFile("x"); }));
    // Count 1, id "x", length 1 and one byte: the data is complete, so both remaining-data checks
    // pass and the missing storage is what stops the load.
    Bytes v = Concat({{1}, StringBytes("x"), {1}, Raw("x")});
    EXPECT_EQ("!pzFileStorage.IsNull()", RuntimeErrorOf([&] { Load(v, [&](KxmArchive& ar) { ar >> zBare; }); }));
}

TEST(KxmAttachedFileMapTest, ArchiveFormIsByteExactAndReadsBack)
{
    KxmAttachedFileMap zEmpty(KxmFileStoragePtr(new KxmMemFileController));
    // An empty map is the single byte of its count.
    EXPECT_EQ(Bytes{0}, Store([&](KxmArchive& ar) { ar << zEmpty; }));

    KxmAttachedFileMap zMap(KxmFileStoragePtr(new KxmMemFileController));
    const std::string strBig(300, 'z');
    zMap.AddAttachedFile("notes", MemFileOf("hello").get());
    zMap.AddAttachedFile("empty", MemFileOf("").get());
    zMap.AddAttachedFile("big", MemFileOf(strBig).get());
    const Bytes v = Store([&](KxmArchive& ar) {
        ar << zMap;
        // A marker behind the map: reading it back as 0xAB proves that the load consumed exactly
        // the map's bytes and no more.
        ar.WriteByte(0xAB);
    });
    // In id order; a length of 300 takes the 255 escape and eight bytes.
    const Bytes vExpected = Concat({{3}, StringBytes("big"), {255, 0x2C, 1, 0, 0, 0, 0, 0, 0}, Raw(strBig),
                                    StringBytes("empty"), {0}, StringBytes("notes"), {5}, Raw("hello"), {0xAB}});
    EXPECT_EQ(vExpected, v);
    QrvWriteFuzzSeed("attached_file_map", "mem", 0, v.data(), v.size());
    QrvWriteFuzzSeed("attached_file_map", "temp", 1, v.data(), v.size());

    // Into a temporary-directory store.
    for (bool bTemp : {false, true}) {
        // The cast gives both branches of the conditional a common pointer type; the two
        // controller pointers would not convert to each other.
        KxmFileStoragePtr pzStore(bTemp ? static_cast<KxmFileStorage*>(new KxmTempFileController)
                                        : new KxmMemFileController);
        KxmAttachedFileMap zRead(pzStore);
        uint8_t byTail = 0;
        Load(v, [&](KxmArchive& ar) {
            ar >> zRead;
            byTail = ar.ReadByte();
        });
        EXPECT_EQ(0xAB, byTail);
        EXPECT_EQ("hello", ContentOf(zRead.GetAttachedFile("notes")));
        EXPECT_EQ("", ContentOf(zRead.GetAttachedFile("empty")));
        EXPECT_EQ(strBig, ContentOf(zRead.GetAttachedFile("big")));
        // Writing the loaded map again must give the same bytes, whichever store it was loaded
        // into.
        EXPECT_EQ(v, Store([&](KxmArchive& ar) {
                      ar << zRead;
                      ar.WriteByte(0xAB);
                  }));
    }
}

TEST(KxmAttachedFileMapTest, HostileArchivesFailBeforeTouchingTheStore)
{
    KxuRefCountPtr<KxmTempFileController> pzTemp(new KxmTempFileController);
    const std::string strDirectory = pzTemp->OpenDirectory();
    // The parent is where "../escape" would land if it were joined to the store's directory; the
    // end of the test looks there for the file.
    const std::string strParent = strDirectory.substr(0, strDirectory.rfind('/'));
    KxmAttachedFileMap zMap{KxmFileStoragePtr(pzTemp)};

    struct Case {
        Bytes v;
        const char* acError;  // null: an archive exception
    };
    // The first four ids are printable and so get as far as the file name check, while the line
    // feed in "bad\nid" already stops at the character check before it.
    const Case aCases[] = {
        // File ids that would leave the directory.
        {Concat({{1}, StringBytes("../escape"), {1}, Raw("x")}), "MogIsValidStoredFileName(strFileId)"},
        {Concat({{1}, StringBytes(".."), {1}, Raw("x")}), "MogIsValidStoredFileName(strFileId)"},
        {Concat({{1}, StringBytes("/tmp/escape"), {1}, Raw("x")}), "MogIsValidStoredFileName(strFileId)"},
        {Concat({{1}, StringBytes("a\\b"), {1}, Raw("x")}), "MogIsValidStoredFileName(strFileId)"},
        {Concat({{1}, StringBytes("bad\nid"), {1}, Raw("x")}),
         "KxuString(strFileId, KxuString::GetCurrentCharSetMode()).IsPrintableCharactersString()"},
        // Counts and lengths beyond the data.
        {Bytes{255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, nullptr},
        {Concat({{1}, StringBytes("ok"), {255, 0, 0, 0, 0, 1, 0, 0, 0}, Raw("x")}), nullptr},
        {Concat({{2}, StringBytes("ok"), {1}, Raw("x")}), nullptr},
    };
    for (const Case& c : aCases) {
        if (c.acError != nullptr) {
            EXPECT_EQ(c.acError, RuntimeErrorOf([&] { Load(c.v, [&](KxmArchive& ar) { ar >> zMap; }); }));
        } else {
            // These throw from the archive's own checks, whose messages are not pinned down here.
            // The length with a 1 in its fifth byte is 2^32, against one byte of data.
            EXPECT_ANY_THROW(Load(c.v, [&](KxmArchive& ar) { ar >> zMap; }));
        }
        // The case with count 2 and one entry passes the first size check, which asks for 4 bytes,
        // so "ok" is stored before the second entry fails. Removing it lets the final IsEmpty
        // hold; after the other cases the id is unknown and the call does nothing.
        zMap.RemoveAttachedFile("ok");
    }
    struct stat z;
    // lstat does not follow links, so even a dangling link of that name would be noticed.
    EXPECT_NE(0, ::lstat((strParent + "/escape").c_str(), &z));
    EXPECT_TRUE(zMap.IsEmpty());
}
