// A triangle mesh of vertices (single-precision coordinates) and triangles
// (three vertex indices). Primitive indices follow the section numbering:
// section number x 32768 + local index, where local vertex 0 of a section is
// never used. The data is kept in memory; sections are numbering only.
#ifndef KXM_EP_MULTI_TRIANGLE_H
#define KXM_EP_MULTI_TRIANGLE_H

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMultiTriangleCreator;
class KxmEpMultiTrianglePrimitiveVisitor;

class KxmEpMultiTriangle {
public:
    enum : int64_t { SECTION_SIZE = 32768 };

    KxmEpMultiTriangle();
    KxmEpMultiTriangle(const KxmEpMultiTriangle&) = delete;
    KxmEpMultiTriangle& operator=(const KxmEpMultiTriangle&) = delete;
    virtual ~KxmEpMultiTriangle();

    // After the storage has been filled; nothing here.
    virtual bool OnCreate();
    // Same vertices and triangles in the same order.
    virtual bool IsEqualTo(const KxmEpMultiTriangle& other) const;

    // Closes the fill: false when the storage was built already.
    bool FinishBuild();
    bool IsBuilt() const { return m_bBuilt; }

    int64_t CountVertices() const { return static_cast<int64_t>(m_vVertex.size()); }
    int64_t CountTriangles() const { return static_cast<int64_t>(m_vTriangle.size()); }
    // Iteration in primitive order; the end sentinel when nothing follows.
    int64_t GetEndIndex() const;
    int64_t FirstVertex() const;
    int64_t NextVertex(int64_t iVertex) const;
    int64_t FirstTriangle() const;
    int64_t NextTriangle(int64_t iTriangle) const;
    bool IsValidVertex(int64_t iVertex) const { return VertexSlot(iVertex) >= 0; }
    bool IsValidTriangle(int64_t iTriangle) const { return TriangleSlot(iTriangle) >= 0; }
    // False (after the failure hook) for an index that names nothing.
    bool GetVertexCoord(int64_t iVertex, float* afPoint) const;
    bool GetTriangleVertices(int64_t iTriangle, int64_t* aiVertex) const;

    // Tests the mesh's box, then its primitives, reporting what the
    // visitor's flags choose. False for a null visitor or when a visit
    // stopped the traversal.
    bool Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor);
    bool Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor) const;

protected:
    // Whole copy of another storage's primitives and build state.
    void CopyPrimitivesFrom(const KxmEpMultiTriangle& other);
    // Applies a 4 by 4 row-order matrix to the points as columns (x, y, z, 1).
    void TransformCoordinates(const double* adTransform);
    // For readers: replaces the contents; false for a triangle naming a
    // vertex that is not there.
    bool ResetPrimitives(std::vector<std::array<float, 3>> vVertex, std::vector<std::array<int64_t, 3>> vTriangle);
    const std::vector<std::array<float, 3>>& GetVertexArray() const { return m_vVertex; }
    const std::vector<std::array<int64_t, 3>>& GetTriangleArray() const { return m_vTriangle; }

private:
    friend class KxmEpMultiTriangleCreator;

    static int64_t VertexIndexOfSlot(int64_t k);
    int64_t VertexSlot(int64_t iVertex) const;
    int64_t TriangleSlot(int64_t iTriangle) const;
    bool Traverse(KxmEpMultiTrianglePrimitiveVisitor& visitor) const;

    std::vector<std::array<float, 3>> m_vVertex;
    // Vertex primitive indices.
    std::vector<std::array<int64_t, 3>> m_vTriangle;
    bool m_bBuilt;
};

} // namespace mox

#endif
