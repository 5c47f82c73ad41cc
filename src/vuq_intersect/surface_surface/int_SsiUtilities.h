// The record one intersection-curve trace fills, its release, and the
// helpers of the tracers: the closing test of a traced polyline, boundary
// and range tests of intersection points, the normals and derivatives of
// both surfaces at a point, parameter splitting and array growth.
#ifndef INT_SSI_UTILITIES_H
#define INT_SSI_UTILITIES_H

#include "nurbs/zb/zb_types.h"

#include <cstddef>
#include <cstdint>

struct QVector;

// One traced point: x, y, z, then u, v on the first surface and u, v on the
// second.
struct SSIPoint {
    double adPnt[3];
    double adUv1[2];
    double adUv2[2];
};

// Zero-filled by the caller before a trace; a zero-filled record is empty.
// nStatus: the tracer's termination code (4 closed at its start point), plus
// 100 when the curve could not be recomputed on the surfaces, plus 1000 for
// a failed step vector; 13 a straight line; 1 the line of two planes.
struct SSIData {
    NW_CURVE* pzSsiCurve; // nwFreNbs
    int32_t nPnt;
    SSIPoint* pPnt; // ax_free
    int32_t nStatus;
};

// Frees the curve and the points and clears the count and the status; a
// curve the caller took out and nulled is not touched. 0; 11 a null record
// ("NULL pointer"); 21 nwFreNbs; 31 ax_free.
int int_SsiFreeSSIData(SSIData* pzData);

// pzPolyline: a QVector of SSIPoint in tracing order. *pbIsSelfInt 1 and
// *piPos 0 when the last point closes the polyline at its start (tested
// only with bCheckClose), or the position of the earlier point it came back
// to; 0 and -1 otherwise. 0; 99 a null out or an unreadable point.
int int_CheckPolylineSelfIntAtLastPoint(const double adTol[3], double dTol, QVector* pzPolyline, int bCheckClose,
                                        int* pbIsSelfInt, int* piPos);

// adParam: u, v on the first surface, then on the second. *pbParamFlag 0
// when the point lies within dDist of a parameter border of either surface
// (in a direction where its parameter is in the outer tenth of the range),
// 1 otherwise. abSeam (may be null): u, v of the first surface, then of the
// second; a set flag makes that direction's borders a seam, which the point
// may cross, so they are not tested. 0; 99 a null out or a failed
// evaluation.
int int_SsiCheckPntOnBoundary(const double adTol[3], double dDist, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                              const double adParam[4], int* pbParamFlag, const int abSeam[4] = nullptr);

// Derivatives and unit normals of both surfaces at their UV pairs and the
// cosine of the normals' angle; every out may be null. 0; 11, 21
// "gm_GetVectorsOnSrf" of the first, second surface; 12, 22 "hxVecUnt" a
// normal of zero length.
int int_SsiNormalAndTangentVectors(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                                   const double adUv1[2], const double adUv2[2], double adSu1[3], double adSv1[3],
                                   double adNormal1[3], double adSu2[3], double adSv2[3], double adNormal2[3],
                                   double* pdCos);

// The two UV pairs of a parameter quadruple; either out may be null. 0.
int int_SsiConvertUVParam(const double adParam[4], double adUv1[2], double adUv2[2]);

// 1 when both UV pairs lie inside their ranges shrunk by adTol[1] on every
// side (the shrunk bounds included), else 0; *pbInside (may be null) the
// same.
int int_SsiCheckUvInParamRange(const double adTol[3], double dUMin1, double dUMax1, double dVMin1, double dVMax1,
                               double dUMin2, double dUMax2, double dVMin2, double dVMax2, const double adParam[4],
                               int* pbInside);

// The point and its four parameters. 0; 11 a null point.
int int_SsiCopyPnt(const SSIPoint* pzSource, SSIPoint* pzTarget);

// Room for index nNeeded in *ppArray of *pnCapacity elements of nSize
// bytes, grown in whole blocks and zero-filled (ax_calloc, ax_realloc). 0;
// 1 bad input; 11 "ax_calloc"; 21 "ax_realloc" (the array kept).
int int_SsiGrowArray(void** ppArray, int nBlock, size_t nSize, int* pnCapacity, int nNeeded);

#endif
