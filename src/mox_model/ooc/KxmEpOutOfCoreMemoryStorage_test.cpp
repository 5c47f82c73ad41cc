/*
 * Runs the storage functions against real scratch files in a temporary directory, and
 * st_FixedMemFile alone over small arrays. The fixture makes a fresh storage for each of its tests
 * and deletes it afterwards; the tests store strings through Add, keep the returned ids and check
 * the contents through Read, so a failing code shows up at the helper. Error paths are checked in
 * two forms: returned codes for bad arguments and ranges, and thrown exceptions, together with the
 * names they leave in the error log, for a missing directory or a locked container.
 */
#include "mox_model/ooc/KxmEpOutOfCoreMemoryStorage.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace mox;

namespace {

// One seek followed by one read. With 10 payload bytes and 5 reserved, a read of 10 from position
// 8 returns 7, the bytes left up to 15, but copies only bytes 8 and 9 and ends at 15. A start of
// 20 lies past the end, yet the seek accepts it and the read then returns 0 without moving. A null
// buffer also reads 0 and leaves the position alone.
struct FixedReadCase {
    uint64_t nStart;
    uint64_t nCount;
    bool bNullBuffer;
    uint64_t nExpectRead;
    uint64_t nExpectCopied;
    uint64_t nExpectEnd;
};

// Size 10 with a reserve of 5: reads inside the payload copy, reads in the
// reserve only count.
const FixedReadCase g_aFixedReads[] = {
    {8, 10, false, 7, 2, 15}, {0, 4, false, 4, 4, 4}, {0, 100, false, 15, 10, 15},
    {12, 2, false, 2, 0, 14}, {15, 1, false, 0, 0, 15}, {20, 1, false, 0, 0, 20},
    {3, 0, false, 0, 0, 3},   {3, 4, true, 0, 0, 3},
};

// The permission bits of the path itself, since lstat does not follow a symbolic link. The mask
// drops the file type, so the result compares directly with 0600; -1 stands for a path that cannot
// be examined and matches no mode.
int FileMode(const std::string& strPath)
{
    struct stat z;
    return ::lstat(strPath.c_str(), &z) == 0 ? static_cast<int>(z.st_mode & 07777) : -1;
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        m_strBase = m_zDir.File("KXMEPtest_0");
        // A fatal failure here keeps the test body from running, so the tests may use m_pzStorage
        // without checking it.
        ASSERT_EQ(0, st_CreateOutOfCoreMemoryStorage(m_strBase.c_str(), &m_pzStorage));
        ASSERT_NE(nullptr, m_pzStorage);
    }
    // Also runs after a failed SetUp or a test that deleted the storage itself; the pointer is
    // null then, and deleting none returns 0.
    void TearDown() override { st_DeleteOutOfCoreMemoryStorage(&m_pzStorage); }

    // Uses EXPECT because the ASSERT macros return without a value and so need a void function.
    // The entry's length is str.size() + nReserve.
    uint64_t Add(const std::string& str, uint64_t nReserve)
    {
        uint64_t iId = 0;
        EXPECT_EQ(0, st_AddOutOfCoreMemoryStorageData(m_pzStorage, str.data(), str.size(), nReserve, &iId));
        EXPECT_NE(0u, iId);
        return iId;
    }
    // Expects the full nSize bytes, so it suits only ranges inside the entry; ranges that should
    // fail call the storage function directly.
    std::string Read(uint64_t iId, uint64_t nOffset, uint64_t nSize)
    {
        std::string str(nSize, '\0');
        uint64_t nRead = 0;
        EXPECT_EQ(0, st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iId, nOffset, nSize, &str[0], &nRead));
        EXPECT_EQ(nSize, nRead);
        return str;
    }

    QrvTestDir m_zDir;
    std::string m_strBase;
    KxmEpOutOfCoreMemoryStorage* m_pzStorage = nullptr;
};

} // namespace

