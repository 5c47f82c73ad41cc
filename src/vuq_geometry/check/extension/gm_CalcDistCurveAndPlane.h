// How far curves reach beyond the sides of a planar surface and off its
// plane, in the plane's local frame.
#ifndef GM_CALC_DIST_CURVE_AND_PLANE_H
#define GM_CALC_DIST_CURVE_AND_PLANE_H

#include "nurbs/zb/zb_types.h"

// The frame of a planar surface from its control points P00, P10 (next in
// u) and P01 (next in v): origin P00, axes unit(P10 - P00) and unit(P01 -
// P00), normal their cross product; adMatrix (4 x 4, row-major) maps
// homogeneous points (x w, y w, z w, w) to (a w, b w, c w, w) with the
// point = P00 + a e_u + b e_v + c n. The edge lengths go to pdULength and
// pdVLength. 0; 1 a null argument; 2 to 4 a control point; 11 the v edge,
// 12 the u edge shorter than the underflow tolerance; 21 no inverse.
int gm_CalcRotationMatrix(const double adTol[3], const NF_SURFACE* pzSurface, double adMatrix[16], double adOrigin[3],
                          double adUAxis[3], double adVAxis[3], double* pdULength, double* pdVLength);

// Bounds of the curve's control points in the frame: (a, b) minimum and
// maximum, and the largest |c| (may be null). Points whose mapped weight
// is not above model tolerance 1 are left out. 0; 1 a null argument; 5
// model tolerance 1; 11 the counts; 21 a control point.
int gm_GetMinMaxOf2DCurve(const NW_CURVE* pzCurve, const double adMatrix[16], double adMin[2], double adMax[2],
                          double* pdDist);

// *piPlanar 0 (and nothing else written) unless the surface is a plane
// (type 1 or 8). Otherwise the overhangs of the curves below 0 and beyond
// the edge length in u and in v, each a flag and the largest amount, and
// the largest distance from the plane; every output after piPlanar may be
// null. 0; 1 "no curve"; 2, 3 "input null pointer" (curves, planar flag);
// 11 the type; 12 the frame; 13 a curve's extent.
int gm_CalcDistCurveAndPlane(const double adTol[3], const NF_SURFACE* pzSurface, int nCurves,
                             NW_CURVE* const* apzCurves, int* piPlanar, int* piBelowU, double* pdBelowU,
                             int* piBeyondU, double* pdBeyondU, int* piBelowV, double* pdBelowV, int* piBeyondV,
                             double* pdBeyondV, double* pdDist);

#endif
