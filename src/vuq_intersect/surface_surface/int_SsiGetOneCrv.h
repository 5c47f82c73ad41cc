// One intersection curve of two surfaces traced in both directions from a
// start point found by the fine sweep, marking the pairs of the pair tree
// it passes. The trace goes on across the seam of a closed surface, and a
// trace that comes back to its start gives a closed curve.
#ifndef INT_SSI_GET_ONE_CRV_H
#define INT_SSI_GET_ONE_CRV_H

#include "vuq_intersect/surface_surface/int_SsiTree.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

// Trace end codes (SSIData::nStatus, before +100 and +1000 per step failure).
enum : int {
    INT_SSI_END_OPEN = 2,         // pass 1 ended by a failed step, stuck or at a boundary
    INT_SSI_END_MET = 3,          // the two passes met
    INT_SSI_END_CLOSED = 4,       // back at the start point in pass 0
    INT_SSI_END_NO_CORRECTION = 5,
    INT_SSI_END_TINY_STEPS = 7,
    INT_SSI_END_LIMIT_0 = 8,
    INT_SSI_END_LIMIT_1 = 9,
    INT_SSI_END_SELF_INT_0 = 10,
    INT_SSI_END_SELF_INT_1 = 11,
    INT_SSI_END_DEGENERATE = 12,
    INT_SSI_END_LINE = 13,
    INT_SSI_END_NOT_RECOMPUTED = 100,
    INT_SSI_END_STEP_FAILURE = 1000,
    INT_SSI_RC_OFF_SURFACES = 96,    // no curve through the points lies within dTol of both surfaces
    INT_SSI_RC_TANGENT = 10000,      // normals parallel at the start
    INT_SSI_RC_NEAR_TANGENT = 10001, // normals within dAngle at the start
};

// The traced points never exceed this many per pass, whatever the surfaces'
// size against the spacing tolerance.
const int c_nSsiMaxPointLimit = 20000;
// From this absolute cosine of the normals at its start point a trace
// starts as near-tangent (below it the surfaces cross).
const double c_dSsiNearTangentCos = 0.97;

// adTol: coincidence, underflow, fitting; dTol the intersection tolerance;
// dAngle (radians, <= 0: none) the angle under which the normals count as
// parallel. The pairs crossed are marked with iCurve; *piResume (may be
// null) receives the marking's resume index. pzStart: the start point and
// its parameters. On 0 *pzData (may be null: dropped) holds the curve, the
// joined points and the end code. 0; 10 "Illegal input"; 11, 12
// "gm_GetSurfParamRange"; 13, 14 "gm_CalcMinMaxOfIsoparaLength"; 10000,
// 10001 "surfaces are probably (locally) overlaping"; 21
// "int_SsiTreeMarkSweptPairs"; 67 "ax_calloc"; 69 "int_SsiOptimizeCurve1";
// 71 "int_SsiOptimizeCurve2"; 81 "gm_InterpolPntsByBsplineCrv"; 91, 92
// "ac_GetNbcNumCpt"; 94 "gm_CheckNbcOpnCls"; 95 "join_two_cv" (the pieces
// between seams); 96 "curve off the surfaces" (every curve handed out lies
// within dTol of both surfaces). A failed self-intersection check of the approximation
// (93) is logged and keeps the fitted curve.
int int_SsiGetOneCrv(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     SSIPair* pzPairs, int nPair, int iCurve, int* piResume, const SSIPoint* pzStart,
                     SSIData* pzData);

// The point limit of one pass: at least 1000, else the smaller surface's
// longest iso-curves across u and v over twice adTol[2], computed in double
// and capped at c_nSsiMaxPointLimit. 0; 11, 12 as int_SsiGetOneCrv's 13, 14.
int int_SsiGetPointLimit(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, int* pnLimit);

#endif