TEST(FixedMemFileTest, ReadsCopyThePayloadAndCountTheReserve)
{
    const unsigned char abPayload[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const FixedReadCase& c : g_aFixedReads) {
        SCOPED_TRACE(testing::Message() << "start " << c.nStart << " count " << c.nCount);
        st_FixedMemFile zFile(abPayload, 10, 5);
        EXPECT_EQ(15, zFile.OnGetLength());
        ASSERT_EQ(static_cast<int64_t>(c.nStart), zFile.OnSeek(static_cast<int64_t>(c.nStart), KxuFile::FROM_BEGIN));
        // 0xEE does not occur in the payload and the buffer is longer than any expected copy, so a
        // stray write anywhere behind the copied bytes is noticed.
        std::vector<unsigned char> vec(32, 0xEE);
        EXPECT_EQ(c.nExpectRead, zFile.OnRead(c.bNullBuffer ? nullptr : vec.data(), c.nCount));
        EXPECT_EQ(static_cast<int64_t>(c.nExpectEnd), zFile.OnGetPosition());
        for (uint64_t i = 0; i < c.nExpectCopied; ++i)
            EXPECT_EQ(abPayload[c.nStart + i], vec[i]);
        // Reserve bytes are never written.
        for (uint64_t i = c.nExpectCopied; i < vec.size(); ++i)
            EXPECT_EQ(0xEE, vec[i]);
    }
}

TEST(FixedMemFileTest, SeeksFromEachOriginAndRefusesOthers)
{
    const char ac[4] = {'a', 'b', 'c', 'd'};
    st_FixedMemFile zFile(ac, 4, 6);
    EXPECT_EQ(3, zFile.OnSeek(3, KxuFile::FROM_BEGIN));
    EXPECT_EQ(5, zFile.OnSeek(2, KxuFile::FROM_CURRENT));
    // The end counts the reserve: 4 + 6 - 3 = 7.
    EXPECT_EQ(7, zFile.OnSeek(-3, KxuFile::FROM_END));
    EXPECT_EQ(-1, zFile.OnSeek(0, 3));
    // From 7 this would land at -1. Neither refused seek may move the position, which the next
    // check confirms.
    EXPECT_EQ(-1, zFile.OnSeek(-8, KxuFile::FROM_CURRENT));
    EXPECT_EQ(7, zFile.OnGetPosition());
    EXPECT_EQ(nullptr, zFile.OnGetDirectBuffer(true, 0, 1));
    EXPECT_EQ("", zFile.OnGetFilePath());
}

TEST_F(StorageTest, FilesArePrivateAndGoWithTheStorage)
{
    EXPECT_EQ(0600, FileMode(m_strBase));
    EXPECT_EQ(0600, FileMode(m_strBase + ".urf"));
    EXPECT_EQ(0, st_DeleteOutOfCoreMemoryStorage(&m_pzStorage));
    EXPECT_EQ(nullptr, m_pzStorage);
    EXPECT_FALSE(std::filesystem::exists(m_strBase));
    EXPECT_FALSE(std::filesystem::exists(m_strBase + ".urf"));
    // Deleting none is no failure; a null address is.
    EXPECT_EQ(0, st_DeleteOutOfCoreMemoryStorage(&m_pzStorage));
    EXPECT_EQ(1, st_DeleteOutOfCoreMemoryStorage(nullptr));
}

