// What the mesh creation entries share: the tessellator's records filled
// from a mesh tolerance pair, the precise switch of the environment, and a
// holder of per-face polygon sets.
#ifndef ST_MESH_TESSELLATION_H
#define ST_MESH_TESSELLATION_H

#include "tessellator/meshing/qvtessellator.h"

#include "hdr/ax_ElementRecord.h"

namespace vuqmesh {

// Whether QRV_TESS_PRECISE exists, whatever its value. Each entry that
// honours it asks once and keeps the answer for the process.
bool EnvPrecise();

// Byte 4 (body), 5, 6, the precise byte and byte 8: each 1 for a non-zero
// argument; no progress callback; the face status callback that marks faces.
QvTessOption MakeOptions(int bBody, int bOption5, int bOption6, int bPrecise, int bOption8);

// (distance, angle, distance, fourth).
QvTessCrit MakeTol(const double adMeshTol[2], double dFourth);

// The boundary points the flat index list of n polylines reaches: its
// largest index plus one, 0 when the list is empty.
int BoundaryPointCount(int n, const int* anCount, const int* aiIndex);

// Per-face polygon sets as the tessellator hands them out, freed with the
// holder (inner arrays first).
struct FaceSets {
    FaceSets() = default;
    FaceSets(const FaceSets&) = delete;
    FaceSets& operator=(const FaceSets&) = delete;
    ~FaceSets();

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* anPoint = nullptr;
    double** aadPoint = nullptr;
    double** aadNormal = nullptr;
    double** aadUv = nullptr;
    int* anTri = nullptr;
    int** aaiTri = nullptr;
};

// The per-face polygon sets of the body (QvTessellateBodyPolygonSets, the
// edges left out). 0, or the tessellator's code (recorded).
int st_CreateMeshSeparatedByFaceForBody(const double adMeshTol[2], double dFourth, int iBodyFlag, int bPrecise,
                                        AX_ELEMENT* pzBody, FaceSets* pz);

// One mesh of the whole body (QvTessellateBody): one point list, triangles
// as index triples into it; both from ax_calloc, the caller's.
int st_CreateMeshForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody, int* pnPoint,
                         double** padPoint, int* pnTri, int** paiTri);

} // namespace vuqmesh

#endif
