/*
 * Stores files as blocks of one data file and hands out a block's position as the file's number. A
 * second file, the index, holds a tree of the free blocks, keyed by size with the position as
 * value. Adding a file takes a large enough block out of the tree and may put the rest back, or
 * else appends at m_iEndPosition. Removing one merges its block with free neighbours and enters
 * the result in the tree. End position, node counts and root are members set by Initialize, which
 * the constructor calls. An open file locks the container until it is destroyed.
 */
#include "mox_utility/storage/KxuFastFileContainer.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/MogFileUtil.h"
#include "mox_utility/storage/KxuWinMappedFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace mox {

namespace {

using Position = KxuFastFileContainer::Position;

// Both files begin with this many zero bytes, so no block or node can ever lie at position 0.
constexpr uint64_t FILE_HEADER_SIZE = 8;
// A free block is split only when the rest is worth keeping.
constexpr uint64_t SPLIT_MIN_REST = 50;
// Mappings are grown by at least this beyond the request.
constexpr uint64_t DATA_GROWTH_RESERVE = 1024;
constexpr uint64_t INDEX_GROWTH_RESERVE = 1032;
constexpr uint64_t MAPPING_INITIAL_SIZE = 1024;
// Limits the search for a reusable node slot; after that many misses AllocateNode appends a new
// one.
constexpr int NODE_PROBES = 10;

// Shifting instead of copying memory keeps the stored bytes the same on machines of either byte
// order.
void PutLittleEndian(unsigned char* pb, uint64_t iValue)
{
    for (int i = 0; i < 8; ++i)
        pb[i] = static_cast<unsigned char>(iValue >> (8 * i));
}

uint64_t GetLittleEndian(const unsigned char* pb)
{
    uint64_t iValue = 0;
    for (int i = 8; i-- > 0;)
        iValue = (iValue << 8) | pb[i];
    return iValue;
}

// Null means that the file cannot be mapped or that the first mapping failed. The container still
// works then, because it reads and writes through the KxuFile interface in either case and uses
// this pointer only to enlarge the mapping.
KxuWinMappedFile* MappableFile(KxuFile* pzFile)
{
    KxuWinMappedFile* pzMapped = dynamic_cast<KxuWinMappedFile*>(pzFile);
    if (pzMapped == nullptr)
        return nullptr;
    if (pzMapped->HasFileMapping() || pzMapped->PrepareFileMapping(MAPPING_INITIAL_SIZE, false))
        return pzMapped;
    return nullptr;
}

} // namespace

// Holds the owner's lock for as long as the opened file exists. The destructor writes to the owner
// again, so the container must outlive the file.
KxuFastFileContainer::PartialFileImpl::PartialFileImpl(KxuFastFileContainer* pzOwner, int32_t nMode,
                                                       KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd,
                                                       uint64_t nLimit)
    : KxuPartialFile(nMode, pzInner, nBegin, nEnd, nLimit), m_pzOwner(pzOwner)
{
    m_pzOwner->m_bLocked = true;
}

KxuFastFileContainer::PartialFileImpl::~PartialFileImpl()
{
    m_pzOwner->m_bLocked = false;
}

KxuFastFileContainer::KxuFastFileContainer(KxuFile* pzData, KxuFile* pzIndex, int32_t nOrder)
    : m_pzData(pzData), m_pzIndex(pzIndex), m_iEndPosition(0), m_bLocked(false), m_nLiveNodes(0), m_nNodeSlots(0),
      m_iRoot(0), m_iProbeCursor(0), m_nOrder(MAX_ORDER), m_pzMappedData(nullptr), m_bDataMappingOff(false),
      m_pzMappedIndex(nullptr), m_bIndexMappingOff(false), m_iDataBase(0), m_iIndexBase(0)
{
    KXU_GUARD("KxuFastFileContainer::KxuFastFileContainer", [&] {
        KXU_ASSERT(pzData != NULL);
        KXU_ASSERT(pzIndex != NULL);
        // These must be set before Initialize, which keeps a mapping only if it belongs to the
        // file it is given.
        m_pzMappedData = MappableFile(pzData);
        m_pzMappedIndex = MappableFile(pzIndex);
        Initialize(pzData, pzIndex, nOrder);
    });
}

