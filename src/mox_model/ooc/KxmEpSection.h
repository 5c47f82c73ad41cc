// One spatial section of a triangle storage: up to 32767 vertices, edges and
// triangles with 16-bit cross references, an external-reference table for
// references to other sections, per-kind column holders, the section's
// place in the two-way split tree that a full section grows, and a coarse
// 4 x 4 x 4 cell grid per row for spatial searches. Local vertex 0 is a
// reserved placeholder. Nothing here throws: failures call the failure hook
// and answer false, 32767 or -1.
#ifndef KXM_EP_SECTION_H
#define KXM_EP_SECTION_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The hot look-ups are inlined even in builds without optimisation, where
// the compiler would otherwise call them.
#if defined(__GNUC__)
#define KXM_EP_HOT inline __attribute__((always_inline))
#else
#define KXM_EP_HOT inline
#endif

namespace mox {

class KxmEpAdditionalData;
class KxmEpMultiSection;
class KxmEpOutOfCoreAdditionalData;
struct KxmEpCellIterator;
struct KxmEpPrimitiveRef;

// Corners of a triangle and ends of an edge as local vertex indices (a row
// holds at most 32767 slots; 0 marks a free slot). Stored as 32-bit
// numbers; kept in 16 bits here, which halves these rows.
typedef std::array<uint16_t, 3> KxmEpTriangleCorners;
typedef std::array<uint16_t, 2> KxmEpEdgeEnds;

// Edge i of a triangle joins corner i and corner (i + 1) mod 3.
struct KxmEpSectionTriangle {
    int16_t aiEdge[3];
};

// The list is used when the first reference is a list code.
struct KxmEpSectionEdge {
    int16_t aiTriangle[2];
    std::vector<int64_t>* pvTriangle;
};

// Origin (own or primary identifier, 0 unknown); ring link (0 no copies,
// negative: primary with -link its newest copy, positive: copy with link
// the next ring member); edge field (one incident edge or a code); edge
// list in list form.
struct KxmEpSectionVertex {
    int64_t iFirst;
    int64_t iLink;
    int64_t iEdge;
    std::vector<int64_t>* pvEdge;
};

// Separates slab k from slab k + 1 of one grid axis: the upper bound of
// slab k and the lower bound of slab k + 1 (slabs may overlap, never gap).
struct KxmEpGridSplit {
    float fUpper;
    float fLower;
};

class KxmEpSection {
public:
    KxmEpSection();
    KxmEpSection(const KxmEpSection&) = delete;
    KxmEpSection& operator=(const KxmEpSection&) = delete;
    // Gives the lists back to their pools and frees the column holders.
    virtual ~KxmEpSection();

    // Self-check of the section stored at iSection (restores what it
    // recomputes).
    virtual bool IsValid(int64_t iSection) const;
    // Equal records, references, box, tree links and attribute columns.
    virtual bool IsEqualTo(const KxmEpSection& other, int64_t iSection) const;

    // Sets the index; parent and children become -1.
    void SetIndex(int64_t iIndex);

    // A free slot within the cursor's window or a new one (the live count
    // already includes it); KXM_EP_SLOT_FULL when the row cannot take
    // another primitive. AddVertex needs the placeholder.
    uint16_t AddVertex();
    uint16_t AddEdge();
    uint16_t AddTriangle();
    // Change the live count and, when known, the storage's total.
    void IncrementVertexCount();
    void IncrementEdgeCount();
    void IncrementTriangleCount();
    void DecrementVertexCount();
    void DecrementEdgeCount();
    void DecrementTriangleCount();

    // The local index in this section (index iSection) of a primary vertex,
    // made as a linked copy when none exists; KXM_EP_SLOT_FULL on failure.
    uint16_t GetVertexCopy(const KxmEpPrimitiveRef& zVertex, int64_t iSection);
    // Puts a new copy into the source's ring; false for a source that is a
    // copy itself.
    static bool LinkVertexCopy(const KxmEpPrimitiveRef& zSource, const KxmEpPrimitiveRef& zCopy,
                               const KxmEpMultiSection* pzMultiSection);

