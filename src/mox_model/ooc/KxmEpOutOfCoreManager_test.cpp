/*
 * Exercises the out-of-core manager against real swap files in a temporary directory. Payload
 * objects share a key and with it a limit on how many stay in memory; their counters for loads,
 * saves and releases show what the manager did, and a counting error hook shows which calls it
 * refused. Scenarios that change process-wide state or take away file space run apart from the
 * test process, where failed checks are counted and handed back as a number.
 */
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_utility/base/KxuException.h"
#include "platform/disk_limit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace mox;

namespace {

using Payloads = std::vector<std::unique_ptr<QrvTestPayload>>;

// All the objects get the same key, so they compete for one limit. They live on the heap because
// the tests compare them by address in the manager's list, and those addresses must not move with
// the vector.
Payloads MakePayloads(int32_t nKey, int n)
{
    Payloads vec;
    for (int i = 0; i < n; ++i)
        vec.emplace_back(new QrvTestPayload(nKey));
    return vec;
}

class OutOfCoreManagerTest : public QrvOutOfCoreTest {
protected:
    // Gives the full path of the first swap file whose name ends in ".urf", or an empty string if
    // there is none, which the caller must check. The size test demands at least one character
    // before the suffix and keeps the subtraction from wrapping.
    std::string IndexFilePath() const
    {
        for (const std::string& str : SwapFiles())
            if (str.size() > 4 && str.compare(str.size() - 4, 4, ".urf") == 0)
                return m_zDir.File(str);
        return std::string();
    }
};

} // namespace

TEST_F(OutOfCoreManagerTest, LimitTwoKeepsTheTwoMostRecentResidentAndReadsPayloadsBack)
{
    auto pzOwner = NewOwner(2);
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner));
    ASSERT_NE(nullptr, pzManager);
    EXPECT_TRUE(pzManager->IsEnabled());
    {
        Payloads vec = MakePayloads(KeyOf(pzOwner), 5);
        for (int i = 0; i < 5; ++i) {
            // Every payload has its own pattern and its own length, 3000 to 3400 bytes, so that a
            // mixed-up entry shows in both.
            ASSERT_TRUE(vec[i]->Put(QrvPatternBytes(i, 3000 + 100 * i)));
            // At most, not exactly, two: after the first Put only one payload is resident.
            EXPECT_LE(pzManager->GetResidentCount(), 2);
        }
        // 0, 1 and 2 went out oldest first, each saved once and freed.
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // With five payloads and a limit of two, 3 and 4 are the last ones put and so the ones
            // still in memory.
            EXPECT_EQ(i >= 3, vec[i]->IsResident());
            EXPECT_EQ(i < 3 ? 1 : 0, vec[i]->nSaves);
            EXPECT_EQ(i < 3 ? 1 : 0, vec[i]->nReleases);
            EXPECT_EQ(i < 3, vec[i]->vecBytes.empty());
        }
        // Every payload comes back byte for byte, in any order.
        for (int i : {1, 4, 0, 2, 3, 0}) {
            // At the start 3 and 4 are resident. Loading 1 pushes out 3, touching 4 makes 1 the
            // oldest, and loading 0 then pushes out 1 for the second time. That second exit is the
            // one the save count of vec[1] is about.
            SCOPED_TRACE(i);
            ASSERT_TRUE(vec[i]->Activate());
            EXPECT_EQ(QrvPatternBytes(i, 3000 + 100 * i), vec[i]->vecBytes);
            EXPECT_EQ(2, pzManager->GetResidentCount());
        }
        // Unchanged payloads were not written again.
        EXPECT_EQ(1, vec[1]->nSaves);
        EXPECT_EQ(0, QrvHookCalls());
    }
    // The payloads are gone, but pzOwner still holds a reference, so pzManager may be used here.
    EXPECT_EQ(0, pzManager->GetResidentCount());
}

