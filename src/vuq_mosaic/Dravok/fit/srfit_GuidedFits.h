// Least-squares fits of the flexible surface in the local frame of the
// points: data points of weight 1 and a grid of guide points of a small
// weight taken from a first guess (a height polynomial or a surface), so
// that the fit stays defined over holes in the data. Surfaces going in and
// out are in global coordinates; found turns 1 only with a surface delivered.
#ifndef SRFIT_GUIDED_FITS_H
#define SRFIT_GUIDED_FITS_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Guide grid intervals per direction.
int32_t srfitPolynomialGuideIntervals(int32_t iDegree, int32_t nBreak);
int32_t srfitSurfaceGuideIntervals(int32_t iDegree, int32_t nBreak, int32_t nData);

// Dense fit of a new polynomial surface (local coordinates) into a cleared
// *pzResult; gaps are the distances at the kept parameters. 0; 2 a missing
// array or n < 0; 3 a net beyond 32-bit indices or a degree of
// FS_MAX_ORDER or more (beyond the evaluator); 10 + the u, 20 + the v
// knot vector's code; 30 + / 40 + / 50 + the assembly codes; 80 + the
// solver's code; 6 a solution that is not finite (points or weights that
// are not); 90 + the evaluator's; 100 + the result's allocation or fill
// code (the result is freed on every failure).
int srfitLeastSquaresFit(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                         int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, const double* adBreakU,
                         int32_t nCellFactorU, double dFairU, int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakV,
                         const double* adBreakV, int32_t nCellFactorV, double dFairV, FitSurfaceData* pzResult,
                         double* adGap, double* adParamOut);

// The four wrappers return 0 or the inner routine's code (2 for missing
// arguments or a guide polynomial of a kind outside 1 .. 4, 3 for more fit
// points than 32-bit counts hold); the output surface is replaced only on success. Gaps and
// parameters are per data point, whatever the guide count.
int srfitFitWithPolynomialGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                                const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                                double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                                int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                                int32_t nBreakV, const double* adBreakV, int32_t bGuide, double dGuideWeight,
                                int32_t iPolyKind, const double* adPolyCoef, int32_t* pbFound,
                                FitSurfaceData* pzSurface, double* adGap, double* adParamOut);

// Guide points only when bGuide is set and the guide has degrees in both
// directions.
int srfitFitWithSurfaceGuide(int32_t nData, const double* adPoint, const double adOrigin[3], const double adAxes[9],
                             const double adRangeX[2], const double adRangeY[2], double dFairU, double dFairV,
                             int32_t iDegreeU, int32_t iContinuityU, int32_t iDegreeV, int32_t iContinuityV,
                             int32_t nBreakU, const double* adBreakU, int32_t nBreakV, const double* adBreakV,
                             int32_t bGuide, double dGuideWeight, FitSurfaceData zGuide, int32_t* pbFound,
                             FitSurfaceData* pzSurface, double* adGap);

// Refits through the smoothing fit. With bStart the in/out surface is the
// start and keeps its place when no solution comes (back in global
// coordinates); without it the surface is rebuilt and freed on failure.
int srfitRefitWithPolynomialGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                                  const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                                  double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                                  int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                                  int32_t nBreakV, const double* adBreakV, int32_t bStart, int32_t bGuide,
                                  double dGuideWeight, int32_t iPolyKind, const double* adPolyCoef, int32_t* pbFound,
                                  FitSurfaceData* pzSurface, double* adGap, double* adParamOut);

// Samples the guide whenever bGuide is set: an empty guide gives the
// sampler's code.
int srfitRefitWithSurfaceGuide(int32_t nData, const double* adPoint, const double adOrigin[3],
                               const double adAxes[9], const double adRangeX[2], const double adRangeY[2],
                               double dFairU, double dFairV, int32_t iDegreeU, int32_t iContinuityU,
                               int32_t iDegreeV, int32_t iContinuityV, int32_t nBreakU, const double* adBreakU,
                               int32_t nBreakV, const double* adBreakV, int32_t bStart, int32_t bGuide,
                               double dGuideWeight, FitSurfaceData zGuide, int32_t* pbFound,
                               FitSurfaceData* pzSurface, double* adGap);

#endif
