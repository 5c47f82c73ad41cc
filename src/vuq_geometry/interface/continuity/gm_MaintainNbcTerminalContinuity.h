// Moves the end control points of a NURBS curve so that it ends at a point
// (level 0), along a tangent (level 1) and with a curvature in a normal
// direction (level 2).
#ifndef GM_MAINTAIN_NBC_TERMINAL_CONTINUITY_H
#define GM_MAINTAIN_NBC_TERMINAL_CONTINUITY_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; the underflow value is the
// zero weight and the zero length. iEnd 0 the start, else the end; the
// knots are taken to run from 0 to 1. The input is not changed; *ppzOut
// receives a new curve (nwFreNbs) with the same order, knots and weights,
// and adMoves (optional) the distances the end point and its two
// neighbours moved. Both are cleared on entry and written only on success.
// 0; 1 null out curve or target; 11 curve sizes; 12, 13 work arrays; 14
// reading the curve; 15 (start), 16 (end) a weight near zero; 21 null
// tangent; 22 zero tangent, or the new curve could not be built; 23
// projection; 30 level 2 on fewer than three control points; 31 null
// normal; 32, 33 zero normal; 34 projection; 99 an exception.
int gm_MaintainNbcTerminalContinuity(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, int iLevel,
                                     const double adPoint[3], const double adTangent[3], const double adNormal[3],
                                     double dCurvature, NW_CURVE** ppzOut, double adMoves[3]);

#endif
