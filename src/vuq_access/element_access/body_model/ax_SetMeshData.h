// Setters of the two kinds of mesh (see ax_GetMeshData.h). Counts are plain
// values, stored apart from the arrays; an array handed to a setter must be a
// block of ax_calloc (records from ax_AllocateMeshNPolygon, -Loop, -Face)
// and belongs to the mesh from then on. Every setter frees the array it
// replaces. Argument and index checks come before any change.
#ifndef AX_SET_MESH_DATA_H
#define AX_SET_MESH_DATA_H

struct AX_MESH;

namespace mox {
class KxmPolygonVolume;
struct KxmMeshNFace;
struct KxmMeshNLoop;
struct KxmMeshNPolygon;
} // namespace mox

// ---- Legacy triangle mesh; 1 "NULL Mesh pointer" ----
// 2 "NULL input pointer".
int ax_SetMeshTol(AX_MESH* pzMesh, const double adTol[2]);
int ax_SetMeshNumPnt(AX_MESH* pzMesh, int nPoint);
int ax_SetMeshNumPoly(AX_MESH* pzMesh, int nPolygon);
// The three arrays as passed (null included); an array replaced by another
// one is freed.
int ax_SetMeshPoint(AX_MESH* pzMesh, double* adPoint, double* adNormal, double* adUv);
int ax_SetMeshPolygon(AX_MESH* pzMesh, int* aiPolygon);

// ---- Polygon-format mesh; 1 "NULL Mesh pointer", 99 with
// "pzMeshNPolygonSet != 0" for a volume holding another kind of set ----
// A null array changes nothing.
int ax_SetMeshNTol(mox::KxmPolygonVolume* pzMesh, const double adTol[2]);
int ax_SetMeshNNumPnt(mox::KxmPolygonVolume* pzMesh, int nPoint);
int ax_SetMeshNNumPoly(mox::KxmPolygonVolume* pzMesh, int nPolygon);
int ax_SetMeshNNumFace(mox::KxmPolygonVolume* pzMesh, int nFace);
// Each array given replaces the set's array of its kind. 2 "NULL input
// pointer" when all three are null.
int ax_SetMeshNPointArray(mox::KxmPolygonVolume* pzMesh, double* adPoint, double* adNormal, double* adUv);
// Replace the polygon or face array, the counts staying as they were set.
// 2 "NULL input pointer".
int ax_SetMeshNPolygon(mox::KxmPolygonVolume* pzMesh, mox::KxmMeshNPolygon* pzPolygon);
int ax_SetMeshNFace(mox::KxmPolygonVolume* pzMesh, mox::KxmMeshNFace* pzFace);
// 2 "No polygon data exists", 3 "Invalid Polygon index".
int ax_SetMeshNNumLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, int nLoop);
// Replaces the polygon's loop array, its loop count staying. 2, 3 as above.
int ax_SetMeshNLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, mox::KxmMeshNLoop* pzLoop);
// 2, 3 as above, 4 "Invalid Attribute index".
int ax_SetMeshNPolyAttr(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iAttr, int iValue);
// The face's polygon count and index array. 2 "No face data exists", 3
// "Invalid Face index".
int ax_SetMeshNFacePolygon(mox::KxmPolygonVolume* pzMesh, int iFace, int nPolygon, int* aiPolygon);
// The loop's vertex count and point index array. 2, 3 as above, 4 "No loop
// data exists", 5 "Invalid Loop index".
int ax_SetMeshNPolyVertex(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int nVertex, int* aiVertex);

#endif
