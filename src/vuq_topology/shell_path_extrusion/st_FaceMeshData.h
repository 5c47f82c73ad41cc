// The working record of a face mesh: a mesh record (AX_MESH) loaded into
// growable arrays, edited as a whole and handed back. Shared by the mesh
// subdivision and the area creators; not an interface of its own.
//
// Every function raises KxuRuntimeErrorWithMsg with the failing callee's
// name (or KxuRuntimeError with a failed check) after logging under its own
// name.
#ifndef ST_FACE_MESH_DATA_H
#define ST_FACE_MESH_DATA_H

#include "nurbs/zb/zb_types.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct AX_MESH;

namespace vuq {

// Arrays of ax_calloc, owned until SetMeshData hands them to a mesh record;
// capacities are the record's own.
struct st_MeshData {
    int32_t nTri = 0;
    int32_t nTriCapacity = 0;
    int32_t* aiTri = nullptr;  // 3 per triangle
    int32_t nPnt = 0;
    int32_t nPntCapacity = 0;
    double* adXyz = nullptr;     // 3 per point
    double* adNormal = nullptr;  // 3 per point
    double* adUv = nullptr;      // 2 per point
    double adTol[2] = {0, 0};

    st_MeshData() = default;
    st_MeshData(const st_MeshData&) = delete;
    st_MeshData& operator=(const st_MeshData&) = delete;
    ~st_MeshData();

    const int32_t* Tri(int i) const { return aiTri + 3 * static_cast<size_t>(i); }
    int32_t* Tri(int i) { return aiTri + 3 * static_cast<size_t>(i); }
    double* Xyz(int i) { return adXyz + 3 * static_cast<size_t>(i); }
    double* Normal(int i) { return adNormal + 3 * static_cast<size_t>(i); }
    double* Uv(int i) { return adUv + 2 * static_cast<size_t>(i); }
};

// A mesh record of ax_AllocateMeshData, freed with ax_FreeMeshData unless
// released.
class st_MeshHolder {
public:
    st_MeshHolder() = default;
    explicit st_MeshHolder(AX_MESH* pz) : m_pz(pz) {}
    st_MeshHolder(const st_MeshHolder&) = delete;
    st_MeshHolder& operator=(const st_MeshHolder&) = delete;
    ~st_MeshHolder() { Reset(nullptr); }
    AX_MESH* Get() const { return m_pz; }
    AX_MESH** Out() { Reset(nullptr); return &m_pz; }
    AX_MESH* Release()
    {
        AX_MESH* pz = m_pz;
        m_pz = nullptr;
        return pz;
    }
    void Reset(AX_MESH* pz);

private:
    AX_MESH* m_pz = nullptr;
};

// A mesh edge as (smaller point index, larger point index), mapped to the
// point inserted on it.
using st_MeshEdgeMap = std::map<std::pair<int32_t, int32_t>, int32_t>;

// One split: the triangle's points from the one opposite the split edge in
// the triangle's own cyclic order, then the point put on that edge.
struct st_AddedVertex {
    int32_t aiTri[3];
    int32_t iAdded;
};

// Fills the record from the mesh; every triangle index must name a point.
void GetMeshData(st_MeshData* pzData, const AX_MESH* pzMesh);
// Gives the mesh the record's arrays, counts and tolerance; the record
// lets each array go as soon as the mesh holds it.
void SetMeshData(st_MeshData* pzData, AX_MESH* pzMesh);
// Frees the mesh's own arrays, then SetMeshData: the mesh record object
// stays the same.
void st_HandBackMeshData(st_MeshData* pzData, AX_MESH* pzMesh);

// Recursive longest-edge bisection of triangle iTri until no edge is longer
// than dMaxLength; the edge map keeps neighbouring triangles conforming.
// iTFaceDir -1 turns the normals of new points; bKeepNormals leaves the
// normal array alone (the caller fills it afterwards).
void st_DividePolygon(const double adTol[3], double dMaxLength, NF_SURFACE* pzSurface, int iTFaceDir,
                      bool bKeepNormals, int iTri, st_MeshData* pzData, st_MeshEdgeMap* pzEdgeMap,
                      std::vector<st_AddedVertex>* pvAdded);
// After bisection with bKeepNormals: the normal array grown to the point
// count, the points from nOldPnt on taking point 0's normal.
void st_FillAddedNormals(int nOldPnt, st_MeshData* pzData);

// Drops the points no triangle uses, keeping the order of the others. When
// points went and pviMap is given, it receives old index -> new index (-1
// for a removed point); otherwise it is left as it was.
void st_StripUnusedVertex(st_MeshData* pzData, std::vector<int32_t>* pviMap);

// A new mesh record (ax_FreeMeshData) equal to the source plus, when given,
// the triangle aiAddTri and, with bAddNewVtx, one point; the triangle may
// name that point by the source's point count.
void st_AddMeshPolygon(const AX_MESH* pzSource, const int32_t* aiAddTri, bool bAddNewVtx, const double* adAddXyz,
                       const double* adAddNormal, const double* adAddUv, AX_MESH** ppzMeshAdded);

} // namespace vuq

#endif
