// One spatial section of a triangle storage: up to 32767 vertices, edges and
// triangles with 16-bit cross references, an external-reference table for
// references to other sections, per-kind column holders and the section's
// place in the section tree. Local vertex 0 is a reserved placeholder.
#ifndef KXM_EP_SECTION_H
#define KXM_EP_SECTION_H

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmEpOutOfCoreAdditionalData;

// Edge i of a triangle joins corner i and corner (i + 1) mod 3.
struct KxmEpSectionTriangle {
    int16_t aiEdge[3];
};

// The list is used when the first reference is a list code.
struct KxmEpSectionEdge {
    int16_t aiTriangle[2];
    std::vector<int64_t>* pvTriangle;
};

// First field: own or ring master identifier; ring link; edge field (one
// incident edge or a code); edge list in list form.
struct KxmEpSectionVertex {
    int64_t iFirst;
    int64_t iLink;
    int64_t iEdge;
    std::vector<int64_t>* pvEdge;
};

class KxmEpSection {
public:
    KxmEpSection();
    KxmEpSection(const KxmEpSection&) = delete;
    KxmEpSection& operator=(const KxmEpSection&) = delete;
    // Gives the lists back to their pools and frees the column holders.
    ~KxmEpSection();

    // Deep copy of the records and lists (not of the column holders).
    void CopyRecordsFrom(const KxmEpSection& other);

    // A free slot within 100 probes from the kind's hint, else a new one;
    // KXM_EP_SLOT_FULL when the section is full. New vertex slots hold a
    // deleted vertex with zero coordinates.
    uint16_t AllocateVertexSlot(bool bFloat, bool bDouble);
    uint16_t AllocateEdgeSlot();
    uint16_t AllocateTriangleSlot();

    // Slots of the kind, free and placeholder slots included.
    uint32_t GetSlotCount(uint32_t nKind) const;
    bool IsVertexLive(uint32_t iLocal) const;
    bool IsEdgeLive(uint32_t iLocal) const;
    bool IsTriangleLive(uint32_t iLocal) const;

    // Decodes an in-section reference of this section (index iSection).
    int64_t DecodeReference(int16_t iRef, int64_t iSection) const;

    std::vector<KxmEpSectionTriangle> m_vTriangle;
    std::vector<std::array<uint32_t, 3>> m_vTriangleCorner;
    std::vector<KxmEpSectionEdge> m_vEdge;
    std::vector<std::array<uint32_t, 2>> m_vEdgeCorner;
    std::vector<KxmEpSectionVertex> m_vVertex;
    std::vector<float> m_vfPosition;
    std::vector<double> m_vdPosition;
    std::vector<int64_t> m_vExternal;
    uint16_t m_iExternalCursor;
    int64_t m_anLive[3];
    uint16_t m_aiSlotHint[3];
    float m_afBox[6];
    int32_t m_aiChild[2];
    int32_t m_iParent;
    int32_t m_iIndex;
    // Per kind and slot: 0 no member, 1 members, 2 stale members.
    uint8_t m_aanMapPresence[3][7];
    uint8_t m_aanSetPresence[3][7];
    // [family: 0 attribute, 1 work data][kind]; made on first use.
    KxmEpOutOfCoreAdditionalData* m_apzColumns[2][3];
    bool m_bChanged;
};

} // namespace mox

#endif
