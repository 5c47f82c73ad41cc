// The work of both triangle creators, written once over the width of the
// stored vertex numbers and counters: 32 bits in KxmEpMultiTriangleCreator32,
// 64 bits in KxmEpMultiTriangleCreator when the mesh is too large for 32.
// Private to the two creators.
#ifndef KXM_EP_MULTI_TRIANGLE_CREATOR_CORE_H
#define KXM_EP_MULTI_TRIANGLE_CREATOR_CORE_H

#include "mox_model/ooc/KxmEpAttributeDefinition.h"
#include "mox_model/ooc/KxmEpScratchMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace mox {

class KxmEpMultiTriangle;

template <class TIndex>
class KxmEpMultiTriangleCreatorCore {
public:
    // A negative maximum sets no maximum.
    KxmEpMultiTriangleCreatorCore(bool bCompactId, int64_t nMaxTriangle, int64_t nMaxVertex);
    virtual ~KxmEpMultiTriangleCreatorCore();

    bool SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                 const KxmEpAttributeDefinitionList& vVertexWork,
                                 const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                 const KxmEpAttributeDefinitionList& vTriangleWork);
    // (Inline: a mesh of millions of elements is added one call each.)
    bool AddVertex(float fX, float fY, float fZ, int64_t* piVertex, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    bool AddTriangle(TIndex iA, TIndex iB, TIndex iC, int64_t* piTriangle,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetCounts(int64_t nTriangle, int64_t nVertex);
    bool SetVertex(int64_t iVertex, float fX, float fY, float fZ, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    // The identifier lists (either may be null) get one entry per vertex
    // and per triangle (-1 for a triangle that was not added).
    bool Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexId, std::vector<int64_t>* pvTriangleId);

    // Create builds a fresh target in one pass when it can; false makes it
    // add every triangle through the editing operations (tests compare the
    // two).
    void SetBulkPath(bool bBulk) { m_bBulkPath = bBulk; }
    // Whether Create built at least one section in one pass.
    bool UsedBulkPath() const { return m_bBulkUsed; }

    int64_t GetVertexCount() const { return m_nVertex; }
    int64_t GetTriangleCount() const { return m_nTriangle; }

private:
    // Entries per page of the vertex and triangle lists.
    static constexpr size_t PAGE = 65536;

    // AddVertex and AddTriangle with values, a new page or a refusal.
    bool AppendVertex(float fX, float fY, float fZ, int64_t* piVertex, const KxmEpAttributeValueList* pvAttribute,
                      const KxmEpAttributeValueList* pvWork);
    bool AppendTriangle(TIndex iA, TIndex iB, TIndex iC, int64_t* piTriangle, const KxmEpAttributeValueList* pvAttribute,
                        const KxmEpAttributeValueList* pvWork);

    struct Column {
        KxmEpAttributeDefinition zDefinition;
        int32_t nSize = 0;
        std::vector<std::vector<uint8_t>> vBlock;
    };

    // The adds that the inline forms may take before the out-of-line ones
    // look again: no more than the current page and the counters hold,
    // none once the counts are fixed.
    void UpdateRoom();

    bool StoreValues(std::vector<Column>& vColumn, const KxmEpAttributeValueList* pvValue, int64_t i);
    void AllocateStore(std::vector<Column>& vColumn, int64_t n);
    // afBox: the box of the range, as BoxOf gives it.
    bool Split(int32_t nDepth, int64_t iNode, int64_t nWidth, int64_t f, int64_t l, const float* afBox);
    void BoxOf(int64_t f, int64_t l, float* afBox) const;
    const float* VertexAt(int64_t i) const;
    bool Fill(std::vector<int64_t>& vVertexId, std::vector<int64_t>* pvTriangleId);
    bool FillColumns(std::vector<Column>& vColumn, uint32_t nKind, bool bAttribute, const std::vector<int64_t>& vId);

    bool m_bCompactId;
    int64_t m_nMaxTriangle;
    int64_t m_nMaxVertex;
    TIndex m_nFrozenTriangle;
    TIndex m_nFrozenVertex;
    TIndex m_nTriangle;
    TIndex m_nVertex;
    // At most the room that UpdateRoom gives, 0 sending an add out of line.
    int64_t m_nVertexRoom;
    int64_t m_nTriangleRoom;
    // A page entry is a whole vertex or triangle, so that an add checks
    // the page's room once.
    // (An entry that an add makes is written once, not zeroed first.)
    typedef std::vector<std::array<float, 3>, KxmEpUnzeroedAllocator<std::array<float, 3>>> VertexPage;
    typedef std::vector<std::array<TIndex, 3>, KxmEpUnzeroedAllocator<std::array<TIndex, 3>>> TrianglePage;
    std::vector<VertexPage> m_vVertexBlock;
    std::vector<TrianglePage> m_vTriangleBlock;
    // The permutation of the partition with each vertex's coordinates, so
    // that the median search reads them in place.
    struct PermutedVertex {
        float af[3];
        TIndex i;
    };
    std::vector<PermutedVertex, KxmEpUnzeroedAllocator<PermutedVertex>> m_vPermutation;
    // Section s takes the vertices of the permutation from entry s to entry
    // s + 1.
    std::vector<int64_t> m_viShareStart;
    KxmEpMultiTriangle* m_pzTarget;
    // Vertex attribute, vertex work data, triangle attribute, triangle work data.
    std::vector<Column> m_avColumn[4];
    bool m_bCreated;
    bool m_bBulkPath;
    bool m_bBulkUsed;
};

// The common case, plain coordinates or corners on a page with room, is
// written here; everything else goes to the out-of-line forms.
template <class TIndex>
inline bool KxmEpMultiTriangleCreatorCore<TIndex>::AddVertex(float fX, float fY, float fZ, int64_t* piVertex,
                                                             const KxmEpAttributeValueList* pvAttribute,
                                                             const KxmEpAttributeValueList* pvWork)
{
    if (pvAttribute != nullptr || pvWork != nullptr || m_nVertexRoom == 0)
        return AppendVertex(fX, fY, fZ, piVertex, pvAttribute, pvWork);
    --m_nVertexRoom;
    // (Written in place: an entry put together elsewhere and copied in
    // costs a stalled load per add.)
    std::array<float, 3>& afEntry = m_vVertexBlock.back().emplace_back();
    afEntry[0] = fX;
    afEntry[1] = fY;
    afEntry[2] = fZ;
    if (piVertex != nullptr)
        *piVertex = m_nVertex;
    ++m_nVertex;
    return true;
}

template <class TIndex>
inline bool KxmEpMultiTriangleCreatorCore<TIndex>::AddTriangle(TIndex iA, TIndex iB, TIndex iC, int64_t* piTriangle,
                                                               const KxmEpAttributeValueList* pvAttribute,
                                                               const KxmEpAttributeValueList* pvWork)
{
    if (pvAttribute != nullptr || pvWork != nullptr || m_nTriangleRoom == 0)
        return AppendTriangle(iA, iB, iC, piTriangle, pvAttribute, pvWork);
    --m_nTriangleRoom;
    std::array<TIndex, 3>& aiEntry = m_vTriangleBlock.back().emplace_back();
    aiEntry[0] = iA;
    aiEntry[1] = iB;
    aiEntry[2] = iC;
    if (piTriangle != nullptr)
        *piTriangle = m_nTriangle;
    ++m_nTriangle;
    return true;
}

extern template class KxmEpMultiTriangleCreatorCore<int32_t>;
extern template class KxmEpMultiTriangleCreatorCore<int64_t>;

} // namespace mox

#endif
