// Triangle meshes of faces and bodies and polylines of curves, made by the
// tessellator and handed to the model.
//
// A mesh tolerance pair is (distance tolerance in mm, angle tolerance in
// degrees); every face mesh made here records the pair it was made with,
// unchanged. The tessellator's tolerance record is (distance, angle,
// distance, fourth), the fourth -1 where an entry takes none. A body flag
// of 1 sets the tessellator's body byte, any other value clears it.
// Every entry returns 0 on success; a failing step pushes one error record
// under the entry's name. Nothing is rolled back: faces meshed before a
// failure keep their new meshes. The tessellator is not re-entrant: one
// call at a time.
#ifndef AX_CREATE_MESH_H
#define AX_CREATE_MESH_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// A new mesh from copies of the arrays (the caller keeps its own) in place
// of the face's present one. 11 no mesh record; 21 to 24 copying
// positions, normals, (u, v) values, triangles; 31 to 35 setting the pair,
// the point count, the triangle count, the points, the triangles; 41 the
// face refused the mesh. A failure leaves the face's mesh as it was.
int ax_AttachMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int nPoint, const double* adPoint,
                         const double* adNormal, const double* adUv, int nTri, const int* aiTri);

// The face alone, in the tessellator's precise mode when QRV_TESS_PRECISE
// existed at this function's first call in the process.
int ax_CreateMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace);
// 10 the tessellator failed; 11 "NULL input" it handed back a null array;
// 20 attaching failed. A face the tessellator could not mesh gets an empty
// mesh (no points, no triangles).
int ax_CreateMeshForFace3(const double adMeshTol[2], double dFourth, int bPrecise, AX_ELEMENT* pzFace);

// Every face of the body, each given its own polygon set.
int ax_CreateMeshForBody(const double adMeshTol[2], AX_ELEMENT* pzBody);
int ax_CreateMeshForBody2(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody);
// 11 the tessellation failed; 20 an attach failed (the loop stops there).
int ax_CreateMeshForBody4(const double adMeshTol[2], double dFourth, int iBodyFlag, int bPrecise, AX_ELEMENT* pzBody);

// ax_PrepareMeshForBody for every body of the current model; a body that
// fails is logged and the next one taken. 99 when the bodies cannot be read.
int ax_CreateMeshAll(double dDist, double dAngle);

// Only the given faces, which must lie in one body; 99 on any failure (faces
// of several bodies change no mesh).
int ax_CreateMeshForFaces(double dDist, double dAngle, double dFourth, int bPrecise, int nFace, AX_ELEMENT** apzFace);

// The curve's polyline: point count, positions (3 doubles each) and, when
// padParam is given, the points' curve parameters; both arrays are the
// caller's (ax_free). 10 the tessellator failed.
int ax_CreateMeshForCurve(const double adMeshTol[2], NW_CURVE* pzCurve, int* pnPoint, double** padPoint,
                          double** padParam);

// One mesh of the whole body stored as its N-polygon mesh data; a body with
// no points stores nothing. 11 tessellation, 21 to 23 allocation, 31
// storing.
int ax_CreateMeshNDataForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody);
// The faces' meshes joined into one point list, stored with the face
// structure and the faces' display values (layer, display flag, pick flag,
// transparency, colour). 11 tessellation, 21 to 33 allocation, 41 storing.
int ax_CreateMeshNDataSeparatedByFaceForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody);

// The curve's polyline of (0.1 mm, 5 degrees) with every span not shorter
// than dTolDistPnt divided into ceil(length / dTolDistPnt) equal parameter
// steps; the array is the caller's (ax_free). 99 on any failure: a null
// argument, "bad dTolDistPnt" (NaN or below the zero tolerance), "cannot
// generate sample points on curve", or more than
// AX_SAMPLING_POINT_LIMIT points ("too many sample points").
enum : int { AX_SAMPLING_POINT_LIMIT = 1000000 };
int ax_GenerateSamplingPointsOnCurve(NW_CURVE* pzNbc, double dTolDistPnt, int* pnPoint, double** paadPoint);

#endif
