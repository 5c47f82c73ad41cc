/*
 * Checks the container by running adds, removes and opens, then comparing the raw bytes of its
 * data and index files with layouts built by hand. Most tests start from a fixture that pairs a
 * container with two in-memory files, so a test can read, cut or overwrite a byte behind the
 * container's back. Free blocks pass from the data file into the index tree on removal and back
 * out on a later add, so many tests check both files after one step. Random runs compare against a
 * map of live files, and the mapped tests repeat the work on real files, up to a file size limit
 * and a full disk.
 */
#include "mox_utility/storage/KxuFastFileContainer.h"

#include "mox_utility/storage/KxuWinMappedFile.h"
#include "mox_utility/storage/StorageTestSupport.h"
#include "platform/disk_limit_test_support.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include <sys/stat.h>

using namespace mox;
using filetest::LogCapture;
using storagetest::ByteBuilder;
using storagetest::Bytes;
using storagetest::GetU64;
using storagetest::Pattern;
using storagetest::RaisesRuntimeError;
using storagetest::VectorFile;

namespace {

// Upper bound of the root's key range. It also serves as a damaged block size, where position plus
// size would wrap in 64 bits: 8 + MAX gives 7.
constexpr uint64_t MAX = ~uint64_t(0);

// A node as the index layout describes it, read straight from the bytes.
struct RawNode {
    // 0 once the slot has been freed; the slot itself stays in the file and can be taken again.
    unsigned bUsed;
    unsigned bInternal;
    unsigned nCount;
    // Key range of the node. Neighbours share their border: after the split in the order 4 test
    // the leaves cover [0, 44] and [44, MAX], and the root spans [0, MAX].
    uint64_t iMin;
    uint64_t iMax;
    // 0 for the root, which has no parent; other nodes hold their parent's file position, such as
    // 8.
    uint64_t iParent;
    // The node's own file position, which lets a reader notice that it landed on the wrong slot.
    uint64_t iSelf;
    std::vector<uint64_t> vecSlots; // children, or key and value pairs
};

// Decodes the slot at a file position, not at a slot number: slot 1 is at 8 + 360 = 368. Reads go
// through at(), so a position past the end throws instead of reading stray memory.
RawNode NodeAt(const Bytes& ab, size_t iPos)
{
    RawNode z;
    z.bUsed = ab.at(iPos);
    z.bInternal = ab.at(iPos + 1);
    z.nCount = ab.at(iPos + 2);
    z.iMin = GetU64(ab, iPos + 8);
    z.iMax = GetU64(ab, iPos + 16);
    z.iParent = GetU64(ab, iPos + 24);
    z.iSelf = GetU64(ab, iPos + 32);
    // An internal node stores one child position per entry, a leaf a key and a value. A leaf with
    // count 3 therefore yields 6 numbers, an internal node with count 3 yields 3.
    const unsigned n = z.bInternal ? z.nCount : 2 * z.nCount;
    for (unsigned i = 0; i < n; ++i)
        z.vecSlots.push_back(GetU64(ab, iPos + 40 + 8 * i));
    return z;
}

// One node slot of 360 bytes.
Bytes NodeBytes(unsigned bUsed, unsigned bInternal, unsigned nCount, uint64_t iMin, uint64_t iMax, uint64_t iParent,
                uint64_t iSelf, const std::vector<uint64_t>& vecSlots)
{
    ByteBuilder b;
    // Three flag bytes and five zero bytes make 8, and the four fields after them bring the header
    // to 40 bytes, which is where the slots start.
    b.U8(bUsed).U8(bInternal).U8(nCount).Fill(5, 0).U64(iMin).U64(iMax).U64(iParent).U64(iSelf);
    for (uint64_t v : vecSlots)
        b.U64(v);
    // The slot area is 320 bytes, room for 40 numbers. More than 40 would make this unsigned
    // difference wrap, so callers must stay within that.
    b.Fill(320 - 8 * vecSlots.size(), 0);
    return b.Get();
}

// Holds the container with its two backing files and one reusable source file. The container has
// only pointers to the backing files and is declared after them, so it is destroyed before they
// are.
class FastContainerTest : public ::testing::Test {
protected:
    // Starts over with empty files and a new container. The old container goes first because it
    // points to the files being cleared. Both files are rewound because the constructor writes at
    // the current position; without that, the fixed positions in the tests, such as 8 for the
    // first block, would not hold.
    void Make(int32_t nOrder)
    {
        m_pzContainer.reset();
        m_zData.Data().clear();
        m_zIndex.Data().clear();
        m_zData.OnSeek(0, KxuFile::FROM_BEGIN);
        m_zIndex.OnSeek(0, KxuFile::FROM_BEGIN);
        m_pzContainer.reset(new KxuFastFileContainer(&m_zData, &m_zIndex, nOrder));
    }
    // Stores the bytes through the shared source file and returns the block's position, which is
    // the handle for opening and removing it. It raises while a stored file is open.
    uint64_t Add(const Bytes& ab)
    {
        storagetest::Fill(m_zSource, ab);
        return m_pzContainer->AddFile(&m_zSource);
    }
    // Opens, reads to the end and closes. The unique_ptr matters: an open stored file keeps the
    // container locked, and the next add, remove or open would raise.
    Bytes Read(uint64_t iFile)
    {
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToRead(iFile));
        return storagetest::ReadAllOf(pzFile.get());
    }
    const Bytes& Data() { return m_zData.Data(); }
    const Bytes& Index() { return m_zIndex.Data(); }