// Starts an empty container at the current positions of both files, so either file may already
// hold other data in front; those positions become the bases of all later offsets.
void KxuFastFileContainer::Initialize(KxuFile* pzData, KxuFile* pzIndex, int32_t nOrder)
{
    KXU_GUARD("KxuFastFileContainer::Initialize", [&] {
        KXU_ASSERT(pzData != NULL);
        KXU_ASSERT(pzIndex != NULL);
        // Mappings belong to the files the constructor was given.
        if (pzData != m_pzMappedData)
            m_pzMappedData = nullptr;
        if (pzIndex != m_pzMappedIndex)
            m_pzMappedIndex = nullptr;
        m_pzData = pzData;
        m_pzIndex = pzIndex;
        // An even order lets a full leaf split into equal halves, and at least 2 leaves one entry
        // for each half. For example 5 becomes 4, while 1 becomes 0 and is then raised to 2.
        nOrder &= ~int32_t(1);
        m_nOrder = std::min(std::max(nOrder, int32_t(2)), MAX_ORDER);

        static const unsigned char s_abZero[FILE_HEADER_SIZE] = {};
        m_iDataBase = static_cast<Position>(m_pzData->OnGetPosition());
        m_pzData->OnWrite(s_abZero, sizeof(s_abZero));
        m_iEndPosition = static_cast<Position>(m_pzData->OnGetPosition());
        m_iIndexBase = static_cast<Position>(m_pzIndex->OnGetPosition());
        m_pzIndex->OnWrite(s_abZero, sizeof(s_abZero));

        m_nLiveNodes = 0;
        m_nNodeSlots = 0;
        m_iRoot = 0;
        Node zRoot;
        // With both counters at 0 the allocation skips probing and appends slot 0.
        zRoot.iSelf = AllocateNode();
        zRoot.bUsed = true;
        // The root covers every possible key, so Insert never turns a size away there.
        zRoot.iMin = 0;
        zRoot.iMax = ~uint64_t(0);
        WriteNode(zRoot);
        m_iRoot = zRoot.iSelf;
    });
}

// Enlarges the mappings before a change, with a reserve so that this does not happen on each call.
// With the end at 64000 and a request of 100, r is 1124; a mapping below 65124 bytes grows to
// 66000, since 64000 / 32 = 2000 exceeds r. A failed attempt sets the file's Off flag, and later
// calls skip that file.
void KxuFastFileContainer::GrowMappings(uint64_t nRequest)
{
    if (m_pzMappedData != nullptr && !m_bDataMappingOff) {
        const uint64_t r = nRequest + DATA_GROWTH_RESERVE;
        if (m_pzMappedData->GetMappingSize() < m_iEndPosition + r &&
            !m_pzMappedData->PrepareFileMapping(m_iEndPosition + std::max(r, m_iEndPosition / 32), false))
            m_bDataMappingOff = true;
    }
    if (m_pzMappedIndex != nullptr && !m_bIndexMappingOff) {
        const uint64_t b = m_iIndexBase + m_nNodeSlots * NODE_SIZE;
        if (m_pzMappedIndex->GetMappingSize() < b + INDEX_GROWTH_RESERVE &&
            !m_pzMappedIndex->PrepareFileMapping(b + (b + 8) / 32 + INDEX_GROWTH_RESERVE, false))
            m_bIndexMappingOff = true;
    }
}

// Seeks for itself, as each helper here does, so callers need not care where the file pointer was
// left. A short read fails the assertion rather than passing zero bytes off as a number.
Position KxuFastFileContainer::ReadPosition(KxuFile* pzFile, Position iPos)
{
    pzFile->OnSeek(static_cast<int64_t>(iPos), KxuFile::FROM_BEGIN);
    unsigned char ab[sizeof(Position)] = {};
    const uint64_t nRead = pzFile->OnRead(ab, sizeof(ab));
    KXU_ASSERT(nRead == sizeof(Position));
    return GetLittleEndian(ab);
}

// Writes one or two numbers in a single call; the buffer holds no more than two.
void KxuFastFileContainer::WritePositions(KxuFile* pzFile, Position iPos, const uint64_t* ai, size_t n)
{
    unsigned char ab[2 * sizeof(Position)];
    KXU_ASSERT(n <= 2);
    for (size_t i = 0; i < n; ++i)
        PutLittleEndian(ab + 8 * i, ai[i]);
    pzFile->OnSeek(static_cast<int64_t>(iPos), KxuFile::FROM_BEGIN);
    pzFile->OnWrite(ab, 8 * n);
}

