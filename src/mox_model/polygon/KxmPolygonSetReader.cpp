/*
 * Rebuilds a polygon set from a stream of tagged arrays. The general reader drives the order:
 * header, then arrays until the end code, each item parsed by a format-specific call and added to
 * the set. Since the set hands out its own indices, maps from stored to new indices are filled
 * while vertices, vectors and polygons are read, and later records are translated through them; a
 * record must therefore come after those it refers to. The archive reader supplies the parsing for
 * the binary form and steps over bytes in a record that it does not use.
 */
#include "mox_model/polygon/KxmPolygonSetReader.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmPolygonSetReader::KxmPolygonSetReader() : m_pzPolySet(nullptr), m_pzPolygonGroupMap(nullptr) {}

KxmPolygonSetReader::~KxmPolygonSetReader() = default;

// Replaces the contents of the set. The mode passed to the header call starts out as the set's
// own, so a header parser that leaves it alone keeps the current mode.
void KxmPolygonSetReader::ReadPolygonSet(KxmDefaultPolygonSet* pzPolySet)
{
    KXU_GUARD("KxmPolygonSetReader::ReadPolygonSet", [&] {
        KXU_ASSERT(pzPolySet != NULL);
        int32_t eNormalVectorMode = 0;
        int32_t eDataType = 0;
        uint32_t nRequiredIndexSize = 0;
        eNormalVectorMode = pzPolySet->GetNormalVectorMode();
        ReadPolygonSetHeader(eNormalVectorMode, eDataType, nRequiredIndexSize);
        if (IsSetEndedInHeader()) {
            // A header that closes the set at once leaves an empty set.
            pzPolySet->Clear();
            return;
        }
        // Only the known modes: any other value would not even fit the text
        // header's fields when written again.
        KXU_ASSERT(eNormalVectorMode >= KXM_NORM_VEC_MODE_UNKNOWN && eNormalVectorMode <= KXM_NORM_VEC_MODE_NONE);
        // An index is a signed 64-bit value, which leaves 63 bits for the number; 63 is the
        // largest size that passes.
        if (nRequiredIndexSize >= 64)
            KXU_THROW("This polygon model is too large and this program cannot open it.");
        // The set works its data type out again while polygons are added.
        pzPolySet->Initialize(eNormalVectorMode);
        // This map is dropped after the read; a direct caller of ReadPolygonSetGeometry passes its
        // own and gets the group numbers back in it.
        IndexMap zGroupMap;
        ReadPolygonSetGeometry(pzPolySet, &zGroupMap);
    });
}

// The set must already be initialized. The two member pointers are valid only during this call,
// and the Read methods below depend on them.
void KxmPolygonSetReader::ReadPolygonSetGeometry(KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap)
{
    KXU_GUARD("KxmPolygonSetReader::ReadPolygonSetGeometry", [&] {
        KXU_ASSERT(pzPolySet != NULL);
        KXU_ASSERT(pzPolygonGroupMap != NULL);
        m_zVertexMap.clear();
        m_zVectorMap.clear();
        m_zPolygonMap.clear();
        pzPolygonGroupMap->clear();
        m_pzPolySet = pzPolySet;
        m_pzPolygonGroupMap = pzPolygonGroupMap;
        // Runs on normal exit and on an exception alike, so no pointer to the caller's objects
        // stays behind. The group map itself is left filled, being a result.
        struct Forget {
            KxmPolygonSetReader* p;
            ~Forget()
            {
                p->m_pzPolySet = nullptr;
                p->m_pzPolygonGroupMap = nullptr;
                p->m_zVertexMap.clear();
                p->m_zVectorMap.clear();
                p->m_zPolygonMap.clear();
            }
        } zForget{this};
        KXU_GUARD("ReadArraysInElement", [&] {
            int32_t iCode = 0;
            int64_t nCount = 0;
            while (ParseArrayTitle(iCode, nCount))
                ReadArrayInPolygonSet(iCode, nCount);
        });
    });
}