TEST_F(OutOfCoreManagerTest, SwapFilesArePrivateAndGoWithTheManager)
{
    // With a limit of one, the second Put below sends the first payload to the swap file.
    auto pzOwner = NewOwner(1);
    {
        Payloads vec = MakePayloads(KeyOf(pzOwner), 2);
        ASSERT_TRUE(vec[0]->Put(QrvPatternBytes(0, 100)));
        ASSERT_TRUE(vec[1]->Put(QrvPatternBytes(1, 100)));
        const std::vector<std::string> vecFiles = SwapFiles();
        ASSERT_EQ(2u, vecFiles.size());
        const std::string strPid = std::to_string(getpid());
        // The process id is part of the name. It consists of digits only and can go into the
        // expression without escaping.
        const std::regex zName("KXMEP-?[0-9]+_" + strPid + "_[0-9]+_[0-9]");
        EXPECT_TRUE(std::regex_match(vecFiles[0], zName)) << vecFiles[0];
        // This relies on SwapFiles listing the data file before its index, whose name is the same
        // with a suffix.
        EXPECT_EQ(vecFiles[0] + ".urf", vecFiles[1]);
        for (const std::string& str : vecFiles) {
            struct stat z;
            // lstat does not follow a symbolic link, so a link in place of the file would fail the
            // regular-file check.
            ASSERT_EQ(0, ::lstat(m_zDir.File(str).c_str(), &z));
            EXPECT_TRUE(S_ISREG(z.st_mode));
            // The mask keeps the setuid, setgid and sticky bits as well, so the mode must be read
            // and write for the user and nothing else.
            EXPECT_EQ(0600, static_cast<int>(z.st_mode & 07777)) << str;
        }
        // The data objects keep the manager after the owner is gone.
        pzOwner.reset();
        EXPECT_EQ(2u, SwapFiles().size());
        // This payload was swapped out, so its bytes can only come from the file: the storage must
        // still be open without the owner.
        ASSERT_TRUE(vec[0]->Activate());
        EXPECT_EQ(QrvPatternBytes(0, 100), vec[0]->vecBytes);
    }
    // Destroying the payloads dropped the last references, and the files went with the manager.
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(OutOfCoreManagerTest, LimitZeroOrLessKeepsEverythingInMemory)
{
    for (int32_t nLimit : {0, -1, -100}) {
        SCOPED_TRACE(nLimit);
        auto pzOwner = NewOwner(nLimit);
        KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner));
        ASSERT_NE(nullptr, pzManager);
        // A manager exists for such a key, but it is switched off; that differs from a key that
        // has no manager at all.
        EXPECT_FALSE(pzManager->IsEnabled());
        Payloads vec = MakePayloads(KeyOf(pzOwner), 4);
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(vec[i]->Put(QrvPatternBytes(i, 50)));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(0, vec[i]->nLoads);
            EXPECT_EQ(0, vec[i]->nSaves);
            EXPECT_EQ(QrvPatternBytes(i, 50), vec[i]->vecBytes);
        }
        // Exactly four calls below are refused, and each must reach the hook once. The counter
        // starts at zero on every turn so that the total of 4 holds for each limit.
        QrvHookCalls() = 0;
        EXPECT_FALSE(vec[0]->WriteData("abc", 3));
        char ac[3];
        EXPECT_FALSE(vec[0]->ReadData(ac, 3));
        uint64_t iId = 0;
        EXPECT_FALSE(pzManager->AddData("abc", 3, 0, &iId));
        EXPECT_FALSE(pzManager->Touch(vec[0].get()));
        EXPECT_EQ(4, QrvHookCalls());
        EXPECT_TRUE(SwapFiles().empty());
    }
}