// Positions come from callers and from the index: a block is read only when
// its header lies inside the block area.
KxuFastFileContainer::Block KxuFastFileContainer::ReadBlock(Position iPos)
{
    // The test against the end comes before the subtraction, which would otherwise wrap around for
    // a position past the end.
    if (iPos < m_iDataBase + FILE_HEADER_SIZE || iPos > m_iEndPosition ||
        m_iEndPosition - iPos < BLOCK_OVERHEAD)
        KXU_THROW("block position outside the data file");
    Block z;
    z.iPos = iPos;
    z.nSize = ReadPosition(m_pzData, iPos);
    z.nLength = ReadPosition(m_pzData, iPos + 8);
    return z;
}

// Sizes come from the file: the block must lie inside the block area, end
// with its own position and hold its stored length.
void KxuFastFileContainer::CheckBlock(const Block& zBlock)
{
    // The lower bound has to hold first: the subtraction of BLOCK_OVERHEAD and the trailer
    // position below both rely on it. A free block skips the length test because its length field
    // repeats its size.
    if (zBlock.nSize < BLOCK_OVERHEAD || zBlock.nSize > m_iEndPosition - zBlock.iPos)
        KXU_THROW("block size passes the data file");
    if (!zBlock.IsFree() && zBlock.nLength > zBlock.nSize - BLOCK_OVERHEAD)
        KXU_THROW("stored length passes the block");
    if (ReadPosition(m_pzData, zBlock.iPos + zBlock.nSize - 8) != zBlock.iPos)
        KXU_THROW("block does not end with its position");
}

// Size and length are written as the same number, which marks the block as free: a stored file's
// length is always smaller than its block by at least the overhead. The last 8 bytes repeat the
// position so that the block behind can find this one's start. The old body bytes stay.
void KxuFastFileContainer::WriteFreeBlock(Position iPos, uint64_t nSize)
{
    const uint64_t aiHead[2] = {nSize, nSize};
    WritePositions(m_pzData, iPos, aiHead, 2);
    WritePositions(m_pzData, iPos + nSize - 8, &iPos, 1);
}

Position KxuFastFileContainer::SlotPosition(uint64_t iSlot) const
{
    return m_iIndexBase + FILE_HEADER_SIZE + NODE_SIZE * iSlot;
}

// Accepts only the exact start of a slot that has been appended so far. The comparison with iFirst
// comes first because the differences are unsigned.
void KxuFastFileContainer::CheckNodePosition(Position iPos) const
{
    const Position iFirst = SlotPosition(0);
    if (iPos < iFirst || (iPos - iFirst) % NODE_SIZE != 0 || (iPos - iFirst) / NODE_SIZE >= m_nNodeSlots)
        KXU_THROW("node position outside the index file");
}

void KxuFastFileContainer::CheckDepth(uint64_t nDepth) const
{
    // A path longer than the number of slots runs in a loop.
    if (nDepth > m_nNodeSlots)
        KXU_THROW("index tree is inconsistent");
}

// Layout of a node: byte 0 used, byte 1 internal, byte 2 count, then from byte 8 the numbers iMin,
// iMax, iParent and iSelf, and the slots from byte 40.
KxuFastFileContainer::Node KxuFastFileContainer::ReadNode(Position iPos)
{
    CheckNodePosition(iPos);
    unsigned char ab[NODE_SIZE] = {};
    m_pzIndex->OnSeek(static_cast<int64_t>(iPos), KxuFile::FROM_BEGIN);
    // A short read would leave stale bytes to be taken for a node.
    const uint64_t nRead = m_pzIndex->OnRead(ab, sizeof(ab));
    KXU_ASSERT(nRead == NODE_SIZE);
    Node z;
    z.bUsed = ab[0] == 1;
    z.bInternal = ab[1] == 1;
    z.nCount = ab[2];
    z.iMin = GetLittleEndian(ab + 8);
    z.iMax = GetLittleEndian(ab + 16);
    z.iParent = GetLittleEndian(ab + 24);
    z.iSelf = GetLittleEndian(ab + 32);
    // Freeing clears only byte 0, so the other fields of an unused node are left over and must not
    // be checked; callers test bUsed.
    if (!z.bUsed)
        return z;
    // The bound on nCount also keeps the slot loop below inside aiSlot.
    if (z.iSelf != iPos || z.nCount > m_nOrder || z.iMin > z.iMax)
        KXU_THROW("index tree is inconsistent");
    // A child takes one slot, a leaf entry two, its key and its value.
    const int nUsedSlots = z.bInternal ? z.nCount : 2 * z.nCount;
    for (int i = 0; i < nUsedSlots; ++i)
        z.aiSlot[i] = GetLittleEndian(ab + 40 + 8 * i);
    return z;
}

