// The section container under the triangle storage: the section list with
// its owned flags and tree, the coordinate flags, the column registries,
// the map and set slots, the out-of-core key of the section columns, and
// the element handles and ring-master resolution that every query uses.
#ifndef KXM_EP_MULTI_SECTION_H
#define KXM_EP_MULTI_SECTION_H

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

    bool IsEmpty() const { return pRecord == nullptr; }
    int64_t GetId() const;
};

// One registry entry; column -1 marks a free entry.
struct KxmEpColumnEntry {
    std::string strName;
    int32_t iColumn;
};

class KxmEpMultiSection {
public:
    KxmEpMultiSection();
    KxmEpMultiSection(const KxmEpMultiSection&) = delete;
    KxmEpMultiSection& operator=(const KxmEpMultiSection&) = delete;
    virtual ~KxmEpMultiSection();

    // Moves the elements of a split section into its two new sections.
    virtual bool MoveSplitContent(int64_t iSection, int64_t iFirst, int64_t iSecond) = 0;
    // Consistency of every section's records and references.
    virtual bool IsValid() const;
    // Equal content: both valid, not inside an edit, float coordinates on.
    virtual bool IsEqualTo(const KxmEpMultiSection& other) const;

    int64_t GetSectionCount() const { return static_cast<int64_t>(m_vpzSection.size()); }
    KxmEpSection* GetSection(int64_t iSection) const;
    int64_t SectionOf(int64_t iId) const { return (iId >> 15) & m_iSectionMask; }
    // The end sentinel: section count x 32768 - 1.
    int64_t GetEndId() const { return GetSectionCount() * 32768 - 1; }
    bool IsDataValid() const { return m_bValid; }
    bool HasFloatCoordinates() const { return m_bFloat; }
    bool HasDoubleCoordinates() const { return m_bDouble || !m_bFloat; }
    int64_t GetTotal(uint32_t nKind) const { return nKind < 3 ? m_anTotal[nKind] : -1; }

    // Element handles (empty for anything that is not a live element).
    KxmEpPrimitiveRef FindVertex(int64_t iId) const;
    KxmEpPrimitiveRef FindEdge(int64_t iId) const;
    KxmEpPrimitiveRef FindTriangle(int64_t iId) const;
    // The ring master of a live vertex handle; a master comes back as it is.
    // An empty handle when the ring is broken (a cycle that never reaches
    // a master, or a link to no vertex).
    KxmEpPrimitiveRef ResolveRingMaster(const KxmEpPrimitiveRef& zVertex) const;
    // The master identifier, or KXM_EP_ID_DELETED for no live vertex.
    int64_t GetRingMasterIdOf(int64_t iVertex) const;

    // Loads a swapped-out section for access; false (after the failure
    // hook) for a section beyond the list.
    bool PrepareSection(int64_t iSection, bool bRead) const;
    // The column holder of a section, made on first use with the key.
    KxmEpOutOfCoreAdditionalData* GetColumns(KxmEpSection* pzSection, int iFamily, uint32_t nKind) const;
    // The key of the column holders: limit 100 when swapping is allowed and
    // there are more than 1000 sections, else -1 (all stays in memory).
    int32_t GetOutOfCoreKey() const;
    // Allows swapping of the section columns (before their first use).
    void SetSwapLimit(bool bSwap) { m_bSwapLimit = bSwap; }

    // The primary section whose box contains or is nearest to the point.
    bool FindPrimarySection(const float* afPoint, int64_t* piSection) const;

    // Replaces the sections by n new owned empty ones, each with its
    // placeholder vertex.
    void ResetSections(int64_t nSection);

    // Copies sections, registries, flags and column data.
    void CopyMultiSectionFrom(const KxmEpMultiSection& other);

protected:
    void DeleteSections();
    // Appends a new owned empty section; its index.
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
    std::vector<KxmEpColumnEntry> m_avAttribute[3];
    std::vector<KxmEpColumnEntry> m_avWork[3];
    uint8_t m_anSetInUse[21];
    int32_t m_aiSetColumn[3];
    int32_t m_aaiMapColumn[3][7];
    bool m_bValid;
    bool m_bBulkLoading;
    bool m_bInsideEdit;
    bool m_bFloat;
    bool m_bDouble;
    bool m_bParkWork;
    bool m_bSwapLimit;

private:
    // One look-up for the three kinds (0 vertex, 1 edge, 2 triangle).
    KxmEpPrimitiveRef FindRecord(int64_t iId, int iKind) const;

    mutable KxmEpOutOfCoreManagerKeyOwner* m_pzKeyOwner;
};

} // namespace mox

#endif
