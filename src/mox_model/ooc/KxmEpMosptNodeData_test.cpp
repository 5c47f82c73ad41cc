/*
 * Checks how the three point-tree payloads are sized, stored, swapped out, reloaded and read by
 * prefix. The helpers fill payloads with predictable values, and Record, passed as the visitor,
 * copies what it is given into a Seen whose address travels as the user value. Expected records
 * are put together with AppendCount and Append and compared with the stored bytes. Activating one
 * payload can push out another, so the tests copy the vectors they need before the next Activate.
 * QrvHookCalls shows how many failures were reported.
 */
#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"
#include "mox_model/ooc/KxmEpMosptNodePointData.h"
#include "mox_model/ooc/KxmEpMosptNodeSearchData.h"

#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace mox;

namespace {

// What a visitor saw.
struct Seen {
    int nCalls = 0;
    uint32_t nCount = 0;
    bool bAligned = true;
    std::vector<float> vecCoords;
    std::vector<float> vecNormals;
    std::vector<unsigned char> vecColours;
    bool bHadNormals = false;
    bool bHadColours = false;
};

bool Record(uint64_t nUser, uint32_t nCount, const float* afCoords, const float* afNormals,
            const unsigned char* abColours)
{
    // Turns the number made by UserOf back into the object, which must therefore outlive the
    // visiting call.
    Seen& z = *reinterpret_cast<Seen*>(static_cast<uintptr_t>(nUser));
    ++z.nCalls;
    z.nCount = nCount;
    const auto Aligned = [](const void* p) { return reinterpret_cast<uintptr_t>(p) % alignof(float) == 0; };
    z.bAligned = Aligned(afCoords) && (afNormals == nullptr || Aligned(afNormals));
    // The values are copied because the pointers may lead into direct data that is released as
    // soon as the visitor returns.
    z.vecCoords.assign(afCoords, afCoords + 3 * nCount);
    z.bHadNormals = afNormals != nullptr;
    z.bHadColours = abColours != nullptr;
    if (afNormals != nullptr)
        z.vecNormals.assign(afNormals, afNormals + 3 * nCount);
    if (abColours != nullptr)
        z.vecColours.assign(abColours, abColours + 4 * nCount);
    return true;
}

uint64_t UserOf(Seen& z)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&z));
}

std::vector<float> Floats(size_t n, float fStart)
{
    std::vector<float> vec(n);
    // Neighbouring values differ, so a section read from a wrong offset does not compare equal.
    for (size_t i = 0; i < n; ++i)
        vec[i] = fStart + 0.25f * static_cast<float>(i);
    return vec;
}

std::vector<unsigned char> Bytes(size_t n, int nSeed)
{
    std::vector<unsigned char> vec(n);
    // The cast wraps the values modulo 256, but neighbours still differ, so a shifted read shows
    // up here too.
    for (size_t i = 0; i < n; ++i)
        vec[i] = static_cast<unsigned char>(nSeed + 7 * i);
    return vec;
}

template <class T>
std::vector<T> Prefix(const std::vector<T>& vec, size_t n)
{
    return std::vector<T>(vec.begin(), vec.begin() + static_cast<std::ptrdiff_t>(n));
}

void FillPoints(KxmEpMosptNodePointData& z, size_t nPoints, bool bNormals, bool bColours)
{
    // Needs at least one point, because element 0 is written right after. One flag is set to 1 so
    // that the flags section is not all zeros.
    z.m_vnFlags.assign(nPoints, 0);
    z.m_vnFlags[0] = 1;
    z.m_vfCoords = Floats(3 * nPoints, 1.0f);
    z.m_vfNormals = bNormals ? Floats(3 * nPoints, -5.0f) : std::vector<float>();
    z.m_vbyColours = bColours ? Bytes(4 * nPoints, 3) : std::vector<unsigned char>();
    z.SetModified();
}

void FillBuffer(KxmEpMosptNodeExPointData& z, size_t nPoints, bool bNormals, bool bColours)
{
    z.m_vfCoords = Floats(3 * nPoints, 10.0f);
    z.m_vfNormals = bNormals ? Floats(3 * nPoints, -2.0f) : std::vector<float>();
    z.m_vbyColours = bColours ? Bytes(4 * nPoints, 11) : std::vector<unsigned char>();
    z.m_vnSourceIndices.resize(nPoints);
    // The indices start at 2 to the power 32, so a source index cut to 32 bits anywhere on the way
    // would be noticed.
    for (size_t i = 0; i < nPoints; ++i)
        z.m_vnSourceIndices[i] = 0x100000000ull + i;
    z.SetModified();
}

