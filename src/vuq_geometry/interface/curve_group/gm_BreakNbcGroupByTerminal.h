// Breaks every curve of a group where an end point of another curve of the
// group lies on it away from its own ends, so that the group meets only at
// curve ends.
#ifndef GM_BREAK_NBC_GROUP_BY_TERMINAL_H
#define GM_BREAK_NBC_GROUP_BY_TERMINAL_H

#include "nurbs/zb/zb_types.h"

// dOnCurve: the largest distance of an end point from a curve it breaks;
// dClearance: the smallest distance of the break point from that curve's
// own ends. Pieces shorter than model tolerance 0 (0.01, the one a model
// starts with, without a current model) are not made. Hands out
// *pnPiece pieces (new curves with parameter ranges normalised; unbroken
// curves as copies) in input order, and the input index of each (both
// arrays from ax_calloc). Outputs nulled on entry, set only on success. 0;
// 1 "null pointer"; 3 a box; 4 an oriented box; 5 end points; 11 collecting
// break points; 21 model tolerance 0; 22, 23 output arrays or a copy; 24 a
// work copy; 25 the piece-length check; 26 breaking; 27, 28 normalising a
// piece; 99 an exception.
int gm_BreakNbcGroupByTerminal(const double adTol[3], double dOnCurve, double dClearance, int n,
                               NW_CURVE* const* apzCurve, int* pnPiece, int** ppiIndex, NW_CURVE*** pppzPiece);

#endif