// Handles one array whose title has just been parsed. An unknown code is no error: its items are
// skipped one by one, so the arrays after it can still be read.
void KxmPolygonSetReader::ReadArrayInPolygonSet(int32_t iCode, int64_t nCount)
{
    KXU_GUARD("KxmPolygonSetReader::ReadArrayInPolygonSet", [&] {
        KXU_ASSERT(nCount >= 0);
        // Every item takes at least one byte: a count beyond the data is refused
        // before it sizes anything.
        const int64_t nReserve = CheckItemsRemain(nCount, 1);
        // Stays null for strips and fans too, because ReadStrip takes an argument and does not fit
        // this pointer type.
        void (KxmPolygonSetReader::*pfRead)() = nullptr;
        switch (iCode) {
        case PSAF_CODE_VERTEX_ARRAY:
            m_pzPolySet->ReserveVertex(nReserve);
            pfRead = &KxmPolygonSetReader::ReadVertex;
            break;
        case PSAF_CODE_VECTOR_ARRAY:
            m_pzPolySet->ReserveVector(nReserve);
            pfRead = &KxmPolygonSetReader::ReadVector;
            break;
        case PSAF_CODE_POLYGON_ARRAY:
            // Reserves for triangles: 100 polygons give 300 t-vertices. It is only a reservation,
            // and polygons may have more corners.
            m_pzPolySet->ReserveTVertex(3 * nReserve);
            pfRead = &KxmPolygonSetReader::ReadPolygon;
            break;
        case PSAF_CODE_POLYGON_GROUP_ARRAY:
            m_pzPolySet->ReservePolygonGroup(nReserve);
            pfRead = &KxmPolygonSetReader::ReadPolygonGroup;
            break;
        default: break;
        }
        KXU_GUARD("ReadArray", [&] {
            for (int64_t i = 0; i < nCount; ++i) {
                if (pfRead != nullptr)
                    (this->*pfRead)();
                else if (iCode == PSAF_CODE_STRIP_ARRAY)
                    ReadStrip(true);
                else if (iCode == PSAF_CODE_FAN_ARRAY)
                    ReadStrip(false);
                else
                    SkipArrayItem();
            }
            // The end code must follow exactly nCount items, so a wrong count or a misread item is
            // noticed here rather than in the next array.
            ReadExpectedEndCode(PSAF_CODE_ARRAY_END);
        });
    });
}

void KxmPolygonSetReader::ReadVertex()
{
    KXU_GUARD("KxmPolygonSetReader::ReadVertex", [&] {
        int64_t iIndex = 0;
        KxmPolygonSetPoint point{0.0, 0.0, 0.0};
        ParseVertex(iIndex, point);
        // If an index occurs twice, the later record takes over the mapping.
        m_zVertexMap[iIndex] = m_pzPolySet->AddVertex(point);
    });
}

void KxmPolygonSetReader::ReadVector()
{
    KXU_GUARD("KxmPolygonSetReader::ReadVector", [&] {
        int64_t iIndex = 0;
        KxmPolygonSetPoint vector{0.0, 0.0, 0.0};
        ParseVector(iIndex, vector);
        m_zVectorMap[iIndex] = m_pzPolySet->AddVector(vector);
    });
}

void KxmPolygonSetReader::ReadPolygon()
{
    KXU_GUARD("KxmPolygonSetReader::ReadPolygon", [&] {
        int64_t iIndex = 0;
        uint32_t uFlags = 0;
        int64_t nCount = 0;
        ParsePolygonTitle(iIndex, uFlags, nCount);
        std::vector<int64_t> vLoopSize;
        // Without bit 2, nCount is the corner count of the only loop. With it, nCount is the
        // number of loops and their sizes follow: nCount 2 with sizes 4 and 3 is a quadrangle with
        // a triangular hole.
        if ((uFlags & 2u) == 0) {
            vLoopSize.assign(1, nCount);
        } else {
            KXU_ASSERT(nCount >= 0);
            CheckItemsRemain(nCount, 1);
            ParsePolygonArrayOfVertexNumInLoop(nCount, vLoopSize);
            // A list shorter or longer than announced must not size the loops.
            KXU_ASSERT(static_cast<int64_t>(vLoopSize.size()) == nCount);
        }
        std::vector<int64_t> vVertex;
        std::vector<int64_t> vVector;
        // The data is interleaved: the vertices of one loop, then its vectors if bit 1 is set,
        // then the next loop.
        for (size_t l = 0; l < vLoopSize.size(); ++l) {
            const int64_t n = vLoopSize[l];
            KXU_ASSERT(n >= 0);
            CheckItemsRemain(n, 1);
            ParsePolygonTVertexArrayForOneLoop(n, vVertex);
            KXU_ASSERT(static_cast<int64_t>(vVertex.size()) == n);
            ModifyIndexToMappedIndex(vVertex, m_zVertexMap);
            const bool bVectors = (uFlags & 1u) != 0;
            if (bVectors) {
                ParsePolygonTVertexNormalVectorArrayForOneLoop(n, vVector);
                KXU_ASSERT(static_cast<int64_t>(vVector.size()) == n);
                ModifyIndexToMappedIndex(vVector, m_zVectorMap);
            }
            // An empty loop still hands over a one-entry array.
            if (vVertex.empty())
                vVertex.assign(1, 0);
            if (bVectors && vVector.empty())
                vVector.assign(1, 0);
            const int64_t* aiVector = bVectors ? vVector.data() : nullptr;
            // The first loop creates the polygon and fixes its new index. The others join the last
            // polygon added, so no other polygon may be added in between.
            if (l == 0)
                m_zPolygonMap[iIndex] = m_pzPolySet->AddPolygon(n, vVertex.data(), aiVector, nullptr);
            else
                m_pzPolySet->AddInnerLoopToLastPolygon(n, vVertex.data(), aiVector, nullptr);
        }
        // Must come after all loops: it measures from the current position to the end of the
        // record.
        SkipLastOfPolygon();
    });
}

