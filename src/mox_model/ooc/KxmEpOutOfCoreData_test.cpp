/*
 * Drives swappable payloads through a manager whose limit is 1, so that touching a second object
 * pushes the first one out. The fixture allocates the key and keeps its owner alive; each test
 * then checks counters, flags and stored bytes after activations, writes and destructions. The
 * number of failure-hook calls is part of what is checked, so a step that fails on purpose also
 * has to report the expected number of times. The last test leaves the manager aside and works on
 * the list links directly.
 */
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace mox;

namespace {

class OutOfCoreDataTest : public QrvOutOfCoreTest {
protected:
    // The base must run first: a manager copies the swap directory when it is built, so the
    // directory has to be set before the owner is made.
    void SetUp() override
    {
        QrvOutOfCoreTest::SetUp();
        m_pzOwner = NewOwner(1);
        m_nKey = KeyOf(m_pzOwner);
        // GetManager adds no reference. The pointer stays valid because m_pzOwner holds one until
        // TearDown.
        m_pzManager = KxmEpOutOfCoreManager::GetManager(m_nKey);
        ASSERT_NE(nullptr, m_pzManager);
    }
    void TearDown() override
    {
        // The owner goes while the counting hook and the swap directory are still in place; the
        // base then puts both back.
        m_pzOwner.reset();
        QrvOutOfCoreTest::TearDown();
    }

    // Goes straight to the stored entry and leaves vecBytes alone. Reading also clears the
    // object's modified flag.
    std::vector<unsigned char> ReadBack(QrvTestPayload& zData, uint64_t nSize)
    {
        std::vector<unsigned char> vec(nSize);
        EXPECT_TRUE(zData.ReadData(vec.data(), nSize));
        return vec;
    }

    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> m_pzOwner;
    int32_t m_nKey = 0;
    KxmEpOutOfCoreManager* m_pzManager = nullptr;
};

} // namespace

TEST_F(OutOfCoreDataTest, FirstActivationLoadsOnceWithNothingStored)
{
    QrvTestPayload zData(m_nKey);
    EXPECT_FALSE(zData.IsResident());
    ASSERT_TRUE(zData.Activate());
    ASSERT_TRUE(zData.Activate());
    EXPECT_EQ(1, zData.nLoads);
    EXPECT_TRUE(zData.IsResident());
    EXPECT_TRUE(zData.vecBytes.empty());
    EXPECT_EQ(0u, zData.GetEntryId());
    // Nothing stored: no direct pointer, no partial read, nothing to release.
    void* p = nullptr;
    uint64_t n = 0;
    EXPECT_FALSE(zData.GetDirectData(true, &p, &n));
    const uint64_t an[1] = {0};
    void* const ap[1] = {&n};
    EXPECT_FALSE(zData.ReadDataPartially(1, an, an, ap));
    EXPECT_FALSE(zData.ReleaseDirectData());
    EXPECT_FALSE(zData.ReadData(&n, 1));
    // One report for each of the four refused calls above; a failure reported twice on its way up
    // would show here.
    EXPECT_EQ(4, QrvHookCalls());
}

