// Release of a legacy mesh record and of an N-polygon mesh handle.
#ifndef AX_FREE_MESH_DATA_H
#define AX_FREE_MESH_DATA_H

namespace mox {
class KxmPolygonVolume;
}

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

#endif
