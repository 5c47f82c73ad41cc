/*
 * Drives the record container over an in-memory file and checks it from two sides: through its
 * public calls, and by parsing the raw bytes independently. The fixture builds a container over a
 * byte vector; tests add, read and remove files through it, then walk the records to compare
 * positions, sizes and used flags with worked numbers. Later tests cut or overwrite the bytes
 * behind the container's back, while its end position and tree root stay in memory, and expect
 * exceptions of the kernel's own kind. Many tests point the fixture's container at a local file,
 * and must then walk that file's bytes.
 */
#include "mox_utility/storage/SingleFileFileContainer.h"

#include "mox_utility/storage/KxuFileContainerTestAid.h"
#include "mox_utility/storage/StorageTestSupport.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>

using namespace mox;
using mox::mox_private_mox_utility_KxuFileContainer::SingleFileFileContainer;
using filetest::LogCapture;
using storagetest::ByteBuilder;
using storagetest::Bytes;
using storagetest::Pattern;
using storagetest::RaisesRuntimeError;
using storagetest::VectorFile;

namespace {

// A record as the layout describes it, read straight from the bytes.
struct RawRecord {
    // Counted from the start of the file, not of the container, so it compares directly with the
    // indices AddFile returns.
    size_t iPos;
    unsigned eType;
    bool bUsed;
    // Room in the record, which may exceed the stored file: the difference is slack that stays
    // with the record.
    uint64_t iBody;
    // Length of the stored file in a used record; in an unused one, 24 marks a tree node and 0 a
    // record too small for the tree.
    uint64_t iFile;
    // The overhead is header plus trailer: 4 + 3 = 7 bytes for a short record, 18 + 10 = 28 for a
    // long one.
    size_t Length() const { return static_cast<size_t>(iBody) + (eType == 1 ? 7 : 28); }
};

// Reads a size field whose width follows from the record type: one byte for type 1, eight
// little-endian bytes otherwise. Both ways index with at(), so a position past the end throws
// instead of reading stray memory.
uint64_t Field(const Bytes& ab, size_t iAt, unsigned eType)
{
    return eType == 1 ? ab.at(iAt) : storagetest::GetU64(ab, iAt);
}

// Walks the records from iFirst to iEnd, checking that each trailer repeats
// its header and that the records tile the area.
std::vector<RawRecord> Walk(const Bytes& ab, size_t iFirst, size_t iEnd)
{
    std::vector<RawRecord> vec;
    size_t iPos = iFirst;
    // Each step moves on by the overhead plus the body, so even an empty record advances the walk
    // by 7 bytes.
    while (iPos < iEnd) {
        RawRecord r;
        r.iPos = iPos;
        r.eType = ab.at(iPos);
        EXPECT_TRUE(r.eType == 1 || r.eType == 2) << "at " << iPos;
        // EXPECT_TRUE does not stop the walk, and without a known type the width of the following
        // fields is unknown. The final check then fails too, as iPos has not reached iEnd.
        if (r.eType != 1 && r.eType != 2)
            break;
        const size_t w = r.eType == 1 ? 1 : 8;
        r.bUsed = (ab.at(iPos + 1) & 1) != 0;
        r.iBody = Field(ab, iPos + 2, r.eType);
        r.iFile = Field(ab, iPos + 2 + w, r.eType);
        // Skips type, flags, two sizes and the body. A short record at 18 with body 10 has its
        // trailer at 18 + 2 + 2 + 10 = 32.
        const size_t iTrailer = iPos + 2 + 2 * w + static_cast<size_t>(r.iBody);
        EXPECT_EQ(r.iBody, Field(ab, iTrailer, r.eType));
        EXPECT_EQ(r.eType, ab.at(iTrailer + w));
        // The header's flag is masked to bit 0, but the trailer byte must be exactly 0 or 1, so a
        // stray bit there fails.
        EXPECT_EQ(r.bUsed ? 1 : 0, ab.at(iTrailer + w + 1));
        vec.push_back(r);
        iPos += r.Length();
    }
    // The last record must end exactly on the end position: a gap or an overlap anywhere shifts
    // the walk and shows up here at the latest.
    EXPECT_EQ(iEnd, iPos);
    return vec;
}

// The container keeps a pointer to a file it does not own, so m_pzContainer is declared last: it
// is built after m_zFile and destroyed before it.
class SingleFileContainerTest : public ::testing::Test {
protected:
    SingleFileContainerTest() : m_pzContainer(KxuFileContainer::CreateSingleFileContainer(&m_zFile)) {}

