// Clamped ends of a NURBS curve: whether its terminal knots have full
// multiplicity, and a clamped copy when they do not.
#ifndef GM_PREPARE_NBC_DUPLICATED_TERMINAL_KNOT_H
#define GM_PREPARE_NBC_DUPLICATED_TERMINAL_KNOT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (which compares the knots), fitting.
// Clamped within the underflow tolerance: *pbModified 0 and the end runs are
// made exactly equal in place. Otherwise *pbModified 1 and *ppzCopy (which
// must hold null) a new clamped curve of the same shape that the caller
// frees. 0; 1 null arguments; 2 the duplication failed; 99 exception.
int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], NW_CURVE* pzCurve, int* pbModified,
                                        NW_CURVE** ppzCopy);

#endif