TEST_F(OutOfCoreManagerTest, ReleasedKeysAreHandedOutAgainSmallestFirst)
{
    auto pzA = NewOwner(-1);
    auto pzB = NewOwner(-1);
    auto pzC = NewOwner(-1);
    const int32_t nA = KeyOf(pzA);
    const int32_t nB = KeyOf(pzB);
    const int32_t nC = KeyOf(pzC);
    // Key 0 is not among the keys handed out here.
    EXPECT_LT(0, nA);
    EXPECT_LT(nA, nB);
    EXPECT_LT(nB, nC);

    // B is released before A, yet A's key comes back first: the order follows the number, not the
    // time of release. If A and B were 5 and 6, X would get 5 and Y 6.
    pzB.reset();
    pzA.reset();
    auto pzX = NewOwner(-1);
    auto pzY = NewOwner(-1);
    EXPECT_EQ(nA, KeyOf(pzX));
    EXPECT_EQ(nB, KeyOf(pzY));

    // A copy holds the key on its own; so does a data object.
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzCopy(new KxmEpOutOfCoreManagerKeyOwner(*pzC));
    EXPECT_EQ(static_cast<uint32_t>(nC), pzCopy->GetKey());
    pzC.reset();
    // The data object must exist before the copy goes, or the key would be without a holder for a
    // moment and be free again.
    std::unique_ptr<QrvTestPayload> pzData(new QrvTestPayload(nC));
    pzCopy.reset();
    auto pzZ = NewOwner(-1);
    // Only the data object holds the key now, and that is enough to keep it from being handed out.
    EXPECT_NE(nC, KeyOf(pzZ));
    pzData.reset();
    auto pzW = NewOwner(-1);
    // With its last holder gone, the key is free again and smaller than the one Z received.
    EXPECT_EQ(nC, KeyOf(pzW));
    EXPECT_EQ(0, QrvHookCalls());
}

TEST_F(OutOfCoreManagerTest, KeysBeyondTheTableHaveNoManager)
{
    const int32_t nFar = int32_t(1) << 30;
    EXPECT_EQ(nullptr, KxmEpOutOfCoreManager::GetManager(nFar));
    EXPECT_EQ(nullptr, KxmEpOutOfCoreManager::GetManager(-1));
    // One hook call for each of the two failed lookups.
    EXPECT_EQ(2, QrvHookCalls());
    // Objects of such a key keep their payload in memory.
    QrvTestPayload zData(nFar);
    // Without a manager Put still succeeds, and no load takes place.
    EXPECT_TRUE(zData.Put(QrvPatternBytes(3, 10)));
    EXPECT_EQ(0, zData.nLoads);
}

TEST_F(OutOfCoreManagerTest, TouchOrderDecidesWhoIsSwappedOut)
{
    // A limit of three with four payloads: each further activation of an absent one must push out
    // exactly the oldest.
    auto pzOwner = NewOwner(3);
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner));
    Payloads vec = MakePayloads(KeyOf(pzOwner), 4);
    QrvTestPayload& P = *vec[0];
    QrvTestPayload& Q = *vec[1];
    QrvTestPayload& R = *vec[2];
    QrvTestPayload& S = *vec[3];
    // These payloads were never filled; activating them still makes them resident and counts as
    // one load each.
    for (QrvTestPayload* p : {&P, &Q, &R})
        ASSERT_TRUE(p->Activate());
    EXPECT_EQ(3, pzManager->GetResidentCount());
    EXPECT_TRUE(P.IsResident());
    // The list is full with P, Q, R, so the fourth payload pushes out P, the oldest.
    ASSERT_TRUE(S.Activate());
    EXPECT_FALSE(P.IsResident());
    EXPECT_EQ(1, P.nReleases);
    // Nothing was changed, so nothing was written.
    EXPECT_EQ(0, P.nSaves);

    // From Q, R, S (oldest first) the touches give R, S, Q, then S, Q, R, and at last S, R, Q.
    for (QrvTestPayload* p : {&Q, &R, &Q})
        ASSERT_TRUE(p->Activate());
    for (QrvTestPayload* p : {&Q, &R, &S}) {
        EXPECT_TRUE(p->IsResident());
        EXPECT_EQ(0, p->nReleases);
        // A touch of a resident payload only moves it in the list; the load count stays at the one
        // from its first activation.
        EXPECT_EQ(1, p->nLoads);
    }
    // Oldest to newest: S, R, Q.
    EXPECT_EQ(nullptr, Q.GetNewer());
    EXPECT_EQ(&R, Q.GetOlder());
    EXPECT_EQ(&S, R.GetOlder());
    EXPECT_EQ(nullptr, S.GetOlder());
    // Touching the newest changes nothing.
    ASSERT_TRUE(pzManager->Touch(&Q));
    EXPECT_EQ(&R, Q.GetOlder());
    EXPECT_EQ(1, Q.nLoads);

    // S is the oldest and has to make room. P is loaded for the second time and becomes the
    // newest, right after Q.
    ASSERT_TRUE(P.Activate());
    EXPECT_FALSE(S.IsResident());
    EXPECT_EQ(2, P.nLoads);
    EXPECT_EQ(&Q, P.GetOlder());

    // Detaching leaves a consistent list: R and Q remain, oldest first.
    EXPECT_TRUE(S.SwapOut());
    // S is already out of the list, so detaching it is refused and reported, whereas the SwapOut
    // before it succeeds with nothing to do.
    EXPECT_FALSE(pzManager->Detach(&S));
    EXPECT_EQ(1, QrvHookCalls());
    // The list stands at R, Q, P. Taking out its oldest member makes Q the new end and leaves two
    // resident.
    ASSERT_TRUE(R.SwapOut());
    EXPECT_EQ(nullptr, Q.GetOlder());
    EXPECT_EQ(2, pzManager->GetResidentCount());
}