    LogCapture m_log;
    VectorFile m_zData;
    VectorFile m_zIndex;
    VectorFile m_zSource;
    std::unique_ptr<KxuFastFileContainer> m_pzContainer;
};

} // namespace

// Pins the on-disk format. Each step edits an expected image by hand and compares whole files, so
// a stray write anywhere shows up as well as a wrong field.
TEST_F(FastContainerTest, LayoutByteForByte)
{
    Make(20);
    EXPECT_EQ(Bytes(8, 0), Data());
    const Bytes abEmptyIndex = ByteBuilder().Fill(8, 0).Raw(NodeBytes(1, 0, 0, 0, MAX, 0, 8, {})).Get();
    ASSERT_EQ(abEmptyIndex, Index());
    EXPECT_EQ(8u, m_pzContainer->GetEndPosition());

    // 100 bytes: a block of 124 at 8; 30 bytes: a block of 54 at 132.
    const Bytes abA = Pattern(100, 1);
    const Bytes abB = Pattern(30, 2);
    EXPECT_EQ(8u, Add(abA));
    EXPECT_EQ(132u, m_pzContainer->GetEndPosition());
    EXPECT_EQ(132u, Add(abB));
    Bytes abData = ByteBuilder()
                       .Fill(8, 0)
                       .U64(124).U64(100).Raw(abA).U64(8)
                       .U64(54).U64(30).Raw(abB).U64(132)
                       .Get();
    ASSERT_EQ(abData, Data());
    EXPECT_EQ(186u, m_pzContainer->GetEndPosition());

    // Removed: both size fields 124, and the root leaf holds {124, 8}.
    m_pzContainer->RemoveFile(8);
    // Offset 16 is the low byte of the length field of the block at 8. Changing 100 to 124 makes
    // length equal size, which marks the block free; the higher bytes are zero in both numbers.
    abData[16] = 124;
    ASSERT_EQ(abData, Data());
    ASSERT_EQ(ByteBuilder().Fill(8, 0).Raw(NodeBytes(1, 0, 1, 0, MAX, 0, 8, {124, 8})).Get(), Index());

    // 60 bytes need 84: the block is reused whole (124 < 84 + 50) and keeps
    // its size; the old bytes stay in the slack.
    const Bytes abC = Pattern(60, 3);
    EXPECT_EQ(8u, Add(abC));
    const Bytes abReused = ByteBuilder().U64(124).U64(60).Raw(abC).Get();
    // Covers 16 + 60 = 76 bytes, so offsets 8 to 83. Offsets 84 to 123 keep the old file's bytes,
    // and the block's own position at 124 stays 8.
    std::copy(abReused.begin(), abReused.end(), abData.begin() + 8);
    ASSERT_EQ(abData, Data());
    ASSERT_EQ(abEmptyIndex, Index());
    EXPECT_EQ(186u, m_pzContainer->GetEndPosition());
    EXPECT_EQ(abC, Read(8));
    EXPECT_EQ(abB, Read(132));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

// Covers both sides of the split rule: a free block is divided when it has at least 50 bytes more
// than needed, otherwise it is handed out whole.
TEST_F(FastContainerTest, LargeFreeBlockIsSplit)
{
    Make(20);
    const uint64_t iBig = Add(Pattern(200, 1)); // block 224 at 8
    Add(Pattern(1, 2));
    m_pzContainer->RemoveFile(iBig);
    // 100 bytes need 124; 224 >= 124 + 50, so 100 bytes stay free at 132.
    EXPECT_EQ(8u, Add(Pattern(100, 3)));
    EXPECT_EQ(124u, GetU64(Data(), 8));
    EXPECT_EQ(100u, GetU64(Data(), 8 + 8));
    EXPECT_EQ(8u, GetU64(Data(), 8 + 124 - 8));
    EXPECT_EQ(100u, GetU64(Data(), 132));
    EXPECT_EQ(100u, GetU64(Data(), 140));
    EXPECT_EQ(132u, GetU64(Data(), 132 + 100 - 8));
    // The index still has one slot. The entry {224, 8} was taken out and the remainder went in as
    // {100, 132}, so the key follows the new size and the value the new position.
    EXPECT_EQ(NodeBytes(1, 0, 1, 0, MAX, 0, 8, {100, 132}), Bytes(Index().begin() + 8, Index().end()));
    // 27 bytes need 51: 100 < 51 + 50, no split.
    EXPECT_EQ(132u, Add(Pattern(27, 4)));
    // The size field stays 100 although 51 would do. Shrinking it would leave 49 bytes that belong
    // to no block, and the walk from one block to the next would break.
    EXPECT_EQ(100u, GetU64(Data(), 132));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(FastContainerTest, OrderIsMadeEvenAndClamped)
{
    // Odd orders go down to the next even number, then the limits apply: 21 becomes 20 and 7
    // becomes 6, while 1, 0 and -5 end at the lower limit 2.
    const std::pair<int32_t, int32_t> aCases[] = {{7, 6}, {1, 2}, {40, 20}, {2, 2}, {20, 20}, {21, 20}, {0, 2}, {-5, 2}};
    for (const auto& c : aCases) {
        Make(c.first);
        EXPECT_EQ(c.second, m_pzContainer->GetOrder()) << c.first;
    }
}

// Follows the tree through a root split, the loss of an empty leaf and a split below a parent with
// room. Order 4 means a leaf holds four entries and the fifth forces a split, so a few files are
// enough.
TEST_F(FastContainerTest, FullLeafSplitsAndEmptyLeafMergesItsRange)
{
    Make(4);
    // Stored files of 10, 20, 30, 40, 50 bytes, each followed by 1 byte.
    std::vector<uint64_t> vecFile;
    for (int i = 0; i < 5; ++i) {
        vecFile.push_back(Add(Pattern(10 * (i + 1), i)));
        // The 1-byte files stay in place between the others. Without them the freed blocks would
        // be neighbours and merge into one entry, and the leaf would not fill up.
        vecFile.push_back(Add(Pattern(1, 10 + i)));
    }
    // Sizes are 24 more than the stored bytes, so they run 34, 25, 44, 25, 54 and so on: 8 + 34 =
    // 42, 42 + 25 = 67, 67 + 44 = 111.
    const std::vector<uint64_t> vecPos = {8, 42, 67, 111, 136, 190, 215, 279, 304, 378};
    ASSERT_EQ(vecPos, vecFile);
    for (int i = 0; i < 10; i += 2)
        m_pzContainer->RemoveFile(vecFile[i]);

    // The fifth entry split the root: entries 0 and 1 go left with the range
    // [0, 44], the rest right with [44, max], and 74 joins the right leaf.
    const Bytes abIndex = ByteBuilder()
                              .Fill(8, 0)
                              .Raw(NodeBytes(1, 1, 2, 0, MAX, 0, 8, {368, 728}))
                              .Raw(NodeBytes(1, 0, 2, 0, 44, 8, 368, {34, 8, 44, 67}))
                              .Raw(NodeBytes(1, 0, 3, 44, MAX, 8, 728, {54, 136, 64, 215, 74, 304}))
                              .Get();
    ASSERT_EQ(abIndex, Index());
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());

    // Freeing the 1-byte block between 34@8 and 44@67 merges all three into
    // 103@8; the left leaf empties, its slot is freed and the right leaf
    // takes over its range.
    m_pzContainer->RemoveFile(42);
    // 34 + 25 + 44 = 103. Two entries leave the left leaf and one with key 103 goes in; it lands
    // in the right leaf, whose range now starts at 0.
    EXPECT_EQ(103u, GetU64(Data(), 8));
    EXPECT_EQ(103u, GetU64(Data(), 16));
    EXPECT_EQ(8u, GetU64(Data(), 8 + 103 - 8));
    RawNode zRoot = NodeAt(Index(), 8);
    EXPECT_EQ(1u, zRoot.nCount);
    EXPECT_EQ(std::vector<uint64_t>({728}), zRoot.vecSlots);
    // The freed slot is marked unused but not cut from the file, so slot 3 at 728 and the parent's
    // link to it stay where they are.
    EXPECT_EQ(0u, NodeAt(Index(), 368).bUsed);
    RawNode zRight = NodeAt(Index(), 728);
    EXPECT_EQ(0u, zRight.iMin);
    EXPECT_EQ(MAX, zRight.iMax);
    EXPECT_EQ(std::vector<uint64_t>({54, 136, 64, 215, 74, 304, 103, 8}), zRight.vecSlots);

    // One more free block splits the right leaf under a parent with room:
    // the first new node probes its way into the freed slot 1, the second is
    // appended as slot 3, and the split leaf's slot is freed.
    const uint64_t iLast = Add(Pattern(100, 7));
    EXPECT_EQ(403u, iLast);
    m_pzContainer->RemoveFile(iLast);
    // Root, the reused slot at 368, the freed slot at 728 and the new one at 8 + 3 * 360 = 1088.
    ASSERT_EQ(8u + 4 * 360, Index().size());
    zRoot = NodeAt(Index(), 8);
    EXPECT_EQ(1u, zRoot.bInternal);
    EXPECT_EQ(std::vector<uint64_t>({368, 1088}), zRoot.vecSlots);
    EXPECT_EQ(0u, NodeAt(Index(), 728).bUsed);
    const RawNode zLeft = NodeAt(Index(), 368);
    EXPECT_EQ(1u, zLeft.bUsed);
    EXPECT_EQ(8u, zLeft.iParent);
    EXPECT_EQ(0u, zLeft.iMin);
    EXPECT_EQ(64u, zLeft.iMax);
    EXPECT_EQ(std::vector<uint64_t>({54, 136, 64, 215}), zLeft.vecSlots);
    zRight = NodeAt(Index(), 1088);
    EXPECT_EQ(1088u, zRight.iSelf);
    EXPECT_EQ(64u, zRight.iMin);
    EXPECT_EQ(std::vector<uint64_t>({74, 304, 103, 8, 124, 403}), zRight.vecSlots);
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());

    // The search takes the smallest fitting block: 60 bytes need 84, and
    // 103@8 is the least size >= 84.
    EXPECT_EQ(8u, Add(Pattern(60, 8)));
}

