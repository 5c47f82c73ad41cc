// The direction in which a curve leaves one of its ends, taken through a
// pass point of the curve at a distance from the end within a window.
#ifndef GM_GET_NBC_TERMINAL_DIR_BY_PASS_POINT_H
#define GM_GET_NBC_TERMINAL_DIR_BY_PASS_POINT_H

#include "nurbs/zb/zb_types.h"

// Terminal selectors.
enum : int { GM_TERM_START = 1, GM_TERM_END = 2 };

// adTol: point coincidence pc, underflow, fitting; pc < dDistanceMin <
// dDistanceMax. The pass point is a curve point whose distance from the
// terminal point lies in the window, searched towards the geometric mean
// of its ends. Every output may be null. *pbFarthest (0 after the argument
// checks) is 1 when the far end was reached without a point at dDistanceMin
// or more, the farthest point found then taken. 0; 1 the chosen point lies
// within the underflow tolerance of the terminal point; 99 any other
// failure (arguments, parameter range, evaluation, a search that used up
// its rounds), logged.
int gm_GetNbcTerminalDirByPassPoint(const double adTol[3], double dDistanceMin, double dDistanceMax,
                                    NW_CURVE* pzCurve, int eTerm, double adDir[3], double adPassPoint[3],
                                    double adTerminal[3], int* pbFarthest);

#endif
