// The stages of the curve-curve intersection behind its entry: joint
// exclusion, refinement of rough candidates, coincidence tests and the
// march near a joint. Private to the intersection and its tests.
// Terms: d the intersection distance, r the terminal tolerance; a joint is
// terminal i of A with terminal j of B (0 start, 1 end). Pair lists are
// 2 x n doubles from ts_calloc, null when n is 0, owned by the caller.
#ifndef GR_CURVE_INTERSECTION_STEPS_H
#define GR_CURVE_INTERSECTION_STEPS_H

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// *piOn 1 when the point at t lies closer than dTol to the curve's start
// (bStart) or end. 11 range, 12, 13 evaluations.
int st_IsParamOnAnotherTerminal(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, int bStart,
                                int* piOn);
// Whether [a1, b1] of curve 1 and [a2, b2] of curve 2 coincide within dTol:
// the duplicate test, and piece 1 within dTol of piece 2 between its
// samples too. 11, 12 cutting; 21 (cull flag 0) or 22 the duplicate test
// failed: a failure is never an answer.
int st_PartOfCrvsAreSame(const double adTol[3], double dTol, NW_CURVE* pzC1, double a1, double b1, NW_CURVE* pzC2,
                         double a2, double b2, int iCull, int* piSame);
// A damped Newton descent on the distance of A(s) and B(t) from (tA, tB):
// it keeps to the crossing nearest the pair and never ends farther apart
// than it started. 1 when a curve cannot be evaluated.
int st_DescendToPair(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double tA, double tB,
                     CurveBisectionResult* pzR);
int st_ExcludeIntersectionAtConnection(const double adTol[3], double d, double r, NW_CURVE* pzA, NW_CURVE* pzB, int i,
                                       int j, int32_t n, int bRough, const double* adPairs, int32_t* pnOut,
                                       double** ppdOut);
int st_IsGoodIntersection(const int32_t* aiOptions, const double adTol[3], double d, double r, NW_CURVE* pzA,
                          NW_CURVE* pzB, int i, int j, double tA, double tB, double dDist, int bCoincidenceCheck,
                          int* piGood);
int st_RefineOneIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTangentDeg, double d,
                             double r, NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& zFlags, double tA,
                             double tB, int* piAccepted, double* pdTA, double* pdTB, double* pdDist);
// Refines every candidate; a candidate whose refinement fails falls back
// on the curves' smallest distance and keeps what was accepted before.
int st_RefineIntersections(const GrgGeometryRoutines* pzCtx, const int32_t* aiOptions, const double adTol[3],
                           double dTangentDeg, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                           const ConnectionFlags& zFlags, int32_t nCand, int iCull, const double* adCand,
                           int32_t* pnOut, double** ppdOut);
int st_CullIntersectionPointOnSameCrvRange(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB, int iCull,
                                           int32_t* pn, double* adPairs);
// The march near joint (i, j): *piFound, the distance (optional) and the pair.
int st_CheckIntersectionAtConnection(const GrgGeometryRoutines* pzCtx, const int32_t* aiOptions,
                                     const double adTol[3], double d, double r, NW_CURVE* pzA, NW_CURVE* pzB, int i,
                                     int j, int bBothJoined, int* piFound, double* pdDist, double adPair[2]);

#endif
