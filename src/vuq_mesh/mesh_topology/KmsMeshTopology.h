// Adjacency of the triangles of several face meshes across face boundaries,
// so that a walk can go from a triangle to its neighbour over any side, also
// into the next face. Faces come in one at a time: a walk that reaches a
// boundary whose neighbour is not loaded yet has the neighbouring faces
// found through the B-rep, their meshes added and the coincident boundary
// sides linked. The saddle variant also tells, per mesh vertex, whether the
// corner angles around it sum to more than a full turn (more than a half
// turn at a boundary).
//
// A topology is used by one thread; GetAdjacentPolygon changes it.
// Operations throw KxuException subclasses; every record is owned by the
// topology and lives as long as it.
#ifndef KMS_MESH_TOPOLOGY_H
#define KMS_MESH_TOPOLOGY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuNonCopyable.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct AX_MESH;

namespace vuq {

struct TPolygonEdge;
class KmsMeshTopology;

// One polygon of a face mesh: the face and the polygon's index in its mesh.
struct Polygon {
    AX_ELEMENT* pzFace = nullptr;
    int32_t iPolygon = -1;

    // The face's mesh; throws "ax_GetFaceMesh" when it cannot be read.
    AX_MESH* GetMesh() const;
    bool IsSame(const Polygon& z) const { return pzFace == z.pzFace && iPolygon == z.iPolygon; }
};

// The topology's record of one polygon: side k is the edge opposite vertex
// k, joining vertices (k+1) mod 3 and (k+2) mod 3. A polygon that is
// degenerate after point merging keeps null sides.
struct TPolygon : Polygon {
    TPolygonEdge* apzEdge[3] = {nullptr, nullptr, nullptr};
};

// One side shared by at most two polygons. aiNode are merged node indices
// of the face mesh pzMesh, in the order the first polygon made them.
struct TPolygonEdge {
    AX_MESH* pzMesh = nullptr;
    int32_t aiNode[2] = {-1, -1};
    // The polygon that made the edge, and the one across it (null while none
    // is known, or on a free boundary).
    TPolygon* apzPolygon[2] = {nullptr, nullptr};
    // For each polygon, the node of its vertex off the edge; -1 while unset.
    int32_t aiOppositeNode[2] = {-1, -1};
    // A search for a neighbouring face across the edge found none.
    bool bNoAdjacentFace = false;

    // The polygon across the edge from pz (null when none is linked).
    TPolygon* GetOtherPolygon(const TPolygon* pz) const { return apzPolygon[0] == pz ? apzPolygon[1] : apzPolygon[0]; }
};

// The 3D points of the edge's two nodes in stored order; either output may
// be null.
void GetTerminalCod(const TPolygonEdge* pzEdge, double adStart[3], double adEnd[3]);
// The 3D point of vertex iVtx (0 to 2) of the polygon.
void GetVtxCod(const Polygon& zPolygon, int iVtx, double adPoint[3]);

// A boundary edge in the waiting list, ordered by its middle point: x, then
// y, then z, compared exactly; two are equal when their middle points lie
// closer than the zero tolerance (model tolerance 1).
struct TPolygonEdgePtr2 {
    TPolygonEdge* pzEdge = nullptr;
    double adMiddle[3] = {0, 0, 0};  // cached: the mesh points do not move

    explicit TPolygonEdgePtr2(TPolygonEdge* pz);
    static void CalcMiddlePnt(const TPolygonEdge* pzEdge, double adMiddle[3]);
    bool operator<(const TPolygonEdgePtr2& z) const;
    // Reads the zero tolerance of the current model.
    bool operator==(const TPolygonEdgePtr2& z) const;
};

class KmsMeshTopology : private KxuNonCopyable {
public:
    // An empty topology.
    KmsMeshTopology();
    // Meshes the current body with the pair (distance, angle) first.
    explicit KmsMeshTopology(const double adMeshTol[2]);
    virtual ~KmsMeshTopology();

