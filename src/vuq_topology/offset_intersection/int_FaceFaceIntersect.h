// Intersection curves of two faces cut by both faces and made into edges.
#ifndef INT_FACE_FACE_INTERSECT_H
#define INT_FACE_FACE_INTERSECT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Takes over the curves *papzNbc (*piNumNbc of them; the caller's count and
// pointer are cleared on entry), cuts them by the first face and then by
// the second, and makes one edge per remaining curve in the current body
// (int_SsiGetEdgesFromXCurves). With iDivideFlg 1 the faces' edges are
// broken where the curves end and cross them (the first face at the cut
// curves, the second at the curves as they came in). On success *piNumNbc
// and *papzNbc receive the cut curves (ax_free, each nwFreNbs; count 0 and
// null when nothing is left) and *papzXEdge (may be null) the edges in the
// same order (ax_free). 0; 1 "NULL input"; 52 ax_calloc; 53 nwCpyNbs; 60,
// 61 the cut by the first, second face; 26 the edge breaks of the second
// face; 75 the edges. On failure every curve is freed.
int ax_TrimXCurveByFaceLoop(const double adTole[3], double dTol, int iDivideFlg, AX_ELEMENT* pzFace0,
                            NF_SURFACE* pzSurf0, AX_ELEMENT* pzFace1, NF_SURFACE* pzSurf1, int* piNumNbc,
                            NW_CURVE*** papzNbc, AX_ELEMENT*** papzXEdge);

#endif
