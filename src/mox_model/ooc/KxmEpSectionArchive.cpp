// The archive forms of sections and multi-sections.
//
// A reader fills a scratch section and hands its contents over only when
// the whole form was read, so that a form that breaks off leaves the target
// as it was. Every count is checked against the bytes that remain before it
// sizes anything, and the few relations that the section code indexes by
// (three corners per triangle slot, coordinates per vertex slot, local
// indices within their rows, grid tables of their fixed sizes) are checked
// too: a form that breaks them is refused as damaged rather than left for a
// later walk to run off an array.
#include "mox_model/ooc/KxmEpSectionArchive.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpMosptArchiveIo.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <cstring>
#include <memory>
#include <utility>

namespace mox {

namespace {

// A row never holds more slots than a local index can name.
constexpr uint64_t MAX_ROW_SLOTS = 32767;
// The external-id table never grows past this.
constexpr uint64_t MAX_EXTERNAL = 30001;
// Sections of one multi-section: the largest top tree has 2^20 leaves, and
// no mesh comes near as many sections. A form without contents carries no
// bytes per section, so this bound is what keeps a damaged count from
// asking for sections without end.
constexpr uint64_t MAX_SECTIONS = uint64_t(1) << 20;
// The shortest section form (compact mode, every table empty).
constexpr uint64_t MIN_SECTION_FORM = 62;
// A node record: six 4-byte values and a compact flag.
constexpr uint64_t MIN_NODE_RECORD = 25;
// The grid of a row: 3 split pairs per axis, 64 cell ends.
constexpr uint64_t GRID_SPLITS = 9;
constexpr uint64_t GRID_ENDS = 64;

[[noreturn]] void ThrowDamaged(KxmArchive& ar)
{
    MogEpThrowBadRecord(ar);
}

// A count read from the form: at most nLimit and small enough that nCount
// items of at least nItemSize bytes each can still follow.
uint64_t ReadCount(KxmArchive& ar, uint64_t nItemSize, uint64_t nLimit)
{
    const uint64_t n = ar.ReadCompactSize();
    if (n > nLimit)
        ThrowDamaged(ar);
    ar.CheckRemaining(n, nItemSize);
    return n;
}

void WriteInt16(KxmArchive& ar, int64_t i)
{
    ar.WriteCompactUInt16(static_cast<uint16_t>(static_cast<int16_t>(i)));
}

int16_t ReadInt16(KxmArchive& ar)
{
    return static_cast<int16_t>(ar.ReadCompactUInt16());
}

void WriteId(KxmArchive& ar, int64_t i)
{
    ar.WriteCompactSize(static_cast<uint64_t>(i));
}

int64_t ReadId(KxmArchive& ar)
{
    return static_cast<int64_t>(ar.ReadCompactSize());
}

void WriteIdList(KxmArchive& ar, const std::vector<int64_t>& v)
{
    ar.WriteCompactSize(v.size());
    for (int64_t i : v)
        WriteId(ar, i);
}

void ReadIdList(KxmArchive& ar, std::vector<int64_t>& v)
{
    const uint64_t n = ReadCount(ar, 1, UINT32_MAX);
    v.resize(static_cast<size_t>(n));
    for (int64_t& i : v)
        i = ReadId(ar);
}

void WriteBool16(KxmArchive& ar, bool b)
{
    ar.WriteCompactUInt16(b ? 1 : 0);
}

// The attribute table of a holder; an empty table for a holder not made yet.
void WriteColumns(KxmArchive& ar, KxmEpOutOfCoreAdditionalData* pzColumns)
{
    static const KxmEpAdditionalData s_zEmpty;
    const KxmEpAdditionalData* pzData = pzColumns != nullptr ? pzColumns->GetForRead() : &s_zEmpty;
    if (pzData == nullptr)
        MogThrowArchiveException(KxmArchiveException::generic, std::string());
    ar << *pzData;
}

// A holder under the key with the table read; none for an empty table,
// which is what a holder not made yet stands for.
KxmEpOutOfCoreAdditionalData* ReadColumns(KxmArchive& ar, uint32_t nKey)
{
    KxmEpAdditionalData zTable;
    ar >> zTable;
    if (zTable.IsEqual(KxmEpAdditionalData()))
        return nullptr;
    std::unique_ptr<KxmEpOutOfCoreAdditionalData> pzColumns(
        new KxmEpOutOfCoreAdditionalData(static_cast<int32_t>(nKey)));
    KxmEpAdditionalData* pzData = pzColumns->GetForWrite();
    if (pzData == nullptr)
        MogThrowArchiveException(KxmArchiveException::generic, std::string());
    *pzData = zTable;
    return pzColumns.release();
}

void ReleaseColumns(KxmEpOutOfCoreAdditionalData*& pzColumns)
{
    if (pzColumns != nullptr)
        pzColumns->OnRelease();
    delete pzColumns;
    pzColumns = nullptr;
}

template <size_t N>
void WriteLocals(KxmArchive& ar, const std::vector<std::array<uint16_t, N>>& v)
{
    ar.WriteCompactSize(N * v.size());
    for (const std::array<uint16_t, N>& a : v)
        for (uint16_t n : a)
            ar.WriteCompactUInt32(n);
}

// nSlots local indices per record, each within the vertex row.
template <size_t N>
void ReadLocals(KxmArchive& ar, std::vector<std::array<uint16_t, N>>& v, uint64_t nRecords, uint64_t nVertices)
{
    const uint64_t n = ReadCount(ar, 1, N * MAX_ROW_SLOTS);
    if (n != N * nRecords)
        ThrowDamaged(ar);
    v.resize(static_cast<size_t>(nRecords));
    for (std::array<uint16_t, N>& a : v)
        for (uint16_t& i : a) {
            // Checked at full width: the row bound keeps it within 16 bits.
            const uint32_t iRead = ar.ReadCompactUInt32();
            if ((iRead >= nVertices && iRead != 0) || iRead > UINT16_MAX)
                ThrowDamaged(ar);
            i = static_cast<uint16_t>(iRead);
        }
}

// Moves everything the form carries from the scratch section into the
// target; the target's old rows end up in the scratch section, whose
// destructor gives their lists back.
void TakeOver(KxmEpSection& zTarget, KxmEpSection& zRead)
{
    std::swap(zTarget.m_vTriangle, zRead.m_vTriangle);
    std::swap(zTarget.m_vTriangleCorner, zRead.m_vTriangleCorner);
    std::swap(zTarget.m_vEdge, zRead.m_vEdge);
    std::swap(zTarget.m_vEdgeCorner, zRead.m_vEdgeCorner);
    std::swap(zTarget.m_vVertex, zRead.m_vVertex);
    std::swap(zTarget.m_vfPosition, zRead.m_vfPosition);
    std::swap(zTarget.m_vdPosition, zRead.m_vdPosition);
    std::swap(zTarget.m_vExternal, zRead.m_vExternal);
    std::memcpy(zTarget.m_anLive, zRead.m_anLive, sizeof(zTarget.m_anLive));
    std::memcpy(zTarget.m_aiSlotHint, zRead.m_aiSlotHint, sizeof(zTarget.m_aiSlotHint));
    zTarget.m_iExternalCursor = zRead.m_iExternalCursor;
    std::memcpy(zTarget.m_afBox, zRead.m_afBox, sizeof(zTarget.m_afBox));
    zTarget.m_bBoxDirty = zRead.m_bBoxDirty;
    for (int k = 0; k < 3; ++k)
        std::swap(zTarget.m_apzColumns[0][k], zRead.m_apzColumns[0][k]);
    zTarget.m_nIndex = zRead.m_nIndex;
    zTarget.m_nParent = zRead.m_nParent;
    zTarget.m_nChild1 = zRead.m_nChild1;
    zTarget.m_nChild2 = zRead.m_nChild2;
    for (int k = 0; k < 3; ++k) {
        zTarget.m_abGridBuilt[k] = zRead.m_abGridBuilt[k];
        std::swap(zTarget.m_avGridSplit[k], zRead.m_avGridSplit[k]);
        std::swap(zTarget.m_avGridItem[k], zRead.m_avGridItem[k]);
        std::swap(zTarget.m_avGridEnd[k], zRead.m_avGridEnd[k]);
    }
    // Work columns are not carried: they start empty.
    zTarget.ResetWorkData();
}

} // namespace

void WriteSection(KxmArchive& ar, KxmEpSection& zSection, uint32_t /*nKey*/)
{
    const KxmEpSection& z = zSection;
    ar.WriteCompactSize(z.m_vTriangle.size());
    for (const KxmEpSectionTriangle& zTriangle : z.m_vTriangle)
        for (int16_t i : zTriangle.aiEdge)
            WriteInt16(ar, i);

    ar.WriteCompactSize(z.m_vEdge.size());
    for (const KxmEpSectionEdge& zEdge : z.m_vEdge) {
        WriteInt16(ar, zEdge.aiTriangle[0]);
        WriteInt16(ar, zEdge.aiTriangle[1]);
        WriteBool16(ar, zEdge.pvTriangle != nullptr);
        if (zEdge.pvTriangle != nullptr)
            WriteIdList(ar, *zEdge.pvTriangle);
    }

    // The origin of a vertex is not written.
    ar.WriteCompactSize(z.m_vVertex.size());
    for (const KxmEpSectionVertex& zVertex : z.m_vVertex) {
        WriteId(ar, zVertex.iLink);
        WriteId(ar, zVertex.iEdge);
        WriteBool16(ar, zVertex.pvEdge != nullptr);
        if (zVertex.pvEdge != nullptr)
            WriteIdList(ar, *zVertex.pvEdge);
    }

    WriteIdList(ar, z.m_vExternal);
    ar.WriteCompactSize(z.m_vfPosition.size());
    for (float f : z.m_vfPosition)
        MogEpWriteFloat(ar, f);
    ar.WriteCompactSize(z.m_vdPosition.size());
    for (double d : z.m_vdPosition)
        ar.WriteDouble(d);
    WriteLocals(ar, z.m_vTriangleCorner);
    WriteLocals(ar, z.m_vEdgeCorner);

    for (int k = 0; k < 3; ++k)
        WriteInt16(ar, z.m_anLive[k]);
    for (int k = 0; k < 3; ++k)
        ar.WriteCompactUInt16(z.m_aiSlotHint[k]);
    ar.WriteCompactUInt16(z.m_iExternalCursor);
    for (float f : z.m_afBox)
        MogEpWriteFloat(ar, f);
    WriteBool16(ar, z.m_bBoxDirty);

    for (int k = 0; k < 3; ++k)
        WriteColumns(ar, z.m_apzColumns[0][k]);

    WriteId(ar, z.m_nIndex);
    WriteId(ar, z.m_nParent);
    WriteId(ar, z.m_nChild1);
    WriteId(ar, z.m_nChild2);
    for (int k = 0; k < 3; ++k)
        WriteBool16(ar, z.m_abGridBuilt[k]);
    for (int k = 0; k < 3; ++k) {
        ar.WriteCompactSize(z.m_avGridSplit[k].size());
        for (const KxmEpGridSplit& zSplit : z.m_avGridSplit[k]) {
            MogEpWriteFloat(ar, zSplit.fUpper);
            MogEpWriteFloat(ar, zSplit.fLower);
        }
    }
    for (int k = 0; k < 3; ++k) {
        ar.WriteCompactSize(z.m_avGridItem[k].size());
        for (uint16_t n : z.m_avGridItem[k])
            ar.WriteCompactUInt16(n);
    }
    for (int k = 0; k < 3; ++k) {
        ar.WriteCompactSize(z.m_avGridEnd[k].size());
        for (uint16_t n : z.m_avGridEnd[k])
            ar.WriteCompactUInt16(n);
    }
}

void ReadSection(KxmArchive& ar, KxmEpSection& zSection, uint32_t nKey)
{
    KxmEpSection zRead;
    zRead.m_pMultiSection = zSection.m_pMultiSection;

    // Item 1: triangles, at least three bytes each.
    const uint64_t nTriangle = ReadCount(ar, 3, MAX_ROW_SLOTS);
    zRead.m_vTriangle.resize(static_cast<size_t>(nTriangle));
    for (KxmEpSectionTriangle& zTriangle : zRead.m_vTriangle)
        for (int16_t& i : zTriangle.aiEdge)
            i = ReadInt16(ar);

    // Item 2: edges; a list only where the flag reads 1.
    const uint64_t nEdge = ReadCount(ar, 3, MAX_ROW_SLOTS);
    zRead.m_vEdge.resize(static_cast<size_t>(nEdge), KxmEpSectionEdge{{0, 0}, nullptr});
    for (KxmEpSectionEdge& zEdge : zRead.m_vEdge) {
        zEdge.aiTriangle[0] = ReadInt16(ar);
        zEdge.aiTriangle[1] = ReadInt16(ar);
        if (ar.ReadCompactUInt16() == 1) {
            zEdge.pvTriangle = KxmEpIdListPool::EdgePool().Take();
            ReadIdList(ar, *zEdge.pvTriangle);
        }
    }

    // Item 3: vertices; every origin becomes 0.
    const uint64_t nVertex = ReadCount(ar, 3, MAX_ROW_SLOTS);
    zRead.m_vVertex.resize(static_cast<size_t>(nVertex), KxmEpSectionVertex{0, 0, KXM_EP_ID_DELETED, nullptr});
    for (KxmEpSectionVertex& zVertex : zRead.m_vVertex) {
        zVertex.iFirst = 0;
        zVertex.iLink = ReadId(ar);
        zVertex.iEdge = ReadId(ar);
        if (ar.ReadCompactUInt16() == 1) {
            zVertex.pvEdge = KxmEpIdListPool::VertexPool().Take();
            ReadIdList(ar, *zVertex.pvEdge);
        }
    }

    // Items 4 to 8.
    ReadIdList(ar, zRead.m_vExternal);
    if (zRead.m_vExternal.size() > MAX_EXTERNAL)
        ThrowDamaged(ar);
    const uint64_t nFloat = ReadCount(ar, 4, 3 * MAX_ROW_SLOTS);
    if (nFloat != 0 && nFloat != 3 * nVertex)
        ThrowDamaged(ar);
    zRead.m_vfPosition.resize(static_cast<size_t>(nFloat));
    for (float& f : zRead.m_vfPosition)
        f = MogEpReadFloat(ar);
    const uint64_t nDouble = ReadCount(ar, 8, 3 * MAX_ROW_SLOTS);
    if ((nDouble != 0 && nDouble != 3 * nVertex) || (nVertex != 0 && nFloat == 0 && nDouble == 0))
        ThrowDamaged(ar);
    zRead.m_vdPosition.resize(static_cast<size_t>(nDouble));
    for (double& d : zRead.m_vdPosition)
        d = ar.ReadDouble();
    ReadLocals(ar, zRead.m_vTriangleCorner, nTriangle, nVertex);
    ReadLocals(ar, zRead.m_vEdgeCorner, nEdge, nVertex);

    // Items 9 to 11: counters, cursors, box and dirty flag.
    for (int k = 0; k < 3; ++k)
        zRead.m_anLive[k] = ReadInt16(ar);
    for (int k = 0; k < 3; ++k)
        zRead.m_aiSlotHint[k] = ar.ReadCompactUInt16();
    zRead.m_iExternalCursor = ar.ReadCompactUInt16();
    for (float& f : zRead.m_afBox)
        f = MogEpReadFloat(ar);
    zRead.m_bBoxDirty = ar.ReadCompactUInt16() != 0;

    // Item 12: each attribute holder is made anew and read.
    for (int k = 0; k < 3; ++k) {
        ReleaseColumns(zRead.m_apzColumns[0][k]);
        zRead.m_apzColumns[0][k] = ReadColumns(ar, nKey);
    }

    // Items 13 to 17: tree links and grids.
    zRead.m_nIndex = ReadId(ar);
    zRead.m_nParent = ReadId(ar);
    zRead.m_nChild1 = ReadId(ar);
    zRead.m_nChild2 = ReadId(ar);
    for (int k = 0; k < 3; ++k)
        zRead.m_abGridBuilt[k] = ar.ReadCompactUInt16() != 0;
    for (int k = 0; k < 3; ++k) {
        const uint64_t n = ReadCount(ar, 8, GRID_SPLITS);
        if (n != 0 && n != GRID_SPLITS)
            ThrowDamaged(ar);
        zRead.m_avGridSplit[k].resize(static_cast<size_t>(n));
        for (KxmEpGridSplit& zSplit : zRead.m_avGridSplit[k]) {
            zSplit.fUpper = MogEpReadFloat(ar);
            zSplit.fLower = MogEpReadFloat(ar);
        }
    }
    const uint64_t anSlots[3] = {nVertex, nEdge, nTriangle};
    for (int k = 0; k < 3; ++k) {
        const uint64_t n = ReadCount(ar, 1, anSlots[k]);
        zRead.m_avGridItem[k].resize(static_cast<size_t>(n));
        for (uint16_t& i : zRead.m_avGridItem[k]) {
            i = ar.ReadCompactUInt16();
            if (i >= anSlots[k])
                ThrowDamaged(ar);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const uint64_t n = ReadCount(ar, 1, GRID_ENDS);
        if (n != 0 && n != GRID_ENDS)
            ThrowDamaged(ar);
        zRead.m_avGridEnd[k].resize(static_cast<size_t>(n));
        for (uint16_t& i : zRead.m_avGridEnd[k]) {
            i = ar.ReadCompactUInt16();
            if (i > zRead.m_avGridItem[k].size())
                ThrowDamaged(ar);
        }
    }
    // A grid that says it is built must have its tables.
    for (int k = 0; k < 3; ++k)
        if (zRead.m_abGridBuilt[k] && (zRead.m_avGridSplit[k].empty() || zRead.m_avGridEnd[k].empty()))
            ThrowDamaged(ar);

    TakeOver(zSection, zRead);
}

void WriteMultiSection(KxmArchive& ar, KxmEpMultiSection& zMultiSection, bool bWithContents)
{
    KxmEpMultiSection& z = zMultiSection;
    const int64_t nSection = z.GetSectionCount();
    WriteId(ar, z.m_nPrimarySection);
    WriteId(ar, nSection);
    WriteId(ar, z.m_nLevel);
    WriteId(ar, z.m_nSectionBits);
    WriteId(ar, z.m_iSectionMask);
    WriteId(ar, nSection);
    if (bWithContents)
        for (int64_t j = 0; j < nSection; ++j) {
            KxmEpSection* pzSection = z.GetSection(j);
            if (pzSection == nullptr)
                MogThrowArchiveException(KxmArchiveException::generic, std::string());
            const uint32_t nKey = z.GetKey();
            WriteSection(ar, *pzSection, nKey);
        }
    ar.WriteCompactSize(z.m_vNodeBox.size());
    for (const KxmEpNodeBox& zBox : z.m_vNodeBox) {
        for (float f : zBox.afBox)
            MogEpWriteFloat(ar, f);
        ar.WriteCompactUInt32(static_cast<uint32_t>(zBox.nValid));
    }
    ar.WriteCompactSize(z.m_viSplitAxis.size());
    for (int32_t i : z.m_viSplitAxis)
        ar.WriteCompactUInt32(static_cast<uint32_t>(i));
    for (int k = 0; k < 3; ++k) {
        ar.WriteCompactSize(z.m_avAttribute[k].size());
        for (const KxmEpColumnEntry& zEntry : z.m_avAttribute[k]) {
            ar.WriteString(zEntry.strName);
            ar.WriteCompactUInt32(static_cast<uint32_t>(zEntry.iColumn));
        }
    }
    for (bool b : {z.m_bValid, z.m_bInsideEdit, z.m_bCheckable, z.m_bFloat, z.m_bDouble})
        ar.WriteCompactUInt32(b ? 1 : 0);
}

void ReadMultiSection(KxmArchive& ar, KxmEpMultiSection& zMultiSection, bool bWithContents)
{
    KxmEpMultiSection& z = zMultiSection;
    // Item 1. The top tree's sizes drive the walks of the multi-section:
    // its leaves must be sections of the table, its depth and id bits
    // must fit a 64-bit index.
    const int64_t nLeaf = ReadId(ar);
    const int64_t nSectionCount = ReadId(ar);
    const int64_t nDepth = ReadId(ar);
    const int64_t nIdBits = ReadId(ar);
    const int64_t iMask = ReadId(ar);
    // Item 2.
    const uint64_t nSection = ReadCount(ar, bWithContents ? MIN_SECTION_FORM : 0, MAX_SECTIONS);
    if (nLeaf < 0 || static_cast<uint64_t>(nLeaf) > nSection || nSectionCount != static_cast<int64_t>(nSection) ||
        nDepth < 0 || nDepth > 62 || nIdBits < 0 || nIdBits > 62)
        ThrowDamaged(ar);

    // Item 3: new owned sections, each with its index.
    std::vector<std::unique_ptr<KxmEpSection>> vpzSection(static_cast<size_t>(nSection));
    for (size_t j = 0; j < vpzSection.size(); ++j) {
        vpzSection[j].reset(new KxmEpSection());
        vpzSection[j]->SetIndex(static_cast<int64_t>(j));
        vpzSection[j]->m_pMultiSection = &z;
    }
    if (bWithContents)
        for (size_t j = 0; j < vpzSection.size(); ++j) {
            KxmEpSection& zSection = *vpzSection[j];
            ReadSection(ar, zSection, z.GetKey());
            // The split tree is walked by these links: each must name a
            // section of the table, children after their parent, so that
            // no walk can leave the table or go round in a circle.
            const int64_t i = static_cast<int64_t>(j);
            const int64_t n = static_cast<int64_t>(nSection);
            const bool bNoChild = zSection.m_nChild1 == -1 && zSection.m_nChild2 == -1;
            const bool bChildren = zSection.m_nChild1 > i && zSection.m_nChild1 < n && zSection.m_nChild2 > i &&
                                   zSection.m_nChild2 < n && zSection.m_nChild1 != zSection.m_nChild2;
            if (zSection.m_nIndex != i || (zSection.m_nParent != -1 && !(zSection.m_nParent >= 0 &&
                                                                        zSection.m_nParent < i)) ||
                !(bNoChild || bChildren))
                ThrowDamaged(ar);
        }

    // Items 4 to 6.
    const uint64_t nBox = ReadCount(ar, MIN_NODE_RECORD, UINT64_MAX);
    std::vector<KxmEpNodeBox> vNodeBox(static_cast<size_t>(nBox));
    for (KxmEpNodeBox& zBox : vNodeBox) {
        for (float& f : zBox.afBox)
            f = MogEpReadFloat(ar);
        zBox.nValid = static_cast<int32_t>(ar.ReadCompactUInt32());
    }
    const uint64_t nAxis = ReadCount(ar, 1, UINT64_MAX);
    std::vector<int32_t> viSplitAxis(static_cast<size_t>(nAxis));
    for (int32_t& i : viSplitAxis)
        i = static_cast<int32_t>(ar.ReadCompactUInt32());
    std::vector<KxmEpColumnEntry> avAttribute[3];
    for (int k = 0; k < 3; ++k) {
        const uint64_t n = ReadCount(ar, 2, UINT64_MAX);
        avAttribute[k].resize(static_cast<size_t>(n));
        for (KxmEpColumnEntry& zEntry : avAttribute[k]) {
            ar.ReadString(zEntry.strName);
            zEntry.iColumn = static_cast<int32_t>(ar.ReadCompactUInt32());
        }
    }
    // Item 7.
    bool abFlag[5];
    for (bool& b : abFlag)
        b = ar.ReadCompactUInt32() != 0;

    // The whole form was read: the multi-section takes it over.
    for (size_t i = 0; i < z.m_vpzSection.size(); ++i)
        if (i >= z.m_viOwned.size() || z.m_viOwned[i] != 0)
            delete z.m_vpzSection[i];
    z.m_vpzSection.clear();
    z.m_viOwned.assign(vpzSection.size(), 1);
    z.m_vpzSection.reserve(vpzSection.size());
    for (std::unique_ptr<KxmEpSection>& pzSection : vpzSection)
        z.m_vpzSection.push_back(pzSection.release());
    z.m_nPrimarySection = nLeaf;
    z.m_nSplitSection = static_cast<int64_t>(nSection) - nLeaf;
    z.m_nLevel = static_cast<int32_t>(nDepth);
    z.m_nSectionBits = static_cast<int32_t>(nIdBits);
    z.m_iSectionMask = iMask;
    z.m_anTotal[0] = z.m_anTotal[1] = z.m_anTotal[2] = -1;
    z.m_vNodeBox.swap(vNodeBox);
    z.m_viSplitAxis.swap(viSplitAxis);
    for (int k = 0; k < 3; ++k) {
        z.m_avAttribute[k].swap(avAttribute[k]);
        z.m_avWork[k].clear();
    }
    z.m_bValid = abFlag[0];
    z.m_bInsideEdit = abFlag[1];
    z.m_bCheckable = abFlag[2];
    z.m_bFloat = abFlag[3];
    z.m_bDouble = abFlag[4];
}

} // namespace mox