TEST_F(OutOfCoreManagerTest, StorageAccessThroughTheManager)
{
    auto pzOwner = NewOwner(5);
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner));
    ASSERT_NE(nullptr, pzManager);
    uint64_t iId = 0;
    // Ten bytes of payload and six of reserve make an entry of 16 bytes, the length reported
    // below.
    ASSERT_TRUE(pzManager->AddData("0123456789", 10, 6, &iId));
    void* p = nullptr;
    uint64_t nLength = 0;
    ASSERT_TRUE(pzManager->GetDirectData(iId, true, &p, &nLength));
    EXPECT_EQ(16u, nLength);
    EXPECT_EQ(0, std::memcmp(p, "0123456789", 10));
    {
        // The container is locked while the pointer is out: the manager
        // reports the container's refusal and throws nothing.
        QrvErrorLogScope zLog;
        // The storage function turns this call down by itself, as it still holds a direct entry.
        // The ReplaceData after it gets as far as the container and meets the lock there.
        EXPECT_FALSE(pzManager->GetDirectData(iId, true, &p, &nLength));
        EXPECT_FALSE(pzManager->ReplaceData(iId, "x", 1));
        EXPECT_TRUE(zLog.Has(nullptr, "!IsLocked()"));
        // The log must name both the storage function and the manager's method, so that a failure
        // can be followed through the layers.
        EXPECT_TRUE(zLog.HasName("st_ReplaceOutOfCoreMemoryStorageData"));
        EXPECT_TRUE(zLog.HasName("KxmEpOutOfCoreManager::ReplaceData"));
        EXPECT_EQ(2, QrvHookCalls());
    }
    // Without this release the reads below would find the container still locked.
    ASSERT_TRUE(pzManager->ReleaseDirectData());

    // One byte more than the 16 of the entry, so the call is refused. The read that follows shows
    // that nothing was written before the refusal.
    EXPECT_FALSE(pzManager->ReplaceData(iId, "01234567890123456", 17));
    char ac[10];
    ASSERT_TRUE(pzManager->ReadData(iId, ac, 10));
    EXPECT_EQ(0, std::memcmp(ac, "0123456789", 10));
    char acA[3];
    char acB[2];
    // The second range lies before the first, so the read cannot simply run forward: 3 bytes at
    // offset 7 give "789", 2 bytes at offset 1 give "12".
    const uint64_t anOffsets[2] = {7, 1};
    const uint64_t anSizes[2] = {3, 2};
    void* const apBuffers[2] = {acA, acB};
    ASSERT_TRUE(pzManager->ReadDataPartially(iId, 2, anOffsets, anSizes, apBuffers));
    EXPECT_EQ(0, std::memcmp(acA, "789", 3));
    EXPECT_EQ(0, std::memcmp(acB, "12", 2));

    // While closing, removal succeeds without touching the entry.
    KxmEpOutOfCoreManager::MarkClosing(KeyOf(pzOwner));
    EXPECT_TRUE(pzManager->IsClosing());
    // The result is true although the entry stays, which the read below proves.
    EXPECT_TRUE(pzManager->RemoveData(iId));
    ASSERT_TRUE(pzManager->ReadData(iId, ac, 10));
    EXPECT_EQ(0, std::memcmp(ac, "0123456789", 10));
}