template <class T>
void Append(std::vector<unsigned char>& vec, const std::vector<T>& vecValues)
{
    // Takes the values in native byte order, as MogMosptPutSection does when it writes a section.
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(vecValues.data());
    vec.insert(vec.end(), pb, pb + vecValues.size() * sizeof(T));
}

void AppendCount(std::vector<unsigned char>& vec, uint64_t n)
{
    // Spelled out here instead of calling MogMosptPutCount, so that the expected bytes do not rest
    // on the code being tested.
    for (int i = 0; i < 8; ++i)
        vec.push_back(static_cast<unsigned char>(n >> (8 * i)));
}

class MosptNodeDataTest : public QrvOutOfCoreTest {
protected:
    void SetUp() override
    {
        QrvOutOfCoreTest::SetUp();
        // The owner is made after the base set-up and dropped before the base tear-down. Its key
        // is what the tests construct their payloads with.
        m_pzOwner = NewOwner(1);
        m_nKey = KeyOf(m_pzOwner);
    }
    void TearDown() override
    {
        m_pzOwner.reset();
        QrvOutOfCoreTest::TearDown();
    }

    std::vector<unsigned char> Stored(KxmEpOutOfCoreData& z)
    {
        // Reads the raw record through the payload's own storage, past OnLoad, so the vectors stay
        // as they are.
        std::vector<unsigned char> vec(static_cast<size_t>(z.GetStoredSize()));
        EXPECT_TRUE(z.ReadData(vec.data(), vec.size()));
        return vec;
    }

    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> m_pzOwner;
    int32_t m_nKey = 0;
};

} // namespace

TEST_F(MosptNodeDataTest, ReservedSizes)
{
    KxmEpMosptNodePointData zPoints(m_nKey);
    KxmEpMosptNodeExPointData zBuffer(m_nKey);
    KxmEpMosptNodeSearchData zSearch(m_nKey);
    EXPECT_EQ(1050u, zPoints.OnGetReservedSize(1000));
    EXPECT_EQ(2000u, zBuffer.OnGetReservedSize(1000));
    EXPECT_EQ(1000u, zSearch.OnGetReservedSize(1000));
    // 232 times 1.05 is 243.6, so this pins down that the fraction is dropped and not rounded up.
    EXPECT_EQ(243u, zPoints.OnGetReservedSize(232));
}

TEST_F(MosptNodeDataTest, PointRecordIsLaidOutAsCountsThenSections)
{
    KxmEpMosptNodePointData z(m_nKey);
    ASSERT_TRUE(z.Activate());
    FillPoints(z, 10, true, true);
    // Called directly, so the record is written while the vectors are still in memory to compare
    // with.
    ASSERT_TRUE(z.OnSave());
    EXPECT_EQ(10u, z.GetStoredPointCount());
    EXPECT_EQ(32u + 40 + 120 + 120 + 40, z.GetStoredSize());
    std::vector<unsigned char> vecExpected;
    // Ten points give 10 flags, 30 coordinates, 30 normals and 40 colour bytes; the counts are
    // numbers of values, not of bytes or points.
    for (uint64_t n : {10, 30, 30, 40})
        AppendCount(vecExpected, n);
    Append(vecExpected, z.m_vnFlags);
    Append(vecExpected, z.m_vfCoords);
    Append(vecExpected, z.m_vfNormals);
    Append(vecExpected, z.m_vbyColours);
    EXPECT_EQ(vecExpected, Stored(z));
}

TEST_F(MosptNodeDataTest, BufferRecordKeepsSourceIndicesLast)
{
    KxmEpMosptNodeExPointData z(m_nKey);
    ASSERT_TRUE(z.Activate());
    FillBuffer(z, 5, false, true);
    ASSERT_TRUE(z.OnSave());
    EXPECT_EQ(5u, z.GetStoredPointCount());
    EXPECT_EQ(32u + 60 + 20 + 40, z.GetStoredSize());
    // The record has 152 bytes, so 304 are reserved for it.
    EXPECT_EQ(2 * z.GetStoredSize(), z.GetReservedSize());
    std::vector<unsigned char> vecExpected;
    // The missing normals still have their count of 0 in the header, but take no bytes between the
    // coordinates and the colours.
    for (uint64_t n : {15, 0, 20, 5})
        AppendCount(vecExpected, n);
    Append(vecExpected, z.m_vfCoords);
    Append(vecExpected, z.m_vbyColours);
    Append(vecExpected, z.m_vnSourceIndices);
    EXPECT_EQ(vecExpected, Stored(z));
}

