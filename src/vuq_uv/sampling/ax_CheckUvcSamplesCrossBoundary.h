// Where a sampled 2D curve reaches or leaves a side of its surface's
// parameter range. Sides: 1 u-min, 2 u-max, 3 v-min, 4 v-max; a flag array
// holds four ints in that order.
#ifndef AX_CHECK_UVC_SAMPLES_CROSS_BOUNDARY_H
#define AX_CHECK_UVC_SAMPLES_CROSS_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

// adRange: u-min, u-max, v-min, v-max. A side is flagged when the point
// lies within the parameter tolerance of it, or beyond. 0; 1 "NULL pointer".
int ax_CheckUvPointOutOfRange(const double adTol[3], const double adPoint[2], const double adRange[4], int aiFlag[4]);

// The sample the crossing walk starts from (adSamples: count x 3): the
// first flagged on no side, or on one side past the first sample; corner
// samples are passed over. *pnNext its index + 1, aiFlag its flags. 0; 1
// "NULL pointer"; 2 surface range; 11 flags; 12 "internal error"; 21
// "degenerated at the corner?" also when no sample qualifies.
int ax_GetStartPntToCheckUvcCrossBoundary(const double adTol[3], int nCount, const double* adSamples,
                                          const NF_SURFACE* pzSurface, int* pnNext, int aiFlag[4]);

// Compares sample iIndex with the previous sample's flags aiPrev (its own
// go to aiCur). *piStatus 0 unchanged, 1 reaching side *piSide, 2 leaving
// it, with *pdParam the crossing parameter found by bisection to dTol (the
// surface's parameter tolerance at the sample when dTol < 0). 0; 2 surface
// range; 11 flags; 12 comparison; 21 crossing search.
int ax_CheckUvcSamplesCrossBoundary(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, NW_CURVE* pz2D,
                                    int nCount, int iIndex, const double* adSamples, const double* adParams,
                                    const int aiPrev[4], int aiCur[4], int* piStatus, int* piSide, double* pdParam);

#endif
