// The builder of triangle data: collects vertex coordinates and vertex
// number triples, then builds them into an empty KxmEpMultiTriangle in one
// pass. Vertex and triangle numbers are the creator's own, 0 ... n-1 in the
// order of adding; Build maps them to primitive indices of the storage.
#ifndef KXM_EP_MULTI_TRIANGLE_CREATOR_H
#define KXM_EP_MULTI_TRIANGLE_CREATOR_H

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMultiTriangle;

class KxmEpMultiTriangleCreator {
public:
    // The estimates may be -1 (unknown).
    KxmEpMultiTriangleCreator(bool bCompactId, int64_t nEstimatedTriangle, int64_t nEstimatedVertex);
    virtual ~KxmEpMultiTriangleCreator();

    // piVertex (may be null) gets -1 first, then the new vertex number.
    bool AddVertex(float fX, float fY, float fZ, int64_t* piVertex);
    // The vertex numbers are checked when building.
    bool AddTriangle(int64_t iVertexA, int64_t iVertexB, int64_t iVertexC, int64_t* piTriangle);

    // Fills an empty, unbuilt storage; the maps (either may be null) get the
    // primitive index of each vertex and triangle number. False after the
    // failure hook when there are no vertices, the storage is null or built,
    // or a triangle names a vertex that was not added.
    bool Build(KxmEpMultiTriangle* pTarget, std::vector<int64_t>* pvVertexMap, std::vector<int64_t>* pvTriangleMap);

    int64_t GetVertexCount() const { return static_cast<int64_t>(m_vVertex.size()); }
    int64_t GetTriangleCount() const { return static_cast<int64_t>(m_vTriangle.size()); }

private:
    std::vector<std::array<float, 3>> m_vVertex;
    std::vector<std::array<int64_t, 3>> m_vTriangle;
    bool m_bCompactId;
};

} // namespace mox

#endif