    // Box of the live vertices (of the subtree for a top-level leaf that
    // was split); clears the dirty flag.
    bool RecomputeBox();
    // The box from the bounds of the live vertices (none when !bAny), as
    // RecomputeBox forms it; clears the dirty flag.
    void TakeBounds(const float* afMin, const float* afMax, bool bAny);
    // Live counts from the slots.
    bool Recount(int64_t iSection);
    bool Refresh(int64_t iSection);

    // Makes two empty sections the children of a full one and asks the
    // storage to move the content.
    static bool SplitSection(KxmEpSection* pzParent, KxmEpSection* apzChild[2]);
    // This section and every section below it, pre-order.
    bool CollectSubtree(std::vector<int64_t>& vSection) const;
    // Target becomes a copy of the source; the copied columns go under nKey.
    static bool CopySection(const KxmEpSection& zSource, KxmEpSection& zTarget, int32_t nKey);
    void InvalidateGrids();
    void ResetWorkData();

    bool HasChildren() const { return m_nChild1 >= 0; }

    // ---- columns of a row (0 vertices, 1 edges, 2 triangles) ----
    // Each passes the call to the row's attribute or work holder, fetched
    // for reading or writing (a swapped-out holder comes back first); slots
    // are local indices. The section needs its storage for the holders' key.
    // Bytes per value of an attribute type code (0 to 8); 0 after the
    // failure hook for any other code.
    static int32_t GetElementSize(uint32_t nType);
    bool AddAttributeColumn(uint32_t nRow, uint32_t iColumn, uint32_t nType);
    bool AddWorkColumn(uint32_t nRow, uint32_t iColumn, int32_t nValueSize);
    bool RemoveAttributeColumn(uint32_t nRow, uint32_t iColumn);
    bool RemoveWorkColumn(uint32_t nRow, uint32_t iColumn);
    // Null when the cell holds no value.
    const uint8_t* GetAttributeValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const;
    const uint8_t* GetWorkValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const;
    bool SetAttributeValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, const void* pValue);
    bool SetWorkValue(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, const void* pValue);
    // The 7-bit state, 255 when unset.
    uint8_t GetAttributeState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const;
    uint8_t GetWorkState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn) const;
    bool SetAttributeState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, uint32_t nState);
    bool SetWorkState(uint32_t nRow, uint16_t iSlot, uint32_t iColumn, uint32_t nState);
    bool UnsetAttributeElement(uint32_t nRow, uint16_t iSlot, uint32_t iColumn);
    bool UnsetWorkElement(uint32_t nRow, uint16_t iSlot, uint32_t iColumn);
    bool ClearWorkColumnFlags(uint32_t nRow, uint32_t iColumn);
    bool GetAttributeColumnType(uint32_t nRow, uint32_t iColumn, uint32_t* pnType) const;
    bool GetWorkColumnValueSize(uint32_t nRow, uint32_t iColumn, int32_t* pnValueSize) const;

    // ---- cell grid of a row (0 vertices, 2 triangles; 1 has none) ----
    bool BuildGrid(uint32_t nRow, int64_t iSection);
    bool GetCellBox(uint32_t nRow, uint32_t nCell, float* afBox) const;
    bool FindCellsNearPoint(uint32_t nRow, const float* afPoint, float fTolerance,
                            std::vector<uint16_t>& vCell) const;
    bool FindCellsNearBox(uint32_t nRow, const float* afBox, float fTolerance, std::vector<uint16_t>& vCell) const;
    void BeginCell(uint32_t nRow, uint32_t nCell, KxmEpCellIterator& zIterator) const;
    bool NextInCell(KxmEpCellIterator& zIterator) const;
    int32_t GetCellItemCount(uint32_t nRow, uint32_t nCell) const;
    // The lower and upper bound of slab s (0 to 3) of an axis of a built
    // grid; the lower one exceeds the upper one for an empty slab.
    void GetSlabRange(uint32_t nRow, int iAxis, int iSlab, float* pfLower, float* pfUpper) const;

    // Slots of the kind (0, 1, 2), free and placeholder slots included.
    uint32_t GetSlotCount(uint32_t nKind) const
    {
        return static_cast<uint32_t>(nKind == 0   ? m_vVertex.size()
                                     : nKind == 1 ? m_vEdge.size()
                                     : nKind == 2 ? m_vTriangle.size()
                                                  : 0);
    }
    // Inline: every look-up of the storage asks these.
    KXM_EP_HOT bool IsVertexLive(uint32_t iLocal) const
    {
        return iLocal < m_vVertex.size() &&
               m_vVertex.data()[iLocal].iEdge != -30002;
    }
    KXM_EP_HOT bool IsEdgeLive(uint32_t iLocal) const
    {
        return iLocal < m_vEdgeCorner.size() &&
               m_vEdgeCorner.data()[iLocal][0] != 0;
    }
    KXM_EP_HOT bool IsTriangleLive(uint32_t iLocal) const
    {
        return iLocal < m_vTriangleCorner.size() &&
               m_vTriangleCorner.data()[iLocal][0] != 0;
    }
    // A live vertex slot that is no copy.
    KXM_EP_HOT bool IsPrimaryVertex(uint32_t iLocal) const
    {
        return IsVertexLive(iLocal) && m_vVertex.data()[iLocal].iLink <= 0;
    }
    bool IsBoxEmpty() const { return m_afBox[0] > m_afBox[3]; }
    bool UsesFloat() const;
    bool UsesDouble() const;
    // Coordinates of a vertex slot as floats.
    void GetVertexPoint(uint32_t iLocal, float* afPoint) const;

    // Decodes an in-section reference of this section (index iSection).
    KXM_EP_HOT int64_t DecodeReference(int16_t iRef, int64_t iSection) const
    {
        if (iRef >= 0)
            return iSection * 32768 + iRef;
        if (iRef >= -30000) {
            const size_t iSlot = static_cast<size_t>(-iRef);
            return iSlot < m_vExternal.size() ? m_vExternal.data()[iSlot] : -30002;
        }
        return iRef;
    }

    KxmEpMultiSection* m_pMultiSection;
    std::vector<KxmEpSectionTriangle> m_vTriangle;
    std::vector<KxmEpTriangleCorners> m_vTriangleCorner;
    std::vector<KxmEpSectionEdge> m_vEdge;
    std::vector<KxmEpEdgeEnds> m_vEdgeCorner;
    std::vector<KxmEpSectionVertex> m_vVertex;
    std::vector<float> m_vfPosition;
    std::vector<double> m_vdPosition;
    std::vector<int64_t> m_vExternal;
    uint16_t m_iExternalCursor;
    // Live primitives per kind; vertices count primaries only.
    int64_t m_anLive[3];
    // Where the next free-slot search starts, per kind.
    uint16_t m_aiSlotHint[3];
    float m_afBox[6];
    bool m_bBoxDirty;
    int64_t m_nIndex;
    int64_t m_nParent;
    int64_t m_nChild1;
    int64_t m_nChild2;
    // Per row: grid built, 9 split pairs (3 per axis), items by cell, 64
    // cumulative cell ends.
    bool m_abGridBuilt[3];
    std::vector<KxmEpGridSplit> m_avGridSplit[3];
    std::vector<uint16_t> m_avGridItem[3];
    std::vector<uint16_t> m_avGridEnd[3];
    // The model element that holds the section, for the change hook.
    void* m_pOwnerTag;
    bool m_bAttached;
    // Per kind and slot: 0 no member, 1 members, 2 stale members.
    uint8_t m_aanMapPresence[3][7];
    uint8_t m_aanSetPresence[3][7];
    // [family: 0 attribute, 1 work data][kind]; made on first use.
    KxmEpOutOfCoreAdditionalData* m_apzColumns[2][3];
    bool m_bChanged;
    // The one-pass build formed the box of this edit: its finish keeps it
    // (a write after the build clears this).
    bool m_bBoxFromBuild;

private:
    uint32_t FindFreeSlot(uint32_t nKind, uint32_t nSlot, uint32_t nFirst);
    void GrowRow(uint32_t nKind);
    // The row's attribute and work holders follow its slot count.
    void ResizeHolders(uint32_t nKind);
    // The holder of a row (0 attribute, 1 work), made for writing; null
    // after the failure hook.
    KxmEpAdditionalData* HolderForWrite(int iFamily, uint32_t nRow);
    const KxmEpAdditionalData* HolderForRead(int iFamily, uint32_t nRow) const;
    void ReserveRow(uint32_t nKind, size_t nSlot);
};

} // namespace mox

#endif