    uint64_t Add(const Bytes& ab)
    {
        // One source serves all calls, so its old content is replaced and its position set back to
        // 0 before each add.
        storagetest::Fill(m_zSource, ab);
        return m_pzContainer->AddFile(&m_zSource);
    }
    Bytes Read(uint64_t iFile)
    {
        // The open window locks the container. The unique_ptr ends that lock on return, after the
        // bytes have been copied out, so the next operation can run.
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToRead(iFile));
        return storagetest::ReadAllOf(pzFile.get());
    }
    // Parses m_zFile only. A test that has reset the container onto a local file has to call Walk
    // with that file's bytes.
    std::vector<RawRecord> Records()
    {
        return Walk(m_zFile.Data(), m_pzContainer->GetFirstRecordBasePosition(),
                    m_pzContainer->GetBaseEndPosition());
    }

    // Has to be on for RaisesRuntimeError, which looks up the raised check text in the log.
    LogCapture m_log;
    VectorFile m_zFile;
    VectorFile m_zSource;
    std::unique_ptr<SingleFileFileContainer> m_pzContainer;
};

} // namespace

TEST_F(SingleFileContainerTest, LayoutByteForByte)
{
    // The last two bytes read as a trailer of type 0 with the used bit set, which is what a look
    // back from the first record finds.
    const Bytes abHeader = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(abHeader, m_zFile.Data());
    EXPECT_EQ(18u, m_pzContainer->GetFirstRecordBasePosition());

    const Bytes abA = Pattern(10, 1);
    const Bytes abB = Pattern(300, 2);
    EXPECT_EQ(18u, Add(abA));
    // The first record takes 10 + 7 = 17 bytes, so the second starts at 18 + 17 = 35 and ends at
    // 35 + 300 + 28 = 363.
    EXPECT_EQ(35u, Add(abB));
    Bytes abExpected = ByteBuilder()
                           .Raw(abHeader)
                           // short used record: type, flags, body 10, file 10, bytes, trailer
                           .U8(1).U8(1).U8(10).U8(10).Raw(abA).U8(10).U8(1).U8(1)
                           // long used record of 300 = 0x12C bytes
                           .U8(2).U8(1).U64(300).U64(300).Raw(abB).U64(300).U8(2).U8(1)
                           .Get();
    ASSERT_EQ(abExpected, m_zFile.Data());
    EXPECT_EQ(363u, m_pzContainer->GetBaseEndPosition());

    // A body of 10 is too small for a tree node: it is marked unused with
    // file size 0, and only merging will reclaim it.
    m_pzContainer->RemoveFile(18);
    // Offsets inside the record at 18: flags at 19, file size at 21, and the trailer's flags at
    // 34. The body sizes and the old data stay.
    abExpected[19] = 0;
    abExpected[21] = 0;
    abExpected[34] = 0;
    ASSERT_EQ(abExpected, m_zFile.Data());

    // Removing the long record merges it backwards into one unused record
    // of 28 + 317 bytes: short grew past 255, so it turned long.
    m_pzContainer->RemoveFile(35);
    // Only the header, the three links and the trailer change; the old bytes between them must
    // remain. The trailer sits at 18 + 18 + 317 = 353, and the links are 0 because this is the
    // only node.
    const Bytes abNode = ByteBuilder().U8(2).U8(0).U64(317).U64(24).U64(0).U64(0).U64(0).Get();
    std::copy(abNode.begin(), abNode.end(), abExpected.begin() + 18);
    const Bytes abTrailer = ByteBuilder().U64(317).U8(2).U8(0).Get();
    std::copy(abTrailer.begin(), abTrailer.end(), abExpected.begin() + 353);
    ASSERT_EQ(abExpected, m_zFile.Data());
    EXPECT_EQ(363u, m_pzContainer->GetBaseEndPosition());

    // 50 bytes into a body of 317: split. The remainder of 267 bytes is a
    // long node at 18 + 28 + 50 = 96 with body 239; the record at 18 becomes
    // short with body 50 + 21 = 71.
    const Bytes abC = Pattern(50, 3);
    EXPECT_EQ(18u, Add(abC));
    // The split point was computed with long overhead, 18 + 28 + 50 = 96. A short record needs 21
    // bytes less overhead, and these go into the body so that it still ends at 96.
    const Bytes abUsed = ByteBuilder().U8(1).U8(1).U8(71).U8(50).Raw(abC).Get();
    std::copy(abUsed.begin(), abUsed.end(), abExpected.begin() + 18);
    // The trailer starts at 18 + 4 + 71 = 93. Bytes 72 to 92 are slack and keep whatever was there
    // before.
    const Bytes abUsedTrailer = {71, 1, 1};
    std::copy(abUsedTrailer.begin(), abUsedTrailer.end(), abExpected.begin() + 93);
    const Bytes abRest = ByteBuilder().U8(2).U8(0).U64(239).U64(24).U64(0).U64(0).U64(0).Get();
    std::copy(abRest.begin(), abRest.end(), abExpected.begin() + 96);
    const Bytes abRestTrailer = ByteBuilder().U64(239).U8(2).U8(0).Get();
    std::copy(abRestTrailer.begin(), abRestTrailer.end(), abExpected.begin() + 353);
    ASSERT_EQ(abExpected, m_zFile.Data());

    EXPECT_EQ(abC, Read(18));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(SingleFileContainerTest, ContainerMayStartInsideTheFile)
{
    // Drops the header the fixture's container wrote and leaves five foreign bytes. The new header
    // then takes bytes 5 to 22, which puts the first record at 23.
    m_zFile.Data().assign(5, 0xAA);
    m_zFile.OnSeek(5, KxuFile::FROM_BEGIN);
    m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&m_zFile));
    EXPECT_EQ(23u, m_pzContainer->GetFirstRecordBasePosition());
    const uint64_t i1 = Add(Pattern(40, 1));
    const uint64_t i2 = Add(Pattern(40, 2));
    EXPECT_EQ(23u, i1);
    m_pzContainer->RemoveFile(i2);
    m_pzContainer->RemoveFile(i1);
    // With both files gone, the space must be a single record again, whichever way the two were
    // joined.
    ASSERT_EQ(1u, Records().size());
    EXPECT_EQ(Bytes(5, 0xAA), Bytes(m_zFile.Data().begin(), m_zFile.Data().begin() + 5));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(SingleFileContainerTest, ShortAndLongRecords)
{
    struct Case {
        size_t n;
        unsigned eType;
        size_t nLength;
    };
    // 255 is the largest body a one-byte size can hold. One byte more needs the long form, so the
    // record grows from 262 to 284 bytes. An empty file still takes 7 bytes and so gets an index
    // of its own.
    const Case aCases[] = {{0, 1, 7}, {1, 1, 8}, {255, 1, 262}, {256, 2, 284}, {300, 2, 328}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.n);
        const uint64_t iEnd = m_pzContainer->GetBaseEndPosition();
        const Bytes ab = Pattern(c.n, 5);
        // Nothing has been freed, so each file must land at the previous end position.
        EXPECT_EQ(iEnd, Add(ab));
        EXPECT_EQ(iEnd + c.nLength, m_pzContainer->GetBaseEndPosition());
        EXPECT_EQ(c.eType, m_zFile.Data()[iEnd]);
        EXPECT_EQ(ab, Read(iEnd));
    }
}

