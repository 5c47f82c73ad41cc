// The first guess of the flexible fit: a height polynomial over the local
// frame, or a single low-degree patch (a plane patch for very few points)
// fitted with the polynomial as guide; both hand out the exact extent of
// the points in the local frame.
#ifndef SRFIT_INITIAL_SURFACE_H
#define SRFIT_INITIAL_SURFACE_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Kind (degree 1 .. 4) and 15 coefficients of the best height polynomial,
// the exact x and y ranges and the ranges widened by dRatio of their length
// on each side. 0; 2 no points or a missing array; else the polynomial
// fit's code.
int srfitFitInitialPolynomial(int32_t nPoint, const double* adPoint, const double* adNormal, double dRatio,
                              const double adOrigin[3], const double adAxes[9], int32_t* piKind, double adCoef[15],
                              double adWideX[2], double adWideY[2], double adRangeX[2], double adRangeY[2]);

// Above 7 points a one-span patch of degree 2, 3 or 5 (by point count) over
// the exact ranges; else the plane patch over the ranges doubled about
// their centre; then the domain widened by 2 % a side. *pbFound turns 1
// only with the widened guide in *pzGuide (global coordinates); a patch
// that cannot be made leaves it as it was with 0. 0; 2 a missing array;
// the polynomial fit's code; 30 + the widening's code (guide freed).
int srfitFitInitialPatch(int32_t nPoint, const double* adPoint, const double* adNormal, const double adOrigin[3],
                         const double adAxes[9], FlexFitParams zParams, int32_t* pbFound, FitSurfaceData* pzGuide,
                         double adRangeX[2], double adRangeY[2]);

#endif