TEST_F(MosptNodeDataTest, PayloadsSurviveBeingSwappedOut)
{
    KxmEpMosptNodePointData zPoints(m_nKey);
    KxmEpMosptNodeExPointData zBuffer(m_nKey);
    KxmEpMosptNodeSearchData zSearch(m_nKey);
    ASSERT_TRUE(zPoints.Activate());
    FillPoints(zPoints, 7, true, false);
    // Copied now, because being swapped out frees the payload's own vectors.
    const std::vector<float> vecCoords = zPoints.m_vfCoords;
    const std::vector<float> vecNormals = zPoints.m_vfNormals;
    ASSERT_TRUE(zBuffer.Activate());
    FillBuffer(zBuffer, 4, true, true);
    const std::vector<uint64_t> vecSources = zBuffer.m_vnSourceIndices;
    const std::vector<unsigned char> vecColours = zBuffer.m_vbyColours;
    ASSERT_TRUE(zSearch.Activate());
    zSearch.m_vnPointIndices = {3, 0, 2, 1};
    zSearch.m_vnCellEnds.assign(64, 4);
    zSearch.m_vfPlanes = Floats(9, 0.5f);
    zSearch.SetModified();
    // Limit 1: the search data pushed the others out and freed them.
    EXPECT_FALSE(zPoints.IsResident());
    EXPECT_TRUE(zPoints.m_vfCoords.empty());
    EXPECT_TRUE(zBuffer.m_vnSourceIndices.empty());

    ASSERT_TRUE(zPoints.Activate());
    EXPECT_EQ(vecCoords, zPoints.m_vfCoords);
    EXPECT_EQ(vecNormals, zPoints.m_vfNormals);
    EXPECT_EQ(7u, zPoints.m_vnFlags.size());
    EXPECT_EQ(1u, zPoints.m_vnFlags[0]);
    // A section saved empty comes back empty, which is how a payload without colours stays one.
    EXPECT_TRUE(zPoints.m_vbyColours.empty());
    ASSERT_TRUE(zBuffer.Activate());
    EXPECT_EQ(vecSources, zBuffer.m_vnSourceIndices);
    EXPECT_EQ(vecColours, zBuffer.m_vbyColours);
    ASSERT_TRUE(zSearch.Activate());
    EXPECT_EQ((std::vector<uint32_t>{3, 0, 2, 1}), zSearch.m_vnPointIndices);
    EXPECT_EQ(64u, zSearch.m_vnCellEnds.size());
    EXPECT_EQ(Floats(9, 0.5f), zSearch.m_vfPlanes);
    EXPECT_EQ(0, QrvHookCalls());
}

TEST_F(MosptNodeDataTest, NeverSavedLoadsEmpty)
{
    KxmEpMosptNodePointData zPoints(m_nKey);
    KxmEpMosptNodeExPointData zBuffer(m_nKey);
    KxmEpMosptNodeSearchData zSearch(m_nKey);
    // With nothing stored, OnLoad succeeds at once, so the hook must stay silent as well.
    for (KxmEpOutOfCoreData* p : std::vector<KxmEpOutOfCoreData*>{&zPoints, &zBuffer, &zSearch})
        EXPECT_TRUE(p->OnLoad());
    EXPECT_TRUE(zPoints.m_vnFlags.empty());
    EXPECT_TRUE(zBuffer.m_vfCoords.empty());
    EXPECT_TRUE(zSearch.m_vnPointIndices.empty());
    EXPECT_EQ(0, QrvHookCalls());
}

