// N-polygon meshes built from flat arrays and given to bodies.
//
// Flat input: anLoop[i] is the number of loops of polygon i (the first loop
// is the outer one); anVertex holds the vertex count of every loop, polygon
// after polygon; aiVertex the point indices (from 0) of every loop, loop
// after loop. The five attribute arrays (each may be null) give polygon
// attributes 0 to 4 (defaults 0, 1, 1, 0, -1; attributes 5 to 7 are 0).
// Faces: anFacePolygon[f] polygons of face f, listed in aaiFacePolygon[f].
//
// Counts and indices are checked before anything is built or changed:
// negative counts, point indices outside the mesh's points and polygon
// indices outside its polygons are refused with 3. On a failure no mesh is
// handed out and every array is freed once.
#ifndef AX_CREATE_MESH_N_FACE_WITH_INNER_LOOP_FOR_BODY_H
#define AX_CREATE_MESH_N_FACE_WITH_INNER_LOOP_FOR_BODY_H

struct _AX_BODY;

namespace mox {
class KxmPolygonVolume;
}

// Replaces the mesh's polygons (and their count) by the flat input. 1 "NULL
// Mesh pointer"; 2 "NULL input" for a missing count or index array; 3 an
// invalid count or point index; 11 the polygon records, 21 handing them
// over, 33 building the loops of a polygon failed; 99 on an exception (a
// mesh of another kind: "pzMeshNPolygonSet != 0").
int ax_SetMeshNPolygonData(mox::KxmPolygonVolume* pzMesh, int nPolygon, const int* anLoop, const int* anVertex,
                           const int* aiVertex, const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                           const int* aiAttr3, const int* aiAttr4);

// Replaces the mesh's faces (and their count). 1 "NULL Mesh pointer"; 2
// "NULL input"; 3 an invalid count or polygon index; 12 the face records, 13
// handing them over, 14 a polygon index array failed; 99 on an exception.
int ax_SetMeshNFaceData(mox::KxmPolygonVolume* pzMesh, int nFace, const int* anFacePolygon,
                        const int* const* aaiFacePolygon);

// A new mesh handle (see ax_AllocateMeshNData) with copies of the points,
// normals and UV parameters (each nPoint entries; normals and UV may be
// null), the tolerance pair (may be null), the polygons and, when nFace is
// not 0 and both face arrays are given, the faces. 2 "NULL input" for null
// points or out; 3 a negative number of points; 11 no mesh handle; 21, 22,
// 23 copying points, normals, UV failed; 35 the polygons, 36 the faces were
// refused; 99 on an exception.
int ax_CreateMeshNFaceWithInnerLoopForBody(const double* adTol, int nPoint, const double* adPoint,
                                           const double* adNormal, const double* adUV, int nPolygon,
                                           const int* anLoop, const int* anVertex, const int* aiVertex, int nFace,
                                           const int* anFacePolygon, const int* const* aaiFacePolygon,
                                           const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                                           const int* aiAttr3, const int* aiAttr4, mox::KxmPolygonVolume** ppzMesh);
// The same without faces.
int ax_CreateMeshNWithInnerLoopForBody(const double* adTol, int nPoint, const double* adPoint, const double* adNormal,
                                       const double* adUV, int nPolygon, const int* anLoop, const int* anVertex,
                                       const int* aiVertex, const int* aiAttr0, const int* aiAttr1,
                                       const int* aiAttr2, const int* aiAttr3, const int* aiAttr4,
                                       mox::KxmPolygonVolume** ppzMesh);

// Builds the mesh and gives it to the body (ax_SetBodyMeshN), which owns it
// from then on. 1 "NULL Body pointer"; 11 building failed; 12 the body
// refused the mesh (the mesh is freed); 99 on an exception.
int ax_SetMeshNFaceWithInnerLoopForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                                        const double* adNormal, const double* adUV, int nPolygon,
                                        const int* anLoop, const int* anVertex, const int* aiVertex, int nFace,
                                        const int* anFacePolygon, const int* const* aaiFacePolygon,
                                        const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                                        const int* aiAttr3, const int* aiAttr4);
// Builds the mesh without faces and replaces the body's mesh by it
// (ax_UpdateBodyMeshN). 1 "NULL Body pointer"; 11 building failed; 21 the
// body refused the mesh (a mesh it did not take is freed); 99 on an
// exception.
int ax_SetMeshNWithInnerLoopForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                                    const double* adNormal, const double* adUV, int nPolygon, const int* anLoop,
                                    const int* anVertex, const int* aiVertex, const int* aiAttr0,
                                    const int* aiAttr1, const int* aiAttr2, const int* aiAttr3, const int* aiAttr4);
// ax_SetMeshNWithInnerLoopForBody with one loop per polygon. 11 the loop
// counts could not be made (also for a negative number of polygons); 21
// ax_SetMeshNWithInnerLoopForBody failed.
int ax_SetMeshNForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                       const double* adNormal, const double* adUV, int nPolygon, const int* anVertex,
                       const int* aiVertex, const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                       const int* aiAttr3, const int* aiAttr4);

#endif