TEST_F(OutOfCoreManagerTest, DamagedIndexFileFailsThroughTheHook)
{
    // Node headers the free-space index cannot hold: a used leaf with more
    // entries than its order, and a node that names another position.
    const std::vector<std::string> vecDamage = {std::string("\x01\x00\xff", 3), std::string(360, '\x01')};
    for (const std::string& strDamage : vecDamage) {
        QrvErrorLogScope zLog;
        QrvHookCalls() = 0;
        auto pzOwner = NewOwner(1);
        Payloads vec = MakePayloads(KeyOf(pzOwner), 2);
        ASSERT_TRUE(vec[0]->Put(QrvPatternBytes(0, 500)));
        ASSERT_TRUE(vec[1]->Put(QrvPatternBytes(1, 700)));
        // The payload must be in the swap file before the damage is done, since it is the one that
        // has to load afterwards.
        ASSERT_FALSE(vec[0]->IsResident());
        ASSERT_EQ(0, QrvHookCalls());

        const std::string strIndex = IndexFilePath();
        ASSERT_FALSE(strIndex.empty());
        // The file is opened without truncation, so only the bytes written below change, while the
        // manager keeps using the same file.
        const int iFd = ::open(strIndex.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_LE(0, iFd);
        // The root node follows the file's 8-byte header.
        ASSERT_EQ(static_cast<ssize_t>(strDamage.size()), ::pwrite(iFd, strDamage.data(), strDamage.size(), 8));
        ::close(iFd);

        // Saving the modified payload needs the index: the save fails, the
        // payload stays resident and changed, the touched one still loads.
        ASSERT_TRUE(vec[0]->Activate());
        // The activation itself returned true; the failed save of the other payload shows only in
        // the hook and in the log.
        EXPECT_LT(0, QrvHookCalls());
        EXPECT_TRUE(zLog.Has(nullptr, "index tree is inconsistent"));
        EXPECT_TRUE(zLog.HasName("st_AddOutOfCoreMemoryStorageData"));
        // Both payloads are resident now although the limit is one: keeping unsaved data comes
        // before keeping the limit.
        EXPECT_TRUE(vec[1]->IsResident());
        EXPECT_TRUE(vec[1]->IsModified());
        EXPECT_EQ(QrvPatternBytes(1, 700), vec[1]->vecBytes);
        EXPECT_EQ(QrvPatternBytes(0, 500), vec[0]->vecBytes);
        // Tearing down removes entries through the same index: more hook
        // calls, no exception.
        const int nBefore = QrvHookCalls();
        vec.clear();
        EXPECT_LT(nBefore, QrvHookCalls());
        pzOwner.reset();
        // Entries that could not be removed one by one do not keep the files from being deleted.
        EXPECT_TRUE(SwapFiles().empty());
    }
}

TEST_F(OutOfCoreManagerTest, SwapFileThatCannotBeCreatedThrowsAndKeepsTheLayerOn)
{
    QrvErrorLogScope zLog;
    const std::string strMissing = m_zDir.File("no/such/dir");
    // Setting the directory succeeds though the path does not exist. The failure comes only when a
    // manager creates its files there.
    ASSERT_TRUE(KxmEpOutOfCoreManager::SetTemporaryDirectory(strMissing.c_str()));
    EXPECT_THROW(NewOwner(4), KxuFileException);
    EXPECT_TRUE(zLog.HasName("st_CreateOutOfCoreMemoryStorage"));

    // The directory is a process-wide setting, so a usable one must be set again before the next
    // key.
    ASSERT_TRUE(KxmEpOutOfCoreManager::SetTemporaryDirectory(m_zDir.Path().string().c_str()));
    auto pzOwner = NewOwner(4);
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner));
    ASSERT_NE(nullptr, pzManager);
    // A failed creation must not have the effect of a missing directory, which turns the layer off
    // for good.
    EXPECT_TRUE(pzManager->IsEnabled());
    // Data file and index file exist as soon as the manager does, before any payload is stored.
    EXPECT_EQ(2u, SwapFiles().size());
}

