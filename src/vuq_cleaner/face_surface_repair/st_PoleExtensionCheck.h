// The knot insertion and the judgement of a candidate surface of the
// extension at poles met by degenerate UV curves.
//
// adTol: the calculation tolerances (coincidence, underflow, fit); x the
// distance tolerance (model tolerance 0). Kinds of poles: index 0 the first
// kind (a v boundary collapsed, codes 11 and 12 of the degenerate points,
// whose point rows run along u), index 1 the second kind (a u boundary,
// codes 13 and 14). Sides: 0 the first boundary of the kind, 1 the second,
// 2 both.
#ifndef ST_POLE_EXTENSION_CHECK_H
#define ST_POLE_EXTENSION_CHECK_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// One iso parameter with the parameters of the other direction at which
// the old surface is sampled inside the face.
struct StCheckPointRow {
    double dIso = 0.0;
    std::vector<double> vdOther;
};
// With direction flag 1 the iso parameters are v values and the listed
// ones u values; with flag 0 the reverse.
typedef std::vector<StCheckPointRow> StCheckPoints;

// Validity of a candidate.
enum : int {
    ST_CANDIDATE_LEAVES_OLD = -1,
    ST_CANDIDATE_REJECTED = 0,
    ST_CANDIDATE_ACCEPTED = 1,
};

// A copy of the surface with the knots of pass iPass (0, 1 or 3 per kind)
// inserted into the span next to the pole of every kind whose mode is not
// 0 and whose side is 0 or 1. The control row next to the pole is measured
// after each insertion; one shorter than the kind's distance sets
// *pbTooShort and gives no surface. *pbInserted: some knot went in.
// *ppzNew: the copy (nfFreNbf) or null. 0; 1 "NULL pointer"; 2 "invalid
// pass"; 11 "nfCpyNbf"; 21 "gm_GetNbfKnots"; 31 "nfInsNt",
// "gm_GetNbfCptCrv" and 32 "ax_CalculateCurveLengthByPassPoints" at the
// first boundary; 32 "nfInsNt", 12 "nfGetInt", 41 "gm_GetNbfCptCrv" and 42
// "ax_CalculateCurveLengthByPassPoints" at the second.
int st_InsertKnot(const double adTol[3], const NF_SURFACE* pzSurface, int iPass, const int aiMode[2],
                  const int aiSide[2], const double adDist[2], int* pbInserted, int* pbTooShort,
                  NF_SURFACE** ppzNew);

// Appends the check points of the face's surface: for each sample
// parameter of the iso direction whose iso curve enters the face, the
// start of its first range inside the face, the other direction's samples
// strictly inside the ranges' span, and the end of its last range. An iso
// curve whose ranges cannot be computed is logged and cleared. 0; 1 "NULL
// pointer"; 10 "ax_GetFaceSurfGeometryPtr"; 13, 14 "gm_GetNbfSampleParams"
// (u, v); 99 an exception.
int st_SetupDistanceCheckPoint(const double adTol[3], AX_ELEMENT* pzFace, int iDirFlag, StCheckPoints* pzPoints);

// *pbOn 1 when every check point of the old surface lies within x of the
// candidate (also when there is none). 0; 1 "NULL pointer"; 21
// "st_CheckPntOnNbf"; 99 an exception.
int st_CheckOnNbfInArea(const double adTol[3], double x, NF_SURFACE* pzOld, const NF_SURFACE* pzCandidate,
                        int iDirFlag, const StCheckPoints& zPoints, int* pbOn);

// The old surface's point at (u, v) projected onto the candidate from the
// start (su, sv): the foot's parameters and the distance. 0; 11
// "ax_sfvect"; 12 "gm_SfPrp1".
int st_CheckPntOnNbf(const double adTol[3], NF_SURFACE* pzOld, const NF_SURFACE* pzCandidate, double u, double v,
                     double su, double sv, double* pu, double* pv, double* pdDist);

// *piValid: ST_CANDIDATE_REJECTED for a self-intersecting candidate,
// ST_CANDIDATE_LEAVES_OLD when the old surface (pzOld, null: the face's)
// does not lie on it within x (by the check points with bUseCheckPoints,
// else the whole surface), else ST_CANDIDATE_ACCEPTED unless a candidate
// of another kind loses the continuity marked on the face's edges. 0; 1
// "NULL pointer" (logged with code 0); 13 "gm_CheckSelfIntSurf"; 21
// "ax_GetFaceSurfGeometryPtr"; 22 "gm_CheckOnNbf"; 23 "st_CheckOnNbfInArea";
// 31 "st_NeedToCheckExtendedSurface"; 32 "ax_GetFaceTSur"; 33
// "ax_CheckNewNbfKeepContinuity"; 99 an exception.
int st_ValidateNewSurface(const double adTol[3], double x, AX_ELEMENT* pzFace, NF_SURFACE* pzOld,
                          int bUseCheckPoints, int iDirFlag, const StCheckPoints& zPoints, NF_SURFACE* pzCandidate,
                          int* piValid);

// *pbNeed 0 when the candidate keeps the analytic type (or one of the two
// is unknown), the orders and the rational flags of the face's surface,
// else 1. 0; 1 "NULL pointer"; 11 "ax_GetFaceSurfGeometryPtr"; 12, 13
// "ac_GetNbfType" (face's surface, candidate); 21, 22 "nfGetInt"; 31
// "ax_GetTol"; 32, 33 "gm_CheckNbfRational".
int st_NeedToCheckExtendedSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzCandidate, int* pbNeed);

#endif
