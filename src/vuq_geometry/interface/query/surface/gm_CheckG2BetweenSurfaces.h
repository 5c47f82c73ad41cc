// Curvature (G2) continuity of two surfaces along a curve that lies on
// both: the curve is walked over its knot spans (2 x order steps each, the
// span limits and the curve's end included), each sample projected onto
// both surfaces, and the normal curvatures k1, k2 of the surfaces across
// the curve (in the direction tangent x normal) compared. The deviation D of a sample: 100 where the
// curvature vectors (k n) part by more than the angle limit; else, with c
// the curvature of the radius limit (or the point coincidence tolerance
// without one), |1/k1 - 1/k2| over the mean radius where both |k| exceed
// c, 2 where only one does, 0 where neither does. The samples of the
// smallest and the largest D are reported. With the second surface oriented
// against the first as the faces meet, equal bending gives D = 0.
#ifndef GM_CHECK_G2_BETWEEN_SURFACES_H
#define GM_CHECK_G2_BETWEEN_SURFACES_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adLimits: distance limit
// and curvature-angle limit (radians). bStop: the first sample whose feet
// lie farther apart than the distance limit, or whose curvature vectors
// part by more than the angle limit, sets *pbBroken and ends the walk with
// result 0 (pbBroken must then be given). dRadiusLimit above the underflow
// tolerance: *pbWithinRadius (starts at 1) becomes 0 where a curvature
// radius falls below it. adStart1, adStart2 ((u, v) near the curve's start
// on each surface) may be null: found by projection. Samples where a
// surface has no curvature (a pole) are skipped. Every output may be null;
// ad*Curvature receive (k1, k2). 0; 1 null arguments (also bStop without
// pbBroken); 11 the curve's knots; 14 no distinct span; 15 the first
// curve point; 16, 17 no start on surface 1, 2; 21 a sample failed; 22 the
// samples between two samples failed.
int gm_CheckG2BetweenSurfaces3(const double adTol[3], const double adLimits[2], const NW_CURVE* pzCurve,
                               const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int bStop,
                               double dRadiusLimit, const double adStart1[2], const double adStart2[2], int* pbBroken,
                               double* pdBestParam, double* pdBestDiff, double adBestCurvature[2],
                               double* pdWorstParam, double* pdWorstDiff, double adWorstCurvature[2],
                               int* pbWithinRadius);
// The limits (fitting tolerance, dAngleLimit), no stop, no radius limit.
int gm_CheckG2BetweenSurfaces(const double adTol[3], double dAngleLimit, const NW_CURVE* pzCurve,
                              const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, const double adStart1[2],
                              const double adStart2[2], double* pdBestParam, double* pdBestDiff,
                              double* pdWorstParam, double* pdWorstDiff);

#endif
