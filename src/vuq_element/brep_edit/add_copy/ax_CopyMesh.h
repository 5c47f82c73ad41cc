// Copies of the meshes that faces, trimmed surfaces and bodies carry, and
// the joining of a polygon mesh into a body's. The transformation is a 4 x 4
// matrix in row order (the copies' matrix): positions take M p + t, normals
// M n (not normalised), (u, v) pairs are copied as they are.
#ifndef AX_COPY_MESH_H
#define AX_COPY_MESH_H

struct _AX_BODY;

namespace mox {
class KxmPolygonVolume;
}

// A copy of a triangle mesh (an AX_MESH of ax_AllocateMeshData, freed with
// ax_FreeMeshData): tolerances, points with their normals and (u, v) pairs
// (each kept when the mesh has them), triangles. A mesh without points or
// without triangles gives no copy (*ppMeshOut null, 0). 0; 1 null output
// ("null pointer"); 11 null mesh; 12 / 13 a negative point / triangle count;
// 14 to 17 a buffer; 19 a triangle index outside the points; 21 the new
// record.
int ax_CopyMesh(const void* pMesh, int bTransform, const double* adMatrix, void** ppMeshOut);

// A copy of a polygon mesh, everything it holds (points, normals, (u, v)
// pairs, polygons with their loops and attributes, faces) in a new mesh
// handle (ax_AllocateMeshNData). Under a mirroring transformation the loops
// are turned, so that they keep their sense against the normals. The
// source stays the caller's. 0; 1 null mesh or output; 2 a mesh of another
// kind; 11 no new handle; 99.
int ax_CopyMeshN(mox::KxmPolygonVolume* pzMesh, int bTransform, const double* adMatrix,
                 mox::KxmPolygonVolume** ppzMeshOut);

// A new polygon mesh of the points, polygons and faces of both: the
// tolerance of the first; its points then the second's, with the normals
// and the (u, v) pairs of both when both meshes carry them; its polygons
// with their attributes, then the second's with their point indices raised
// by the first's point count; its faces, then the second's with their
// polygon indices raised by the first's polygon count. 0; 1 null argument;
// 2 a mesh of another kind; 3 / 5 the first's / second's points, 21 / 22
// the first's / second's polygons or faces not readable; 11 no new mesh; 35
// the polygons, 36 the faces refused; 99.
int st_AddMeshN(mox::KxmPolygonVolume* pzFirst, mox::KxmPolygonVolume* pzSecond, mox::KxmPolygonVolume** ppzMeshOut);

// Joins the mesh (a handle of ax_AllocateMeshNData) into the body's polygon
// mesh: a body without one takes the mesh itself; otherwise the body gets
// the merge of both (st_AddMeshN) and the mesh is freed. A null mesh is
// nothing to do. 0; 1 the body's mesh not readable; 2 the merge or the
// update failed (the mesh stays the caller's).
int ax_AddBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh);

#endif