void KxmPolygonSetReader::ReadPolygonGroup()
{
    KXU_GUARD("KxmPolygonSetReader::ReadPolygonGroup", [&] {
        int64_t iOldIndex = 0;
        std::vector<int64_t> vPolygon;
        ParsePolygonGroup(iOldIndex, vPolygon);
        ModifyIndexToMappedIndex(vPolygon, m_zPolygonMap);
        const int64_t iGroup = m_pzPolySet->AddPolygonGroup(vPolygon);
        (*m_pzPolygonGroupMap)[iOldIndex] = iGroup;
        // Groups are expected under the very number the set assigns, so a stream that numbers them
        // differently is refused instead of being renumbered.
        KXU_ASSERT(iGroup == iOldIndex);
    });
}

void KxmPolygonSetReader::ReadStrip(bool bStrip)
{
    KXU_GUARD(bStrip ? "KxmPolygonSetReader::ReadStrip" : "KxmPolygonSetReader::ReadFan", [&] {
        int64_t iOrdinal = 0;
        Range range(0, 0);
        if (bStrip)
            ParseStrip(iOrdinal, range);
        else
            ParseFan(iOrdinal, range);
        // Looked up by inserting: a polygon no record introduced becomes 0.
        const Range mapped(m_zPolygonMap[range.first], m_zPolygonMap[range.second] + 1);
        if (bStrip)
            m_pzPolySet->AppendTriStripRangeForMoxInternalUse(mapped);
        else
            m_pzPolySet->AppendTriFanRangeForMoxInternalUse(mapped);
    });
}

// Translates in place. An index without a mapping fails, and the entries before it have been
// changed by then.
void KxmPolygonSetReader::ModifyIndexToMappedIndex(std::vector<int64_t>& vIndex, const IndexMap& zIndexMap)
{
    KXU_GUARD("KxmPolygonSetReader::ModifyIndexToMappedIndex", [&] {
        for (int64_t& i : vIndex) {
            const IndexMap::const_iterator itFound = zIndexMap.find(i);
            KXU_ASSERT(itFound != zIndexMap.end());
            i = itFound->second;
        }
    });
}

// ---- archive reader ---------------------------------------------------------

KxmPolygonSetArchiveReader::KxmPolygonSetArchiveReader(KxmArchive& ar)
    : m_nBytePerRecord(0), m_nPolygonBlockSize(0), m_nPolygonBlockStart(0), m_ar(ar)
{
}

KxmPolygonSetArchiveReader::~KxmPolygonSetArchiveReader() = default;

// Returns the count unchanged, so that a caller can check and use it in one expression.
int64_t KxmPolygonSetArchiveReader::CheckItemsRemain(int64_t nCount, uint64_t nItemSize)
{
    KXU_ASSERT(nCount >= 0);
    m_ar.CheckRemaining(static_cast<uint64_t>(nCount), nItemSize);
    return nCount;
}

void KxmPolygonSetArchiveReader::ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType,
                                                      uint32_t& nRequiredIndexSize)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ReadPolygonSetHeader", [&] {
        // The first value is not used but has to be consumed, or the three after it would be read
        // from the wrong place.
        m_ar.ReadCompactUInt32();
        eNormalVectorMode = static_cast<int32_t>(m_ar.ReadCompactUInt32());
        eDataType = static_cast<int32_t>(m_ar.ReadCompactUInt32());
        nRequiredIndexSize = m_ar.ReadCompactUInt32();
    });
}