    // Links the coincident boundary edges of the added meshes that run in
    // opposite directions: each waiting edge against every later one (in
    // the sorted list) whose middle lies within the zero tolerance in x.
    virtual void MergeBoundary();
    // Adds the face's mesh; nothing for a face already added. A face
    // without a mesh fails with "pzMesh != 0" and is not added.
    virtual void AddOneFaceMesh(AX_ELEMENT* pzFace);

    // The polygon across pzPolyEdge from pzPolygon, loading the meshed
    // faces next to the edge's B-rep edge when none is linked yet; null
    // when there is none (remembered on the edge).
    TPolygon* GetAdjacentPolygon(TPolygon* pzPolygon, TPolygonEdge* pzPolyEdge);
    // The record of a polygon, null when its face is not added or the
    // index is out of its mesh.
    TPolygon* GetPolygonTPolygon(const Polygon& zPolygon) const;
    // The polygon's three mesh point indices, mapped to merged nodes when
    // the face has merged points.
    void GetPolygonNodeIdx(const Polygon& zPolygon, int32_t aiNode[3]) const;
    // The index of an added face, -1 for another.
    int32_t GetFaceIndex(AX_ELEMENT* pzFace) const;
    int32_t GetFaceCount() const { return static_cast<int32_t>(m_vvpzPolygon.size()); }
    // The face's node map (empty when no point was merged).
    const std::vector<int32_t>& GetNodeMap(int32_t iFace) const { return m_vviNodeMap.at(static_cast<size_t>(iFace)); }
    size_t GetBoundaryEdgeCount() const { return m_lstBoundaryEdge.size(); }

protected:
    std::map<AX_ELEMENT*, int32_t> m_mapFaceIndex;  // looked up only, never walked
    std::vector<std::vector<std::unique_ptr<TPolygon>>> m_vvpzPolygon;
    std::vector<std::vector<std::unique_ptr<TPolygonEdge>>> m_vvpzEdge;
    std::vector<std::vector<int32_t>> m_vviNodeMap;
    std::list<TPolygonEdgePtr2> m_lstBoundaryEdge;
    bool m_bBoundarySorted = true;
};

class KmsMeshTopologyWithSaddleInfo : public KmsMeshTopology {
public:
    // The fan of polygons around one mesh vertex with their corner angles
    // there, read round the vertex; at a boundary vertex the list runs from
    // one boundary to the other and ends with the marker (null, 2 pi).
    struct SaddleInfo {
        double adCoord[3] = {0, 0, 0};
        std::list<std::pair<TPolygon*, double>> lstPolygonAngle;

        // Fills an empty record for vertex iVtx (a node of pzPolygon's
        // face mesh): *pfCopyFlag 1 saddle, 2 no saddle, 0 known before.
        void CalculateInfo(KmsMeshTopology* pzTopology, TPolygon* pzPolygon, int32_t iVtx, int* pfCopyFlag);
    };

    KmsMeshTopologyWithSaddleInfo() = default;
    explicit KmsMeshTopologyWithSaddleInfo(const double adMeshTol[2]) : KmsMeshTopology(adMeshTol) {}
    ~KmsMeshTopologyWithSaddleInfo() override;

    void AddOneFaceMesh(AX_ELEMENT* pzFace) override;

    // The slot of a node of an added face: an empty record while not
    // computed, null when the vertex is known to be no saddle. Throws for a
    // face not added or a node out of range.
    std::unique_ptr<SaddleInfo>& GetSaddleInfoSlot(AX_ELEMENT* pzFace, int32_t iNode);
    // Computes the slot's record when it is empty and spreads the answer
    // to the slots of the same vertex in the other polygons around it.
    void CalcSaddleInfo(TPolygon* pzPolygon, int32_t iVtx);
    void CopySaddleInfo(TPolygon* pzPolygon, int32_t iVtx);

private:
    std::vector<std::vector<std::unique_ptr<SaddleInfo>>> m_vvpzSaddleInfo;
};

}  // namespace vuq

#endif
