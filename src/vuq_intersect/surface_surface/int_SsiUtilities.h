// The record one intersection-curve trace fills, and its release.
#ifndef INT_SSI_UTILITIES_H
#define INT_SSI_UTILITIES_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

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

#endif
