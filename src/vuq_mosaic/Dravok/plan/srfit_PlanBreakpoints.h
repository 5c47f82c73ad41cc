// Degrees, continuities and breakpoints of the flexible surface per local
// direction (u along x, v along y), planned from the point count, the
// extent of the points and the bending of the height polynomial.
#ifndef SRFIT_PLAN_BREAKPOINTS_H
#define SRFIT_PLAN_BREAKPOINTS_H

#include <cstdint>

// Breakpoints a planner writes at most per direction (its caller's buffer).
constexpr int32_t SRFIT_MAX_BREAKPOINTS = 64;

// Degree 2 (C1) below trunc(9 / r) points, else 3 (C2); two breakpoints
// below trunc(16 / r); beyond, the breakpoint range follows sqrt(n r) and
// the extent over the minimal span length, at most 13. 0; 1 a ratio or a
// minimal span length not positive and finite, or a range missing
// (outputs untouched).
int srfitPlanDegrees(int32_t nPoint, const double adRangeX[2], const double adRangeY[2], double dRatio,
                     double dMinSpanLength, int32_t* piDegreeU, int32_t* piContinuityU, int32_t* pnMinBpU,
                     int32_t* pnMaxBpU, int32_t* piDegreeV, int32_t* piContinuityV, int32_t* pnMinBpV,
                     int32_t* pnMaxBpV);

// Normal curvature of the height polynomial along x (U) or y (V) at (x, y);
// 1 for a kind outside 1 .. 4 (curvature unset).
int srfitPolyCurvatureU(const double adXY[2], int32_t iKind, const double* adCoef, double* pdCurvature,
                        double adVector[3]);
int srfitPolyCurvatureV(const double adXY[2], int32_t iKind, const double* adCoef, double* pdCurvature,
                        double adVector[3]);

// Span counts from the mean radius of curvature, balanced so that spans of
// one direction are not four times longer than the other's, then uniform
// (spacing 1) or curvature-adapted (spacing 2) breakpoints into buffers of
// SRFIT_MAX_BREAKPOINTS doubles. A zero-length direction gets one span over
// its single value (which the knot vector then refuses). 0; 1 a breakpoint
// limit below 2 or a minimum above the maximum (a maximum beyond the buffer
// is lowered to it); 2 a reversed or non-finite range; 3 a degree below 1,
// a span scale not positive and finite or a spacing other than 1 and 2;
// 4 a polynomial kind outside 1 .. 4 (all before anything is written).
int srfitPlanBreakpoints(int32_t iPolyKind, const double* adPolyCoef, double dSpanScale, int32_t iSpacing,
                         int32_t iDegreeU, int32_t iDegreeV, const double adRangeX[2], const double adRangeY[2],
                         int32_t nMinBpU, int32_t nMaxBpU, int32_t* pnBpU, double* adBpU, int32_t nMinBpV,
                         int32_t nMaxBpV, int32_t* pnBpV, double* adBpV);

// As above with the curvature fixed at (kappaU, kappaV) and uniform spacing.
int srfitPlanUniformBreakpoints(const double adCurvature[2], double dSpanScale, int32_t iDegreeU, int32_t iDegreeV,
                                const double adRangeX[2], const double adRangeY[2], int32_t nMinBpU,
                                int32_t nMaxBpU, int32_t* pnBpU, double* adBpU, int32_t nMinBpV, int32_t nMaxBpV,
                                int32_t* pnBpV, double* adBpV);

#endif
