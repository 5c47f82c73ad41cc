// Pipes whose spine bends: a free-form surface whose iso-curves of one family
// are circles of one radius, and the bends of its spine in the plane where it
// bends most.
#ifndef GM_CHECK_NBF_IS_BENDING_PIPE_H
#define GM_CHECK_NBF_IS_BENDING_PIPE_H

#include "nurbs/zb/zb_types.h"

// dAngle in radians, within (underflow, pi - underflow). *pbPipe, *piDirection,
// *pdRadius and *pdMaxAngle as the pipe test gives them; *pnBends the bends
// of the spine's projection when the spine itself bends at more than half of
// them, else 0. ppdBends and pdTotal are optional; the bend list (ax_calloc,
// ax_free) and the total turning are written only then. A surface with an
// analytic form is no bending pipe. 0; 1 a required pointer is null; 5 the
// angle is out of range; 6 type read; 11 pipe test; 21 another direction;
// 22 start parameter; 31 spine curve; 41 bend analysis.
int gm_CheckNbfIsBendingPipe(const double adTol[3], NF_SURFACE* pzSurface, double dAngle, int* pbPipe,
                             int* piDirection, double* pdRadius, double* pdMaxAngle, int* pnBends, double** ppdBends,
                             double* pdTotal);

#endif