// The node goes to its own iSelf, which must be set beforehand. The buffer starts zeroed, so slots
// beyond the count are stored as 0.
void KxuFastFileContainer::WriteNode(const Node& zNode)
{
    unsigned char ab[NODE_SIZE] = {};
    ab[0] = zNode.bUsed ? 1 : 0;
    ab[1] = zNode.bInternal ? 1 : 0;
    ab[2] = zNode.nCount;
    PutLittleEndian(ab + 8, zNode.iMin);
    PutLittleEndian(ab + 16, zNode.iMax);
    PutLittleEndian(ab + 24, zNode.iParent);
    PutLittleEndian(ab + 32, zNode.iSelf);
    const int nUsedSlots = zNode.bInternal ? zNode.nCount : 2 * zNode.nCount;
    for (int i = 0; i < nUsedSlots; ++i)
        PutLittleEndian(ab + 40 + 8 * i, zNode.aiSlot[i]);
    m_pzIndex->OnSeek(static_cast<int64_t>(zNode.iSelf), KxuFile::FROM_BEGIN);
    m_pzIndex->OnWrite(ab, sizeof(ab));
}

// Returns a slot whose used byte is still 0. The caller must write the node as used before it
// allocates again, or the next search may return the same slot.
Position KxuFastFileContainer::AllocateNode()
{
    if (m_nNodeSlots != m_nLiveNodes) {
        for (int i = 0; i < NODE_PROBES; ++i) {
            // The step grows with the cursor, which scatters the probes. With 10 slots, cursor 5
            // goes to 5 + 1 + 1 = 7, and 7 goes to 7 + 1 + 2 = 10, which wraps to 0.
            m_iProbeCursor = (m_iProbeCursor + 1 + static_cast<uint64_t>(static_cast<double>(m_iProbeCursor) *
                                                                         0.31415926)) %
                             m_nNodeSlots;
            const Position iPos = SlotPosition(m_iProbeCursor);
            // The lowest byte of the little-endian number is byte 0 of the node, its used flag.
            if ((ReadPosition(m_pzIndex, iPos) & 0xFF) == 0) {
                ++m_nLiveNodes;
                return iPos;
            }
        }
    }
    const Position iPos = SlotPosition(m_nNodeSlots);
    // The whole slot is written at once, so that the file is long enough for later reads of a full
    // node.
    unsigned char ab[NODE_SIZE] = {};
    PutLittleEndian(ab + 32, iPos);
    m_pzIndex->OnSeek(static_cast<int64_t>(iPos), KxuFile::FROM_BEGIN);
    m_pzIndex->OnWrite(ab, sizeof(ab));
    ++m_nNodeSlots;
    ++m_nLiveNodes;
    return iPos;
}

// Only the flag changes; the node in memory keeps its position and range, which FreeEmptyNode
// still needs afterwards.
void KxuFastFileContainer::FreeNodeSlot(Node& zNode)
{
    zNode.bUsed = false;
    const unsigned char bFree = 0;
    m_pzIndex->OnSeek(static_cast<int64_t>(zNode.iSelf), KxuFile::FROM_BEGIN);
    m_pzIndex->OnWrite(&bFree, 1);
    --m_nLiveNodes;
}

// Finds the smallest free block of at least nSize. Children are in ascending range order and leaf
// keys are sorted, so the first hit is the best fit: with keys 60, 100 and 200 a request for 90
// gets 100. The outputs are set only when it returns true.
bool KxuFastFileContainer::FindFree(Position iNode, uint64_t nSize, uint64_t nDepth, uint64_t* pnKey,
                                    Position* piValue)
{
    CheckDepth(nDepth);
    Node z = ReadNode(iNode);
    // No key in this subtree can exceed iMax, so it is skipped as a whole.
    if (!z.bUsed || z.iMax < nSize)
        return false;
    if (z.bInternal) {
        for (int i = 0; i < z.nCount; ++i)
            if (FindFree(z.Child(i), nSize, nDepth + 1, pnKey, piValue))
                return true;
        return false;
    }
    for (int i = 0; i < z.nCount; ++i) {
        if (z.Key(i) >= nSize) {
            *pnKey = z.Key(i);
            *piValue = z.Value(i);
            return true;
        }
    }
    return false;
}

