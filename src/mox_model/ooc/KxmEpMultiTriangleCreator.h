// The builder of triangle data with 64-bit counters and vertex numbers. The
// announced sizes are estimates, never limits: when they let every
// primitive index of the result fit in 31 bits, the work goes to a
// KxmEpMultiTriangleCreator32 (half the memory for the triangle lists);
// otherwise this creator does it with 64-bit counters. Vertex and triangle
// numbers are the creator's own, 0 ... n-1 in the order of adding; Create
// (and its older name Build) maps them to identifiers of the storage.
#ifndef KXM_EP_MULTI_TRIANGLE_CREATOR_H
#define KXM_EP_MULTI_TRIANGLE_CREATOR_H

#include "mox_model/ooc/KxmEpAttributeDefinition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mox {

class KxmEpMultiTriangle;
class KxmEpMultiTriangleCreator32;
template <class TIndex>
class KxmEpMultiTriangleCreatorCore;

class KxmEpMultiTriangleCreator {
public:
    // The estimates may be -1 (none).
    KxmEpMultiTriangleCreator(bool bCompactId, int64_t nEstimatedTriangle, int64_t nEstimatedVertex);
    virtual ~KxmEpMultiTriangleCreator();

    // True when the estimates choose the 32-bit creator: a positive vertex
    // estimate and a section count of at most 16 bits, so that section
    // bits and 15 local bits make at most 31.
    static bool UsesCompactCounters(int64_t nEstimatedTriangle, int64_t nEstimatedVertex);
    bool IsDelegating() const { return m_pzCreator32 != nullptr; }

    bool SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                 const KxmEpAttributeDefinitionList& vVertexWork,
                                 const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                 const KxmEpAttributeDefinitionList& vTriangleWork);
    // piVertex (may be null) gets -1 first, then the new vertex number.
    bool AddVertex(float fX, float fY, float fZ, int64_t* piVertex, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    // The vertex numbers are checked by Create (beyond 32 bits they are
    // refused at once while the 32-bit creator does the work).
    bool AddTriangle(int64_t iVertexA, int64_t iVertexB, int64_t iVertexC, int64_t* piTriangle,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetCounts(int64_t nTriangle, int64_t nVertex);
    bool SetVertex(int64_t iVertex, float fX, float fY, float fZ, const KxmEpAttributeValueList* pvAttribute = nullptr,
                   const KxmEpAttributeValueList* pvWork = nullptr);
    bool SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                     const KxmEpAttributeValueList* pvAttribute = nullptr, const KxmEpAttributeValueList* pvWork = nullptr);
    // Fills an empty, unbuilt storage; the lists (either may be null) get
    // the identifier of each vertex and triangle number.
    bool Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexMap, std::vector<int64_t>* pvTriangleMap);
    bool Build(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexMap, std::vector<int64_t>* pvTriangleMap)
    {
        return Create(pzTarget, pvVertexMap, pvTriangleMap);
    }

    // See KxmEpMultiTriangleCreatorCore::SetBulkPath and UsedBulkPath.
    void SetBulkPath(bool bBulk);
    bool UsedBulkPath() const;

    int64_t GetVertexCount() const;
    int64_t GetTriangleCount() const;

private:
    // Exactly one of the two is set.
    std::unique_ptr<KxmEpMultiTriangleCreator32> m_pzCreator32;
    std::unique_ptr<KxmEpMultiTriangleCreatorCore<int64_t>> m_pzCreator64;
};

} // namespace mox

#endif
