// Getters of the two kinds of mesh: the legacy triangle mesh record
// (AX_MESH) that faces and trimmed surfaces carry, and the polygon-format
// mesh, whose handle is the polygon volume holding its N-polygon set.
// Indices count from 0 and are checked against the stored counts.
//
// Every polygon-format getter marks the volume as changing (the set is
// taken for writing) and gives 99 with "pzMeshNPolygonSet != 0" for a
// volume that holds another kind of set. Code 1 is "NULL Mesh pointer"
// throughout; arrays handed out without copy belong to the set.
#ifndef AX_GET_MESH_DATA_H
#define AX_GET_MESH_DATA_H

struct AX_MESH;

namespace mox {
class KxmPolygonVolume;
struct KxmMeshNFace;
struct KxmMeshNLoop;
struct KxmMeshNPolygon;
} // namespace mox

// ---- Legacy triangle mesh ----
// 2 "NULL output pointer".
int ax_GetMeshTol(const AX_MESH* pzMesh, double adTol[2]);
int ax_GetMeshNumPnt(const AX_MESH* pzMesh, int* pnPoint);
int ax_GetMeshNumPoly(const AX_MESH* pzMesh, int* pnPolygon);
// Point iIndex into each output given; 2 "Invalid index". A normal or UV
// output the mesh has no array for is left as it is; a position asked of a
// mesh without points gives 11 "No mesh point data exists".
int ax_GetMeshPoint(const AX_MESH* pzMesh, int iIndex, double adXyz[3], double adNormal[3], double adUv[2]);
// The three point indices of triangle iIndex when aiTri is given; 2 "Invalid
// index", 11 "No mesh polygon data exists" for a mesh without triangles.
int ax_GetMeshPolygon(const AX_MESH* pzMesh, int iIndex, int aiTri[3]);

// ---- Polygon-format mesh ----
// 2 "NULL output pointer".
int ax_GetMeshNTol(mox::KxmPolygonVolume* pzMesh, double adTol[2]);
int ax_GetMeshNNumPnt(mox::KxmPolygonVolume* pzMesh, int* pnPoint);
int ax_GetMeshNNumPoly(mox::KxmPolygonVolume* pzMesh, int* pnPolygon);
int ax_GetMeshNNumFace(mox::KxmPolygonVolume* pzMesh, int* pnFace);
// 2 "NULL output pointer", 3 "No polygon data exists", 4 "Invalid Polygon
// index".
int ax_GetMeshNNumLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, int* pnLoop);
// The set's own point, normal and UV arrays; each output may be null.
int ax_GetMeshNPointArray(mox::KxmPolygonVolume* pzMesh, double** ppdPoint, double** ppdNormal, double** ppdUv);
// Point iIndex: the position when asked, normal and UV when asked and the
// set has them. 2 "Invalid index", 11 "No mesh point data exists".
int ax_GetMeshNPoint(mox::KxmPolygonVolume* pzMesh, int iIndex, double adXyz[3], double adNormal[3],
                     double adUv[2]);
// The set's own polygon and face arrays (null for none). 2 "NULL output
// pointer".
int ax_GetMeshNPolygon(mox::KxmPolygonVolume* pzMesh, mox::KxmMeshNPolygon** ppzPolygon);
int ax_GetMeshNFace(mox::KxmPolygonVolume* pzMesh, mox::KxmMeshNFace** ppzFace);
// The polygon's own loop array. 2, 3, 4 as ax_GetMeshNNumLoop.
int ax_GetMeshNLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, mox::KxmMeshNLoop** ppzLoop);
// Attribute iAttr (0 to 7). 2, 3, 4 as above, 5 "Invalid Attribute index".
int ax_GetMeshNPolyAttr(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iAttr, int* piValue);
// The face's polygon count and a copy of its indices (ax_free); the copy
// only for a count above 0. 2 "No face data exists", 3 "Invalid Face
// index", 6 "No polygon data exists", 7 "ax_calloc".
int ax_GetMeshNFacePolygon(mox::KxmPolygonVolume* pzMesh, int iFace, int* pnPolygon, int** ppiPolygon);
// The same for the point indices of one loop. 2 "No polygon data exists", 3
// "Invalid Polygon index", 4 "No loop data exists", 5 "Invalid Loop index",
// 6 "No vertex data exists", 7 "ax_calloc".
int ax_GetMeshNPolyVertex(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int* pnVertex, int** ppiVertex);
// Vertex iVertex of a loop: its point index and that point's data. 2 to 6
// as ax_GetMeshNPolyVertex, 7 "Invalid Vertex index", 11 "ax_GetMeshNPoint".
int ax_GetMeshNVertex(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int iVertex, int* piPoint,
                      double adXyz[3], double adNormal[3], double adUv[2]);
// The whole polygon structure flat: the polygon count, the totals of loops
// and vertices, and (each when asked, ax_free) the loop count per polygon,
// the vertex count per loop and every loop's point indices in order. The
// three counts are required. 1 "ax_GetMeshNNumPoly", 2, 4, 6 "ax_calloc", 3
// "ax_GetMeshNNumLoop", 5, 7 "ax_GetMeshNPolyVertex"; a negative stored
// count is refused with the code of the step that read it. Nothing is handed
// out on failure.
int ax_GetMeshNPolygonArray(mox::KxmPolygonVolume* pzMesh, int* pnPolygon, int* pnLoopTotal, int* pnVertexTotal,
                            int** ppiLoopCount, int** ppiVertexCount, int** ppiPointIndex);

#endif