// The six orders cover a free neighbour after the block, before it and on both sides. Removing 0,
// 2, 1 leaves two separate free blocks that the last removal joins with the middle one.
TEST_F(FastContainerTest, ThreeAdjacentBlocksMergeInAnyOrder)
{
    const int aaOrder[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& aOrder : aaOrder) {
        Make(20);
        const uint64_t ai[3] = {Add(Pattern(10, 1)), Add(Pattern(20, 2)), Add(Pattern(30, 3))};
        for (int i : aOrder)
            m_pzContainer->RemoveFile(ai[i]);
        // 34 + 44 + 54 = 132. The merged block keeps the first position, and its closing position
        // field sits at 8 + 132 - 8 = 132.
        EXPECT_EQ(132u, GetU64(Data(), 8));
        EXPECT_EQ(132u, GetU64(Data(), 16));
        EXPECT_EQ(8u, GetU64(Data(), 132));
        // A free block at the end is kept as a block; the end position does not move back.
        EXPECT_EQ(140u, m_pzContainer->GetEndPosition());
        EXPECT_EQ(NodeBytes(1, 0, 1, 0, MAX, 0, 8, {132, 8}), Bytes(Index().begin() + 8, Index().end()));
        EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    }
}

// One stored file can be open at a time, in any mode. While it is, changes and further opens
// raise, and the structure check returns false instead of raising. Closing the file releases the
// lock.
TEST_F(FastContainerTest, LockModesAndRemovedBlocks)
{
    Make(20);
    const uint64_t i1 = Add(Pattern(40, 1));
    const uint64_t i2 = Add(Pattern(40, 2));
    {
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToWrite(i1));
        EXPECT_TRUE(m_pzContainer->IsLocked());
        EXPECT_EQ(0, pzFile->OnGetPosition());
        EXPECT_EQ(40, pzFile->OnGetLength());
        // Without a data mapping there is no pointer to lend.
        EXPECT_EQ(nullptr, pzFile->OnGetDirectBuffer(true, 0, 40));
        EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(1, 1)); }, "!IsLocked()"));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(i2); }, "!IsLocked()"));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i2); }, "!IsLocked()"));
        EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
        pzFile->OnWrite("0123456789", 10);
        // The position is at 10 of 40, so 30 bytes are left and 31 do not fit. The comparison
        // after closing expects bytes 10 to 39 unchanged, so a refused write must not store a
        // part.
        EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite(Pattern(31, 0).data(), 31); },
                                       "Some data cannot be written."));
        // A null buffer with length 0 still raises, because the mode is what is being refused, not
        // the amount.
        EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnRead(nullptr, 0); }, "IsReadable()"));
    }
    EXPECT_FALSE(m_pzContainer->IsLocked());
    Bytes abExpected = Pattern(40, 1);
    std::copy_n("0123456789", 10, abExpected.begin());
    EXPECT_EQ(abExpected, Read(i1));
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OnOpenFile(i1, KxuFileContainer::OpenMode(-1)); },
                                   "invalid mode flag"));

    m_pzContainer->RemoveFile(i1);
    erClear();
    // The inner call reports a removed file with a null pointer and a log entry; the public
    // wrapper below turns that null into an exception. Neither may leave the container locked.
    EXPECT_EQ(nullptr, m_pzContainer->OnOpenFile(i1, KxuFileContainer::MODE_READ_WRITE));
    EXPECT_TRUE(LogCapture::Has("KxuFastFileContainer::OnOpenFile", "removed file poitner"));
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(i1); }, "pzFile != NULL"));
    EXPECT_FALSE(m_pzContainer->IsLocked());

    // Removing a free block again would put it in the index twice.
    const Bytes abData = Data();
    const Bytes abIndex = Index();
    storagetest::PrintCapture print;
    m_pzContainer->RemoveFile(i1);
    EXPECT_TRUE(print.Printed("already removed"));
    EXPECT_EQ(abData, Data());
    EXPECT_EQ(abIndex, Index());
    // Positions that are no block start.
    for (uint64_t i : {uint64_t(9), uint64_t(3), i2 + 1, uint64_t(1) << 40})
        EXPECT_THROW(m_pzContainer->RemoveFile(i), KxuRuntimeError) << i;
    EXPECT_EQ(abData, Data());
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(FastContainerTest, StoredFileSeekedBeforeItsStartCannotReachTheBlocksBefore)
{
    // The window of a stored file begins at its first byte: its block's size
    // fields and the blocks before it are other data.
    Make(20);
    const Bytes abA = Pattern(40, 1);
    const Bytes abB = Pattern(40, 2);
    const uint64_t iA = Add(abA);
    const uint64_t iB = Add(abB);
    const Bytes abData = Data();
    {
        std::unique_ptr<KxuFile> pzFile(m_pzContainer->OpenFileToReadWrite(iB));
        // File B's bytes start at 72 + 16 = 88. From there -8 is its length field, -16 its size
        // field and -30 is offset 58, inside A's bytes. At -1 seven of the eight bytes would lie
        // inside the window, yet the whole write must be refused. The seek itself succeeds and
        // returns the negative position.
        for (int64_t iOffset : {-1, -8, -16, -30}) {
            SCOPED_TRACE(iOffset);
            EXPECT_EQ(iOffset, pzFile->OnSeek(iOffset, KxuFile::FROM_BEGIN));
            EXPECT_TRUE(RaisesRuntimeError([&] { pzFile->OnWrite("zzzzzzzz", 8); }, "Some data cannot be written."));
        }
    }
    EXPECT_EQ(abData, Data());
    EXPECT_EQ(abA, Read(iA));
    EXPECT_EQ(abB, Read(iB));
    EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
}