// Returns false when the key lies outside the node's range, which sends the caller on to the next
// child. The leaf reached stays sorted by key.
bool KxuFastFileContainer::Insert(Position iNode, uint64_t nKey, Position iValue, uint64_t nDepth)
{
    CheckDepth(nDepth);
    Node z = ReadNode(iNode);
    if (!z.bUsed || nKey < z.iMin || nKey > z.iMax)
        return false;
    if (z.bInternal) {
        for (int i = 0; i < z.nCount; ++i)
            if (Insert(z.Child(i), nKey, iValue, nDepth + 1))
                return true;
        return false;
    }
    if (z.nCount < m_nOrder) {
        int iAt = 0;
        // Stops at an equal key, so a new block goes in front of others of the same size.
        while (iAt < z.nCount && z.Key(iAt) < nKey)
            ++iAt;
        for (int i = z.nCount; i > iAt; --i) {
            z.Key(i) = z.Key(i - 1);
            z.Value(i) = z.Value(i - 1);
        }
        z.Key(iAt) = nKey;
        z.Value(iAt) = iValue;
        ++z.nCount;
        WriteNode(z);
        return true;
    }
    SplitAndInsert(z, nKey, iValue, nDepth);
    return true;
}

// Called for a full leaf. With order 4 and keys 10, 20, 30, 40 the split key is 20: the left leaf
// gets 10 and 20 with iMax 20, the right one 30 and 40 with iMin 20. Both ranges include 20
// because blocks of equal size may fall on either side of the cut.
void KxuFastFileContainer::SplitAndInsert(Node& zNode, uint64_t nKey, Position iValue, uint64_t nDepth)
{
    // Each new node is written as used at once, so that the second allocation
    // cannot probe its way into the first one's slot.
    Node zLeft;
    zLeft.iSelf = AllocateNode();
    zLeft.bUsed = true;
    zLeft.iParent = zNode.iSelf;
    WriteNode(zLeft);
    Node zRight;
    zRight.iSelf = AllocateNode();
    zRight.bUsed = true;
    zRight.iParent = zNode.iSelf;
    WriteNode(zRight);

    const int h = m_nOrder / 2;
    const uint64_t nSplitKey = zNode.Key(h - 1);
    for (int i = 0; i < h; ++i) {
        zLeft.Key(i) = zNode.Key(i);
        zLeft.Value(i) = zNode.Value(i);
    }
    zLeft.nCount = static_cast<uint8_t>(h);
    zLeft.iMin = zNode.iMin;
    zLeft.iMax = nSplitKey;
    for (int i = h; i < zNode.nCount; ++i) {
        zRight.Key(i - h) = zNode.Key(i);
        zRight.Value(i - h) = zNode.Value(i);
    }
    zRight.nCount = static_cast<uint8_t>(zNode.nCount - h);
    zRight.iMin = nSplitKey;
    zRight.iMax = zNode.iMax;

    Node zParent;
    bool bParentTakesThem = false;
    if (zNode.iParent != 0) {
        zParent = ReadNode(zNode.iParent);
        bParentTakesThem = zParent.bUsed && zParent.bInternal && zParent.nCount < m_nOrder;
    }
    // With room in the parent, the two halves replace the leaf there and the tree gets no deeper.
    // Otherwise, and for the root, the leaf itself becomes an internal node above them, so a split
    // never spreads upwards.
    if (bParentTakesThem) {
        int iAt = 0;
        while (iAt < zParent.nCount && zParent.Child(iAt) != zNode.iSelf)
            ++iAt;
        if (iAt == zParent.nCount)
            KXU_THROW("index tree is inconsistent");
        // Opens one gap behind the old child: A, B, C with B split becomes A, left, right, C.
        for (int i = zParent.nCount; i > iAt + 1; --i)
            zParent.Child(i) = zParent.Child(i - 1);
        zParent.Child(iAt) = zLeft.iSelf;
        zParent.Child(iAt + 1) = zRight.iSelf;
        ++zParent.nCount;
        zLeft.iParent = zParent.iSelf;
        zRight.iParent = zParent.iSelf;
        WriteNode(zLeft);
        WriteNode(zRight);
        WriteNode(zParent);
        FreeNodeSlot(zNode);
    } else {
        // Keys, values and child positions share the same slots, so the old entries are cleared
        // before the node changes kind.
        std::fill(std::begin(zNode.aiSlot), std::end(zNode.aiSlot), uint64_t(0));
        zNode.bInternal = true;
        zNode.nCount = 2;
        zNode.Child(0) = zLeft.iSelf;
        zNode.Child(1) = zRight.iSelf;
        WriteNode(zLeft);
        WriteNode(zRight);
        WriteNode(zNode);
    }
    // Each half holds m_nOrder / 2 entries and so has room; this insertion cannot split again.
    if (!Insert(zLeft.iSelf, nKey, iValue, nDepth + 1) && !Insert(zRight.iSelf, nKey, iValue, nDepth + 1))
        KXU_THROW("index tree is inconsistent");
}

