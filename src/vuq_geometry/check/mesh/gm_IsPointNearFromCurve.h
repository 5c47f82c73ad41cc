// Whether a point lies within a tolerance of a curve, tested against samples
// of the curve taken once, with exact searches only where the foot may lie.
#ifndef GM_IS_POINT_NEAR_FROM_CURVE_H
#define GM_IS_POINT_NEAR_FROM_CURVE_H

#include "nurbs/zb/zb_types.h"

// iLevel 0 parameters only, 1 with points, 2 with first derivatives, 3 with
// second derivatives; the arrays the level asks for are required. Outputs
// are nulled on entry and handed out (ax_calloc, freed with ax_free) only on
// success. 0; 1 null curve, count or params; 2 a missing array; 3 invalid
// level; 4 tolerances; 11 order; 12 rational flag; 13 sampling; 21-23
// allocation; 24 polynomial form; 31 evaluation.
int gm_GenerateSamplePointForCurve(NW_CURVE* pzCurve, int iLevel, int* pnCount, double** ppdParams,
                                   double** ppdPoints, double** ppdFirst, double** ppdSecond);

// adTol: point coincidence, underflow, fitting. The samples (count, their
// parameters, points and first derivatives) come from the sampling above.
// pReserved is not read. *pbNear (required) 1 when the point lies within
// dTol; adFoot and pdDistance (optional) get the nearest sample or searched
// foot (zeros and +inf when nothing was searched). 0; 1 null input.
int gm_IsPointNearFromCurve(const double adTol[3], double dTol, const double adPoint[3], NW_CURVE* pzCurve, int nCount,
                            const double* pdParams, const double* pdPoints, const double* pdTangents,
                            const void* pReserved, int* pbNear, double adFoot[3], double* pdDistance);
int gm_IsPointNearFromCurve(const double adTol[3], double dTol, const double adPoint[3], NW_CURVE* pzCurve, int nCount,
                            const double* pdParams, const double* pdPoints, const double* pdTangents,
                            const void* pReserved, int* pbNear);

// Each curve in order, found among the sampled ones by pointer, until one is
// near. 0; 1 null input; 2 "required curve is not found."; 11 a test failed.
int gm_IsPointNearFromCurves(const double adTol[3], double dTol, const double adPoint[3], int nCurve,
                             NW_CURVE* const* apzCurves, int nSampled, NW_CURVE* const* apzSampled,
                             const int* pnCounts, const double* const* apdParams, const double* const* apdPoints,
                             const double* const* apdTangents, const void* const* apReserved, int* pbNear);

#endif