TEST_F(MosptNodeDataTest, DamagedRecordsFailToLoadAndKeepTheVectors)
{
    std::vector<unsigned char> vecZeros(64, 0);
    std::vector<unsigned char> vecWrongCounts;
    for (uint64_t n : {2, 3, 0, 0})
        AppendCount(vecWrongCounts, n);
    // The header leaves 16 bytes. Read as a point record, 2 flags take 8 of them and the 3
    // coordinates need 12; read as a buffer record, 2 coordinates take 8 and the 3 normals need
    // 12.
    vecWrongCounts.resize(32 + 4 + 12, 0);
    std::vector<unsigned char> vecHugeCounts;
    for (uint64_t n : {uint64_t(1) << 62, uint64_t(1) << 62, uint64_t(0), uint64_t(0)})
        AppendCount(vecHugeCounts, n);
    // 2 to the power 62 values of 4 bytes would wrap to 0 bytes in 64 bits. The 8 bytes after the
    // header hold 2 such values, so the division in MogMosptSectionsMatch refuses the count.
    vecHugeCounts.resize(40, 0);
    struct Case {
        const char* acWhat;
        const std::vector<unsigned char>* pvec;
        size_t nSize;
    };
    // The first three cases use only the start of vecZeros: 31 is one byte less than the four
    // counts of a point or buffer record.
    const Case aCases[] = {{"one byte", &vecZeros, 1},
                           {"short of the point header", &vecZeros, 31},
                           {"short of the search header", &vecZeros, 23},
                           {"counts too many for the size", &vecWrongCounts, vecWrongCounts.size()},
                           {"counts that overflow", &vecHugeCounts, vecHugeCounts.size()}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acWhat);
        KxmEpMosptNodePointData zPoints(m_nKey);
        KxmEpMosptNodeExPointData zBuffer(m_nKey);
        KxmEpMosptNodeSearchData zSearch(m_nKey);
        zPoints.m_vfCoords = {1, 2, 3};
        zBuffer.m_vfCoords = {4, 5, 6};
        zSearch.m_vnPointIndices = {9};
        // Reset in each round, since all cases run in one test and the count of 3 below is meant
        // for one case alone.
        QrvHookCalls() = 0;
        // WriteData stores the bytes without going through OnSave, so the vectors set above are
        // not written and the buffer's stored point count stays 0.
        for (KxmEpOutOfCoreData* p : std::vector<KxmEpOutOfCoreData*>{&zPoints, &zBuffer, &zSearch})
            ASSERT_TRUE(p->WriteData(c.pvec->data(), c.nSize));
        EXPECT_FALSE(zPoints.OnLoad());
        EXPECT_FALSE(zBuffer.OnLoad());
        EXPECT_FALSE(zSearch.OnLoad());
        EXPECT_EQ((std::vector<float>{1, 2, 3}), zPoints.m_vfCoords);
        EXPECT_EQ((std::vector<float>{4, 5, 6}), zBuffer.m_vfCoords);
        EXPECT_EQ((std::vector<uint32_t>{9}), zSearch.m_vnPointIndices);
        // One report for each failed load, not one for each level that passes the failure on.
        EXPECT_EQ(3, QrvHookCalls());
        // The prefix readers check the same record before reading from it
        // (an empty coordinate vector sends the buffer to its record).
        zBuffer.m_vfCoords.clear();
        Seen zSeen;
        float afCoords[3];
        EXPECT_FALSE(zPoints.VisitPoints(1, UserOf(zSeen), &Record));
        // The buffer's stored point count is still 0, so asking for 1 point is refused before
        // anything is copied.
        EXPECT_FALSE(zBuffer.CopyPoints(1, afCoords, nullptr, nullptr));
        EXPECT_EQ(0, zSeen.nCalls);
    }
}