// The key only narrows the path. Neighbouring ranges share their border key, so a miss in one
// child is followed by a try in the next.
bool KxuFastFileContainer::Remove(Position iNode, uint64_t nKey, Position iValue, uint64_t nDepth)
{
    CheckDepth(nDepth);
    Node z = ReadNode(iNode);
    if (!z.bUsed || nKey < z.iMin || nKey > z.iMax)
        return false;
    if (z.bInternal) {
        for (int i = 0; i < z.nCount; ++i)
            if (Remove(z.Child(i), nKey, iValue, nDepth + 1))
                return true;
        return false;
    }
    int iAt = 0;
    // Several blocks may have the same size, so the entry is recognised by its position, which is
    // unique.
    while (iAt < z.nCount && z.Value(iAt) != iValue)
        ++iAt;
    if (iAt == z.nCount)
        return false;
    for (int i = iAt + 1; i < z.nCount; ++i) {
        z.Key(i - 1) = z.Key(i);
        z.Value(i - 1) = z.Value(i);
    }
    --z.nCount;
    z.Key(z.nCount) = 0;
    z.Value(z.nCount) = 0;
    if (z.nCount > 0)
        WriteNode(z);
    else
        FreeEmptyNode(z, nDepth);
    return true;
}

// Takes an emptied node out of the tree and climbs as long as the parent has no other child. The
// key range of the removed node must pass to a neighbour, or later sizes in that range would find
// no leaf.
void KxuFastFileContainer::FreeEmptyNode(Node& zNode, uint64_t nDepth)
{
    CheckDepth(nDepth);
    if (zNode.iParent == 0) {
        // The root stays, empty, over the whole key range it had.
        std::fill(std::begin(zNode.aiSlot), std::end(zNode.aiSlot), uint64_t(0));
        zNode.bInternal = false;
        zNode.nCount = 0;
        WriteNode(zNode);
        return;
    }
    // The slot is released before the parent is read; zNode in memory still supplies position and
    // range below.
    FreeNodeSlot(zNode);
    Node zParent = ReadNode(zNode.iParent);
    if (!zParent.bUsed || !zParent.bInternal)
        KXU_THROW("index tree is inconsistent");
    if (zParent.nCount == 1) {
        FreeEmptyNode(zParent, nDepth + 1);
        return;
    }
    int iAt = 0;
    while (iAt < zParent.nCount && zParent.Child(iAt) != zNode.iSelf)
        ++iAt;
    if (iAt == zParent.nCount)
        KXU_THROW("index tree is inconsistent");
    for (int i = iAt + 1; i < zParent.nCount; ++i)
        zParent.Child(i - 1) = zParent.Child(i);
    --zParent.nCount;
    zParent.Child(zParent.nCount) = 0;
    // The freed range goes to the previous child, or to the next one when the
    // freed node came first.
    Node zNeighbour = ReadNode(zParent.Child(iAt > 0 ? iAt - 1 : 0));
    if (!zNeighbour.bUsed)
        KXU_THROW("index tree is inconsistent");
    // With children 0 to 20, 20 to 50 and 50 upwards, freeing the middle one widens the first to 0
    // to 50.
    zNeighbour.iMin = std::min(zNeighbour.iMin, zNode.iMin);
    zNeighbour.iMax = std::max(zNeighbour.iMax, zNode.iMax);
    WriteNode(zNeighbour);
    // An internal neighbour has children that do not yet reach the new border.
    PushDownRange(zNeighbour, nDepth + 1);
    WriteNode(zParent);
}

// Carries a widened range down one edge of the subtree until a child already reaches it or a leaf
// is met. A range taken over from a neighbour extends a node on one side only, so following either
// the first or the last child is enough.
void KxuFastFileContainer::PushDownRange(Node& zNode, uint64_t nDepth)
{
    CheckDepth(nDepth);
    if (!zNode.bInternal || zNode.nCount == 0)
        return;
    Node zFirst = ReadNode(zNode.Child(0));
    if (zFirst.iMin > zNode.iMin) {
        zFirst.iMin = zNode.iMin;
        WriteNode(zFirst);
        PushDownRange(zFirst, nDepth + 1);
        return;
    }
    Node zLast = ReadNode(zNode.Child(zNode.nCount - 1));
    if (zLast.iMax < zNode.iMax) {
        zLast.iMax = zNode.iMax;
        WriteNode(zLast);
        PushDownRange(zLast, nDepth + 1);
    }
}