TEST_F(FastContainerTest, ContainerFilesSeedTheFuzzer)
{
    // The fuzz target builds this container, then lays the first half of its
    // input over the data file and the second half over the index: with both
    // files padded to one length, the undamaged pair is where its mutations
    // start.
    Make(4);
    std::vector<uint64_t> vec;
    for (uint64_t n = 0; n < 12; ++n)
        vec.push_back(Add(Bytes(static_cast<size_t>(10 + 13 * n), static_cast<unsigned char>(n))));
    for (size_t i = 0; i < vec.size(); i += 2)
        m_pzContainer->RemoveFile(vec[i]);
    ASSERT_TRUE(m_pzContainer->OnIsValidStructure());
    // Six free blocks in a tree of order 4: the root had to split.
    EXPECT_EQ(1u, NodeAt(Index(), 8).bInternal);
    // Padding both halves to the longer file puts the index exactly at the middle of the seed,
    // where the fuzz target divides its input. Unequal halves would shift the index and the seed
    // would start out damaged.
    const size_t nHalf = std::max(Data().size(), Index().size());
    Bytes abSeed = Data();
    abSeed.resize(nHalf, 0);
    abSeed.insert(abSeed.end(), Index().begin(), Index().end());
    abSeed.resize(2 * nHalf, 0);
    QrvWriteFuzzSeed("file_container", "fast.bin", 1, abSeed.data(), abSeed.size());
}

