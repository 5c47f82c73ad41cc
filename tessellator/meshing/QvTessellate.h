// The tessellator's entries: faces, bodies and curves into triangle meshes
// and polylines.
//
// This is the tessellator's least form. Edges are tessellated first, each
// once per call, by subdividing the knot spans of its curve until a span's
// chord stays within the distance tolerance of the curve and turns by no
// more than the angle tolerance. A face's loops run through the points of
// its edges' polylines (their (u, v) from the uv-curve, refined by
// projection onto the surface), so neighbouring faces share their boundary
// points exactly. Inside the loops the face gets the nodes of a grid of u
// and v lines, refined until the surface between neighbouring nodes stays
// within the distance tolerance and its normal turns by no more than the
// angle tolerance, and kept clear of the boundary; a degenerate edge (a
// pole) gets a point, at the pole, on every grid line its run crosses. The
// triangulation in the parameter plane takes the loops as constraints; a
// loop that runs along an edge and back (a bridge to a hole, a spike) makes
// it a seam, the triangles on each side using the points of that side. A
// crease of the surface (a knot line where its normal jumps) is a grid line
// and a constraint too, so no triangle bends across it. On a surface closed
// in one direction, loops that run once around it (the circles of a band of
// a cylinder, open in the parameter plane) are cut at the seam, and each
// two of them bound a band of the face with the seam between them; one
// without a partner bounds it with the side of the surface beyond (a pole,
// say). Triangles that still stray from the surface at their centres or the
// middles of their inner edges, or whose corners off the boundary turn too
// far apart, are split by further points, round after round. A face that
// would need more than MAX_FACE_POINTS points (st_FaceDomain.h) fails with
// QV_FACE_TOO_MANY_POINTS. The precise byte halves both tolerances. The
// third and fourth tolerance values and option bytes other than the
// precise byte are read by no rule yet.
//
// Every entry returns 0; 2 for bad input (a null argument, a distance
// tolerance not above 0, an angle tolerance outside (0, 90]); 4 when the
// progress callback cancelled the run; 1 for any other failure. A face that
// cannot be meshed (no surface, a loop without 2D geometry, a failed
// triangulation, too many points) is handed back with no points and no
// triangles and its error code passed to the face error callback; it fails
// no call. Output
// arrays come from ax_calloc: the caller frees inner arrays first, then the
// outer ones, with ax_free. The working body is one process-wide place: not
// re-entrant.
#ifndef QV_TESSELLATE_H
#define QV_TESSELLATE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

enum : int {
    QV_RC_OTHER = 1,
    QV_RC_INPUT = 2,
    QV_RC_CANCELLED = 4,
};

// Face error codes given to the face error callback (0: no error).
enum : int32_t {
    QV_FACE_NO_SURFACE = 11,
    QV_FACE_BAD_LOOP = 12,
    QV_FACE_NOT_TRIANGULATED = 21,
    QV_FACE_TOO_MANY_POINTS = 26,
};

struct QV_TESS_OPTIONS {
    int32_t iMode;
    uint8_t bBody;
    uint8_t bOption5;
    uint8_t bOption6;
    uint8_t bPrecise;
    uint8_t bOption8;
    // (done, total) after each face; non-zero cancels the run.
    int (*pfnProgress)(int iDone, int nTotal);
    // (face, error code) once per tessellated face.
    int (*pfnFaceError)(AX_ELEMENT* pzFace, int32_t iError);
};

// Distance tolerance, angle tolerance (degrees), third, fourth value.
using QvTessTol = std::array<double, 4>;
// The faces to tessellate, each with the index of its record in a list.
using QvFaceTolMap = std::map<AX_ELEMENT*, int, KelCompareIdElementPtr>;

// One face: one-entry arrays of positions, normals, (u, v) values,
// triangles (3 point indices from 0), the point and the triangle count.
int QvTessellateFace(AX_ELEMENT* pzFace, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                     double*** paadPoint, double*** paadNormal, double*** paadUv, int*** paaiTri, int** panPoint,
                     int** panTri);

// The whole body as one mesh: every face's triangles over one point list in
// which points of equal position are one. pReserved1 and pReserved2 are not
// read.
int QvTessellateBody(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4], void* pReserved1,
                     void* pReserved2, int* pnPoint, double** padPoint, int* pnTri, int** paiTri);

// Per-face polygon sets in body order, and the edges' polylines over one
// edge point list (*pnEdgePoint points; an edge vertex is one point for
// every edge that ends there): per edge its point count, and all edges'
// point indices in one flat list, edge after edge.
int QvTessellateBodyPolygonSets(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                                void* pReserved1, void* pReserved2, int* pnFace, AX_ELEMENT*** papzFace,
                                int** panPoint, double*** paadPoint, double*** paadNormal, double*** paadUv,
                                int** panTri, int*** paaiTri, int* pnEdge, AX_ELEMENT*** papzEdge, int* pnEdgePoint,
                                double** padEdgePoint, int** panEdgePoint, int** paiEdgeIndex);

// QvTessellateBodyPolygonSets over the faces of pzFaceMap (null: every
// face), each with its own record of pvTolList (null or an index outside
// it: adTol); besides, point ids over the whole body: per face and mesh
// vertex its id (points of equal position share one), per id the B-rep
// vertex at that point (within the coincidence tolerance; null for none),
// *pnPointId ids; per edge the ids of its polyline points. iOption is not
// read. Every output other than the counts may be null (not handed out).
int QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                                 const std::vector<QvTessTol>* pvTolList, const QvFaceTolMap* pzFaceMap,
                                 int* pnFace, AX_ELEMENT*** papzFace, int** panPoint, double*** paadPoint,
                                 double*** paadNormal, double*** paadUv, int** panTri, int*** paaiTri,
                                 int*** paaiPointId, int* pnPointId, AX_ELEMENT*** papzPointVertex, int iOption,
                                 int* pnEdge, AX_ELEMENT*** papzEdge, int* pnEdgePoint, double** padEdgePoint,
                                 int** panEdgePoint, int** paiEdgeIndex, int*** paaiEdgePointId);

// The polyline of a curve: its point count, the points' curve parameters
// (may be null) and positions, in the curve's direction.
int QvTessellateCurve(NW_CURVE* pzCurve, const double adTol[4], int* pnPoint, double** padParam, double** padPoint);

#endif