void KxuFastFileContainer::InsertFreeBlock(uint64_t nKey, Position iValue)
{
    // The children cover their parent's range, so the root always takes it.
    if (!Insert(m_iRoot, nKey, iValue, 0))
        KXU_THROW("index tree is inconsistent");
}

// The key must be the size under which the block was entered, since it decides which leaves are
// searched.
void KxuFastFileContainer::RemoveFreeBlock(uint64_t nKey, Position iValue)
{
    if (!Remove(m_iRoot, nKey, iValue, 0))
        KXU_THROW("free block missing from the index");
}

// Stores what the source holds from its current position on and returns the block position, which
// the calls for opening and removing expect.
uint64_t KxuFastFileContainer::OnAddFile(KxuFile* pzSource)
{
    return KXU_GUARD("KxuFastFileContainer::OnAddFile", [&] {
        KXU_ASSERT(!IsLocked());
        KXU_ASSERT(pzSource != NULL);
        const int64_t iLength = pzSource->OnGetLength();
        const int64_t iPosition = pzSource->OnGetPosition();
        // A source at or behind its end gives 0 and is stored as an empty file, which still takes
        // a block.
        const uint64_t n = iLength > iPosition ? static_cast<uint64_t>(iLength - iPosition) : 0;
        // The limit keeps sums of positions and sizes far from overflow and within the signed
        // range that OnSeek takes.
        if (n > (uint64_t(1) << 62) - m_iEndPosition)
            KXU_THROW("stored file too large");
        GrowMappings(n);

        const uint64_t r = n + BLOCK_OVERHEAD;
        uint64_t nSize = r;
        Position iBlock = m_iEndPosition;
        uint64_t nFoundSize = 0;
        Position iFound = 0;
        const bool bReuse = FindFree(m_iRoot, r, 0, &nFoundSize, &iFound);
        if (bReuse) {
            Block zFound = ReadBlock(iFound);
            // The block is compared with its index entry before anything is changed, so that a
            // wrong entry cannot lead to a stored file being overwritten.
            CheckBlock(zFound);
            if (!zFound.IsFree() || zFound.nSize != nFoundSize)
                KXU_THROW("index names a block that is not free");
            RemoveFreeBlock(nFoundSize, iFound);
            iBlock = iFound;
            nSize = nFoundSize;
            // With r = 124, a found block of 200 is cut into 124 and a free block of 76. One of
            // 150 would leave only 26 and is used whole: nSize stays 150 while the stored length
            // is still n.
            if (nFoundSize >= r + SPLIT_MIN_REST) {
                WriteFreeBlock(iFound + r, nFoundSize - r);
                InsertFreeBlock(nFoundSize - r, iFound + r);
                nSize = r;
            }
        }

        const uint64_t aiHead[2] = {nSize, n};
        WritePositions(m_pzData, iBlock, aiHead, 2);
        const uint64_t iBegin = iBlock + 16;
        // The window keeps a source that yields more than it announced inside
        // the block.
        KxuPartialFile zBody(KxuPartialFile::MODE_WRITE, m_pzData, iBegin, iBegin, iBegin + n);
        MogCopyFile(pzSource, &zBody);
        WritePositions(m_pzData, iBlock + nSize - 8, &iBlock, 1);
        // The end moves only after the block is complete. If copying throws while appending, the
        // partly written bytes stay outside the block area.
        if (!bReuse)
            m_iEndPosition = iBlock + nSize;
        return iBlock;
    });
}