TEST_F(MosptNodeDataTest, VisitingNoPointsCallsNothing)
{
    KxmEpMosptNodePointData zPoints(m_nKey);
    KxmEpMosptNodeExPointData zBuffer(m_nKey);
    Seen z;
    EXPECT_TRUE(zPoints.VisitPoints(0, UserOf(z), &Record));
    EXPECT_TRUE(zBuffer.VisitPoints(0, UserOf(z), &Record));
    // A count of 0 is answered before the buffers are looked at, which is why null is accepted
    // here.
    EXPECT_TRUE(zPoints.CopyPoints(0, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, z.nCalls);
    // Points asked of an object that holds none and stored none.
    EXPECT_FALSE(zPoints.VisitPoints(1, UserOf(z), &Record));
    EXPECT_FALSE(zBuffer.VisitPoints(1, UserOf(z), &Record));
    EXPECT_EQ(0, z.nCalls);
    // Just the two refused visits are reported; the three calls with a count of 0 add nothing.
    EXPECT_EQ(2, QrvHookCalls());
}

TEST_F(MosptNodeDataTest, PrefixesOfSwappedOutPayloadsAreReadWithoutLoading)
{
    KxmEpMosptNodePointData zPoints(m_nKey);
    KxmEpMosptNodeExPointData zBuffer(m_nKey);
    KxmEpMosptNodeSearchData zOther(m_nKey);
    // The point record is stored first; its entry of 1.05 times 352 bytes
    // leaves the buffer's entry at an odd position of the swap file.
    ASSERT_TRUE(zPoints.Activate());
    FillPoints(zPoints, 10, true, true);
    const std::vector<float> vecPointCoords = zPoints.m_vfCoords;
    const std::vector<float> vecPointNormals = zPoints.m_vfNormals;
    const std::vector<unsigned char> vecPointColours = zPoints.m_vbyColours;
    ASSERT_TRUE(zBuffer.Activate());
    FillBuffer(zBuffer, 6, false, true);
    const std::vector<float> vecBufferCoords = zBuffer.m_vfCoords;
    const std::vector<unsigned char> vecBufferColours = zBuffer.m_vbyColours;
    // Activated to push the two payloads above out of memory; its own content does not matter.
    ASSERT_TRUE(zOther.Activate());
    ASSERT_FALSE(zPoints.IsResident());
    ASSERT_FALSE(zBuffer.IsResident());
    EXPECT_EQ(352u, zPoints.GetStoredSize());
    EXPECT_EQ(369u, zPoints.GetReservedSize());

    {
        Seen z;
        ASSERT_TRUE(zPoints.VisitPoints(4, UserOf(z), &Record));
        EXPECT_EQ(1, z.nCalls);
        EXPECT_EQ(4u, z.nCount);
        // Must hold on either path, whether the floats are handed over in place or copied first.
        EXPECT_TRUE(z.bAligned);
        // Four points are 12 floats, and 16 bytes of colour.
        EXPECT_EQ(Prefix(vecPointCoords, 12), z.vecCoords);
        EXPECT_EQ(Prefix(vecPointNormals, 12), z.vecNormals);
        EXPECT_EQ(Prefix(vecPointColours, 16), z.vecColours);
    }
    {
        // Colours but no normals: the colours follow the coordinates.
        Seen z;
        ASSERT_TRUE(zBuffer.VisitPoints(3, UserOf(z), &Record));
        EXPECT_EQ(1, z.nCalls);
        EXPECT_TRUE(z.bAligned);
        EXPECT_FALSE(z.bHadNormals);
        EXPECT_TRUE(z.bHadColours);
        EXPECT_EQ(Prefix(vecBufferCoords, 9), z.vecCoords);
        EXPECT_EQ(Prefix(vecBufferColours, 12), z.vecColours);
    }
    {
        std::vector<float> vecCoords(9);
        std::vector<float> vecNormals(9);
        std::vector<unsigned char> vecColours(12);
        ASSERT_TRUE(zPoints.CopyPoints(3, vecCoords.data(), vecNormals.data(), vecColours.data()));
        EXPECT_EQ(Prefix(vecPointCoords, 9), vecCoords);
        EXPECT_EQ(Prefix(vecPointNormals, 9), vecNormals);
        EXPECT_EQ(Prefix(vecPointColours, 12), vecColours);
        // Null because the buffer has no normals. The colours are then looked for right after the
        // 6 stored coordinates, at 32 + 72 = 104.
        ASSERT_TRUE(zBuffer.CopyPoints(3, vecCoords.data(), nullptr, vecColours.data()));
        EXPECT_EQ(Prefix(vecBufferCoords, 9), vecCoords);
        EXPECT_EQ(Prefix(vecBufferColours, 12), vecColours);
    }
    // Neither reader made anything resident.
    EXPECT_FALSE(zPoints.IsResident());
    EXPECT_FALSE(zBuffer.IsResident());
    EXPECT_TRUE(zOther.IsResident());
    EXPECT_EQ(0, QrvHookCalls());

    // More points than were stored is refused, not read past the record.
    Seen z;
    // Room for 11 points, one more than were stored, so the destination is large enough for the
    // count asked for.
    std::vector<float> vecCoords(33);
    EXPECT_FALSE(zPoints.VisitPoints(11, UserOf(z), &Record));
    EXPECT_FALSE(zPoints.CopyPoints(11, vecCoords.data(), nullptr, nullptr));
    EXPECT_EQ(0, z.nCalls);

    // Resident again, the same prefixes come from memory.
    ASSERT_TRUE(zBuffer.Activate());
    // The coordinates are back in the vector, which makes VisitPoints take the path for held
    // points.
    Seen zMemory;
    ASSERT_TRUE(zBuffer.VisitPoints(3, UserOf(zMemory), &Record));
    EXPECT_EQ(Prefix(vecBufferCoords, 9), zMemory.vecCoords);
    EXPECT_EQ(Prefix(vecBufferColours, 12), zMemory.vecColours);
}
