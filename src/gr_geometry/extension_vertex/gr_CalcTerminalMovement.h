// How far a curve moved between two versions of it: at its two ends and at
// its middle.
#ifndef GR_CALC_TERMINAL_MOVEMENT_H
#define GR_CALC_TERMINAL_MOVEMENT_H

#include "nurbs/zb/zb_types.h"

// The distances between the first control points and between the last
// control points of A and B in Cartesian form (dWTol: the weight tolerance
// of the conversion); for clamped curves these are the end points. Each out
// may be null. 0; 11, 12 control-point counts; 13 to 16 control points.
int gr_CalcTerminalMovement(double dWTol, const NW_CURVE* pzA, const NW_CURVE* pzB, double* pdStart, double* pdEnd);

// Movement at the middle parameters mA, mB of A and B: mode 0 between the
// two middle points, 1 from A's middle point to curve B (searched from mB),
// 2 from B's middle point to curve A (searched from mA). adTol: point
// coincidence, underflow, fitting. 0; 1 "Invalid Flag" (also a null
// argument); 3, 4 parameter ranges; 5, 6 middle points; 7, 8 projection.
int gr_CalcMidMovement(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, int iMode, double* pdMove);

#endif