TEST_F(SingleFileContainerTest, FreedRecordIsReusedAndSplitOnlyWhenMuchLarger)
{
    struct Case {
        size_t n;
        bool bSplit;
    };
    // A freed body of 100: a request of n splits only when 100 > n + 81.
    for (const Case& c : {Case{19, false}, Case{18, true}, Case{100, false}}) {
        SCOPED_TRACE(c.n);
        VectorFile zFile;
        m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
        const uint64_t iFirst = Add(Pattern(100, 1));
        // A used record behind the freed one fixes where the reused space must end; its position
        // is checked after the reuse.
        const uint64_t iBarrier = Add(Pattern(5, 2));
        m_pzContainer->RemoveFile(iFirst);
        const Bytes ab = Pattern(c.n, 3);
        EXPECT_EQ(iFirst, Add(ab));
        EXPECT_EQ(ab, Read(iFirst));
        const auto vec = Walk(zFile.Data(), 18, m_pzContainer->GetBaseEndPosition());
        ASSERT_EQ(c.bSplit ? 3u : 2u, vec.size());
        // Without a split the record keeps its body of 100 and only the file size tells how much
        // is stored. With 18 bytes the cut leaves 107 - 25 = 82 bytes for a new record.
        EXPECT_EQ(c.bSplit ? c.n : 100u, vec[0].iBody);
        EXPECT_EQ(c.n, vec[0].iFile);
        if (c.bSplit) {
            // 82 bytes left: a short node of body 75.
            EXPECT_FALSE(vec[1].bUsed);
            EXPECT_EQ(75u, vec[1].iBody);
            EXPECT_EQ(24u, vec[1].iFile);
        }
        EXPECT_EQ(iBarrier, vec.back().iPos);
        EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    }
}

