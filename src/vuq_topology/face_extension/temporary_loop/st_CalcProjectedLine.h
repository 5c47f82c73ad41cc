// The curve of a new edge between two vertices of a face, on the face's
// surface: the straight segment projected onto the surface, or, where that
// is a poor curve, the image of the straight segment in UV space. Shared
// by the connection of trimming vertices. adTol is the current model's
// calculation-tolerance record, its third value the coincidence tolerance.
// A curve slot that holds a curve is freed before a new one is stored; the
// caller owns the result (nwFreNbs).
#ifndef ST_CALC_PROJECTED_LINE_H
#define ST_CALC_PROJECTED_LINE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// How the connecting curve is chosen.
enum : int {
    ST_CONNECT_PROJECTED = 0,   // the projected segment unless it fails the checks
    ST_CONNECT_UV = 1,          // always the UV segment
    ST_CONNECT_GUARDED = 2,     // the UV segment where the 3D one strays far; the plain
                                // 3D segment when its projection fails
    ST_CONNECT_CURVE_DATA = 3,  // first the passing points of an intersection curve
};

// The curve from vertex 1 to vertex 2 of the face. pzCurveData (mode 3) a
// pointer vector of passing points, or null; adUv1, adUv2 optional hints.
// Mode 3 without data, or when the data give no curve, goes on in mode 2
// and fits the ends of the result to the vertices within dDist. 0; 11, 12
// the vertex points; 13, 21 the surface; 31 the segment; 32 the end fit;
// 33 the copy.
int st_CalcProjectedLine(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex1,
                         AX_ELEMENT* pzVertex2, int iMode, QVector* pzCurveData, const double* adUv1,
                         const double* adUv2, NW_CURVE** ppzCurve);
// The same between two points of the surface. 0; 1 null slot ("NULL
// input"); 11 the segment; 12 its projection (modes 0, 1, 3); 13 the
// on-surface test; 14 the copy of the segment; 21 model tolerance 0; 31,
// 32 projecting the points; 33 the seam adjustment; 41 the UV segment; 51
// its image.
int st_CalculateProjectedLine(const double adTol[3], const double adP1[3], const double adP2[3],
                              NF_SURFACE* pzSurface, const double* adUv1, const double* adUv2, int iMode,
                              NW_CURVE** ppzCurve);
// *pbIsBad3DCondition: the straight segment strays far (its midpoint lies
// farther than a quarter of its length from the surface) from a surface
// whose normal turns by more than 65 degrees between an end and the
// middle. An evaluation at a pole answers not bad. 0; 99.
int st_CheckConnectingLineIsFar(const double adTol[3], const double adP1[3], const double adP2[3],
                                NF_SURFACE* pzSurface, const double* adUv1, const double* adUv2,
                                bool* pbIsBad3DCondition);
// On a closed surface, a point lying on a seam takes the seam parameter
// (low or high end) that brings the surface point at the middle of the UV
// segment nearest to the middle of P1 and P2. 0; 99.
int st_ModifyParamsOnSeam(const double adTol[3], NF_SURFACE* pzSurface, const double adP1[3],
                          const double adP2[3], double adUv1[2], double adUv2[2]);
// The distance from P to the surface point at the middle of A and B; 0
// for a null P; -1 when the surface cannot be evaluated.
double st_GetDistAtMidPoint(const double adTol[3], NF_SURFACE* pzSurface, const double adUvA[2],
                            const double adUvB[2], const double* adP);

#endif