TEST_F(StorageTest, EntriesRoundTripAndReplaceInPlace)
{
    // 13 payload bytes plus 7 reserved make the entry 20 bytes long, the limit used by the checks
    // below.
    const uint64_t iFirst = Add("first payload", 7);
    const uint64_t iSecond = Add("second", 0);
    EXPECT_NE(iFirst, iSecond);
    EXPECT_EQ("first payload", Read(iFirst, 0, 13));
    EXPECT_EQ("payload", Read(iFirst, 6, 7));
    EXPECT_EQ("second", Read(iSecond, 0, 6));

    // The reserve belongs to the entry: 20 bytes fit, 21 do not.
    const std::string str20 = "twenty bytes exactly";
    EXPECT_EQ(0, st_ReplaceOutOfCoreMemoryStorageData(m_pzStorage, iFirst, str20.data(), 20));
    EXPECT_EQ(str20, Read(iFirst, 0, 20));
    const std::string str21 = "twenty-one bytes long";
    EXPECT_EQ(3, st_ReplaceOutOfCoreMemoryStorageData(m_pzStorage, iFirst, str21.data(), 21));
    // The refused replacement must not have written a part of its bytes.
    EXPECT_EQ(str20, Read(iFirst, 0, 20));
    EXPECT_EQ("second", Read(iSecond, 0, 6));

    char ac[32];
    uint64_t nRead = 0;
    // 15 + 6 = 21, one byte past the entry's 20.
    EXPECT_EQ(3, st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iFirst, 15, 6, ac, &nRead));
    // The sum of offset and size wraps around to 1, which would look like it fits the 6-byte
    // entry; the range must be refused all the same.
    EXPECT_EQ(3, st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iSecond, ~uint64_t(0), 2, ac, &nRead));

    // Ranges of one entry in one call; the first failing range decides.
    char acA[4] = {};
    char acB[5] = {};
    // The ranges are deliberately not in ascending order: bytes 16 to 19 first, then 0 to 4, each
    // into its own buffer.
    const uint64_t anOffsets[2] = {16, 0};
    const uint64_t anSizes[2] = {4, 5};
    void* const apBuffers[2] = {acA, acB};
    EXPECT_EQ(0, st_ReadOutOfCoreMemoryStorageDataPartially(m_pzStorage, iFirst, 2, anOffsets, anSizes, apBuffers));
    EXPECT_EQ("ctly", std::string(acA, 4));
    EXPECT_EQ("twent", std::string(acB, 5));
    // The first range, 0 to 3, is fine; the second needs 17 + 5 = 22 bytes and gives the call its
    // code.
    const uint64_t anTooFar[2] = {0, 17};
    EXPECT_EQ(3, st_ReadOutOfCoreMemoryStorageDataPartially(m_pzStorage, iFirst, 2, anTooFar, anSizes, apBuffers));

    EXPECT_EQ(0, st_RemoveOutOfCoreMemoryStorageData(m_pzStorage, iSecond));
    EXPECT_EQ(str20, Read(iFirst, 0, 20));
}

TEST_F(StorageTest, NullArgumentsGiveCodeOne)
{
    const uint64_t iId = Add("abc", 0);
    char ac[4];
    uint64_t n = 0;
    void* p = nullptr;
    const uint64_t an[1] = {0};
    void* const ap[1] = {ac};
    EXPECT_EQ(1, st_CreateOutOfCoreMemoryStorage(m_zDir.File("other").c_str(), nullptr));
    EXPECT_EQ(1, st_AddOutOfCoreMemoryStorageData(nullptr, "abc", 3, 0, &n));
    EXPECT_EQ(1, st_AddOutOfCoreMemoryStorageData(m_pzStorage, nullptr, 3, 0, &n));
    EXPECT_EQ(1, st_AddOutOfCoreMemoryStorageData(m_pzStorage, "abc", 3, 0, nullptr));
    EXPECT_EQ(1, st_ReplaceOutOfCoreMemoryStorageData(m_pzStorage, iId, nullptr, 3));
    EXPECT_EQ(1, st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iId, 0, 3, nullptr, &n));
    EXPECT_EQ(1, st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iId, 0, 3, ac, nullptr));
    EXPECT_EQ(1, st_ReadOutOfCoreMemoryStorageDataPartially(m_pzStorage, iId, 1, an, nullptr, ap));
    EXPECT_EQ(1, st_GetOutOfCoreMemoryStorageDirectData(m_pzStorage, iId, true, nullptr, &n));
    EXPECT_EQ(1, st_GetOutOfCoreMemoryStorageDirectData(nullptr, iId, true, &p, &n));
    EXPECT_EQ(1, st_ReleaseOutOfCoreMemoryStorageDirectData(nullptr));
    EXPECT_EQ(1, st_RemoveOutOfCoreMemoryStorageData(nullptr, iId));
    // A storage that cannot be made leaves no storage behind.
    KxmEpOutOfCoreMemoryStorage* pzOther = reinterpret_cast<KxmEpOutOfCoreMemoryStorage*>(&n);
    QrvErrorLogScope zLog;
    // The parent directory does not exist, so the files cannot be created and the exception
    // reaches the caller instead of a code.
    EXPECT_THROW(st_CreateOutOfCoreMemoryStorage(m_zDir.File("missing/dir/KXMEP").c_str(), &pzOther),
                 KxuFileException);
    // pzOther started as a non-null address, so null here shows that the out pointer is cleared
    // even when the call throws.
    EXPECT_EQ(nullptr, pzOther);
    // The exception is logged at both levels it passes through, the constructor and the function
    // that called it.
    EXPECT_TRUE(zLog.HasName("KxmEpOutOfCoreMemoryStorage::KxmEpOutOfCoreMemoryStorage"));
    EXPECT_TRUE(zLog.HasName("st_CreateOutOfCoreMemoryStorage"));
}