TEST_F(SingleFileContainerTest, UsedNeighbourAbsorbsSmallFreedRecord)
{
    // X (100 bytes), Y (10), Z (10): Y goes into X's slack.
    const uint64_t iX = Add(Pattern(100, 1));
    const uint64_t iY = Add(Pattern(10, 2));
    const uint64_t iZ = Add(Pattern(10, 3));
    m_pzContainer->RemoveFile(iY);
    auto vec = Records();
    ASSERT_EQ(2u, vec.size());
    // The whole record of Y becomes slack, overhead included: 100 + 10 + 7 = 117. The file size
    // stays 100, so reading X is unaffected.
    EXPECT_EQ(117u, vec[0].iBody);
    EXPECT_EQ(100u, vec[0].iFile);
    EXPECT_TRUE(vec[0].bUsed);
    EXPECT_EQ(iZ, vec[1].iPos);
    EXPECT_EQ(Pattern(100, 1), Read(iX));

    // A record with body 100 holding 50 bytes: freeing 60 after it gives
    // a slack of 117, more than 81, so all the slack goes back as one
    // unused record behind the 50 bytes.
    VectorFile zFile;
    m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
    const uint64_t iA = Add(Pattern(100, 1));
    const uint64_t iB = Add(Pattern(60, 2));
    const uint64_t iC = Add(Pattern(5, 3));
    m_pzContainer->RemoveFile(iA);
    // 50 bytes into a body of 100 do not split, as 100 is not above 50 + 81, so 50 bytes of slack
    // remain.
    EXPECT_EQ(iA, Add(Pattern(50, 4)));
    m_pzContainer->RemoveFile(iB);
    vec = Walk(zFile.Data(), 18, m_pzContainer->GetBaseEndPosition());
    ASSERT_EQ(3u, vec.size());
    EXPECT_EQ(50u, vec[0].iBody);
    EXPECT_EQ(50u, vec[0].iFile);
    EXPECT_FALSE(vec[1].bUsed);
    EXPECT_EQ(iA + 57, vec[1].iPos);
    // The slack is 50 + 67 = 117 bytes. The new record starts at iA + 57 and spends 7 of them on
    // overhead, which leaves a body of 110.
    EXPECT_EQ(110u, vec[1].iBody);
    EXPECT_EQ(24u, vec[1].iFile);
    EXPECT_EQ(iC, vec[2].iPos);
    EXPECT_EQ(Pattern(50, 4), Read(iA));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(SingleFileContainerTest, RemovingNeighboursMergesThem)
{
    // Three long records in every removal order end as one unused record.
    const int aaOrder[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // The orders cover a last removal with free space behind it, before it, and on both sides.
    for (const auto& aOrder : aaOrder) {
        VectorFile zFile;
        m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
        uint64_t ai[3];
        for (int i = 0; i < 3; ++i)
            ai[i] = Add(Pattern(300 + i, i));
        for (int i : aOrder)
            m_pzContainer->RemoveFile(ai[i]);
        const auto vec = Walk(zFile.Data(), 18, m_pzContainer->GetBaseEndPosition());
        ASSERT_EQ(1u, vec.size());
        EXPECT_FALSE(vec[0].bUsed);
        // The bodies are 300 + 301 + 302 = 903 bytes. The overheads of all three records are
        // reclaimed, and one is spent again on the merged record: 959.
        EXPECT_EQ(3u * 28 + 903 - 28, vec[0].iBody);
        EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
        // The whole space serves the next file.
        EXPECT_EQ(18u, Add(Pattern(900, 9)));
    }
}

TEST_F(SingleFileContainerTest, EqualSizesChainOffOneTreeNode)
{
    // Free records of equal size separated by used ones: one tree node and
    // a chain; each is found and taken out again.
    std::vector<uint64_t> vecFree;
    for (int i = 0; i < 4; ++i) {
        // The 3-byte files added in between keep the 40-byte ones from touching each other, so
        // freeing those cannot simply join them.
        vecFree.push_back(Add(Pattern(40, i)));
        Add(Pattern(3, 10 + i));
    }
    for (uint64_t i : vecFree)
        m_pzContainer->RemoveFile(i);
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    // Taking out a chain member through a merge.
    m_pzContainer->RemoveFile(vecFree[2] + 47);
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    // A set, so that a record handed out twice leaves fewer than three entries.
    std::set<uint64_t> setReused;
    for (int i = 0; i < 3; ++i)
        setReused.insert(Add(Pattern(40, 20 + i)));
    EXPECT_EQ(3u, setReused.size());
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(SingleFileContainerTest, LockAndRemovedFiles)
{
    const uint64_t i1 = Add(Pattern(30, 1));
    {
        // The inner block sets the lifetime of the lock: it is released when pzFile is destroyed
        // at the closing brace, which the check after the block relies on.
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToReadWrite(i1));
        EXPECT_TRUE(m_pzContainer->IsLocked());
        EXPECT_EQ(0, pzFile->OnGetPosition());
        EXPECT_EQ(30, pzFile->OnGetLength());
        EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(3, 3)); }, "!IsLocked()"));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i1); }, "!IsLocked()"));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(i1); }, "!IsLocked()"));
        // A locked container makes the structure check return false with a log entry, where the
        // other operations raise.
        EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
        EXPECT_TRUE(LogCapture::Has("OnIsValidStructure", ""));
        // Inside its length the stored file can be rewritten, not grown.
        pzFile->OnSeek(28, KxuFile::FROM_BEGIN);
        // These two bytes fill positions 28 and 29 and leave the position at the limit of 30, so a
        // single further byte must raise.
        pzFile->OnWrite("zz", 2);
        EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite("z", 1); }, "Some data cannot be written."));
    }
    EXPECT_FALSE(m_pzContainer->IsLocked());
    Bytes abExpected = Pattern(30, 1);
    abExpected[28] = abExpected[29] = 'z';
    EXPECT_EQ(abExpected, Read(i1));
    {
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToRead(i1));
        EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite("z", 1); }, "IsWritable()"));
    }

    // Index 0 can stand for no file because the 18-byte header always comes before the first
    // record.
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(0); }, "iFile != NULL_FILE_INDEX"));
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(0); }, "iFile != NULL_FILE_INDEX"));
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->AddFile(nullptr); }, "pzFile != NULL"));
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OnOpenFile(i1, KxuFileContainer::OpenMode(3)); },
                                   "invalid mode flag"));
    // Position 5 lies inside the container header, below the first record at 18.
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(5); },
                                   "GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()"));

    m_pzContainer->RemoveFile(i1);
    erClear();
    // The override reports a removed file with a null pointer and a log entry; OpenFileToRead
    // turns that null into an exception. Neither may leave the container locked.
    EXPECT_EQ(nullptr, m_pzContainer->OnOpenFile(i1, KxuFileContainer::MODE_READ));
    EXPECT_TRUE(LogCapture::Has("SingleFileFileContainer::OpenExistingFile", "removed file poitner"));
    EXPECT_FALSE(m_pzContainer->IsLocked());
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i1); }, "pzFile != NULL"));

    const Bytes abBefore = m_zFile.Data();
    // Has to exist before the call, since it collects lines only from its construction on.
    // Removing a file twice prints a message and must not change a byte.
    storagetest::PrintCapture print;
    m_pzContainer->RemoveFile(i1);
    EXPECT_TRUE(print.Printed("already removed"));
    EXPECT_EQ(abBefore, m_zFile.Data());
}

