// The section container under the triangle storage: the section list with
// its owned flags and tree, the coordinate flags, the column registries,
// the map and set slots, the out-of-core key of the section columns, and
// the element handles and ring-master resolution that every query uses.
#ifndef KXM_EP_MULTI_SECTION_H
#define KXM_EP_MULTI_SECTION_H

#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpTreeNode.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mox {

class KxmEpMultiSection;
class KxmEpOutOfCoreAdditionalData;
class KxmEpOutOfCoreManagerKeyOwner;
class KxmEpSection;

// The result of a record look-up; pRecord is null when the identifier names
// no live element.
struct KxmEpPrimitiveRef {
    KxmEpMultiSection* pzStorage = nullptr;
    KxmEpSection* pzSection = nullptr;
    int64_t iSection = -1;
    uint16_t iLocal = 0;
    void* pRecord = nullptr;

    KXM_EP_HOT bool IsEmpty() const { return pRecord == nullptr; }
    KXM_EP_HOT int64_t GetId() const { return iSection * 32768 + iLocal; }
};

// The record of a look-up, typed by the kind that was looked up.
KXM_EP_HOT KxmEpSectionVertex* MogEpVertexOf(const KxmEpPrimitiveRef& z)
{
    return static_cast<KxmEpSectionVertex*>(z.pRecord);
}

KXM_EP_HOT KxmEpSectionEdge* MogEpEdgeOf(const KxmEpPrimitiveRef& z)
{
    return static_cast<KxmEpSectionEdge*>(z.pRecord);
}

KXM_EP_HOT KxmEpSectionTriangle* MogEpTriangleOf(const KxmEpPrimitiveRef& z)
{
    return static_cast<KxmEpSectionTriangle*>(z.pRecord);
}

// The section-change hook: called with the owner tag of an attached section
// after every change of it.
typedef void (*KxmEpSectionChangeHookFunc)(void* pOwnerTag);

// One registry entry; column -1 marks a free entry.
struct KxmEpColumnEntry {
    std::string strName;
    int32_t iColumn;
};

// The table of sections of one mesh under a fixed two-way top tree of
// 2^depth leaf sections; a full leaf grows a split tree of its own below it
// (SplitSection), whose sections are appended from the leaf count on.
// Naming of the state: m_vpzSection section table, m_viOwned owned flags,
// m_nPrimarySection leaf count, m_nLevel depth, m_nSectionBits id bits,
// m_iSectionMask mask, m_viSplitAxis split axis per node id, m_vNodeBox node
// box per node id, m_anTotal cached totals (-1 unknown), m_avAttribute and
// m_avWork column names per row, m_bValid built, m_bBulkLoading building,
// m_bInsideEdit edit scope, m_bCheckable, m_bFloat and m_bDouble the
// coordinate vectors kept.
class KxmEpMultiSection {
public:
    KxmEpMultiSection();
    KxmEpMultiSection(const KxmEpMultiSection&) = delete;
    KxmEpMultiSection& operator=(const KxmEpMultiSection&) = delete;
    virtual ~KxmEpMultiSection();

    // Moves the elements of a split section into its two new sections.
    virtual bool MoveSplitContent(int64_t iSection, int64_t iFirst, int64_t iSecond) = 0;
    // The structure check of the whole mesh: a built, checkable storage with
    // a top tree of depth 3 or more, and CheckContent.
    virtual bool IsValid() const;
    // The content half of the structure check, for a top tree of any depth:
    // column names, sections, totals, node boxes, split axes, vertex rings
    // and the references between vertices, edges and triangles.
    bool CheckContent() const;
    // Equal sections, top tree, column names and coordinate flags; both
    // built, outside an edit scope and checkable.
    virtual bool IsEqualTo(const KxmEpMultiSection& other) const;

    // Installs the process-wide section-change hook; the previous one.
    static KxmEpSectionChangeHookFunc SetSectionChangeHook(KxmEpSectionChangeHookFunc pfnHook);
    static KxmEpSectionChangeHookFunc GetSectionChangeHook();

    // Only while not built: 2^depth new owned leaf sections, ids of 16
    // (smallIds) or 48 bits, invalid node boxes, unset split axes. A refused
    // call (built, or more depth than id bits) changes nothing.
    bool Initialise(int32_t nDepth, bool bSmallIds);

