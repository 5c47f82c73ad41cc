// How the two faces at a manifold edge meet: convex (1), concave (-1) or
// neither (0: smooth, undetermined, or samples that disagree), judged from
// the face normals at samples of the edge curve relative to the order of
// the edge's two uv-curves. At a smooth edge the curvature signs tell per
// face (index 0 the first uv-curve's) whether it bends +1 or -1 (0 mixed).
//
// adTol: the calculation tolerances (ax_GetTol). An angle threshold in
// degrees above 0 is used as given, else model tolerance 3. Optional
// outputs may be null; per-sample arrays (n entries, caller's) keep the
// entries of skipped samples.
//
// Results: 0; -1 not two uv-curves on the edge; -2 a face with more than
// one face use; -3 inconsistent directions; 1 null convexity output; 2 the
// angle tolerance; 3 uv-curves of different edges; 11-16, 21, 22, 32 an
// element accessor; 33 the sampling (a point off the curve, a failed
// evaluation or projection, a failed pole test).
#ifndef AX_CHECK_CONVEX_CONCAVE_H
#define AX_CHECK_CONVEX_CONCAVE_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckConvexConcave(const double adTol[3], AX_ELEMENT* pzEdge, int* piConvex);
int ax_CheckConvexConcave2(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, int* piConvex,
                           AX_ELEMENT* apzUvc[2], int* pbSmooth, int aiCurvSign[2]);
int ax_CheckConvexConcaveAtPoints(const double adTol[3], AX_ELEMENT* pzEdge, int nPoint, const double* adPoints,
                                  int* piConvex, double* adAngle);
int ax_CheckConvexConcave3(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, int nPoint,
                           const double* adPoints, int* piConvex, AX_ELEMENT* apzUvc[2], int* pbSmooth,
                           int aiCurvSign[2], double* adAngle);
int ax_CheckConvexConcaveAtPointsBetweenUvc(const double adTol[3], double dAngle, AX_ELEMENT* pzUvc1,
                                            AX_ELEMENT* pzUvc2, int nPoint, const double* adPoints, int* piConvex,
                                            int* pbSmooth, int aiCurvSign[2], double* adAngle, double* adMaxDist);

#endif
