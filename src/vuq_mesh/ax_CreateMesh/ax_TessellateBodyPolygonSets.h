// A body's tessellation handed to outside callers as polygon sets: per face
// its triangles with their points' normals and (u, v) values, the polylines
// of the edges and of the isolated curves, tied together by point ids.
// Every array is allocated for the caller, who frees inner arrays first,
// with ax_free. Per-face arrays of triples are flat (3 values a vertex).
#ifndef AX_TESSELLATE_BODY_POLYGON_SETS_H
#define AX_TESSELLATE_BODY_POLYGON_SETS_H

#include "hdr/ax_ElementRecord.h"

// One shared point list built by exact coordinates: positions equal in all
// three coordinates share an id, ids run from 0 in the order met (faces,
// then edges, then isolated curves; an isolated curve's inner points have
// ids of their own). Places where face, edge and curve tessellations do not
// meet are shown as INFO messages while the debug level is 0 or more. Every
// output pointer is required. 0; 99 on any failure (the record names the
// null argument or the failing callee).
int ax_TessellateBodyPolygonSets3(const double adMeshTol[2], double dFourth, AX_ELEMENT* pzBody, int iBodyFlag,
                                  int bOption5, int bPrecise, int* piNumFace, AX_ELEMENT*** papzFace,
                                  int** paiNumPolygon, int** paiNumPolygonVertex, int*** paaaiIndexPolygonVertex,
                                  int*** paaiIdPolygonVertex, double*** paaadNrmPolygonVertex,
                                  double*** paaadUVPolygonVertex, int* piNumEdge, AX_ELEMENT*** papzEdge,
                                  int** paiNumPassPointEdge, int*** paaiIdPassPointEdge, int* piNumIsoCrv,
                                  AX_ELEMENT*** papzIsoCrv, int** paiNumPassPointIsoCrv,
                                  int*** paaiIdPassPointIsoCrv, int* piNumPnt, double** paadPnt);
// Fourth value -1, body flag 1, option 5 off, the precise mode from
// QRV_TESS_PRECISE (read at this form's first call).
int ax_TessellateBodyPolygonSets3(const double adMeshTol[2], AX_ELEMENT* pzBody, int* piNumFace,
                                  AX_ELEMENT*** papzFace, int** paiNumPolygon, int** paiNumPolygonVertex,
                                  int*** paaaiIndexPolygonVertex, int*** paaiIdPolygonVertex,
                                  double*** paaadNrmPolygonVertex, double*** paaadUVPolygonVertex, int* piNumEdge,
                                  AX_ELEMENT*** papzEdge, int** paiNumPassPointEdge, int*** paaiIdPassPointEdge,
                                  int* piNumIsoCrv, AX_ELEMENT*** papzIsoCrv, int** paiNumPassPointIsoCrv,
                                  int*** paaiIdPassPointIsoCrv, int* piNumPnt, double** paadPnt);

// The given faces of one body with the tessellator's point ids and, per
// mesh vertex, the B-rep element it lies on (the vertex at its point, else
// an edge whose polyline holds it, else the face). Every output may be
// null; a count of 0 touches none. 0; 99 on any failure ("Input faces do
// not belongs to the same body", "pzBody != 0", a failing callee).
int ax_TessellateBodyPolygonSetsForFaces3(double dDist, double dAngle, double dThird, double dFourth, int iBodyFlag,
                                          int bOption5, int bPrecise, int nFace, AX_ELEMENT* const* apzFace,
                                          int* piNumFace, AX_ELEMENT*** papzFace, int** paiNumVertex,
                                          double*** paaadPoint, double*** paaadNormal, double*** paaadUv,
                                          int*** paaiPointId, AX_ELEMENT**** paapzVertexElement, int** paiNumTri,
                                          int*** paaaiTri);
// Fourth value -1, the precise mode from QRV_TESS_PRECISE (read at this
// form's first call), no point ids or vertex elements.
int ax_TessellateBodyPolygonSetsForFaces3(double dDist, double dAngle, double dThird, int iBodyFlag, int bOption5,
                                          int nFace, AX_ELEMENT* const* apzFace, int* piNumFace,
                                          AX_ELEMENT*** papzFace, int** paiNumVertex, double*** paaadPoint,
                                          double*** paaadNormal, double*** paaadUv, int** paiNumTri,
                                          int*** paaaiTri);

// The tessellator's polygon sets passed through: faces, vertex counts, the
// tessellator's per-face point ids (may be null), triangle counts, edges,
// per-edge point counts and flat point indices, per-edge point ids (may be
// null); copies of positions, normals, (u, v) values, triangles and the
// edge points when asked (null pointers: not asked). iOption goes to the
// tessellator. 0; -1 the tessellator or an allocation failed; 99 an
// exception (a required output null).
int ax_TessellateBodyPolygonSets2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int bOption5,
                                  int bPrecise, int bOption8, int* piNumFace, AX_ELEMENT*** papzFace,
                                  int** paiNumFaPnt, double*** paaadFaPnt, double*** paaadFaNrm, double*** paaadFaUv,
                                  int*** paaiFaPntId, int** panFaPoly, int*** paaaiFaPoly, int iOption,
                                  int* piNumEdge, AX_ELEMENT*** papzEdge, double** paadEdPnt, int** panEdPoly,
                                  int** paiEdPoly, int*** paaiEdPntId);

#endif
