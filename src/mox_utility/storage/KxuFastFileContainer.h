// The container of the out-of-core store: a data file of blocks with
// boundary tags and an index file holding a search tree of the free blocks
// keyed by size. Memory-mapped files are mapped and their mappings grown
// ahead of the data.
//
// Data file: 8 zero bytes, then blocks {size S, stored length L (S for a free
// block), bytes, slack, own position}, 8-byte little-endian fields. Index
// file: 8 zero bytes, then 360-byte node slots.
#ifndef KXU_FAST_FILE_CONTAINER_H
#define KXU_FAST_FILE_CONTAINER_H

#include "mox_utility/file/KxuPartialFile.h"
#include "mox_utility/storage/KxuFileContainer.h"

namespace mox {

class KxuWinMappedFile;

class KxuFastFileContainer : public KxuFileContainer {
public:
    using Position = uint64_t;
    static constexpr uint64_t BLOCK_OVERHEAD = 24;
    static constexpr uint64_t NODE_SIZE = 360;
    static constexpr int32_t MAX_ORDER = 20;

    // Neither file is owned. Order is made even and clamped to 2..20.
    KxuFastFileContainer(KxuFile* pzData, KxuFile* pzIndex, int32_t nOrder);

    // Writes the 8 zero bytes of each file at its current position and an
    // empty root leaf; whatever the files held before is forgotten.
    void Initialize(KxuFile* pzData, KxuFile* pzIndex, int32_t nOrder);

    bool IsLocked() const { return m_bLocked; }
    Position GetEndPosition() const { return m_iEndPosition; }
    int32_t GetOrder() const { return m_nOrder; }
    bool IsDataMapped() const { return m_pzMappedData != nullptr && !m_bDataMappingOff; }
    bool IsIndexMapped() const { return m_pzMappedIndex != nullptr && !m_bIndexMappingOff; }

    uint64_t OnAddFile(KxuFile* pzSource) override;
    KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) override;
    void OnRemoveFile(uint64_t iFile) override;
    bool OnIsValidStructure() override;

    class PartialFileImpl : public KxuPartialFile {
    public:
        PartialFileImpl(KxuFastFileContainer* pzOwner, int32_t nMode, KxuFile* pzInner, uint64_t nBegin,
                        uint64_t nEnd, uint64_t nLimit);
        ~PartialFileImpl() override;

    private:
        KxuFastFileContainer* m_pzOwner;
    };

private:
    struct Node {
        bool bUsed = false;
        bool bInternal = false;
        uint8_t nCount = 0;
        Position iMin = 0;
        Position iMax = 0;
        Position iParent = 0;
        Position iSelf = 0;
        // Leaf: key, value pairs; internal: child positions.
        uint64_t aiSlot[2 * MAX_ORDER] = {};

        uint64_t& Key(int i) { return aiSlot[2 * i]; }
        uint64_t& Value(int i) { return aiSlot[2 * i + 1]; }
        uint64_t& Child(int i) { return aiSlot[i]; }
    };

    struct Block {
        Position iPos = 0;
        uint64_t nSize = 0;
        uint64_t nLength = 0;
        bool IsFree() const { return nSize == nLength; }
    };

    void GrowMappings(uint64_t nRequest);
    Position ReadPosition(KxuFile* pzFile, Position iPos);
    void WritePositions(KxuFile* pzFile, Position iPos, const uint64_t* ai, size_t n);
    Block ReadBlock(Position iPos);
    void WriteFreeBlock(Position iPos, uint64_t nSize);
    void CheckBlock(const Block& zBlock);

    Position SlotPosition(uint64_t iSlot) const;
    void CheckNodePosition(Position iPos) const;
    Node ReadNode(Position iPos);
    void WriteNode(const Node& zNode);
    Position AllocateNode();
    void FreeNodeSlot(Node& zNode);

    bool FindFree(Position iNode, uint64_t nSize, uint64_t nDepth, uint64_t* pnKey, Position* piValue);
    bool Insert(Position iNode, uint64_t nKey, Position iValue, uint64_t nDepth);
    void SplitAndInsert(Node& zNode, uint64_t nKey, Position iValue, uint64_t nDepth);
    bool Remove(Position iNode, uint64_t nKey, Position iValue, uint64_t nDepth);
    void FreeEmptyNode(Node& zNode, uint64_t nDepth);
    void PushDownRange(Node& zNode, uint64_t nDepth);
    void InsertFreeBlock(uint64_t nKey, Position iValue);
    void RemoveFreeBlock(uint64_t nKey, Position iValue);
    void CheckDepth(uint64_t nDepth) const;

    KxuFile* m_pzData;
    KxuFile* m_pzIndex;
    Position m_iEndPosition;
    bool m_bLocked;
    uint64_t m_nLiveNodes;
    uint64_t m_nNodeSlots;
    Position m_iRoot;
    uint64_t m_iProbeCursor;
    int32_t m_nOrder;
    KxuWinMappedFile* m_pzMappedData;
    bool m_bDataMappingOff;
    KxuWinMappedFile* m_pzMappedIndex;
    bool m_bIndexMappingOff;
    // Where the 8 zero bytes of each file start (0 for fresh files).
    Position m_iDataBase;
    Position m_iIndexBase;
};

} // namespace mox

#endif