// Checks the structure after each of 400 random steps and keeps the expected contents in a map
// keyed by position. Order 2 makes the tree as deep as possible and order 20 keeps it flat. The
// generator is seeded with the order, so a failing step repeats.
TEST_F(FastContainerTest, RandomAddsAndRemovesKeepTheStructure)
{
    for (int32_t nOrder : {2, 4, 20}) {
        SCOPED_TRACE(nOrder);
        Make(nOrder);
        std::mt19937 rng(static_cast<unsigned>(nOrder));
        std::map<uint64_t, Bytes> mapLive;
        for (int iStep = 0; iStep < 400; ++iStep) {
            if (mapLive.empty() || rng() % 100 < 55) {
                // Two thirds of the files are below 100 bytes and the rest below 2000, which mixes
                // whole reuse, splits and appends. Length 0 can occur and must work as well.
                const Bytes ab = Pattern(rng() % 3 == 0 ? rng() % 2000 : rng() % 100, static_cast<unsigned>(iStep));
                const uint64_t iFile = Add(ab);
                // A position handed out while its file is still live would mean two files share a
                // block.
                ASSERT_EQ(0u, mapLive.count(iFile));
                mapLive[iFile] = ab;
            } else {
                auto it = mapLive.begin();
                std::advance(it, rng() % mapLive.size());
                m_pzContainer->RemoveFile(it->first);
                mapLive.erase(it);
            }
            ASSERT_TRUE(m_pzContainer->OnIsValidStructure()) << "step " << iStep;
        }
        for (const auto& kv : mapLive)
            ASSERT_EQ(kv.second, Read(kv.first));
        for (const auto& kv : mapLive)
            m_pzContainer->RemoveFile(kv.first);
        // Everything merged back into one free block in a lone root leaf.
        const uint64_t nAll = m_pzContainer->GetEndPosition() - 8;
        EXPECT_EQ(nAll, GetU64(Data(), 8));
        EXPECT_EQ(nAll, GetU64(Data(), 16));
        const RawNode zRoot = NodeAt(Index(), 8);
        EXPECT_EQ(0u, zRoot.bInternal);
        EXPECT_EQ(std::vector<uint64_t>({nAll, 8}), zRoot.vecSlots);
        EXPECT_TRUE(m_pzContainer->OnIsValidStructure());
    }
}

// A file shorter than the structure claims must give an exception or a false check, and a failed
// open must not leave the lock set.
TEST_F(FastContainerTest, TruncatedFilesRaiseInsteadOfCrashing)
{
    Make(4);
    std::vector<uint64_t> vec;
    for (int i = 0; i < 12; ++i)
        vec.push_back(Add(Pattern(30 + i, i)));
    for (int i = 0; i < 12; i += 2)
        m_pzContainer->RemoveFile(vec[i]);
    const Bytes abData = Data();
    const Bytes abIndex = Index();

    // The data file cut inside the last block.
    m_zData.Data().resize(vec[11] + 20);
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(vec[11]); }, "nRead == sizeof(Position)"));
    EXPECT_FALSE(m_pzContainer->IsLocked());
    EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(vec[11]); }, "nRead == sizeof(Position)"));
    EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    EXPECT_EQ(Pattern(31, 1), Read(vec[1]));

    // The index file cut inside a node.
    m_zData.Data() = abData;
    // Six free blocks at order 4 make a root and two leaves, 8 + 3 * 360 = 1088 bytes, so the cut
    // falls inside the last leaf.
    m_zIndex.Data().resize(abIndex.size() - 100);
    // A large request visits every node.
    EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(5000, 1)); }, "nRead == NODE_SIZE"));
    EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    // Shorter than the 8 zero bytes, so not even the root can be read.
    m_zIndex.Data().resize(4);
    EXPECT_THROW(Add(Pattern(10, 1)), KxuRuntimeError);
}

