// The curve of a new trimming edge between two vertices of a face.
#ifndef INT_CONNECT_TRIMMING_VERTICES_H
#define INT_CONNECT_TRIMMING_VERTICES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// adTol: point coincidence, underflow, fitting. A cubic B-spline through
// the passing points (a QVector of (x, y, z) triples; fewer than four give
// a curve of their count's order raised to 4), moved onto the two
// vertices, projected onto the face's surface and, where the projection
// moved its ends by more than dDist, fitted to the vertices again.
// *ppzOut (may be null; nwFreNbs) is set on success only. 0; 15 the
// surface; 25, 35 a vertex point; 45 the interpolation; 55, 85 raising the
// order; 65, 75 moving the start or the end; 80 the order; 95 the
// projection; 105 fitting the projected ends.
int int_ConnectTrimmingVertices(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex1,
                                AX_ELEMENT* pzVertex2, QVector* pzPoints, NW_CURVE** ppzOut);

#endif