void KxmPolygonSetArchiveReader::ReadExpectedEndCode(int32_t iCode)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ReadExpectedEndCode", [&] {
        const int32_t iValue = static_cast<int32_t>(m_ar.ReadCompactUInt32());
        KXU_ASSERT(iCode == iValue);
    });
}

// Returns false at the code that ends the set. No size or count follows that code, so nothing more
// may be read and nCount keeps its old value.
bool KxmPolygonSetArchiveReader::ParseArrayTitle(int32_t& iCode, int64_t& nCount)
{
    return KXU_GUARD("KxmPolygonSetArchiveReader::ParseArrayTitle", [&] {
        iCode = static_cast<int32_t>(m_ar.ReadCompactUInt32());
        if (iCode == PSAF_CODE_END)
            return false;
        // Holds for every item of this array: a positive value is a fixed record size, otherwise
        // each item carries its own sized block.
        m_nBytePerRecord = static_cast<int32_t>(m_ar.ReadCompactUInt32());
        nCount = ReadIndex();
        return true;
    });
}

// Shared by vertices and vectors, which have the same layout. The index stands before the record
// and is not part of its size.
void KxmPolygonSetArchiveReader::ParsePoint(int64_t& iIndex, KxmPolygonSetPoint& point)
{
    iIndex = ReadIndex();
    if (m_nBytePerRecord <= 0) {
        KxmArchiveSizedBlock zBlock(m_ar);
        m_ar >> point[0] >> point[1] >> point[2];
        zBlock.End();
    } else {
        m_ar >> point[0] >> point[1] >> point[2];
        // A longer record is accepted: with a record size of PSAF_VERTEX_SIZE + 8, the last eight
        // bytes are skipped.
        SkipUnreadRecord(PSAF_VERTEX_SIZE);
    }
}

void KxmPolygonSetArchiveReader::ParseVertex(int64_t& iIndex, KxmPolygonSetPoint& point)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParseVertex", [&] { ParsePoint(iIndex, point); });
}

void KxmPolygonSetArchiveReader::ParseVector(int64_t& iIndex, KxmPolygonSetPoint& vector)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParseVector", [&] { ParsePoint(iIndex, vector); });
}

void KxmPolygonSetArchiveReader::ParsePolygonTitle(int64_t& iIndex, uint32_t& uFlags, int64_t& nCount)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParsePolygonTitle", [&] {
        iIndex = ReadIndex();
        // Memento data has no size field. With size 0 the computed end equals the start, so
        // SkipLastOfPolygon finds nothing to skip.
        if (m_ar.IsMementoMode()) {
            m_nPolygonBlockSize = 0;
        } else {
            m_nPolygonBlockSize = m_ar.ReadCompactUInt32();
            CheckItemsRemain(m_nPolygonBlockSize, 1);
        }
        // Taken after the size and before the flags, because the size counts from the flags
        // onward.
        m_nPolygonBlockStart = m_ar.GetLogicalPosition();
        uFlags = m_ar.ReadCompactUInt32();
        nCount = ReadIndex();
    });
}

void KxmPolygonSetArchiveReader::ReadIndices(int64_t n, std::vector<int64_t>& vIndex)
{
    KXU_ASSERT(n >= 0);
    // Has to precede the resize: an index takes at least one byte, so a count larger than the
    // remaining data is refused before memory is requested for it.
    CheckItemsRemain(n, 1);
    vIndex.resize(static_cast<size_t>(n));
    for (int64_t& i : vIndex)
        i = ReadIndex();
}

void KxmPolygonSetArchiveReader::ParsePolygonArrayOfVertexNumInLoop(int64_t nLoop, std::vector<int64_t>& vCount)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParsePolygonArrayOfVertexNumInLoop", [&] { ReadIndices(nLoop, vCount); });
}

void KxmPolygonSetArchiveReader::ParsePolygonTVertexArrayForOneLoop(int64_t n, std::vector<int64_t>& vVertex)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParsePolygonTVertexArrayForOneLoop", [&] { ReadIndices(n, vVertex); });
}

void KxmPolygonSetArchiveReader::ParsePolygonTVertexNormalVectorArrayForOneLoop(int64_t n,
                                                                               std::vector<int64_t>& vVector)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParsePolygonTVertexNormalVectorArrayForOneLoop",
              [&] { ReadIndices(n, vVector); });
}