    KXM_EP_HOT int64_t GetSectionCount() const { return static_cast<int64_t>(m_vpzSection.size()); }
    int64_t GetLeafCount() const { return m_nPrimarySection; }
    int32_t GetDepth() const { return m_nLevel; }
    KXM_EP_HOT KxmEpSection* GetSection(int64_t iSection) const
    {
        return iSection >= 0 && iSection < GetSectionCount() ? m_vpzSection.data()[iSection] : nullptr;
    }
    KXM_EP_HOT int64_t SectionOf(int64_t iId) const { return (iId >> 15) & m_iSectionMask; }
    // The end sentinel: section count x 32768 - 1.
    int64_t GetEndId() const { return GetSectionCount() * 32768 - 1; }
    bool IsDataValid() const { return m_bValid; }
    bool HasFloatCoordinates() const { return m_bFloat; }
    bool HasDoubleCoordinates() const { return m_bDouble || !m_bFloat; }
    int64_t GetTotal(uint32_t nKind) const { return nKind < 3 ? m_anTotal[nKind] : -1; }

    // Element handles (empty for anything that is not a live element; a
    // vertex copy is found too).
    KXM_EP_HOT KxmEpPrimitiveRef FindVertex(int64_t iId) const { return FindRecord(iId, 0); }
    KXM_EP_HOT KxmEpPrimitiveRef FindEdge(int64_t iId) const { return FindRecord(iId, 1); }
    KXM_EP_HOT KxmEpPrimitiveRef FindTriangle(int64_t iId) const { return FindRecord(iId, 2); }
    // The ring master of a live vertex handle; a master comes back as it is.
    // An empty handle when the ring is broken (a cycle that never reaches
    // a master, or a link to no vertex).
    KxmEpPrimitiveRef ResolveRingMaster(const KxmEpPrimitiveRef& zVertex) const;
    // The master identifier, or KXM_EP_ID_DELETED for no live vertex.
    int64_t GetRingMasterIdOf(int64_t iVertex) const;
    // The primary of a vertex index by its ring; the index itself for a
    // primary (or for no vertex).
    int64_t ResolvePrimary(int64_t iVertex) const;

    // The next section in primitive order (pre-order of the split trees,
    // leaves in index order); -1 after the last.
    int64_t NextSectionInOrder(int64_t iSection) const;
    // The next present primitive of a kind (0 vertex: primaries only) after
    // the cursor in primitive order, or the end sentinel.
    int64_t NextPrimitive(uint32_t nKind, int64_t iCursor) const;
    // The first present primitive of a kind, or the end sentinel.
    int64_t FirstPrimitive(uint32_t nKind) const;
    bool IsPresentPrimitive(uint32_t nKind, int64_t iId) const;

    // Loads a swapped-out section for access; false (after the failure
    // hook) for a section beyond the list. Writing drops the section's grids.
    bool PrepareSection(int64_t iSection, bool bRead) const;
    // The column holder of a section, made on first use with the key.
    KxmEpOutOfCoreAdditionalData* GetColumns(KxmEpSection* pzSection, int iFamily, uint32_t nKind) const;
    // The key of the column holders: limit 100 when swapping is allowed and
    // there are more than 1000 leaf sections, else -1 (all stays in memory).
    uint32_t GetKey() const;
    int32_t GetOutOfCoreKey() const { return static_cast<int32_t>(GetKey()); }
    // Allows swapping of the section columns (before their first use).
    void SetSwapLimit(bool bSwap) { m_bSwapLimit = bSwap; }

    // Put (bPut, section given): the slot takes the section. Take (not
    // bPut, no section given): an owned section of the slot is handed out.
    // Either way the section is attached with the tag; owned = not keep.
    bool AttachSection(int64_t iIndex, KxmEpSection** ppzSection, void* pTag, bool bPut, bool bCallerKeeps);
    // Empties the slot; the section when it was owned, else null.
    KxmEpSection* DetachSection(int64_t iIndex);

    // Drops the section's grids (unless keepGrids) and calls the change
    // hook for an attached section.
    bool NotifyChange(int64_t iPrimitive, bool bKeepGrids);
    bool NotifySectionChange(int64_t iSection, bool bKeepGrids);

