// Release of a legacy mesh record and of an N-polygon mesh handle, and of
// their single arrays. Failures are short records ("NULL pointer" unless
// named); a volume holding another kind of set gives 99 with
// "pzMeshNPolygonSet != 0".
#ifndef AX_FREE_MESH_DATA_H
#define AX_FREE_MESH_DATA_H

struct AX_MESH;

namespace mox {
class KxmPolygonVolume;
}

// One array of a legacy mesh, freed and its pointer cleared. 1 null mesh.
int ax_FreeMeshPoint(AX_MESH* pzMesh);
int ax_FreeMeshNormal(AX_MESH* pzMesh);
int ax_FreeMeshUV(AX_MESH* pzMesh);
int ax_FreeMeshPolygon(AX_MESH* pzMesh);

// Takes the address of the record pointer (an AX_MESH*). Frees the points,
// normals, UV parameters and triangles, then the record, and clears the
// pointer; a null pointer is nothing to free. Always 0.
int ax_FreeMeshData(void** ppMeshData);

// Takes the address of a mesh handle. Frees the faces, polygons, loops,
// vertex indices and points of its N-polygon set (a set of another kind is
// left as it is), then unlocks the polygon volume so that the model releases
// it once nothing else holds it, and clears the handle. 0, also for a null
// handle; 99 with "ax_UnlockAllElement" when the unlock fails.
int ax_FreeMeshNData(mox::KxmPolygonVolume** ppzMesh);

// The face's polygon index array; its count becomes 0. 1 null volume, 2 no
// face array, 3 "Invalid Face index", 4 a count without an index array.
int ax_FreeMeshNPolygonInOneFace(mox::KxmPolygonVolume* pzMesh, int iFace);
// The same for every face, stopping at the first failure: 11 a face count
// without a face array, 12 "ax_FreeMeshNPolygonInOneFace".
int ax_FreeMeshNFacePolygonAll(mox::KxmPolygonVolume* pzMesh);
// The face array with whatever its faces still hold; the face count becomes 0.
int ax_FreeMeshNFace(mox::KxmPolygonVolume* pzMesh);
// The loop's point index array; its vertex count becomes 0. 2 no polygon
// array, 3 "Invalid Polygon index", 4 no loop array, 5 "Invalid Loop index".
int ax_FreeMeshNVertexInOneLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iLoop);
// The same for every loop of every polygon, stopping at the first failure:
// 12 a polygon count without a polygon array, 13 a loop count without a loop
// array, 14 "ax_FreeMeshNVertexInOneLoop".
int ax_FreeMeshNVertexAll(mox::KxmPolygonVolume* pzMesh);
// The polygon's loop array with whatever its loops still hold; its loop
// count becomes 0. 2 "Invalid Polygon index" (also without polygon array).
int ax_FreeMeshNLoopInOnePolygon(mox::KxmPolygonVolume* pzMesh, int iPolygon);
// The same for every polygon: 11 a polygon count without a polygon array, 12
// "ax_FreeMeshNLoopInOnePolygon".
int ax_FreeMeshNLoopAll(mox::KxmPolygonVolume* pzMesh);
// The polygon array with everything below it; the polygon count becomes 0.
int ax_FreeMeshNPolygon(mox::KxmPolygonVolume* pzMesh);
// The point, normal and UV arrays; the point count becomes 0.
int ax_FreeMeshNPoint(mox::KxmPolygonVolume* pzMesh);

#endif
