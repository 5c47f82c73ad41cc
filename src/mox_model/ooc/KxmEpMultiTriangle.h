// A triangle mesh held in sections (see the base chain): primitive
// iteration in section order, dense sequential numbering, normals for the
// older polygon interface, degenerate-triangle removal and the spatial
// traversal by a visitor. Identifiers are section x 32768 + local index;
// local vertex 0 of each section is a placeholder. Nothing here throws on
// bad input.
#ifndef KXM_EP_MULTI_TRIANGLE_H
#define KXM_EP_MULTI_TRIANGLE_H

#include "mox_model/ooc/KxmEpMultiTriangleBaseWithIterativeAccess.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMultiTriangleCreator;
class KxmEpMultiTriangleCreator32;
class KxmEpMultiTrianglePrimitiveVisitor;

class KxmEpMultiTriangle : public KxmEpMultiTriangleBaseWithIterativeAccess {
public:
    enum : int64_t { SECTION_SIZE = 32768 };

    KxmEpMultiTriangle();
    ~KxmEpMultiTriangle() override;

    // After the storage has been filled; nothing here.
    virtual bool OnCreate();
    // The storage equality of the section container.
    virtual bool IsEqualTo(const KxmEpMultiTriangle& other) const;
    using KxmEpMultiSection::IsEqualTo;
    bool IsValid() const override;

    // True (after a creator has built the data); false and the failure hook
    // for storage that was never built.
    bool FinishBuild();
    bool IsBuilt() const { return m_bValid; }

    // Live primitives of the whole mesh (the root count, cached).
    int64_t CountVertices() const { return KxmEpMultiSection::CountVertices(GetRootNode()); }
    int64_t CountEdges() const { return KxmEpMultiSection::CountEdges(GetRootNode()); }
    int64_t CountTriangles() const { return KxmEpMultiSection::CountTriangles(GetRootNode()); }
    using KxmEpMultiSection::CountEdges;
    using KxmEpMultiSection::CountTriangles;
    using KxmEpMultiSection::CountVertices;
    // Iteration in primitive order; the end sentinel when nothing follows.
    int64_t GetEndIndex() const { return GetEndId(); }
    int64_t FirstVertex() const;
    int64_t NextVertex(int64_t iVertex) const;
    int64_t FirstEdge() const;
    int64_t NextEdge(int64_t iEdge) const;
    int64_t FirstTriangle() const;
    int64_t NextTriangle(int64_t iTriangle) const;
    // A primary vertex (not a copy) that is live.
    bool IsValidVertex(int64_t iVertex) const;
    bool IsValidTriangle(int64_t iTriangle) const { return !FindTriangle(iTriangle).IsEmpty(); }
    // False (after the failure hook) for an index that names nothing.
    bool GetVertexCoord(int64_t iVertex, float* afPoint) const;
    // The corners as primary vertices.
    bool GetTriangleVertices(int64_t iTriangle, int64_t* aiVertex) const;

    // Tests each section's box, then its primitives, reporting what the
    // visitor's flags choose. False for a null visitor or when a visit
    // stopped the traversal.
    bool Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor);
    bool Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor) const;

    // ---- spatial queries (distances, not squared) ----
    bool FindNearestVertex(const float* afPoint, float* pfDistance, int64_t* piVertex);
    bool FindNearestTriangle(const float* afPoint, float* pfDistance, int64_t* piTriangle, bool* pbInside);
    bool FindVerticesInSphere(const float* afPoint, float fRadius, std::vector<int64_t>& vVertex) const;
    bool FindTrianglesInSphere(const float* afPoint, float fRadius, std::vector<int64_t>& vTriangle) const;
    // At least nLeast and, when more fall in the search sphere, the nLeast
    // nearest; nMost bounds what is taken unsorted.
    bool FindNearestVertices(const float* afPoint, uint32_t nLeast, uint32_t nMost, std::vector<int64_t>& vVertex);
    bool FindNearestTriangles(const float* afPoint, uint32_t nLeast, uint32_t nMost, std::vector<int64_t>& vTriangle);
    // Brute force over every present primitive not listed: true when none
    // is nearer than the farthest listed one.
    bool CheckNearestVertices(const float* afPoint, const std::vector<int64_t>& vVertex, float* pfFarthest,
                              float* pfNearest) const;
    bool CheckNearestTriangles(const float* afPoint, const std::vector<int64_t>& vTriangle, float* pfFarthest,
                               float* pfNearest) const;

    // ---- squared distances (boxes and triangles as six and nine floats) ----
    // 0 inside; one axis outside gives that excess squared.
    static double SquaredDistanceToBox(const float* afPoint, const float* afBox);
    static double SquaredDistanceToSegment(const float* afPoint, const float* afK, const float* afL);
    // Exact; *pbInside tells whether the nearest point is interior.
    static double SquaredDistanceToTriangle(const float* afPoint, const float* afTriangle, bool* pbInside);
    // 2 x bound when the plane lies farther than the bound.
    static double SquaredDistanceToTriangle(const float* afPoint, const float* afTriangle, double dBound,
                                            bool* pbInside);
    // High when the plane lies farther; 0 as soon as an edge is nearer
    // than low; at most high.
    static double SquaredDistanceToTriangleBounded(const float* afPoint, const float* afTriangle, double dLow,
                                                   double dHigh);

    // ---- sequential numbering (0 ... n-1 in primitive order) ----
    bool GetSequentialIndexOfVertex(int64_t iVertex, int64_t* piIndex);
    bool GetSequentialIndexOfEdge(int64_t iEdge, int64_t* piIndex);
    bool GetSequentialIndexOfTriangle(int64_t iTriangle, int64_t* piIndex);
    bool GetVertexOfSequentialIndex(int64_t iIndex, int64_t* piVertex);
    bool GetEdgeOfSequentialIndex(int64_t iIndex, int64_t* piEdge);
    bool GetTriangleOfSequentialIndex(int64_t iIndex, int64_t* piTriangle);
    void ResetSequentialIndex();

    // ---- normals for the older polygon interface (three floats) ----
    bool AttachVertexNormals();
    bool AttachTriangleNormals();
    bool DetachVertexNormals();
    bool DetachTriangleNormals();
    bool SetVertexNormal(int64_t iVertex, const float* afNormal);
    bool SetTriangleNormal(int64_t iTriangle, const float* afNormal);
    bool GetVertexNormal(int64_t iVertex, float* afNormal) const;
    bool GetTriangleNormal(int64_t iTriangle, float* afNormal) const;
    bool UnsetVertexNormal(int64_t iVertex);
    bool UnsetTriangleNormal(int64_t iTriangle);

    // ---- degenerate triangles (two equal primary corners) ----
    bool HasDegenerateTriangle() const;
    bool RemoveDegenerateTriangles();