TEST_F(SingleFileContainerTest, RandomAddsAndRemovesKeepTheStructure)
{
    for (unsigned uSeed : {1u, 2u, 3u}) {
        SCOPED_TRACE(uSeed);
        VectorFile zFile;
        m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
        std::mt19937 rng(uSeed);
        std::map<uint64_t, Bytes> mapLive;
        for (int iStep = 0; iStep < 300; ++iStep) {
            // An empty map forces an add, which also keeps the modulo by mapLive.size() below from
            // dividing by zero.
            const bool bAdd = mapLive.empty() || rng() % 100 < 55;
            if (bAdd) {
                // Three in four sizes stay under 120 and the rest reach 599, so short and long
                // records mix and merges cross the 255 limit.
                const size_t n = rng() % 4 == 0 ? rng() % 600 : rng() % 120;
                const Bytes ab = Pattern(n, static_cast<unsigned>(iStep));
                const uint64_t iFile = Add(ab);
                // The index of a new file must not be one that a live file still holds.
                ASSERT_EQ(0u, mapLive.count(iFile));
                mapLive[iFile] = ab;
            } else {
                auto it = mapLive.begin();
                std::advance(it, rng() % mapLive.size());
                m_pzContainer->RemoveFile(it->first);
                mapLive.erase(it);
            }
            // Checked after each step, so that a failure names the operation that broke the
            // structure.
            ASSERT_TRUE(m_pzContainer->OnIsValidStructure()) << "step " << iStep;
        }
        for (const auto& kv : mapLive)
            ASSERT_EQ(kv.second, Read(kv.first));
        size_t nUsed = 0;
        for (const RawRecord& r : Walk(zFile.Data(), 18, m_pzContainer->GetBaseEndPosition()))
            nUsed += r.bUsed ? 1 : 0;
        // More used records than live files would mean lost space, fewer a lost file.
        EXPECT_EQ(mapLive.size(), nUsed);
        for (const auto& kv : mapLive)
            m_pzContainer->RemoveFile(kv.first);
        // The first step always adds, so there is at least one record, and with everything freed
        // all of them must have merged into one.
        EXPECT_EQ(1u, Walk(zFile.Data(), 18, m_pzContainer->GetBaseEndPosition()).size());
        EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    }
}