namespace {

// Runs in a child process: the switch-off lasts for the whole process, and
// the test binary's own registry must stay untouched.
int RunSwitchOffScenario(const std::string& strDir)
{
    int nFailures = 0;
    // Failed checks are printed and counted, because the parent learns of the child's outcome only
    // through its exit code.
    const auto Check = [&](bool b, const char* acWhat) {
        if (!b) {
            std::fprintf(stderr, "switch-off scenario: %s\n", acWhat);
            ++nFailures;
        }
    };
    KxmEpOutOfCoreManager::SetTemporaryDirectory(strDir.c_str());
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzEnabled(
        new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(1)));
    const int32_t nEnabled = static_cast<int32_t>(pzEnabled->GetKey());
    QrvTestPayload zSwapped(nEnabled);
    QrvTestPayload zResident(nEnabled);
    // With a limit of one, filling the second payload swaps out the first.
    Check(zSwapped.Put(QrvPatternBytes(5, 400)) && zResident.Put(QrvPatternBytes(6, 400)), "fill");
    Check(!zSwapped.IsResident(), "swapped out before the switch");

    // From the next allocation on, keys get no manager, and setting a directory again does not
    // bring the layer back.
    KxmEpOutOfCoreManager::SetTemporaryDirectory(nullptr);
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzOff(
        new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(100)));
    Check(KxmEpOutOfCoreManager::GetManager(static_cast<int32_t>(pzOff->GetKey())) == nullptr, "no manager");
    KxmEpOutOfCoreManager::SetTemporaryDirectory(strDir.c_str());
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzLater(
        new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(100)));
    // The limit of 100 would enable swapping, and a directory is set again; still the key has no
    // manager.
    Check(KxmEpOutOfCoreManager::GetManager(static_cast<int32_t>(pzLater->GetKey())) == nullptr,
          "off even with a directory");
    Check(KxmEpOutOfCoreManager::GetManager(0) == nullptr, "key 0 off");

    QrvTestPayload zInMemory(static_cast<int32_t>(pzLater->GetKey()));
    Check(zInMemory.Put(QrvPatternBytes(7, 10)) && zInMemory.nLoads == 0, "in memory");
    // The manager built before the switch still holds the swapped payload.
    Check(zSwapped.Activate() && zSwapped.vecBytes == QrvPatternBytes(5, 400), "payload survives the switch");
    // Reloading zSwapped took the only place, so this payload had to go out and come back: the old
    // manager still swaps in both directions.
    Check(zResident.Activate() && zResident.vecBytes == QrvPatternBytes(6, 400), "resident payload");
    return nFailures;
}

} // namespace

TEST_F(OutOfCoreManagerTest, EmptyDirectorySwitchesTheLayerOffForTheProcess)
{
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t iChild = ::fork();
    ASSERT_LE(0, iChild);
    if (iChild == 0) {
        int nFailures = 0;
        // An exception must not leave this block, or the child would carry on with the rest of the
        // test program as a second copy of it.
        try {
            nFailures = RunSwitchOffScenario(m_zDir.Path().string());
        } catch (...) {
            nFailures = 100;
        }
        // _exit does not flush the stdio buffers, so the messages are flushed by hand. The count
        // is capped because an exit status keeps only 8 bits: 256 failures would arrive as 0.
        std::fflush(nullptr);
        ::_exit(nFailures > 100 ? 100 : nFailures);
    }
    int iStatus = 0;
    ASSERT_EQ(iChild, ::waitpid(iChild, &iStatus, 0));
    ASSERT_TRUE(WIFEXITED(iStatus));
    EXPECT_EQ(0, WEXITSTATUS(iStatus));
    // The child's managers and files are gone with it; here the layer is on.
    EXPECT_TRUE(SwapFiles().empty());
    // The switch-off in the child has not touched this process, so a new key gets a manager.
    auto pzOwner = NewOwner(2);
    ASSERT_NE(nullptr, KxmEpOutOfCoreManager::GetManager(KeyOf(pzOwner)));
}

