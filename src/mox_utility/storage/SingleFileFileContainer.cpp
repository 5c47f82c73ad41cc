#include "mox_utility/storage/SingleFileFileContainer.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/MogFileUtil.h"

#include <cstddef>

namespace mox {
namespace mox_private_mox_utility_KxuFileContainer {

namespace {

using Record = SingleFileFileContainer::Record;
using Node = SingleFileFileContainer::Node;

constexpr uint64_t SHORT_BODY_MAX = 255;
// Bodies up to this size cannot hold next, left and right: such unused
// records only wait to be merged.
constexpr uint64_t NODE_BODY_MIN = 24;
// More spare bytes than this are split off as a record of their own.
constexpr uint64_t SPLIT_SLACK = 81;
// A used record takes a freed neighbour into its slack only when the
// neighbour's body is below this.
constexpr uint64_t ABSORB_BODY_MAX = 73;
// Long minus short overhead.
constexpr uint64_t TYPE_CHANGE_BODY = 21;
// Remainders below this fit a short record (7 bytes overhead, 255 body).
constexpr uint64_t SHORT_RECORD_MAX = 263;

uint64_t HeaderLength(uint8_t eType)
{
    if (eType == SingleFileFileContainer::RECORD_SHORT)
        return 4;
    if (eType == SingleFileFileContainer::RECORD_LONG)
        return 18;
    KXU_THROW("invalid record type");
}

uint64_t Overhead(uint8_t eType)
{
    if (eType == SingleFileFileContainer::RECORD_SHORT)
        return 7;
    if (eType == SingleFileFileContainer::RECORD_LONG)
        return 28;
    KXU_THROW("invalid record type");
}

template <class INT>
INT ReadLittleEndian(KxuFile* pzFile)
{
    unsigned char ab[sizeof(INT)] = {};
    const uint64_t nRead = pzFile->OnRead(ab, sizeof(INT));
    KXU_ASSERT(nRead == sizeof(INT));
    uint64_t iValue = 0;
    for (size_t i = sizeof(INT); i-- > 0;)
        iValue = (iValue << 8) | ab[i];
    return static_cast<INT>(iValue);
}

size_t PutLittleEndian(unsigned char* pb, uint64_t iValue, size_t nBytes)
{
    for (size_t i = 0; i < nBytes; ++i)
        pb[i] = static_cast<unsigned char>(iValue >> (8 * i));
    return nBytes;
}

size_t PutRecordInt(unsigned char* pb, uint8_t eType, uint64_t iValue)
{
    if (eType == SingleFileFileContainer::RECORD_SHORT)
        return PutLittleEndian(pb, iValue & 0xFF, 1);
    if (eType == SingleFileFileContainer::RECORD_LONG)
        return PutLittleEndian(pb, iValue, 8);
    KXU_THROW("invalid type");
}

// An unused short record that outgrew 255 body bytes turns long; the record
// keeps its length.
void FitUnusedType(Record& zRecord)
{
    if (zRecord.eType == SingleFileFileContainer::RECORD_SHORT && zRecord.iBodySize > SHORT_BODY_MAX) {
        zRecord.eType = SingleFileFileContainer::RECORD_LONG;
        zRecord.iBodySize -= TYPE_CHANGE_BODY;
    }
}

// An unused record of nLength bytes at iPos.
Record MakeRemainder(uint64_t iPos, uint64_t nLength)
{
    Record z;
    z.iPos = iPos;
    z.eType = nLength < SHORT_RECORD_MAX ? SingleFileFileContainer::RECORD_SHORT : SingleFileFileContainer::RECORD_LONG;
    z.bUsed = false;
    z.iBodySize = nLength - Overhead(z.eType);
    z.iFileSize = 0;
    return z;
}

} // namespace

SingleFileFileContainer::PartialFileImpl::PartialFileImpl(SingleFileFileContainer* pzOwner, int32_t nMode,
                                                          KxuFile* pzInner, uint64_t nBegin, uint64_t nEnd,
                                                          uint64_t nLimit)
    : KxuPartialFile(nMode, pzInner, nBegin, nEnd, nLimit), m_pzOwner(pzOwner)
{
    m_pzOwner->m_bLocked = true;
}

SingleFileFileContainer::PartialFileImpl::~PartialFileImpl()
{
    m_pzOwner->m_bLocked = false;
}

SingleFileFileContainer::SingleFileFileContainer(KxuFile* pzFile, uint64_t iFirstRecordBasePosition)
    : m_pzFile(pzFile), m_iBaseEndPosition(iFirstRecordBasePosition),
      m_iFirstRecordBasePosition(iFirstRecordBasePosition), m_iUnusedRecordTreeRoot(0), m_bLocked(false)
{
}

SingleFileFileContainer* SingleFileFileContainer::Create(KxuFile* pzFile)
{
    KXU_ASSERT(pzFile != NULL);
    // Bytes 8 to 17 read as the trailer of a used record of type 0 with an
    // empty body: the backward walk stops there.
    static const unsigned char s_abHeader[HEADER_SIZE] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const uint64_t iStart = static_cast<uint64_t>(pzFile->OnGetPosition());
    pzFile->OnWrite(s_abHeader, sizeof(s_abHeader));
    return new SingleFileFileContainer(pzFile, iStart + HEADER_SIZE);
}

void SingleFileFileContainer::Seek(uint64_t iPos)
{
    m_pzFile->OnSeek(static_cast<int64_t>(iPos), KxuFile::FROM_BEGIN);
}

uint64_t SingleFileFileContainer::ReadRecordInt(uint8_t eType)
{
    if (eType == RECORD_SHORT)
        return ReadLittleEndian<uint8_t>(m_pzFile);
    if (eType == RECORD_LONG)
        return ReadLittleEndian<uint64_t>(m_pzFile);
    KXU_THROW("invalid type");
}

void SingleFileFileContainer::WriteRecordInt(uint8_t eType, uint64_t iValue)
{
    unsigned char ab[8];
    const size_t n = PutRecordInt(ab, eType, iValue);
    m_pzFile->OnWrite(ab, n);
}

void SingleFileFileContainer::CheckRecordPosition(uint64_t iFile) const
{
    KXU_ASSERT(GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition());
}

// Sizes come from the file: a record must end inside the record area before
// anything is read or written through it.
void SingleFileFileContainer::CheckRecordExtent(const Record& zRecord) const
{
    const uint64_t nOverhead = Overhead(zRecord.eType);
    if (zRecord.iPos > m_iBaseEndPosition || m_iBaseEndPosition - zRecord.iPos < nOverhead ||
        m_iBaseEndPosition - zRecord.iPos - nOverhead < zRecord.iBodySize)
        KXU_THROW("record passes the end of the container");
    if (zRecord.bUsed && zRecord.iFileSize > zRecord.iBodySize)
        KXU_THROW("file size passes the record body");
}

// No walk through the records or the tree can take more steps than there are
// records; more means the links form a loop.
uint64_t SingleFileFileContainer::MaxSteps() const
{
    return (m_iBaseEndPosition - m_iFirstRecordBasePosition) / 7 + 1;
}

SingleFileFileContainer::Record SingleFileFileContainer::ReadRecordHeader(uint64_t iPos)
{
    Seek(iPos);
    Record z;
    z.iPos = iPos;
    z.eType = ReadLittleEndian<uint8_t>(m_pzFile);
    z.bUsed = (ReadLittleEndian<uint8_t>(m_pzFile) & 1) != 0;
    z.iBodySize = ReadRecordInt(z.eType);
    z.iFileSize = ReadRecordInt(z.eType);
    return z;
}

void SingleFileFileContainer::WriteRecordHeader(const Record& zRecord)
{
    KXU_ASSERT(zRecord.eType != RECORD_SHORT || zRecord.iBodySize <= SHORT_BODY_MAX);
    unsigned char ab[18];
    size_t n = 0;
    ab[n++] = zRecord.eType;
    ab[n++] = zRecord.bUsed ? 1 : 0;
    n += PutRecordInt(ab + n, zRecord.eType, zRecord.iBodySize);
    n += PutRecordInt(ab + n, zRecord.eType, zRecord.iFileSize);
    Seek(zRecord.iPos);
    m_pzFile->OnWrite(ab, n);
}

void SingleFileFileContainer::WriteRecordTrailer(const Record& zRecord)
{
    unsigned char ab[10];
    size_t n = PutRecordInt(ab, zRecord.eType, zRecord.iBodySize);
    ab[n++] = zRecord.eType;
    ab[n++] = zRecord.bUsed ? 1 : 0;
    Seek(zRecord.iPos + HeaderLength(zRecord.eType) + zRecord.iBodySize);
    m_pzFile->OnWrite(ab, n);
}

SingleFileFileContainer::Node SingleFileFileContainer::ReadNode(uint64_t iPos)
{
    CheckRecordPosition(iPos);
    Node z;
    static_cast<Record&>(z) = ReadRecordHeader(iPos);
    CheckRecordExtent(z);
    if (z.bUsed || z.iFileSize != UNUSED_RECORD_FILE_SIZE || z.iBodySize < NODE_BODY_MIN)
        KXU_THROW("not found. Inconsistent status");
    z.iNext = ReadLittleEndian<uint64_t>(m_pzFile);
    z.iLeft = ReadLittleEndian<uint64_t>(m_pzFile);
    z.iRight = ReadLittleEndian<uint64_t>(m_pzFile);
    return z;
}

void SingleFileFileContainer::WriteNode(const Node& zNode)
{
    Node z = zNode;
    z.bUsed = false;
    z.iFileSize = UNUSED_RECORD_FILE_SIZE;
    WriteRecordHeader(z);
    unsigned char ab[24];
    PutLittleEndian(ab, z.iNext, 8);
    PutLittleEndian(ab + 8, z.iLeft, 8);
    PutLittleEndian(ab + 16, z.iRight, 8);
    m_pzFile->OnWrite(ab, sizeof(ab));
    WriteRecordTrailer(z);
}

void SingleFileFileContainer::Release(Record zRecord)
{
    zRecord.bUsed = false;
    if (zRecord.iBodySize >= NODE_BODY_MIN) {
        InsertToUnusedRecordTree(zRecord);
        return;
    }
    zRecord.iFileSize = 0;
    WriteRecordHeader(zRecord);
    WriteRecordTrailer(zRecord);
}

void SingleFileFileContainer::InsertToUnusedRecordTree(const Record& zRecord)
{
    KXU_GUARD("SingleFileFileContainer::InsertToUnusedRecordTree", [&] {
        Node zNew;
        static_cast<Record&>(zNew) = zRecord;
        if (m_iUnusedRecordTreeRoot == 0) {
            WriteNode(zNew);
            m_iUnusedRecordTreeRoot = zNew.iPos;
            return;
        }
        uint64_t iPos = m_iUnusedRecordTreeRoot;
        for (uint64_t nStep = 0;; ++nStep) {
            if (nStep > MaxSteps())
                KXU_THROW("not found. Inconsistent status");
            Node zNode = ReadNode(iPos);
            if (zNode.iPos == zNew.iPos)
                KXU_THROW("not found. Inconsistent status");
            uint64_t* piLink = nullptr;
            if (zNew.iBodySize < zNode.iBodySize) {
                piLink = &zNode.iLeft;
            } else if (zNew.iBodySize > zNode.iBodySize) {
                piLink = &zNode.iRight;
            } else {
                zNew.iNext = zNode.iNext;
                zNode.iNext = zNew.iPos;
                WriteNode(zNew);
                WriteNode(zNode);
                return;
            }
            if (*piLink == 0) {
                *piLink = zNew.iPos;
                WriteNode(zNew);
                WriteNode(zNode);
                return;
            }
            iPos = *piLink;
        }
    });
}

SingleFileFileContainer::Node SingleFileFileContainer::FindNodeOfSize(uint64_t nSize, uint64_t* piParent)
{
    uint64_t iParent = 0;
    uint64_t iPos = m_iUnusedRecordTreeRoot;
    for (uint64_t nStep = 0; iPos != 0; ++nStep) {
        if (nStep > MaxSteps())
            break;
        Node zNode = ReadNode(iPos);
        if (zNode.iBodySize == nSize) {
            *piParent = iParent;
            return zNode;
        }
        iParent = iPos;
        iPos = nSize < zNode.iBodySize ? zNode.iLeft : zNode.iRight;
    }
    KXU_THROW("not found. Inconsistent status");
}

bool SingleFileFileContainer::FindBestFit(uint64_t nSize, Node* pzFound, uint64_t* piParent)
{
    bool bFound = false;
    uint64_t iParent = 0;
    uint64_t iPos = m_iUnusedRecordTreeRoot;
    for (uint64_t nStep = 0; iPos != 0; ++nStep) {
        if (nStep > MaxSteps())
            KXU_THROW("not found. Inconsistent status");
        const Node zNode = ReadNode(iPos);
        if (zNode.iBodySize >= nSize) {
            *pzFound = zNode;
            *piParent = iParent;
            bFound = true;
            if (zNode.iBodySize == nSize)
                break;
        }
        iParent = iPos;
        iPos = nSize < zNode.iBodySize ? zNode.iLeft : zNode.iRight;
    }
    return bFound;
}

void SingleFileFileContainer::RemoveTreeNode(const Node& zNode, uint64_t iParent)
{
    uint64_t iReplacement = 0;
    if (zNode.iNext != 0) {
        Node zSuccessor = ReadNode(zNode.iNext);
        if (zSuccessor.iBodySize != zNode.iBodySize)
            KXU_THROW("not found. Inconsistent status");
        zSuccessor.iLeft = zNode.iLeft;
        zSuccessor.iRight = zNode.iRight;
        WriteNode(zSuccessor);
        iReplacement = zSuccessor.iPos;
    } else if (zNode.iRight != 0) {
        if (zNode.iLeft != 0) {
            Node zLeftmost = ReadNode(zNode.iRight);
            for (uint64_t nStep = 0; zLeftmost.iLeft != 0; ++nStep) {
                if (nStep > MaxSteps())
                    KXU_THROW("not found. Inconsistent status");
                zLeftmost = ReadNode(zLeftmost.iLeft);
            }
            zLeftmost.iLeft = zNode.iLeft;
            WriteNode(zLeftmost);
        }
        iReplacement = zNode.iRight;
    } else {
        iReplacement = zNode.iLeft;
    }
    if (iParent == 0) {
        if (m_iUnusedRecordTreeRoot != zNode.iPos)
            KXU_THROW("not found. Inconsistent status");
        m_iUnusedRecordTreeRoot = iReplacement;
        return;
    }
    Node zParent = ReadNode(iParent);
    if (zParent.iLeft == zNode.iPos)
        zParent.iLeft = iReplacement;
    else if (zParent.iRight == zNode.iPos)
        zParent.iRight = iReplacement;
    else
        KXU_THROW("not found. Inconsistent status");
    WriteNode(zParent);
}

void SingleFileFileContainer::RemoveFromUnusedRecordTree(uint64_t iPos)
{
    KXU_GUARD("SingleFileFileContainer::RemoveFromUnusedRecordTree", [&] {
        const Record zRecord = ReadRecordHeader(iPos);
        if (zRecord.bUsed || zRecord.iFileSize != UNUSED_RECORD_FILE_SIZE)
            return;
        uint64_t iParent = 0;
        const Node zNode = FindNodeOfSize(zRecord.iBodySize, &iParent);
        if (zNode.iPos == iPos) {
            RemoveTreeNode(zNode, iParent);
            return;
        }
        Node zPrevious = zNode;
        for (uint64_t nStep = 0; zPrevious.iNext != iPos; ++nStep) {
            if (zPrevious.iNext == 0 || nStep > MaxSteps())
                KXU_THROW("not found. Inconsistent status");
            zPrevious = ReadNode(zPrevious.iNext);
        }
        const Node zRemoved = ReadNode(iPos);
        zPrevious.iNext = zRemoved.iNext;
        WriteNode(zPrevious);
    });
}

uint64_t SingleFileFileContainer::OnAddFile(KxuFile* pzSource)
{
    return KXU_GUARD("SingleFileFileContainer::OnAddFile", [&] {
        KXU_ASSERT(!IsLocked());
        KXU_ASSERT(pzSource != NULL);
        const int64_t iLength = pzSource->OnGetLength();
        const int64_t iPosition = pzSource->OnGetPosition();
        const uint64_t n = iLength > iPosition ? static_cast<uint64_t>(iLength - iPosition) : 0;

        Record zRecord;
        bool bAppend = false;
        Node zFound;
        uint64_t iParent = 0;
        if (FindBestFit(n, &zFound, &iParent)) {
            RemoveTreeNode(zFound, iParent);
            zRecord = zFound;
            if (zRecord.iBodySize > n + SPLIT_SLACK) {
                const uint64_t nOverhead = Overhead(zRecord.eType);
                Release(MakeRemainder(zRecord.iPos + nOverhead + n, zRecord.iBodySize - n));
                const uint64_t nShortBody = zRecord.eType == RECORD_SHORT ? n : n + TYPE_CHANGE_BODY;
                if (n <= SHORT_BODY_MAX && nShortBody <= SHORT_BODY_MAX) {
                    zRecord.eType = RECORD_SHORT;
                    zRecord.iBodySize = nShortBody;
                } else {
                    zRecord.eType = RECORD_LONG;
                    zRecord.iBodySize = n;
                }
            }
        } else {
            bAppend = true;
            zRecord.iPos = m_iBaseEndPosition;
            zRecord.eType = n <= SHORT_BODY_MAX ? RECORD_SHORT : RECORD_LONG;
            zRecord.iBodySize = n;
        }
        zRecord.bUsed = true;
        zRecord.iFileSize = n;

        WriteRecordHeader(zRecord);
        const uint64_t iBegin = zRecord.iPos + HeaderLength(zRecord.eType);
        // The window keeps a source that yields more than it announced from
        // overwriting the trailer and the next record.
        KxuPartialFile zBody(KxuPartialFile::MODE_WRITE, m_pzFile, iBegin, iBegin, iBegin + n);
        MogCopyFile(pzSource, &zBody);
        WriteRecordTrailer(zRecord);
        if (bAppend)
            m_iBaseEndPosition = iBegin + zRecord.iBodySize + (Overhead(zRecord.eType) - HeaderLength(zRecord.eType));
        return zRecord.iPos;
    });
}

KxuFile* SingleFileFileContainer::OnOpenFile(uint64_t iFile, OpenMode eMode)
{
    return KXU_GUARD("SingleFileFileContainer::OnOpenFile", [&] {
        KXU_ASSERT(!IsLocked());
        return OpenExistingFile(iFile, eMode);
    });
}

KxuFile* SingleFileFileContainer::OpenExistingFile(uint64_t iFile, OpenMode eMode)
{
    return KXU_GUARD("SingleFileFileContainer::OpenExistingFile", [&]() -> KxuFile* {
        CheckRecordPosition(iFile);
        if (eMode != MODE_READ && eMode != MODE_WRITE && eMode != MODE_READ_WRITE)
            KXU_THROW("invalid mode flag");
        const Record zCurrRecord = ReadRecordHeader(iFile);
        if (!zCurrRecord.bUsed) {
            KxuErrorLog::ErrorPush("SingleFileFileContainer::OpenExistingFile", 0, "removed file poitner", __FILE__,
                                   __LINE__);
            return nullptr;
        }
        CheckRecordExtent(zCurrRecord);
        const uint64_t iBegin = iFile + HeaderLength(zCurrRecord.eType);
        // An index that is not a record start rarely has a matching trailer.
        Seek(iBegin + zCurrRecord.iBodySize);
        KXU_ASSERT(ReadRecordInt(zCurrRecord.eType) == zCurrRecord.iBodySize);
        const uint64_t iEnd = iBegin + zCurrRecord.iFileSize;
        KxuFile* pzFile = new PartialFileImpl(this, static_cast<int32_t>(eMode) + 1, m_pzFile, iBegin, iEnd, iEnd);
        pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
        return pzFile;
    });
}

void SingleFileFileContainer::OnRemoveFile(uint64_t iFile)
{
    KXU_GUARD("SingleFileFileContainer::OnRemoveFile", [&] {
        KXU_ASSERT(!IsLocked());
        KXU_ASSERT(GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition());

        // The previous record's trailer: a long size, its type and flags; a
        // short trailer keeps its size in the byte before the type.
        Seek(iFile - 10);
        const uint64_t iPreviousLongSize = ReadLittleEndian<uint64_t>(m_pzFile);
        const uint8_t ePreviousType = ReadLittleEndian<uint8_t>(m_pzFile);
        uint64_t iPreviousBody = 0;
        if (ePreviousType == RECORD_LONG)
            iPreviousBody = iPreviousLongSize;
        else if (ePreviousType == RECORD_SHORT)
            iPreviousBody = iPreviousLongSize >> 56;
        else if (ePreviousType != RECORD_NONE)
            KXU_THROW("Invalid record type. iFile is wrong, maybe");

        const Record zCurrRecord = ReadRecordHeader(iFile);
        if (!zCurrRecord.bUsed) {
            KxuErrorLog::ErrorClear("SingleFileFileContainer::OnRemoveFile", 0, "already removed", __FILE__,
                                    __LINE__);
            return;
        }
        CheckRecordExtent(zCurrRecord);
        Seek(iFile + HeaderLength(zCurrRecord.eType) + zCurrRecord.iBodySize);
        KXU_ASSERT(ReadRecordInt(zCurrRecord.eType) == zCurrRecord.iBodySize);

        Record zFree = zCurrRecord;
        zFree.bUsed = false;
        zFree.iFileSize = 0;

        const uint64_t iNext = iFile + Overhead(zFree.eType) + zFree.iBodySize;
        if (iNext < m_iBaseEndPosition) {
            const Record zNext = ReadRecordHeader(iNext);
            CheckRecordExtent(zNext);
            if (!zNext.bUsed) {
                RemoveFromUnusedRecordTree(iNext);
                zFree.iBodySize += Overhead(zNext.eType) + zNext.iBodySize;
                FitUnusedType(zFree);
                WriteRecordHeader(zFree);
                WriteRecordTrailer(zFree);
            }
        }

        if (ePreviousType == RECORD_NONE) {
            Release(zFree);
            return;
        }
        const uint64_t nPreviousLength = Overhead(ePreviousType) + iPreviousBody;
        if (iFile < nPreviousLength || iFile - nPreviousLength < m_iFirstRecordBasePosition)
            KXU_THROW("Invalid record type. iFile is wrong, maybe");
        Record zPrevious = ReadRecordHeader(iFile - nPreviousLength);
        if (zPrevious.eType != ePreviousType || zPrevious.iBodySize != iPreviousBody)
            KXU_THROW("Invalid record type. iFile is wrong, maybe");
        CheckRecordExtent(zPrevious);

        const uint64_t nFreeLength = Overhead(zFree.eType) + zFree.iBodySize;
        if (!zPrevious.bUsed) {
            RemoveFromUnusedRecordTree(zPrevious.iPos);
            zPrevious.iBodySize += nFreeLength;
            zPrevious.iFileSize = 0;
            FitUnusedType(zPrevious);
            Release(zPrevious);
            return;
        }
        if (zFree.iBodySize > ABSORB_BODY_MAX) {
            Release(zFree);
            return;
        }
        // The used neighbour takes the freed record into its slack, unless
        // that leaves too much slack or a short body too large.
        zPrevious.iBodySize += nFreeLength;
        const bool bSplit = zPrevious.iBodySize - zPrevious.iFileSize > SPLIT_SLACK ||
                            (zPrevious.eType == RECORD_SHORT && zPrevious.iBodySize > SHORT_BODY_MAX);
        if (!bSplit) {
            WriteRecordHeader(zPrevious);
            WriteRecordTrailer(zPrevious);
            return;
        }
        const uint64_t nRest = zPrevious.iBodySize - zPrevious.iFileSize;
        zPrevious.iBodySize = zPrevious.iFileSize;
        WriteRecordHeader(zPrevious);
        WriteRecordTrailer(zPrevious);
        Release(MakeRemainder(zPrevious.iPos + Overhead(zPrevious.eType) + zPrevious.iBodySize, nRest));
    });
}

bool SingleFileFileContainer::OnIsValidStructure()
{
    return KXU_GUARD_RC("OnIsValidStructure", false, [&] {
        KXU_ASSERT(!IsLocked());
        uint64_t iPos = m_iFirstRecordBasePosition;
        while (iPos < m_iBaseEndPosition) {
            const Record zRecord = ReadRecordHeader(iPos);
            CheckRecordExtent(zRecord);
            const uint8_t eType = zRecord.eType;
            const bool bUsed = zRecord.bUsed;
            const uint64_t iBodySize = zRecord.iBodySize;
            Seek(iPos + HeaderLength(eType) + iBodySize);
            const uint64_t iValue = ReadRecordInt(eType);
            const uint8_t eType2 = ReadLittleEndian<uint8_t>(m_pzFile);
            const bool bUsed2 = (ReadLittleEndian<uint8_t>(m_pzFile) & 1) != 0;
            KXU_ASSERT(iValue == iBodySize);
            KXU_ASSERT(eType2 == eType);
            KXU_ASSERT(bUsed2 == bUsed);
            if (!bUsed && zRecord.iFileSize != 0) {
                const uint64_t iFileSize = zRecord.iFileSize;
                KXU_ASSERT(UNUSED_RECORD_FILE_SIZE == iFileSize);
                uint64_t iParent = 0;
                Node zNode = FindNodeOfSize(iBodySize, &iParent);
                for (uint64_t nStep = 0; zNode.iPos != iPos; ++nStep) {
                    if (zNode.iNext == 0 || nStep > MaxSteps())
                        KXU_THROW("not found. Inconsistent status");
                    zNode = ReadNode(zNode.iNext);
                }
            }
            iPos += Overhead(eType) + iBodySize;
        }
        return true;
    });
}

} // namespace mox_private_mox_utility_KxuFileContainer
} // namespace mox
