// Allocation of N-polygon mesh handles and of the plain records that the
// mesh takes over. A mesh handle is a polygon volume of the current model's
// format-3 model holding an empty N-polygon set, pinned (locked) so that it
// lives while only the caller holds it; ax_FreeMeshNData releases it unless
// a body took it. Failures are pushed on the NURBS library's error stack.
#ifndef AX_ALLOCATE_MESH_N_DATA_H
#define AX_ALLOCATE_MESH_N_DATA_H

namespace mox {
class KxmPolygonVolume;
struct KxmMeshNFace;
struct KxmMeshNLoop;
struct KxmMeshNPolygon;
} // namespace mox

// 1 null out; 2 no format-3 model; 3 the lock failed (*ppzMesh null); 99
// on an exception.
int ax_AllocateMeshNData(mox::KxmPolygonVolume** ppzMesh);

// nCount zero-filled records into *pp; 0 with a null array for a count of 0.
// 1 null out; 2 no memory; 3 a negative count; 99 on an exception.
int ax_AllocateMeshNFace(int nCount, mox::KxmMeshNFace** ppzFace);
int ax_AllocateMeshNLoop(int nCount, mox::KxmMeshNLoop** ppzLoop);
int ax_AllocateMeshNPolygon(int nCount, mox::KxmMeshNPolygon** ppzPolygon);

// One zero-filled legacy triangle mesh record (AX_MESH), freed with
// ax_FreeMeshData. 1 null out; 2 no memory.
int ax_AllocateMeshData(void** ppMeshData);

#endif
