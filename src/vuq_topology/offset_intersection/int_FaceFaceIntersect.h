// The legacy face-face intersection: the first-generation surface-surface
// intersection started where boundary edges of the two faces cross, a
// route of its own when exactly one face is planar, the fallback to edges
// of one face that lie on the other face, curves that fill gaps, and the
// cutting of the curves by both faces into edges.
#ifndef INT_FACE_FACE_INTERSECT_H
#define INT_FACE_FACE_INTERSECT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTole the calculation tolerances, dTol the intersection tolerance,
// dAngle (radians, -1 none) the tracing angle. iDivideFlg 1 breaks the
// faces' edges where the curves end. bFillGap adds the gap-filling curves;
// bExtended falls back to edges of one face on the other face's surface
// and, in the plane route, intersects with dTol and cuts by the other face
// first. *piNumXEdge (may be null) the count, *papzXEdge (may be null;
// ax_calloc, freed by the caller with ax_free) set when there is an edge.
// 0; 1 "Illegal (null) input"; 2 "Illegal divide flag" (also negative);
// 11 to 16 the surfaces; 21 the start point; 22 the intersection; 23, 25
// the edge fallback; 24, 26 the cut; 31 to 38 the plane route; 41 the edge
// breaks; 42 the cut by the planar face; 51 the edges. Edges the call made
// before a failure are deleted again.
int int_FaceFaceIntersectLegacy(const double adTole[3], double dTol, double dAngle, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iDivideFlg, int bFillGap, int bExtended, int* piNumXEdge,
                                AX_ELEMENT*** papzXEdge);

// Takes over the *piNumNbc curves of *papzNbc (count and array cleared),
// cuts them by the first face and then the second (breaking the faces'
// edges where they cross and end with iDivideFlg 1), makes one edge per
// remaining curve and hands back the cut curves and, when papzXEdge is not
// null, the edges (same count). pzSurf0 and pzSurf1 are not read (the
// faces' own surfaces are). 0 (also when nothing is left); 1 "NULL input";
// 52 ax_calloc; 53 nwCpyNbs; 60, 61 the cuts; 26 the edge breaks; 75 the
// edges.
int ax_TrimXCurveByFaceLoop(const double adTole[3], double dTol, int iDivideFlg, AX_ELEMENT* pzFace0,
                            NF_SURFACE* pzSurf0, AX_ELEMENT* pzFace1, NF_SURFACE* pzSurf1, int* piNumNbc,
                            NW_CURVE*** papzNbc, AX_ELEMENT*** papzXEdge);

#endif