// Joins the removed block with a free block directly before or behind it, so that the space can
// serve larger files. A block of 100 between free ones of 60 and 80 becomes one of 240 at the
// position of the first.
void KxuFastFileContainer::OnRemoveFile(uint64_t iFile)
{
    KXU_GUARD("KxuFastFileContainer::OnRemoveFile", [&] {
        KXU_ASSERT(!IsLocked());
        GrowMappings(0);
        const Block zBlock = ReadBlock(iFile);
        CheckBlock(zBlock);
        if (zBlock.IsFree()) {
            // Inserting it again would put one block in the index twice.
            KxuErrorLog::ErrorClear("KxuFastFileContainer::OnRemoveFile", 0, "already removed", __FILE__, __LINE__);
            return;
        }
        Position iStart = iFile;
        uint64_t nSize = zBlock.nSize;
        Block zPrevious;
        bool bPreviousFree = false;
        // For the very first block the 8 bytes in front are the file header and not a trailer, so
        // no previous block is looked up.
        if (iFile >= m_iDataBase + FILE_HEADER_SIZE + BLOCK_OVERHEAD + 1) {
            zPrevious = ReadBlock(ReadPosition(m_pzData, iFile - 8));
            CheckBlock(zPrevious);
            // The trailer alone proves nothing; the block it names must also end exactly where
            // this one begins.
            if (zPrevious.iPos + zPrevious.nSize != iFile)
                KXU_THROW("block does not end with its position");
            if (zPrevious.IsFree()) {
                bPreviousFree = true;
                iStart = zPrevious.iPos;
                nSize += zPrevious.nSize;
            }
        }
        Block zNext;
        bool bNextFree = false;
        const Position iNext = iFile + zBlock.nSize;
        // The last block has nothing behind it.
        if (iNext < m_iEndPosition) {
            zNext = ReadBlock(iNext);
            CheckBlock(zNext);
            if (zNext.IsFree()) {
                bNextFree = true;
                nSize += zNext.nSize;
            }
        }
        // Both neighbours have been read and checked by now, so a damaged one throws before the
        // index is touched. Their entries go first, under their old sizes, because the merged
        // block replaces them.
        if (bPreviousFree)
            RemoveFreeBlock(zPrevious.nSize, zPrevious.iPos);
        if (bNextFree)
            RemoveFreeBlock(zNext.nSize, zNext.iPos);
        WriteFreeBlock(iStart, nSize);
        InsertFreeBlock(nSize, iStart);
    });
}

// Returns a window on the stored bytes, or null for a removed file. The container stays locked
// until that object is destroyed, so only one file can be open, and none can be added or removed
// meanwhile.
KxuFile* KxuFastFileContainer::OnOpenFile(uint64_t iFile, OpenMode eMode)
{
    return KXU_GUARD("KxuFastFileContainer::OnOpenFile", [&]() -> KxuFile* {
        KXU_ASSERT(!IsLocked());
        if (eMode != MODE_READ && eMode != MODE_WRITE && eMode != MODE_READ_WRITE)
            KXU_THROW("invalid mode flag");
        const Block zBlock = ReadBlock(iFile);
        if (zBlock.IsFree()) {
            KxuErrorLog::ErrorPush("KxuFastFileContainer::OnOpenFile", 0, "removed file poitner", __FILE__,
                                   __LINE__);
            return nullptr;
        }
        CheckBlock(zBlock);
        const uint64_t iBegin = iFile + 16;
        // The window ends at the stored length and not at the block's end, which leaves out the
        // spare bytes of a block that was reused whole.
        const uint64_t iEnd = iBegin + zBlock.nLength;
        KxuFile* pzFile = new PartialFileImpl(this, static_cast<int32_t>(eMode) + 1, m_pzData, iBegin, iEnd, iEnd);
        pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
        return pzFile;
    });
}

// Walks all blocks from the header to the end, then the whole tree, and compares each leaf entry
// with the block it names. A failed check throws, and the guard turns that into false.
bool KxuFastFileContainer::OnIsValidStructure()
{
    return KXU_GUARD_RC("OnIsValidStructure", false, [&] {
        KXU_ASSERT(!IsLocked());
        for (Position iPos = m_iDataBase + FILE_HEADER_SIZE; iPos < m_iEndPosition;) {
            const Block zBlock = ReadBlock(iPos);
            CheckBlock(zBlock);
            // CheckBlock has ensured a size of at least BLOCK_OVERHEAD, so the walk always moves
            // forward.
            iPos += zBlock.nSize;
        }
        std::vector<Position> vecStack(1, m_iRoot);
        uint64_t nVisited = 0;
        while (!vecStack.empty()) {
            const Position iNode = vecStack.back();
            vecStack.pop_back();
            // A sound tree has no more nodes than slots; a higher count means that a child is
            // reached twice or in a loop.
            if (++nVisited > m_nNodeSlots)
                KXU_THROW("index tree is inconsistent");
            Node z = ReadNode(iNode);
            if (!z.bUsed)
                KXU_THROW("index tree is inconsistent");
            if (z.bInternal) {
                // Pushed in reverse so that the first child is visited first.
                for (int i = z.nCount; i-- > 0;)
                    vecStack.push_back(z.Child(i));
                continue;
            }
            for (int i = 0; i < z.nCount; ++i) {
                const Block zBlock = ReadBlock(z.Value(i));
                CheckBlock(zBlock);
                if (!zBlock.IsFree() || zBlock.nSize != z.Key(i))
                    KXU_THROW("index names a block that is not free");
            }
        }
        return true;
    });
}

} // namespace mox