namespace {

// The big payload, 4 MiB, is four times the file-size limit of 1 MiB, so no swap file can hold it
// while the limit is on. The disk of 16 MiB is large enough for it once there is room.
constexpr rlim_t SWAP_FILE_LIMIT = rlim_t(1) << 20;
constexpr size_t BIG_PAYLOAD = size_t(4) << 20;
constexpr uint64_t DISK_SIZE = uint64_t(16) << 20;

// How a scenario takes the room for swap files away and gives it back.
struct RoomControl {
    // Both functions return false if they could not do their part, which the scenario counts as a
    // failed check.
    std::function<bool()> fnTake;
    std::function<bool()> fnGive;
};

// Runs in a child process, which alone meets the lack of room: a swap-out
// that must grow the swap files fails through the hook and keeps the payload
// in memory; with room again the same payload goes out and comes back byte
// for byte. The child's exit code counts the failed checks.
int RunSwapOutWithoutRoom(const std::string& strDir, const RoomControl& zRoom)
{
    int nFailures = 0;
    const auto Check = [&](bool b, const char* acWhat) {
        if (!b) {
            std::fprintf(stderr, "swap-out without room: %s\n", acWhat);
            ++nFailures;
        }
    };
    // Past the file-size limit a write fails with EFBIG instead of raising
    // the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    KxmEpOutOfCoreManager::SetTemporaryDirectory(strDir.c_str());
    // The checks below read the number of hook calls, so the counting hook is installed and its
    // counter cleared before the first key is made.
    KxmEpErrorHook = &QrvCountHook;
    QrvHookCalls() = 0;
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzOwner(
        new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(1)));
    const int32_t nKey = static_cast<int32_t>(pzOwner->GetKey());
    QrvTestPayload zBig(nKey);
    QrvTestPayload zSmall(nKey);
    // One round trip first, so that the swap files exist and are mapped.
    Check(zBig.Put(QrvPatternBytes(1, 1000)) && zSmall.Put(QrvPatternBytes(2, 1000)), "fill");
    Check(!zBig.IsResident(), "first swap-out");
    // With a limit of one, this reload also sends zSmall out, which the touch further down depends
    // on.
    Check(zBig.Activate() && zBig.vecBytes == QrvPatternBytes(1, 1000), "first reload");
    Check(QrvHookCalls() == 0, "no failure while there is room");

    const std::vector<unsigned char> vecBig = QrvPatternBytes(3, BIG_PAYLOAD);
    // zBig is resident here, so Put only changes it in memory; its new bytes are not in the swap
    // file when the room is taken.
    Check(zBig.Put(vecBig), "big payload");
    Check(zRoom.fnTake(), "take the room");
    // Touching the small payload evicts the big one, which cannot be written.
    Check(zSmall.Activate(), "touch");
    Check(QrvHookCalls() > 0, "the failed eviction reaches the hook");
    Check(zBig.IsResident() && zBig.IsModified(), "payload stays resident and changed");
    Check(zBig.vecBytes == vecBig, "payload intact");
    // The load of the small payload does not depend on the eviction, so both are in memory now
    // despite the limit of one.
    Check(zSmall.IsResident() && zSmall.vecBytes == QrvPatternBytes(2, 1000), "touched payload loaded");
    // The count is taken again so that the direct SwapOut must add its own report to that of the
    // eviction.
    const int nHooks = QrvHookCalls();
    Check(!zBig.SwapOut(), "a direct swap-out fails too");
    Check(QrvHookCalls() > nHooks, "and reaches the hook");
    Check(zBig.IsResident() && zBig.vecBytes == vecBig, "payload still intact");

    Check(zRoom.fnGive(), "give the room back");
    // The same object with the same bytes goes out now, which shows that the two failures left it
    // and the storage usable.
    Check(zBig.SwapOut() && !zBig.IsResident(), "swap-out with room");
    Check(zBig.vecBytes.empty(), "payload released");
    Check(zBig.Activate() && zBig.vecBytes == vecBig, "payload reads back");
    Check(zSmall.Activate() && zSmall.vecBytes == QrvPatternBytes(2, 1000), "other payload reads back");
    return nFailures;
}

// Looks at every entry of the directory, so data file and index file both count; an empty
// directory gives 0.
uint64_t LargestFileIn(const std::string& strDir)
{
    uint64_t n = 0;
    for (const auto& zEntry : std::filesystem::directory_iterator(strDir))
        n = std::max<uint64_t>(n, std::filesystem::file_size(zEntry.path()));
    return n;
}