// Damages one field at a time in otherwise sound files. Each case starts by restoring the saved
// bytes, so that one case cannot hide behind the damage of the one before.
TEST_F(FastContainerTest, CorruptedFieldsRaiseInsteadOfCrashing)
{
    Make(4);
    std::vector<uint64_t> vec;
    for (int i = 0; i < 12; ++i)
        vec.push_back(Add(Pattern(30 + i, i)));
    for (int i = 0; i < 12; i += 2)
        m_pzContainer->RemoveFile(vec[i]);
    const Bytes abData = Data();
    const Bytes abIndex = Index();
    auto PutU64 = [](Bytes& ab, size_t iAt, uint64_t v) {
        const Bytes abV = ByteBuilder().U64(v).Get();
        std::copy(abV.begin(), abV.end(), ab.begin() + iAt);
    };

    struct BlockCase {
        size_t iOffset; // inside block vec[3]
        uint64_t iValue;
        const char* acRaised;
    };
    // Block 3 is 33 + 24 = 57 bytes, which puts its closing position at offset 49. Size 0 has to
    // be refused like an oversized one, since a walk adding it would stay on the same block.
    const BlockCase aBlockCases[] = {
        {0, 0, "block size passes the data file"},
        {0, MAX, "block size passes the data file"},
        {0, 1u << 20, "block size passes the data file"},
        {8, 1000, "stored length passes the block"},
        {57 - 8, 0, "block does not end with its position"},
    };
    for (const BlockCase& c : aBlockCases) {
        SCOPED_TRACE(c.acRaised);
        m_zData.Data() = abData;
        PutU64(m_zData.Data(), vec[3] + c.iOffset, c.iValue);
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->OpenFileToRead(vec[3]); }, c.acRaised));
        EXPECT_TRUE(RaisesRuntimeError([&] { m_pzContainer->RemoveFile(vec[3]); }, c.acRaised));
        EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
        EXPECT_TRUE(LogCapture::Has("OnIsValidStructure", ""));
    }
    // A free block whose size no longer matches its index entry.
    m_zData.Data() = abData;
    // Size stays 56 while length becomes 0, so the block reads as one in use although the index
    // still lists it as free.
    PutU64(m_zData.Data(), vec[2] + 8, 0);
    EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    m_zData.Data() = abData;

    const RawNode zRoot = NodeAt(abIndex, 8);
    ASSERT_EQ(1u, zRoot.bInternal);
    const size_t iChild = static_cast<size_t>(zRoot.vecSlots[0]);
    struct NodeCase {
        size_t iAt;
        uint64_t iValue;
        size_t nBytes;
        const char* acRaised;
    };
    // Offsets follow the node layout: 2 is the entry count, 32 the node's own position and 40 the
    // first slot. The count 200 is far past the order of 4.
    const NodeCase aNodeCases[] = {
        {8 + 2, 200, 1, "index tree is inconsistent"},             // count past the order
        {8 + 40, 12345, 8, "node position outside the index file"}, // child off the slots
        {8 + 40, 8, 8, "index tree is inconsistent"},               // child is the root: a loop
        {iChild + 32, 4444, 8, "index tree is inconsistent"},       // node not at its own position
    };
    for (const NodeCase& c : aNodeCases) {
        SCOPED_TRACE(c.acRaised);
        m_zIndex.Data() = abIndex;
        if (c.nBytes == 1)
            m_zIndex.Data()[c.iAt] = static_cast<unsigned char>(c.iValue);
        else
            PutU64(m_zIndex.Data(), c.iAt, c.iValue);
        // 500 bytes need 524 and the largest free block has 64, so the search goes through the
        // whole tree and is sure to reach the damaged node.
        EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(500, 1)); }, c.acRaised));
        EXPECT_FALSE(m_pzContainer->OnIsValidStructure());
    }
    // An index entry that names a used block is not taken for free space.
    m_zIndex.Data() = abIndex;
    const RawNode zLeaf = NodeAt(abIndex, iChild);
    ASSERT_EQ(0u, zLeaf.bInternal);
    // The first entry's key is at 40 and its value at 48. A 1-byte file needs 25, so it takes the
    // smallest key, 54, and meets the false value. The container has to check the block itself
    // before writing there.
    PutU64(m_zIndex.Data(), iChild + 48, vec[1]);
    EXPECT_TRUE(RaisesRuntimeError([&] { Add(Pattern(1, 1)); }, "index names a block that is not free"));
}

class FastContainerMappedTest : public FastContainerTest {
protected:
    filetest::ScratchDir m_dir;
};