TEST_F(StorageTest, DirectPointerMapsTheWholeEntryAndLocksTheContainer)
{
    const uint64_t iId = Add("direct", 10);
    const uint64_t iOther = Add("other", 0);
    void* p = nullptr;
    uint64_t nLength = 0;
    ASSERT_EQ(0, st_GetOutOfCoreMemoryStorageDirectData(m_pzStorage, iId, false, &p, &nLength));
    // 6 payload bytes plus 10 reserved.
    EXPECT_EQ(16u, nLength);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, std::memcmp(p, "direct", 6));
    // Written through the mapping, read back through the container.
    std::memcpy(p, "DIRECT", 6);

    void* p2 = nullptr;
    // A second request gets a code, not the exception the locked container raises for the calls
    // below, and hands out no pointer.
    EXPECT_EQ(2, st_GetOutOfCoreMemoryStorageDirectData(m_pzStorage, iOther, true, &p2, &nLength));
    EXPECT_EQ(nullptr, p2);
    {
        QrvErrorLogScope zLog;
        char ac[8];
        uint64_t n = 0;
        // Runs one call that must throw because of the lock, and checks that the log holds both
        // the violated condition and the name of the function called. Clearing the log first keeps
        // an earlier call's records from satisfying the check.
        const auto ExpectLocked = [&](auto&& fnCall, const char* acName) {
            SCOPED_TRACE(acName);
            zLog.Clear();
            try {
                fnCall();
                ADD_FAILURE() << "no exception";
            } catch (const KxuRuntimeError&) {
            }
            EXPECT_TRUE(zLog.Raised("!IsLocked()"));
            EXPECT_TRUE(zLog.HasName(acName));
        };
        ExpectLocked([&] { st_AddOutOfCoreMemoryStorageData(m_pzStorage, "x", 1, 0, &n); },
                     "st_AddOutOfCoreMemoryStorageData");
        // The lock covers the whole container, so even an entry that is not lent out cannot be
        // replaced, read or removed.
        ExpectLocked([&] { st_ReplaceOutOfCoreMemoryStorageData(m_pzStorage, iOther, "x", 1); },
                     "st_ReplaceOutOfCoreMemoryStorageData");
        ExpectLocked([&] { st_ReadOutOfCoreMemoryStorageData(m_pzStorage, iOther, 0, 1, ac, &n); },
                     "st_ReadOutOfCoreMemoryStorageData");
        ExpectLocked([&] { st_RemoveOutOfCoreMemoryStorageData(m_pzStorage, iOther); },
                     "st_RemoveOutOfCoreMemoryStorageData");
    }
    EXPECT_EQ(0, st_ReleaseOutOfCoreMemoryStorageDirectData(m_pzStorage));
    // Nothing is out any more, and releasing again still returns 0.
    EXPECT_EQ(0, st_ReleaseOutOfCoreMemoryStorageDirectData(m_pzStorage));
    // Reading works only after the release has unlocked the container.
    EXPECT_EQ("DIRECT", Read(iId, 0, 6));
    EXPECT_EQ("other", Read(iOther, 0, 5));

    // A pointer still out when the storage goes is given back first.
    ASSERT_EQ(0, st_GetOutOfCoreMemoryStorageDirectData(m_pzStorage, iOther, true, &p, &nLength));
    EXPECT_EQ(5u, nLength);
    EXPECT_TRUE(m_pzStorage->HasDirectData());
    EXPECT_EQ(0, st_DeleteOutOfCoreMemoryStorage(&m_pzStorage));
    EXPECT_FALSE(std::filesystem::exists(m_strBase));
}