    // ---- top tree ----
    KxmEpTreeNode GetRootNode() const;
    bool SplitTreeNode(const KxmEpTreeNode& zNode, KxmEpTreeNode* pzUpper, KxmEpTreeNode* pzLower) const;
    bool GetParentNode(const KxmEpTreeNode& zNode, KxmEpTreeNode* pzParent) const;
    static bool IsLeafNode(const KxmEpTreeNode& zNode) { return zNode.count == 1; }
    int64_t ListLeafNodes(std::vector<KxmEpTreeNode>& vNode) const;
    // A leaf's section box (recomputed when dirty) or an inner node's box.
    bool GetNodeBox(int64_t iIndex, int64_t nCount, float* afBox) const;
    bool GetNodeBox(const KxmEpTreeNode& zNode, float* afBox) const;
    bool ComputeNodeBox(int64_t iIndex, int64_t nCount) const;
    // Marks the node boxes above a leaf section out of date.
    void InvalidateNodeBoxesAbove(int64_t iLeaf);
    // The leaf section to which a point belongs; -30002 and false when the
    // tree cannot tell.
    bool LocateSection(const float* afPoint, int64_t* piSection) const;
    // The same, kept for the editing code (the leaf of a position).
    bool FindPrimarySection(const float* afPoint, int64_t* piSection) const
    {
        return LocateSection(afPoint, piSection);
    }
    // Live primitives under a node; the root count is cached.
    int64_t CountVertices(const KxmEpTreeNode& zNode) const;
    int64_t CountEdges(const KxmEpTreeNode& zNode) const;
    int64_t CountTriangles(const KxmEpTreeNode& zNode) const;
    // The box of a node narrowed, for a leaf, to slabs s and s + 1 of its
    // section's grid per axis.
    bool GetNodeCellBox(const KxmEpTreeNode& zNode, uint32_t nRow, uint32_t nCell, float* afBox) const;

    // Replaces the sections by n new owned empty ones, each with its
    // placeholder vertex.
    void ResetSections(int64_t nSection);

    // Target becomes a copy of the source (sections, tree, names, flags).
    static bool CopyMultiSection(const KxmEpMultiSection& zSource, KxmEpMultiSection& zTarget);
    // The same, for the copies of the storage classes.
    void CopyMultiSectionFrom(const KxmEpMultiSection& other) { CopyMultiSection(other, *this); }

protected:
    void DeleteSections();
    // Appends a new owned empty section with its placeholder; its index.
    int64_t AppendSection();
    void RemoveLastSections(int64_t n);

public:
    std::vector<KxmEpSection*> m_vpzSection;
    std::vector<int32_t> m_viOwned;
    int64_t m_iSectionMask;
    int64_t m_nPrimarySection;
    int64_t m_nSplitSection;
    int32_t m_nLevel;
    int32_t m_nSectionBits;
    int64_t m_anTotal[3];
    std::vector<int32_t> m_viSplitAxis;
    mutable std::vector<KxmEpNodeBox> m_vNodeBox;
    std::vector<KxmEpColumnEntry> m_avAttribute[3];
    std::vector<KxmEpColumnEntry> m_avWork[3];
    uint8_t m_anSetInUse[21];
    int32_t m_aiSetColumn[3];
    int32_t m_aaiMapColumn[3][7];
    bool m_bValid;
    bool m_bBulkLoading;
    bool m_bInsideEdit;
    bool m_bCheckable;
    bool m_bFloat;
    bool m_bDouble;
    bool m_bParkWork;
    bool m_bSwapLimit;

private:
    // One look-up for the three kinds (0 vertex, 1 edge, 2 triangle);
    // inline, since every query of the storage runs through it.
    KXM_EP_HOT KxmEpPrimitiveRef FindRecord(int64_t iId, int iKind) const
    {
        KxmEpPrimitiveRef zRef;
        if (iId < 0)
            return zRef;
        const int64_t iSection = SectionOf(iId);
        KxmEpSection* pzSection = GetSection(iSection);
        if (pzSection == nullptr)
            return zRef;
        const uint32_t iLocal = static_cast<uint32_t>(iId & 32767);
        void* pRecord = nullptr;
        if (iKind == 0 && pzSection->IsVertexLive(iLocal))
            pRecord = pzSection->m_vVertex.data() + iLocal;
        else if (iKind == 1 && pzSection->IsEdgeLive(iLocal))
            pRecord = pzSection->m_vEdge.data() + iLocal;
        else if (iKind == 2 && pzSection->IsTriangleLive(iLocal))
            pRecord = pzSection->m_vTriangle.data() + iLocal;
        if (pRecord == nullptr)
            return zRef;
        zRef.pzStorage = const_cast<KxmEpMultiSection*>(this);
        zRef.pzSection = pzSection;
        zRef.iSection = iSection;
        zRef.iLocal = static_cast<uint16_t>(iLocal);
        zRef.pRecord = pRecord;
        return zRef;
    }
    int64_t CountByNode(const KxmEpTreeNode& zNode, int iKind) const;

    mutable KxmEpOutOfCoreManagerKeyOwner* m_pzKeyOwner;
};

} // namespace mox

#endif