// Fills the file system of strDir up to its last byte.
bool FillDisk(const std::string& strPath)
{
    const int iFd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (iFd < 0)
        return false;
    const std::vector<char> vec(65536, 'x');
    // Each block size is written until a write fails or comes up short, then it is halved, from
    // 65536 down to 1. The last rounds fill the gaps that larger blocks leave.
    for (size_t n = vec.size(); n > 0; n /= 2)
        while (::write(iFd, vec.data(), n) == static_cast<ssize_t>(n)) {
        }
    // errno is read before close, which may overwrite it. Only a lack of space counts as full; any
    // other write error makes the result false.
    const bool bFull = errno == ENOSPC;
    return ::close(iFd) == 0 && bFull;
}

} // namespace

TEST_F(OutOfCoreManagerTest, SwapOutPastTheFileSizeLimitFailsAndKeepsThePayload)
{
    const std::string strDir = m_zDir.Path().string();
    struct rlimit zSaved = {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &zSaved));
    RoomControl zRoom;
    // The limit only proves something if every file is still below it, since the swap-out must
    // then grow one past it. Only the soft limit is lowered, so the process may raise it again
    // later.
    zRoom.fnTake = [&] {
        if (LargestFileIn(strDir) >= SWAP_FILE_LIMIT)
            return false;
        struct rlimit zLimit = zSaved;
        zLimit.rlim_cur = SWAP_FILE_LIMIT;
        return setrlimit(RLIMIT_FSIZE, &zLimit) == 0;
    };
    // Room is given back only after checking that the failed swap-outs left no file beyond the
    // limit.
    zRoom.fnGive = [&] { return LargestFileIn(strDir) <= SWAP_FILE_LIMIT && setrlimit(RLIMIT_FSIZE, &zSaved) == 0; };
    std::fflush(nullptr);
    // The limit applies to the whole process that sets it, so it is set in a child and cannot
    // disturb other tests.
    const pid_t iChild = ::fork();
    ASSERT_LE(0, iChild);
    if (iChild == 0) {
        int nFailures = 0;
        try {
            nFailures = RunSwapOutWithoutRoom(strDir, zRoom);
        } catch (...) {
            nFailures = 100;
        }
        std::fflush(nullptr);
        ::_exit(nFailures > 100 ? 100 : nFailures);
    }
    int iStatus = 0;
    ASSERT_EQ(iChild, ::waitpid(iChild, &iStatus, 0));
    // A child ended by a signal has no exit code, so that case is told apart and the signal is
    // named.
    ASSERT_TRUE(WIFEXITED(iStatus)) << "child killed by signal " << (WIFSIGNALED(iStatus) ? WTERMSIG(iStatus) : 0);
    EXPECT_EQ(0, WEXITSTATUS(iStatus));
    EXPECT_TRUE(SwapFiles().empty());
}

// On a full disk the space of a growing swap file is refused when it is
// reserved; a sparse extension would let the first write into the mapping
// kill the process (SIGBUS).
TEST_F(OutOfCoreManagerTest, SwapOutOnAFullDiskFailsAndKeepsThePayload)
{
    const std::string strDisk = m_zDir.File("disk");
    ASSERT_TRUE(std::filesystem::create_directory(strDisk));
    const int iResult = PlatRunOnFullDisk(strDisk.c_str(), DISK_SIZE, [](const char* acDir) {
        // The ballast lies beside the swap files and so uses up the space of the same file system.
        const std::string strBallast = std::string(acDir) + "/ballast";
        RoomControl zRoom;
        zRoom.fnTake = [&] { return FillDisk(strBallast); };
        // FillDisk has closed the file, so removing its name frees the space at once.
        zRoom.fnGive = [&] { return ::unlink(strBallast.c_str()) == 0; };
        int nFailures = 0;
        try {
            nFailures = RunSwapOutWithoutRoom(acDir, zRoom);
        } catch (...) {
            nFailures = 100;
        }
        std::fflush(nullptr);
        return nFailures > 100 ? 100 : nFailures;
    });
    // Where no such disk can be set up the test is skipped, not failed; a process killed during
    // the scenario is a failure with its own message.
    if (iResult == PLAT_FULL_DISK_UNAVAILABLE)
        GTEST_SKIP() << "no private file system can be mounted here";
    ASSERT_NE(PLAT_FULL_DISK_KILLED, iResult) << "a write into the swap mapping met the full disk";
    EXPECT_EQ(0, iResult);
}