TEST_F(OutOfCoreDataTest, WriteDataRewritesInPlaceWhileThePayloadFillsHalfTheEntry)
{
    // The reserve is 105 percent in whole-number division: 50 * 105 / 100 is 52, and 53 * 105 /
    // 100 is 55.
    QrvTestPayload zData(m_nKey, 105);
    struct Step {
        uint64_t nSize;
        bool bInPlace;
        uint64_t nReserved;
    };
    // 100 reserves 105; 60 fits (105 <= 120); 50 does not (105 > 100) and
    // gets 52; 53 is above the entry and gets 55; 30 fits 55 again.
    const Step aSteps[] = {{100, false, 105}, {60, true, 105}, {50, false, 52}, {53, false, 55}, {30, true, 55}};
    // The first step makes a new entry, so this 0 is never compared with an id.
    uint64_t iLastId = 0;
    for (const Step& s : aSteps) {
        SCOPED_TRACE(s.nSize);
        const std::vector<unsigned char> vec = QrvPatternBytes(static_cast<int>(s.nSize), s.nSize);
        ASSERT_TRUE(zData.WriteData(vec.data(), vec.size()));
        EXPECT_EQ(s.nSize, zData.GetStoredSize());
        EXPECT_EQ(s.nReserved, zData.GetReservedSize());
        // Only a rewrite in place promises the same id. For a new entry the test makes no claim
        // about the id.
        if (s.bInPlace) {
            EXPECT_EQ(iLastId, zData.GetEntryId());
        }
        iLastId = zData.GetEntryId();
        EXPECT_EQ(vec, ReadBack(zData, s.nSize));

        // The direct pointer covers the whole entry, reserve included.
        void* p = nullptr;
        uint64_t nLength = 0;
        ASSERT_TRUE(zData.GetDirectData(true, &p, &nLength));
        EXPECT_EQ(s.nReserved, nLength);
        EXPECT_EQ(0, std::memcmp(p, vec.data(), vec.size()));
        // Only one direct pointer may be out at a time, so it is given back before the next step
        // writes.
        ASSERT_TRUE(zData.ReleaseDirectData());
    }
    EXPECT_EQ(0, QrvHookCalls());
}

TEST_F(OutOfCoreDataTest, ReadDataClearsTheModifiedFlagAndSwapOutKeepsIt)
{
    QrvTestPayload zA(m_nKey);
    QrvTestPayload zB(m_nKey);
    ASSERT_TRUE(zA.Put(QrvPatternBytes(1, 64)));
    // The limit is 1, so activating B evicts A, which is modified and therefore saved before its
    // release.
    ASSERT_TRUE(zB.Activate());
    EXPECT_FALSE(zA.IsResident());
    EXPECT_TRUE(zA.IsModified());
    EXPECT_EQ(1, zA.nSaves);
    // Loading A goes through OnLoad to ReadData, and that read is what clears the flag kept since
    // the eviction.
    ASSERT_TRUE(zA.Activate());
    EXPECT_FALSE(zA.IsModified());
    EXPECT_EQ(QrvPatternBytes(1, 64), zA.vecBytes);
    // Swapped out unchanged: released, not saved again.
    ASSERT_TRUE(zB.Activate());
    EXPECT_EQ(1, zA.nSaves);
    EXPECT_EQ(2, zA.nReleases);
}

TEST_F(OutOfCoreDataTest, FailedSaveKeepsThePayloadAndTheNextTouchRetries)
{
    QrvTestPayload zA(m_nKey);
    QrvTestPayload zB(m_nKey);
    ASSERT_TRUE(zA.Put(QrvPatternBytes(2, 80)));
    zA.bFailSave = true;
    // The eviction fails; the touched object is still served.
    ASSERT_TRUE(zB.Put(QrvPatternBytes(3, 90)));
    EXPECT_TRUE(zA.IsResident());
    EXPECT_TRUE(zA.IsModified());
    EXPECT_EQ(2, m_pzManager->GetResidentCount());
    // Only a lower bound, as more than one layer may report the same failed save.
    EXPECT_LT(0, QrvHookCalls());
    EXPECT_EQ(0, zA.nReleases);

    // Touching A retries the eviction of the oldest, A itself; A must then
    // come back with its payload rather than be taken for resident.
    zA.bFailSave = false;
    // Touch finds 2 residents over a limit of 1 and swaps out A, whose save now works. A is then
    // added again as the newest, the count is back at 2, and B is evicted, leaving 1.
    ASSERT_TRUE(zA.Activate());
    EXPECT_EQ(1, m_pzManager->GetResidentCount());
    EXPECT_TRUE(zA.IsResident());
    EXPECT_FALSE(zB.IsResident());
    EXPECT_EQ(QrvPatternBytes(2, 80), zA.vecBytes);
    ASSERT_TRUE(zB.Activate());
    EXPECT_EQ(QrvPatternBytes(3, 90), zB.vecBytes);
}