TEST_F(SingleFileContainerTest, TruncatedContainerRaisesInsteadOfCrashing)
{
    // The records start at 18, 45 and 473. The cut at 483 keeps the last header and six body
    // bytes, so its sizes can still be read but its trailer at 507 cannot.
    const uint64_t i1 = Add(Pattern(20, 1));
    const uint64_t i2 = Add(Pattern(400, 2));
    const uint64_t i3 = Add(Pattern(30, 3));
    // Cut into the last record's body.
    m_zFile.Data().resize(i3 + 10);
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i3); }, "nRead == sizeof(INT)"));
    // An open that raises halfway must not leave the lock behind.
    EXPECT_FALSE(m_pzContainer->IsLocked());
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(i3); }, "nRead == sizeof(INT)"));
    EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    // Records before the cut are still readable.
    EXPECT_EQ(Pattern(400, 2), Read(i2));
    EXPECT_EQ(Pattern(20, 1), Read(i1));
}

TEST_F(SingleFileContainerTest, CorruptedSizesAndLinksRaiseInsteadOfCrashing)
{
    const uint64_t i1 = Add(Pattern(300, 1));
    const uint64_t i2 = Add(Pattern(300, 2));
    const uint64_t i3 = Add(Pattern(5, 3));
    // Copying these bytes back restores the container only while its in-memory end position and
    // tree root are unchanged, which holds as long as each damaged call raises without effect.
    const Bytes abGood = m_zFile.Data();

    // A body size far past the end of the file.
    for (uint64_t nBody : {uint64_t(1) << 40, ~uint64_t(0), uint64_t(5000)}) {
        m_zFile.Data() = abGood;
        const Bytes ab = ByteBuilder().U64(nBody).Get();
        std::copy(ab.begin(), ab.end(), m_zFile.Data().begin() + i2 + 2);
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i2); },
                                       "record passes the end of the container"));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(i2); },
                                       "record passes the end of the container"));
        EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    }
    // A file size larger than the body.
    m_zFile.Data() = abGood;
    // Offset 3 of a short record is its file size; the body holds only 5 bytes.
    m_zFile.Data()[i3 + 3] = 200;
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i3); }, "file size passes the record body"));
    // A type byte that is none of the record types.
    m_zFile.Data() = abGood;
    m_zFile.Data()[i2] = 7;
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i2); }, "invalid type"));
    m_zFile.Data() = abGood;
    // Two bytes before i3 is the type in the trailer of the record before it, which removing i3
    // reads to find that neighbour.
    m_zFile.Data()[i3 - 2] = 7;
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(i3); },
                                   "Invalid record type. iFile is wrong, maybe"));
    // An index that is no record start.
    m_zFile.Data() = abGood;
    // One byte in, the used flag 1 reads as a valid short type, so the type alone does not give
    // the wrong index away. Only the kind of exception is checked here.
    EXPECT_THROW(m_pzContainer->OpenFileToRead(i1 + 1), KxuRuntimeError);
    EXPECT_FALSE(m_pzContainer->IsLocked());

    // A tree node whose left link points to itself: the search must stop.
    m_zFile.Data() = abGood;
    m_pzContainer->RemoveFile(i1);
    const Bytes ab = ByteBuilder().U64(i1).Get();
    // The left link follows the 18-byte header and the 8-byte next link. The node's body is 300,
    // so a request for 3 bytes goes on to the left for a closer fit.
    std::copy(ab.begin(), ab.end(), m_zFile.Data().begin() + i1 + 18 + 8);
    EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(3, 4)); }, "not found. Inconsistent status"));
    // A link out of the record area.
    const Bytes abFar = ByteBuilder().U64(1u << 30).Get();
    std::copy(abFar.begin(), abFar.end(), m_zFile.Data().begin() + i1 + 18 + 8);
    EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(3, 4)); },
                                   "GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()"));
}