TEST_F(FastContainerMappedTest, MappedFilesHoldTheSameBytesAndLendPointers)
{
    KxuWinMappedFile zData(m_dir.File("store").c_str());
    KxuWinMappedFile zIndex(m_dir.File("store.urf").c_str());
    KxuFastFileContainer zMapped(&zData, &zIndex, 20);
    EXPECT_TRUE(zMapped.IsDataMapped());
    EXPECT_TRUE(zMapped.IsIndexMapped());
    EXPECT_EQ(65536u, zData.GetMappingSize());
    // The twin on in-memory files has the same order, 20, so equal operations must give equal
    // positions and bytes.
    Make(20);

    // The same operations on mapped files and on plain ones.
    std::mt19937 rng(7);
    std::map<uint64_t, Bytes> mapLive;
    for (int iStep = 0; iStep < 300; ++iStep) {
        if (mapLive.empty() || rng() % 100 < 60) {
            // If step 150 is an add, it stores 300000 bytes at once, more than four times the
            // initial mapping of 65536, so the mapping has to grow by more than a small step.
            const size_t n = iStep == 150 ? 300000 : (rng() % 4 == 0 ? rng() % 5000 : rng() % 200);
            const Bytes ab = Pattern(n, static_cast<unsigned>(iStep));
            storagetest::VectorFile zSource;
            storagetest::Fill(zSource, ab);
            const uint64_t iFile = zMapped.AddFile(&zSource);
            ASSERT_EQ(iFile, Add(ab));
            mapLive[iFile] = ab;
        } else {
            auto it = mapLive.begin();
            std::advance(it, rng() % mapLive.size());
            zMapped.RemoveFile(it->first);
            m_pzContainer->RemoveFile(it->first);
            mapLive.erase(it);
        }
    }
    EXPECT_TRUE(zMapped.IsDataMapped());
    // The mapping stays at least 1024 bytes ahead of the end of the blocks.
    EXPECT_GE(zData.GetMappingSize(), zMapped.GetEndPosition() + 1024);
    EXPECT_TRUE(zMapped.OnIsValidStructure());
    ASSERT_EQ(m_pzContainer->GetEndPosition(), zMapped.GetEndPosition());

    const Bytes abData = storagetest::ReadAllOf(&zData);
    // The mapped file can be longer than its content because it is grown ahead of the data. The
    // comparison therefore stops at the length of the plain file.
    ASSERT_GE(abData.size(), Data().size());
    EXPECT_TRUE(std::equal(Data().begin(), Data().end(), abData.begin()));
    const Bytes abIndex = storagetest::ReadAllOf(&zIndex);
    ASSERT_GE(abIndex.size(), Index().size());
    EXPECT_TRUE(std::equal(Index().begin(), Index().end(), abIndex.begin()));

    // A stored file lends a pointer straight into the data mapping.
    for (const auto& kv : mapLive) {
        std::unique_ptr<KxuFile> pzFile(zMapped.OpenFileToRead(kv.first));
        const uint64_t n = static_cast<uint64_t>(pzFile->OnGetLength());
        ASSERT_EQ(kv.second.size(), n);
        // An empty file has no bytes to point to, so no pointer is demanded of it.
        if (n == 0)
            continue;
        const unsigned char* p = static_cast<const unsigned char*>(pzFile->OnGetDirectBuffer(true, 0, n));
        ASSERT_NE(nullptr, p);
        EXPECT_TRUE(std::equal(kv.second.begin(), kv.second.end(), p));
        pzFile->OnReleaseDirectBuffer();
    }
    EXPECT_FALSE(zMapped.IsLocked());
}

TEST_F(FastContainerTest, RandomlyDamagedBytesNeverCrash)
{
    std::mt19937 rng(13);
    for (int iRound = 0; iRound < 300; ++iRound) {
        // Rebuilds the container in each round, since the round before left its files damaged. The
        // damage goes to the data file or the index, picked at random; exceptions are acceptable
        // outcomes, a crash is not.
        Make(4);
        std::vector<uint64_t> vec;
        for (int i = 0; i < 14; ++i)
            vec.push_back(Add(Pattern(20 + 7 * i, i)));
        for (int i = 0; i < 14; i += 2)
            m_pzContainer->RemoveFile(vec[i]);
        Bytes& ab = rng() % 2 == 0 ? m_zData.Data() : m_zIndex.Data();
        storagetest::DamageAndExercise(rng, ab, *m_pzContainer, vec, 300, [&](uint64_t i) { Read(i); },
                                       [&](const Bytes& abNew) { Add(abNew); });
    }
}

