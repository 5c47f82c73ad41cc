// Builds the triangle data of an empty multi-triangle from plain vertex and
// triangle lists with 32-bit counters: the vertices are cut into 2^k
// sections by median splits, each triangle goes to the section of its first
// corner, and the attribute values follow. Either append (AddVertex,
// AddTriangle) or size first and write by index (SetCounts, SetVertex,
// SetTriangle); then Create once.
#ifndef KXM_EP_MULTI_TRIANGLE_CREATOR32_H
#define KXM_EP_MULTI_TRIANGLE_CREATOR32_H

#include "mox_model/ooc/KxmEpAttributeDefinition.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMultiTriangle;

class KxmEpMultiTriangleCreator32 {
public:
    // A negative maximum sets no maximum.
    KxmEpMultiTriangleCreator32(bool bCompactId, int64_t nMaxTriangle, int64_t nMaxVertex);
    virtual ~KxmEpMultiTriangleCreator32();

    bool SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                 const KxmEpAttributeDefinitionList& vVertexWork,
                                 const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                 const KxmEpAttributeDefinitionList& vTriangleWork);
    bool AddVertex(float fX, float fY, float fZ, int64_t* piVertex, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    bool AddTriangle(int32_t iA, int32_t iB, int32_t iC, int64_t* piTriangle,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetCounts(int64_t nTriangle, int64_t nVertex);
    bool SetVertex(int64_t iVertex, float fX, float fY, float fZ, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    // The identifier lists (either may be null) get one entry per vertex
    // and per triangle (-1 for a triangle that was not added).
    bool Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexId, std::vector<int64_t>* pvTriangleId);

    int64_t GetVertexCount() const { return m_nVertex; }
    int64_t GetTriangleCount() const { return m_nTriangle; }

private:
    struct Column {
        KxmEpAttributeDefinition zDefinition;
        int32_t nSize = 0;
        std::vector<std::vector<uint8_t>> vBlock;
    };

    bool StoreValues(std::vector<Column>& vColumn, const KxmEpAttributeValueList* pvValue, int64_t i);
    void AllocateStore(std::vector<Column>& vColumn, int64_t n);
    bool Split(int32_t nDepth, int64_t iNode, int64_t nWidth, int64_t f, int64_t l);
    void BoxOf(int64_t f, int64_t l, float* afBox) const;
    const float* VertexAt(int64_t i) const;
    bool Fill(std::vector<int64_t>& vVertexId, std::vector<int64_t>* pvTriangleId);
    bool FillColumns(std::vector<Column>& vColumn, uint32_t nKind, bool bAttribute, const std::vector<int64_t>& vId);

    bool m_bCompactId;
    int64_t m_nMaxTriangle;
    int64_t m_nMaxVertex;
    int32_t m_nFrozenTriangle;
    int32_t m_nFrozenVertex;
    int32_t m_nTriangle;
    int32_t m_nVertex;
    std::vector<std::vector<float>> m_vVertexBlock;
    std::vector<std::vector<int32_t>> m_vTriangleBlock;
    std::vector<int32_t> m_vVertexSection;
    std::vector<int32_t> m_vPermutation;
    float m_afBox[6];
    KxmEpMultiTriangle* m_pzTarget;
    // Vertex attribute, vertex work data, triangle attribute, triangle work data.
    std::vector<Column> m_avColumn[4];
    bool m_bCreated;
};

} // namespace mox

#endif