protected:
    // Edits change primitive order: the numbering is built again on demand.
    void OnPrimitiveOrderChange() override { ResetSequentialIndex(); }
    // Whole copy of another storage's sections, columns and flags.
    void CopyPrimitivesFrom(const KxmEpMultiTriangle& other);
    // Applies a 4 by 4 row-order matrix to the points as columns (x, y, z, 1).
    void TransformCoordinates(const double* adTransform);

private:
    int64_t NextOfKind(uint32_t nKind, int64_t iCursor) const;
    int64_t CountByKind(uint32_t nKind) const;
    bool IsPresent(uint32_t nKind, int64_t iId) const;
    // The cells of one section near a point.
    struct CellEntry {
        int64_t iSection;
        std::vector<uint16_t> vCell;
    };
    bool TraverseNode(KxmEpMultiTrianglePrimitiveVisitor& visitor, const KxmEpTreeNode& zNode) const;
    bool TraverseSection(KxmEpMultiTrianglePrimitiveVisitor& visitor, int64_t iSection) const;
    bool CollectCells(uint32_t nKind, const float* afPoint, double dRadius, const KxmEpTreeNode& zNode,
                      std::vector<CellEntry>& vCell) const;
    // The corners' coordinates (nine floats) and, when asked, the corners
    // resolved to their primaries.
    bool ReadTriangle(int64_t iTriangle, int64_t* aiVertex, float* afPoint) const;
    bool CheckNearest(uint32_t nKind, const float* afPoint, const std::vector<int64_t>& vListed, float* pfFarthest,
                      float* pfNearest) const;
    bool SequentialIndexOf(uint32_t nKind, int64_t iId, int64_t* piIndex);
    bool PrimitiveOfSequentialIndex(uint32_t nKind, int64_t iIndex, int64_t* piId);
    bool AttachNormals(uint32_t nKind);
    bool InSphere(uint32_t nKind, const float* afPoint, float fRadius, std::vector<int64_t>& vOut) const;
    bool Nearest(uint32_t nKind, const float* afPoint, float* pfDistance, int64_t* piId, bool* pbInside);
    bool NearestK(uint32_t nKind, const float* afPoint, uint32_t nLeast, uint32_t nMost, std::vector<int64_t>& vOut);
    // -1 when the primitive cannot be read; triangles bounded.
    double SquaredDistanceOf(uint32_t nKind, int64_t iId, const float* afPoint, double dLow, double dHigh) const;
    bool DetachNormals(uint32_t nKind);

    float m_fVertexSearchRadius;
    uint32_t m_nVertexSearchCount;
    float m_fTriangleSearchRadius;
    uint32_t m_nTriangleSearchCount;
    bool m_bSequentialUsed;
    // Per kind (0 vertex, 1 edge, 2 triangle).
    int32_t m_aiNumberingColumn[3];
    bool m_abNumberingStale[3];
    bool m_abTableStale[3];
    std::vector<std::vector<int64_t>> m_avTable[3];
    bool m_abNormalsOn[3];
    int32_t m_aiNormalColumn[3];
};

} // namespace mox

#endif