TEST_F(FastContainerMappedTest, IndexMappingGrowsAheadOfTheNodes)
{
    KxuWinMappedFile zData(m_dir.File("store").c_str());
    KxuWinMappedFile zIndex(m_dir.File("store.urf").c_str());
    // Order 2 gives the largest tree. 300 entries need at least 150 leaves and 149 inner nodes,
    // 299 * 360 = 107640 bytes, which passes the initial 65536. The data stays near 29000 bytes,
    // so the index has to grow on its own account.
    KxuFastFileContainer zMapped(&zData, &zIndex, 2);
    std::vector<uint64_t> vec;
    storagetest::VectorFile zSource;
    for (int i = 0; i < 600; ++i) {
        storagetest::Fill(zSource, Pattern(static_cast<size_t>(i % 50), static_cast<unsigned>(i)));
        vec.push_back(zMapped.AddFile(&zSource));
    }
    // The odd files stay between the freed ones, so nothing merges. The freed blocks have 25
    // different sizes, each 12 times, which also tests equal keys.
    for (size_t i = 0; i < vec.size(); i += 2)
        zMapped.RemoveFile(vec[i]);
    EXPECT_TRUE(zMapped.IsIndexMapped());
    EXPECT_GT(zIndex.GetMappingSize(), 65536u);
    EXPECT_TRUE(zMapped.OnIsValidStructure());
    for (size_t i = 1; i < vec.size(); i += 2) {
        std::unique_ptr<KxuFile> pzFile(zMapped.OpenFileToRead(vec[i]));
        ASSERT_EQ(Pattern(i % 50, static_cast<unsigned>(i)), storagetest::ReadAllOf(pzFile.get()));
    }
}

TEST_F(FastContainerMappedTest, MappingGrowthPastTheFileSizeLimitFallsBackToPlainAccess)
{
    // Growing the data mapping past the limit fails: the container goes on
    // with plain file access, and the first write that passes the limit is
    // an error, never a crash.
    constexpr uint64_t kLimit = 1 << 20;
    KxuWinMappedFile zData(m_dir.File("store").c_str());
    KxuWinMappedFile zIndex(m_dir.File("store.urf").c_str());
    std::map<uint64_t, Bytes> mapStored;
    bool bRaised = false;
    {
        // Declared before the container, so the container is destroyed while the limit still
        // holds. The two mapped files outlive both.
        PlatFileSizeLimitScope zLimit(kLimit);
        ASSERT_TRUE(zLimit.Ok());
        KxuFastFileContainer zMapped(&zData, &zIndex, 20);
        ASSERT_TRUE(zMapped.IsDataMapped());
        // A block takes 100024 bytes: ten fit below 1048576 and an eleventh does not, so 20
        // attempts are sure to meet the limit.
        for (unsigned i = 0; i < 20 && !bRaised; ++i) {
            const Bytes ab = Pattern(100000, i);
            storagetest::VectorFile zSource;
            storagetest::Fill(zSource, ab);
            try {
                // When AddFile raises, no position exists to index the map with, so the map holds
                // completed files only.
                mapStored[zMapped.AddFile(&zSource)] = ab;
            } catch (const KxuException&) {
                bRaised = true;
            }
        }
        EXPECT_TRUE(bRaised);
        EXPECT_FALSE(zMapped.IsDataMapped());
        EXPECT_LE(zData.OnGetLength(), static_cast<int64_t>(kLimit));
        // What was stored before is intact.
        EXPECT_LE(5u, mapStored.size());
        // Reads after the failed add, with the mapping off. This shows that the failure neither
        // left the container locked nor harmed files stored while the mapping was in use.
        for (const auto& kv : mapStored) {
            std::unique_ptr<KxuFile> pzFile(zMapped.OpenFileToRead(kv.first));
            EXPECT_EQ(kv.second, storagetest::ReadAllOf(pzFile.get()));
        }
    }
}

TEST_F(FastContainerMappedTest, FullDiskIsAnErrorNotAKilledProcess)
{
    // On a full disk a sparse extension of the mapping would let the next
    // write into it kill the process.
    const std::string strMount = m_dir.File("disk");
    ASSERT_EQ(0, mkdir(strMount.c_str(), 0700));
    // The callback reports by number: 0 is success, 1 means the disk did not fill, 2 that the
    // mapping was still on after the error, 3 that a stored file came back changed. Forty files
    // need about 4 MB on a 1 MB disk.
    const int iRc = PlatRunOnFullDisk(strMount.c_str(), 1 << 20, [](const char* acDir) {
        const std::string strDir(acDir);
        KxuWinMappedFile zData((strDir + "/store").c_str());
        KxuWinMappedFile zIndex((strDir + "/store.urf").c_str());
        KxuFastFileContainer zMapped(&zData, &zIndex, 20);
        std::map<uint64_t, Bytes> mapStored;
        for (unsigned i = 0; i < 40; ++i) {
            const Bytes ab = Pattern(100000, i);
            storagetest::VectorFile zSource;
            storagetest::Fill(zSource, ab);
            try {
                mapStored[zMapped.AddFile(&zSource)] = ab;
            } catch (const KxuException&) {
                if (zMapped.IsDataMapped())
                    return 2;
                for (const auto& kv : mapStored) {
                    std::unique_ptr<KxuFile> pzFile(zMapped.OpenFileToRead(kv.first));
                    if (storagetest::ReadAllOf(pzFile.get()) != kv.second)
                        return 3;
                }
                return 0;
            }
        }
        return 1; // the disk never filled
    });
    // Without the right to mount a small file system nothing was tested, so the result is a skip,
    // not a pass.
    if (iRc == PLAT_FULL_DISK_UNAVAILABLE)
        GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_NE(PLAT_FULL_DISK_KILLED, iRc) << "a write into the mapping met the full disk";
    EXPECT_EQ(0, iRc);
}