TEST_F(SingleFileContainerTest, StoredFileSeekedBeforeItsStartCannotReachTheRecordsBefore)
{
    // The window of a stored file ends at its stored length and begins at
    // its first byte: the header of its record and the records before it
    // are other data.
    const Bytes abA = Pattern(10, 1);
    const Bytes abB = Pattern(300, 2);
    const uint64_t iA = Add(abA);
    const uint64_t iB = Add(abB);
    const Bytes abBefore = m_zFile.Data();
    {
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToReadWrite(iB));
        // The stored bytes start at 35 + 18 = 53. The offsets lead to the record's file size field
        // (52 and 49), to its first byte (35), and past the whole record before it into the
        // container header (13).
        for (int64_t iOffset : {-1, -4, -18, -40}) {
            SCOPED_TRACE(iOffset);
            // Seeking before the start is allowed and returns the negative position; it is the
            // write that must raise, even with a count of 0.
            EXPECT_EQ(iOffset, pzFile->OnSeek(iOffset, KxuFile::FROM_BEGIN));
            EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite("zzzzzzzz", 8); }, "Some data cannot be written."));
            EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite("z", 0); }, "Some data cannot be written."));
        }
    }
    EXPECT_EQ(abBefore, m_zFile.Data());
    EXPECT_EQ(abA, Read(iA));
    EXPECT_EQ(abB, Read(iB));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(SingleFileContainerTest, ContainerFilesSeedTheFuzzer)
{
    // The fuzz target builds this container, then lays the input over its
    // file: the undamaged file is where its mutations start.
    std::vector<uint64_t> vec;
    for (uint64_t n : {10, 300, 50, 0, 120, 30})
        vec.push_back(Add(Bytes(static_cast<size_t>(n), static_cast<unsigned char>(n))));
    m_pzContainer->RemoveFile(vec[1]);
    m_pzContainer->RemoveFile(vec[4]);
    ASSERT_TRUE(m_pzContainer->OnIsValidStructure());
    const auto vecRecords = Records();
    // Neither freed record has a free neighbour, so nothing merges and all six remain.
    ASSERT_EQ(6u, vecRecords.size());
    EXPECT_FALSE(vecRecords[1].bUsed);
    EXPECT_EQ(24u, vecRecords[1].iFile); // a tree node
    QrvWriteFuzzSeed("file_container", "single_file.bin", 0, m_zFile.Data().data(), m_zFile.Data().size());

    // And one where freed records merged and a node was split again.
    VectorFile zFile;
    m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
    vec.clear();
    for (int i = 0; i < 8; ++i)
        vec.push_back(Add(Pattern(i % 3 == 0 ? 290 : 30 + 10 * i, i)));
    // Files 2 and 3 are neighbours and end as one free area of 57 + 318 = 375 bytes; file 6 leaves
    // a body of 290. Either is well above 40 + 81, so the add that follows has to split.
    for (int i : {2, 3, 6})
        m_pzContainer->RemoveFile(vec[i]);
    Add(Pattern(40, 9));
    ASSERT_TRUE(m_pzContainer->OnIsValidStructure());
    QrvWriteFuzzSeed("file_container", "single_file_merged.bin", 0, zFile.Data().data(), zFile.Data().size());
}