TEST_F(OutOfCoreDataTest, DestructionRemovesTheEntry)
{
    uint64_t iId = 0;
    {
        QrvTestPayload zA(m_nKey);
        QrvTestPayload zB(m_nKey);
        ASSERT_TRUE(zA.Put(QrvPatternBytes(4, 40)));
        ASSERT_TRUE(zB.Activate());
        iId = zA.GetEntryId();
        ASSERT_NE(0u, iId);
        char ac[40];
        // Reading through the manager proves that the entry exists before the objects are
        // destroyed.
        ASSERT_TRUE(m_pzManager->ReadData(iId, ac, 40));
    }
    EXPECT_EQ(0, m_pzManager->GetResidentCount());
    // Checked before the read below, which fails on purpose and calls the hook.
    EXPECT_EQ(0, QrvHookCalls());
    // The block is free now: the container no longer opens it.
    char ac[40];
    EXPECT_FALSE(m_pzManager->ReadData(iId, ac, 40));
}

TEST_F(OutOfCoreDataTest, ResetCopyTargetOnlyForKeyZero)
{
    QrvTestPayload zSource(m_nKey);
    ASSERT_TRUE(zSource.Put(QrvPatternBytes(5, 30)));
    // Gives the source an entry of its own before it is used for the copy.
    ASSERT_TRUE(zSource.WriteData(zSource.vecBytes.data(), 30));

    // A target with a real key keeps everything.
    QrvTestPayload zKeyed(m_nKey);
    ASSERT_TRUE(zKeyed.Put(QrvPatternBytes(6, 30)));
    EXPECT_FALSE(zSource.ResetCopyTarget(&zKeyed));
    EXPECT_TRUE(zKeyed.IsResident());
    EXPECT_TRUE(zKeyed.IsModified());
    EXPECT_FALSE(zSource.ResetCopyTarget(nullptr));
    EXPECT_EQ(2, QrvHookCalls());

    // Key 0 never swaps; its target forgets flags and sizes and gets a copy.
    QrvTestPayload zTarget(0);
    zTarget.SetModified();
    ASSERT_TRUE(zSource.ResetCopyTarget(&zTarget));
    EXPECT_FALSE(zTarget.IsModified());
    EXPECT_FALSE(zTarget.IsResident());
    EXPECT_EQ(0u, zTarget.GetStoredSize());
    // The Put on zKeyed evicted the source, so its bytes must be loaded again before they are
    // copied.
    ASSERT_TRUE(zSource.Activate());
    ASSERT_TRUE(zTarget.Activate());
    zTarget.SetModified();
    zTarget.vecBytes = zSource.vecBytes;
    EXPECT_EQ(0, zTarget.nLoads);
    // The manager of key 0 has a limit of -1 and so no storage to write to.
    EXPECT_FALSE(zTarget.WriteData("x", 1));
}

TEST_F(OutOfCoreDataTest, ResidentListLinks)
{
    // Objects of key 0 are used so that no manager changes the links behind the test's back.
    QrvTestPayload zA(0);
    QrvTestPayload zB(0);
    QrvTestPayload zC(0);
    ASSERT_TRUE(zB.LinkAfter(&zA));
    ASSERT_TRUE(zC.LinkAfter(&zB));
    // B already sits between A and C, so linking it again is refused with one report and the chain
    // stays as it was.
    EXPECT_FALSE(zB.LinkAfter(&zC));
    EXPECT_EQ(1, QrvHookCalls());
    zB.Unlink();
    EXPECT_EQ(&zC, zA.GetNewer());
    EXPECT_EQ(&zA, zC.GetOlder());
    EXPECT_EQ(nullptr, zB.GetNewer());
    EXPECT_EQ(nullptr, zB.GetOlder());
    // Linking behind an object that has a newer one keeps both directions.
    ASSERT_TRUE(zB.LinkAfter(&zA));
    EXPECT_EQ(&zB, zC.GetOlder());
    EXPECT_EQ(&zC, zB.GetNewer());
    // Unlinked by hand so that no object is destroyed while a neighbour still points to it.
    zA.Unlink();
    zB.Unlink();
    zC.Unlink();
}
