// The record container: stored files are variable-length records tiling one
// file, each with a header and a trailer (so neighbours can be found in both
// directions); unused records of more than 23 body bytes form a binary tree
// keyed by body size, threaded through the records themselves.
//
// Layout, little-endian: an 18-byte container header, then records
//   type (1: short, 2: long), flags (bit 0 used), body size, file size,
//   body, body size, type, flags
// with 1-byte sizes for short records and 8-byte sizes for long ones. The
// tree root and the end position are kept in memory only.
#ifndef SINGLE_FILE_FILE_CONTAINER_H
#define SINGLE_FILE_FILE_CONTAINER_H

#include "mox_utility/file/KxuPartialFile.h"
#include "mox_utility/storage/KxuFileContainer.h"

namespace mox {
namespace mox_private_mox_utility_KxuFileContainer {

class SingleFileFileContainer : public KxuFileContainer {
public:
    enum RecordType : uint8_t {
        RECORD_NONE = 0, // the container header's sentinel trailer
        RECORD_SHORT = 1,
        RECORD_LONG = 2
    };
    static constexpr uint64_t HEADER_SIZE = 18;
    // File size field of a tree node; its body starts with next, left, right.
    static constexpr uint64_t UNUSED_RECORD_FILE_SIZE = 24;

    // Writes the container header at the file's current position. The file
    // is not owned.
    static SingleFileFileContainer* Create(KxuFile* pzFile);

    uint64_t GetBaseEndPosition() const { return m_iBaseEndPosition; }
    uint64_t GetFirstRecordBasePosition() const { return m_iFirstRecordBasePosition; }
    bool IsLocked() const { return m_bLocked; }

    uint64_t OnAddFile(KxuFile* pzSource) override;
    KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) override;
    void OnRemoveFile(uint64_t iFile) override;
    bool OnIsValidStructure() override;

    // A stored file: the window locks its container while it lives.
    class PartialFileImpl : public KxuPartialFile {
    public:
        PartialFileImpl(SingleFileFileContainer* pzOwner, int32_t nMode, KxuFile* pzInner, uint64_t nBegin,
                        uint64_t nEnd, uint64_t nLimit);
        ~PartialFileImpl() override;

    private:
        SingleFileFileContainer* m_pzOwner;
    };

    struct Record {
        uint64_t iPos = 0;
        uint8_t eType = RECORD_NONE;
        bool bUsed = false;
        uint64_t iBodySize = 0;
        uint64_t iFileSize = 0;
    };
    struct Node : Record {
        uint64_t iNext = 0;
        uint64_t iLeft = 0;
        uint64_t iRight = 0;
    };

private:
    SingleFileFileContainer(KxuFile* pzFile, uint64_t iFirstRecordBasePosition);

    KxuFile* OpenExistingFile(uint64_t iFile, OpenMode eMode);
    void InsertToUnusedRecordTree(const Record& zRecord);
    void RemoveFromUnusedRecordTree(uint64_t iPos);

    uint64_t ReadRecordInt(uint8_t eType);
    void WriteRecordInt(uint8_t eType, uint64_t iValue);
    Record ReadRecordHeader(uint64_t iPos);
    void WriteRecordHeader(const Record& zRecord);
    void WriteRecordTrailer(const Record& zRecord);
    Node ReadNode(uint64_t iPos);
    void WriteNode(const Node& zNode);
    void Release(Record zRecord);
    bool FindBestFit(uint64_t nSize, Node* pzFound, uint64_t* piParent);
    Node FindNodeOfSize(uint64_t nSize, uint64_t* piParent);
    void RemoveTreeNode(const Node& zNode, uint64_t iParent);
    void CheckRecordPosition(uint64_t iPos) const;
    void CheckRecordExtent(const Record& zRecord) const;
    uint64_t MaxSteps() const;
    void Seek(uint64_t iPos);

    KxuFile* m_pzFile;
    uint64_t m_iBaseEndPosition;
    uint64_t m_iFirstRecordBasePosition;
    uint64_t m_iUnusedRecordTreeRoot;
    bool m_bLocked;
};

} // namespace mox_private_mox_utility_KxuFileContainer
} // namespace mox

#endif