// Steps over data behind the last loop. A record of size 40 that starts at 1000 ends at 1040; at
// position 1032, eight bytes are skipped.
void KxmPolygonSetArchiveReader::SkipLastOfPolygon()
{
    KXU_GUARD("KxmPolygonSetArchiveReader::SkipLastOfPolygon", [&] {
        const uint64_t nEnd = m_nPolygonBlockStart + m_nPolygonBlockSize;
        const uint64_t nPos = m_ar.GetLogicalPosition();
        if (nEnd > nPos)
            SkipData(nEnd - nPos);
    });
}

void KxmPolygonSetArchiveReader::ParsePolygonGroup(int64_t& iIndex, std::vector<int64_t>& vPolygon)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParsePolygonGroup", [&] {
        iIndex = ReadIndex();
        // Groups vary in length, so they use a sized block whatever the record size in the array
        // title says.
        KxmArchiveSizedBlock zBlock(m_ar);
        ReadIndexArray(vPolygon);
        zBlock.End();
    });
}

// Shared by strips and fans. It yields the first and last polygon as stored; ReadStrip maps them.
void KxmPolygonSetArchiveReader::ParseRange(int64_t& iOrdinal, Range& range)
{
    iOrdinal = ReadIndex();
    if (m_nBytePerRecord <= 0) {
        KxmArchiveSizedBlock zBlock(m_ar);
        range.first = ReadIndex();
        range.second = ReadIndex();
        zBlock.End();
    } else {
        range.first = ReadIndex();
        range.second = ReadIndex();
        SkipUnreadRecord(PSAF_STRIP_SIZE);
    }
}

void KxmPolygonSetArchiveReader::ParseStrip(int64_t& iOrdinal, Range& range)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParseStrip", [&] { ParseRange(iOrdinal, range); });
}

void KxmPolygonSetArchiveReader::ParseFan(int64_t& iOrdinal, Range& range)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ParseFan", [&] { ParseRange(iOrdinal, range); });
}

// The index is read separately because the record size does not include it. The rest is passed
// over by its size alone, without knowing the layout.
void KxmPolygonSetArchiveReader::SkipArrayItem()
{
    KXU_GUARD("KxmPolygonSetArchiveReader::SkipArrayItem", [&] {
        ReadIndex();
        if (m_nBytePerRecord <= 0) {
            KxmArchiveSizedBlock zBlock(m_ar);
            zBlock.End();
        } else {
            SkipData(static_cast<uint64_t>(m_nBytePerRecord));
        }
    });
}

int64_t KxmPolygonSetArchiveReader::ReadIndex()
{
    return KXU_GUARD("KxmPolygonSetArchiveReader::ReadIndex", [&] { return static_cast<int64_t>(m_ar.ReadCompactSize()); });
}

void KxmPolygonSetArchiveReader::ReadIndexArray(std::vector<int64_t>& vIndex)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::ReadIndexArray", [&] {
        const int64_t n = ReadIndex();
        ReadIndices(n, vIndex);
    });
}

// Reads and discards in pieces of up to 256 bytes: 600 bytes take 256, 256 and 88.
void KxmPolygonSetArchiveReader::SkipData(uint64_t n)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::SkipData", [&] {
        uint8_t aucBuffer[256];
        while (n > 0) {
            const uint64_t nPiece = n < sizeof(aucBuffer) ? n : sizeof(aucBuffer);
            const uint64_t nRead = m_ar.Read(aucBuffer, nPiece);
            // A short read is fine, as the loop asks again for the rest. A read of 0 must fail, or
            // the loop would never end.
            KXU_ASSERT(nRead != 0);
            n -= nRead;
        }
    });
}

void KxmPolygonSetArchiveReader::SkipUnreadRecord(int32_t nByteRead)
{
    KXU_GUARD("KxmPolygonSetArchiveReader::SkipUnreadRecord", [&] {
        // Refuses a record smaller than the fields just read; this also keeps the difference from
        // going negative, which the unsigned cast would turn into a huge count.
        KXU_ASSERT(nByteRead <= m_nBytePerRecord);
        SkipData(static_cast<uint64_t>(m_nBytePerRecord - nByteRead));
    });
}

// The reader lives only for this call, so the index maps are not carried from one set to the next
// in the same archive.
KxmArchive& operator>>(KxmArchive& ar, KxmDefaultPolygonSet& set)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmDefaultPolygonSet& set)", [&]() -> KxmArchive& {
        KxmPolygonSetArchiveReader zReader(ar);
        zReader.ReadPolygonSet(&set);
        return ar;
    });
}

} // namespace mox