TEST_F(SingleFileContainerTest, RepeatDebugHistoryReplaysAddsAndRemoves)
{
    filetest::ScratchDir dir;
    const std::string strPath = dir.File("history.txt");
    // Each command is a word, a key and a number. The keys 7 to 10 belong to the history alone and
    // are not container indices.
    filetest::WriteAll(strPath, "Add 7 10\nAdd 8 300\nBogus 0 0\nRemove 7 0\nAdd 9 5\nAdd 10 0");
    storagetest::PrintCapture print;
    MogRepeatDebugHistory(m_pzContainer.get(), strPath.c_str());
    EXPECT_TRUE(print.Printed("invalid command"));
    // 10 zero bytes at 18, 300 at 35; the first removed is too small for the
    // tree, so 5 and 0 bytes are appended.
    const auto vec = Records();
    // The unknown command is reported but does not end the replay, as the records added after it
    // show.
    ASSERT_EQ(4u, vec.size());
    EXPECT_FALSE(vec[0].bUsed);
    EXPECT_EQ(10u, vec[0].iBody);
    EXPECT_EQ(300u, vec[1].iFile);
    EXPECT_EQ(5u, vec[2].iFile);
    EXPECT_EQ(0u, vec[3].iFile);
    EXPECT_EQ(Bytes(300, 0), Read(35));

    struct Case {
        const char* acText;
        const char* acRaised;
    };
    // In order: text after the number, a missing number, a key added twice, and the removal of a
    // key that was not added.
    const Case aCases[] = {
        {"Add 1 1x", "!!iss && iss.eof()"},
        {"Add 1", "!strValue.empty()"},
        {"Add 1 5\nAdd 1 6\n", "zFileIndexMap.find(iFile) == zFileIndexMap.end()"},
        {"Remove 4 0\n", "itFound != zFileIndexMap.end()"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acText);
        filetest::WriteAll(strPath, c.acText);
        EXPECT_TRUE(
            RaisesRuntimeError([&] { MogRepeatDebugHistory(m_pzContainer.get(), strPath.c_str()); }, c.acRaised));
    }
    EXPECT_TRUE(RaisesRuntimeError(
        [&] { MogRepeatDebugHistory(m_pzContainer.get(), dir.File("none").c_str()); }, "!ifs.fail()"));
    EXPECT_TRUE(RaisesRuntimeError([&] { MogRepeatDebugHistory(nullptr, strPath.c_str()); }, "pzContainer != NULL"));
}

TEST_F(SingleFileContainerTest, RandomlyDamagedBytesNeverCrash)
{
    // Whatever the damage, every operation either works or raises a kernel
    // exception; loops over damaged links must end.
    std::mt19937 rng(11);
    // One generator runs through all the rounds, so each gets different damage while the whole
    // sequence repeats from run to run.
    for (int iRound = 0; iRound < 300; ++iRound) {
        VectorFile zFile;
        m_pzContainer.reset(KxuFileContainer::CreateSingleFileContainer(&zFile));
        std::vector<uint64_t> vec;
        for (int i = 0; i < 8; ++i)
            vec.push_back(Add(Pattern(i % 3 == 0 ? 290 : 30 + 10 * i, i)));
        for (int i = 1; i < 8; i += 3)
            m_pzContainer->RemoveFile(vec[i]);
        // The list still holds the three removed files, so reads and removals of free records are
        // tried as well. Results are not compared; an exception of another kind would escape and
        // fail the test.
        storagetest::DamageAndExercise(rng, zFile.Data(), *m_pzContainer, vec, 400, [&](uint64_t i) { Read(i); },
                                       [&](const Bytes& abNew) { Add(abNew); });
    }
}
