// The parts of the cut of faces at degenerate points that their tests
// reach: the search for the cutting parameter near the pole, the pole test
// and the pole trimming, the compulsory extension of surfaces with poles.
// Directions 0 u, 1 v; pole sides 1 the start of the direction's range, 2
// its end, 3 both (searched as 1). Every function answers 0, or 99 after
// logging what failed under its own name.
#ifndef ST_CUT_DEGENERATED_FACE_SEARCH_H
#define ST_CUT_DEGENERATED_FACE_SEARCH_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The iso curve on which the direction's parameter is t (the caller frees
// it with nwFreNbs); the library's code.
int st_GetIsoCurve(const NF_SURFACE* pzNbf, int eUV, double t, NW_CURVE** ppzNbcIso);
// The length of that curve at t.
int st_GetCuttingCurveLengthAtParameter(const double adTol[3], const NF_SURFACE* pzNbfOrg, int eUV, double t,
                                        double* pdWidth);
// t moved until the cutting curve is L to 1.1 L long; *pbSucceeded 0 when
// no such t was found (t is the last one tried).
int st_GetParamBasedOnCuttingCurveLength(const double adTol[3], const NF_SURFACE* pzNbfOrg, double L, int eUV,
                                         int iSide, double* pdParam, int* pbSucceeded);
// Bisection of [a, b] for the same band; it ends when the band is met, the
// iso curve's points at a and b come within tolerance 0, or the bracket has
// closed.
int st_GetParamBasedOnCuttingCurveLengthByBinarySearch(const double adTol[3], const NF_SURFACE* pzNbfOrg, double L,
                                                       int eUV, int iSide, double a, double b, double* pdParam);
// Refinements of t: the degenerate point farther than w from the cutting
// curve; every knot patch along the cutting curve at least w wide across
// it (at most 31 tries); every edge the cut makes in the face longer than
// w (a cutting line that misses the face leaves t and the flag as given).
int st_GetParamBasedOnParallelEdgeLength(const double adTol[3], double w, const NF_SURFACE* pzNbfOrg, int eUV,
                                         int iSide, const double adDegenPnt[3], double* pdParam, int* pbSucceeded);
int st_GetParamBasedOnPatchDistance(const double adTol[3], double w, const NF_SURFACE* pzNbf, int eUV, int iSide,
                                    double* pdParam, int* pbSucceeded);
int st_GetParamBasedOnCuttingEdgeLength(const double adTol[3], double w, AX_ELEMENT* pzFace, int eUV, int iSide,
                                        double* pdParam, int* pbSucceeded);
// The whole search: length, then the three refinements. The parameter is
// written on success only, and after the last refinement whatever it found.
int st_GetCuttingParam(const double adTol[3], double w, AX_ELEMENT* pzFace, int eUV, int iSide,
                       const double adDegenPnt[3], double* pdCuttingParam, int* pbSucceeded);

// Whether the face's surface has a pole, tested with the larger of the
// patch-boundary distance and tolerance 2; its direction and side (each
// optional). The surface's pole flags are kept.
int st_IsDegenerated(const double adTol[3], double dPatchBnd, AX_ELEMENT* pzFace, int* pbIsDegen, int* peDir,
                     int* piSide);
// A face that does not reach its surface's pole gets its surface trimmed to
// it and is tested again: *pbIsDegen 1 only for a face that reaches a pole.
int st_TryTrimToAvoidPole(const double adTol[3], AX_ELEMENT* pzFace, int* pbIsDegen, int* peDir, int* piSide);
// Every trimmed surface of the body with a pole extended past it by twice
// model tolerance 0.
int st_ExtendDegenSurfCompulsoryInBody(AX_ELEMENT* pzBody);

#endif
