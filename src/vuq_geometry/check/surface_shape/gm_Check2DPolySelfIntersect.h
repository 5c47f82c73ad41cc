// Whether a polyline in the plane crosses itself.
#ifndef GM_CHECK_2D_POLY_SELF_INTERSECT_H
#define GM_CHECK_2D_POLY_SELF_INTERSECT_H

// adTol: coincident (parallel segments touch within it), underflow (zero
// cross product and segment length). adPoints: nPoint (x, y) pairs.
// Neighbouring segments, and the first against the last, are not tested.
// *pbCrossing 1 at the first crossing found, else 0. 0; 1 "NULL output";
// 10 "0 length segment".
int gm_Check2DPolylineSelfIntersect(const double adTol[3], int nPoint, const double* adPoints, int* pbCrossing);

#endif
