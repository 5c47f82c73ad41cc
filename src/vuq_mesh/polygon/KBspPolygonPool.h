// The planar polygons a BSP tree is built over. Tessellated faces become
// KBspPolygonFace objects holding their triangle mesh merged into convex
// polygons; the pool lists polygons by index, each either a polygon of a
// face (three integers, nothing copied) or one with its own vertex list
// (polygons read back from a dump). Splits append pieces; indices never
// change and nothing is removed.
#ifndef VUQ_MESH_K_BSP_POLYGON_POOL_H
#define VUQ_MESH_K_BSP_POLYGON_POOL_H

#include "vuq_mesh/polygon/KPolygon.h"

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace vuq {

// iStart >= 0: the polygon owns its vertices, the pool's
// m_aPoint[m_aiVertex[iStart + k]] for k < nVertex. iStart < 0: it is
// polygon -iStart - 1 of face iFace, nVertex -1.
struct KBspPoolPolygon {
    int32_t iFace = -1;
    int32_t nVertex = 0;
    int32_t iStart = 0;
};

// Computed once when a polygon is added; bValid: a normal was found.
struct KBspPolygonNormal {
    double adNormal[3] = {0, 0, 0};
    bool bValid = false;
};

// Kept beside the normal of a polygon: the offset of its plane and the
// length of the cross product that gave the normal (0 when none did),
// which tells for which tolerances the polygon has that plane, so that the
// builds and queries never recompute it from the vertices.
struct KBspPolygonPlane {
    double dD = 0;
    double dLength = 0;
    // The length of the cross product of the first vertex triple: twice
    // the area of a triangle.
    double dFirstTriple = 0;
};

class KBspPolygonFace {
public:
    // One vertex loop of a face, for the plane and side routines of the
    // convex merge.
    class PolygonInFace {
    public:
        PolygonInFace(const KBspPolygonFace* pzFace, const std::vector<int32_t>* pLoop)
            : m_pzFace(pzFace), m_pLoop(pLoop)
        {
        }
        virtual ~PolygonInFace() = default;
        int32_t GetVertexCount() const { return static_cast<int32_t>(m_pLoop->size()); }
        const KPoint3& GetVertex(int32_t j) const { return m_pzFace->m_aPoint[(*m_pLoop)[j]]; }

    private:
        const KBspPolygonFace* m_pzFace;
        const std::vector<int32_t>* m_pLoop;
    };

    // Copies the delivered mesh (points, normals: 3 doubles each; uv: 2;
    // triangles: 3 indices each) and, when dTol > 0, merges the triangles
    // into convex polygons; a failed merge is logged and the triangles stay.
    KBspPolygonFace(AX_ELEMENT* pzFace, double dTol, int32_t nVertex, int32_t nTriangle, const double* adPoint,
                    const double* adNormal, const double* adUv, const int32_t* aiTriangle);
    KBspPolygonFace(const KBspPolygonFace&) = delete;
    KBspPolygonFace& operator=(const KBspPolygonFace&) = delete;
    virtual ~KBspPolygonFace() = default;

    // Appends the loop (an empty one too); returns the new polygon's index.
    int32_t AddPolygon(const std::vector<int32_t>& vLoop);
    // Splits polygon k by the plane into two new face polygons, both added
    // even when empty; crossing points are appended to the vertices.
    void SplitPolygon(double dTol, int32_t k, const KBspPlane& zPlane, int32_t* piFront, int32_t* piBack);
    // The crossing point of edge a-b (a in front, b behind) appended to the
    // vertices; false when the edge does not cross the plane.
    bool IntersectEdgePlane(int32_t a, int32_t b, const KBspPlane& zPlane, int32_t* piPoint);

    // 0, or 99 when an exception stopped the merge (polygons unchanged).
    int MergeConvexPolygon(double dTol);
    // Whether the loops, sharing edge {a, b}, are coplanar within dTol and
    // their union is strictly convex at both ends of the edge; the union
    // into vMerged when so.
    void IsMergeablePolygons(double dTol, const std::array<int32_t, 2>& aiEdge, const std::vector<int32_t>& vLoopA,
                             const std::vector<int32_t>& vLoopB, bool* pbMergeable, std::vector<int32_t>& vMerged);

    AX_ELEMENT* GetFace() const { return m_pzFace; }
    int32_t GetVertexCount() const { return m_nVertex; }
    int32_t GetPolygonCount() const { return m_nPolygon; }
    int32_t GetPolygonVertexCount(int32_t k) const { return m_aPolygon[k][0]; }
    // Vertex j of polygon k. The reference holds until the next split of
    // this face appends a point.
    const KPoint3& GetPolygonVertex(int32_t k, int32_t j) const { return m_aPoint[m_aiVertex[m_aPolygon[k][1] + j]]; }
    int32_t GetPolygonVertexIndex(int32_t k, int32_t j) const { return m_aiVertex[m_aPolygon[k][1] + j]; }
    const std::vector<KPoint3>& GetPoints() const { return m_aPoint; }
    const std::vector<KPoint3>& GetNormals() const { return m_aNormal; }
    const std::vector<KPoint2>& GetUvs() const { return m_aUv; }
    const std::vector<std::array<int32_t, 3>>& GetTriangles() const { return m_aTriangle; }

private:
    AX_ELEMENT* m_pzFace;
    int32_t m_nVertex;
    int32_t m_nPolygon;
    std::vector<KPoint3> m_aPoint;
    std::vector<KPoint3> m_aNormal;
    std::vector<KPoint2> m_aUv;
    std::vector<std::array<int32_t, 3>> m_aTriangle;
    std::vector<int32_t> m_aiVertex;
    // {count, start} into m_aiVertex.
    std::vector<std::array<int32_t, 2>> m_aPolygon;
};

class KBspPolygonPool {
public:
    KBspPolygonPool();
    KBspPolygonPool(const KBspPolygonPool&) = delete;
    KBspPolygonPool& operator=(const KBspPolygonPool&) = delete;
    virtual ~KBspPolygonPool();

    // Fill the faces of an empty pool (KBspTree::Tessellate forwards here).
    // Each face is tessellated with the mesh tolerance pair, its mesh
    // attached when bAttachMesh, and its triangles merged within dTol. An
    // empty face list leaves the pool untouched. Failures are logged and
    // thrown; the current body is restored.
    void Tessellate(const std::vector<AX_ELEMENT*>& vpzFace, const double adTolMesh[2], double dTol, bool bPreProcess,
                    bool bAttachMesh);
    // The body of pzElement, as one body or (bByVolume) by volume.
    void Tessellate(AX_ELEMENT* pzElement, bool bByVolume, const double adTolMesh[2], double dTol, bool bAttachMesh);
    // A volume element. These two leave the pool untessellated, with no
    // faces, when the tessellator refuses the element outright (logged).
    void TessellateVolume(AX_ELEMENT* pzVolume, const double adTolMesh[2], double dTol, bool bPreProcess,
                          bool bAttachMesh);

    int32_t AddPolygon(const KBspPoolPolygon& zPolygon);
    // A polygon owning a copy of the vertices; its face from m_iFaceId.
    int32_t AddKPolygon(const KPolygon& zPolygon);
    void AddFacePolygons(const std::set<AX_ELEMENT*>& setFace);
    void AddAllFacePolygons();

    int32_t GetPolygonVertexCount(int32_t p) const
    {
        const KBspPoolPolygon& z = m_aPolygon[p];
        if (z.iStart >= 0)
            return z.nVertex;
        return m_apzPolygonFace[z.iFace]->GetPolygonVertexCount(-z.iStart - 1);
    }
    // The reference holds until the polygon's face or the pool gets more
    // points.
    const KPoint3& GetPolygonVertex(int32_t p, int32_t k) const
    {
        const KBspPoolPolygon& z = m_aPolygon[p];
        if (z.iStart >= 0)
            return m_aPoint[m_aiVertex[z.iStart + k]];
        return m_apzPolygonFace[z.iFace]->GetPolygonVertex(-z.iStart - 1, k);
    }
    // The plane of polygon p by st_CalcPolygonPlane with dTol, from the
    // plane kept when it was added.
    bool GetPolygonPlane(double dTol, int32_t p, KBspPlane* pzPlane) const
    {
        const KBspPolygonPlane& z = m_aPolygonPlane[p];
        if (!(z.dLength > dTol && z.dLength > 0))
            return false;
        for (int k = 0; k < 3; ++k)
            pzPlane->adNormal[k] = m_aPolygonNormal[p].adNormal[k];
        pzPlane->dD = z.dD;
        return true;
    }
    // The area of triangle p as ms_CalcPolygonArea gives it, kept from its
    // plane; p must have three vertices.
    double GetTriangleArea(int32_t p) const { return m_aPolygonPlane[p].dFirstTriple / 2; }
    int32_t GetPolygonFaceId(int32_t p) const
    {
        const int32_t f = m_aPolygon[p].iFace;
        if (m_bTessellated && f >= 0 && f < m_nFace)
            return GetFaceElementId(f);
        return f + 1;
    }
    // Point k of edge e's polyline (3 doubles).
    const double* GetEdgePoint(int32_t e, int32_t k) const;

    // Refills *pzPolygon (m_bMark kept); returns p + 1.
    int32_t Extract(int32_t p, KPolygon* pzPolygon) const;
    // A new polygon owned by the caller.
    KPolygon* CreatePolygon(int32_t p) const;
    // Splits face polygon p; *piFront, *piBack the two new pool polygons
    // (-1 when p is not a face polygon).
    void SplitPolygon(double dTol, int32_t p, const KBspPlane& zPlane, int32_t* piFront, int32_t* piBack);
    // Splits polygon p, which owns its vertices, as ms_SplitPolygon splits
    // its copy; a piece of three points or more becomes a new polygon of
    // the same face id (*piFront, *piBack; -1 for none).
    void SplitOwnedPolygon(double dTol, int32_t p, const KBspPlane& zPlane, int32_t* piFront, int32_t* piBack);
    KBspPolygonNormal CalcPolygonNormal(int32_t p) const;

    // The index of polygon p's first vertex among the pool's own points when
    // its vertices are the points from there on, in order; else -1 (a face
    // polygon, or points not in one run).
    int32_t GetOwnedPointRun(int32_t p) const
    {
        static_assert(sizeof(KPoint3) == 3 * sizeof(double), "points are stored as 3 doubles");
        const KBspPoolPolygon& z = m_aPolygon[static_cast<size_t>(p)];
        if (z.iStart < 0 || z.nVertex <= 0)
            return -1;
        const int32_t* ai = m_aiVertex.data() + z.iStart;
        for (int32_t k = 1; k < z.nVertex; ++k)
            if (ai[k] != ai[0] + k)
                return -1;
        return ai[0];
    }
    // The pool's own points, 3 doubles each; valid until it gets more.
    const double* GetOwnedPointData() const { return m_aPoint.empty() ? nullptr : m_aPoint[0].data(); }
    int32_t GetPolygonCount() const { return static_cast<int32_t>(m_aPolygon.size()); }
    const KBspPoolPolygon& GetPolygon(int32_t p) const { return m_aPolygon[p]; }
    const KBspPolygonNormal& GetPolygonNormal(int32_t p) const { return m_aPolygonNormal[p]; }
    bool IsTessellated() const { return m_bTessellated; }
    int32_t GetFaceCount() const { return m_nFace; }
    AX_ELEMENT* GetFace(int32_t i) const { return m_apzFace[i]; }
    KBspPolygonFace* GetPolygonFace(int32_t i) const { return m_apzPolygonFace[i]; }
    int32_t GetEdgeCount() const { return m_nEdge; }
    AX_ELEMENT* GetEdge(int32_t j) const { return m_apzEdge[j]; }
    int32_t GetEdgePointCount(int32_t j) const { return m_aiEdgePointCount[j]; }
    const std::map<int32_t, int32_t>& GetFaceIndexMap() const { return m_mapFaceIndex; }
    const std::map<int32_t, int32_t>& GetEdgeIndexMap() const { return m_mapEdgeIndex; }

private:
    void TessellateBody(const char* acName, AX_ELEMENT* pzBody, bool bWholeVolume, bool bCalculateUv,
                        const double adTolMesh[2], double dTol, bool bAttachMesh);
    void BuildIndexMaps();
    // The element id of face f (f + 1 when it has none).
    int32_t GetFaceElementId(int32_t f) const;
    int32_t AddOwnedPolygon(int32_t iFaceId, const KPoint3* avPoint, size_t n);
    // Appends the normal and plane of the polygon just added (n vertices,
    // vertex(i) the i-th).
    template <class F>
    void AddPlane(int32_t n, F&& vertex);

    AX_ELEMENT** m_apzFace = nullptr;
    int32_t m_nFace = 0;
    KBspPolygonFace** m_apzPolygonFace = nullptr;
    AX_ELEMENT** m_apzEdge = nullptr;
    int32_t m_nEdge = 0;
    double* m_adEdgePoint = nullptr;
    int32_t* m_aiEdgePointCount = nullptr;
    int32_t* m_aiEdgePointIndex = nullptr;
    bool m_bTessellated = false;
    std::map<int32_t, int32_t> m_mapFaceIndex;
    std::map<int32_t, int32_t> m_mapEdgeIndex;
    std::vector<KPoint3> m_aPoint;
    std::vector<int32_t> m_aiVertex;
    std::vector<KBspPoolPolygon> m_aPolygon;
    std::vector<KBspPolygonNormal> m_aPolygonNormal;
    std::vector<KBspPolygonPlane> m_aPolygonPlane;
};

// The plane of pool polygon p by the rule of st_PlaneOfVertices (the pool
// and the 3-D tree use it with 1e-12); false when the polygon is unusable.
inline bool st_CalcPolygonPlane(double dTol, const KBspPolygonPool& zPool, int32_t p, KBspPlane* pzPlane)
{
    return zPool.GetPolygonPlane(dTol, p, pzPlane);
}

} // namespace vuq

#endif
