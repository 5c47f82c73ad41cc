// Clamped ends of a NURBS curve: whether its first and last knots are
// repeated as often as its order, and a clamped copy that describes the
// same curve over the same parameter range when they are not.
#ifndef GM_PREPARE_NBC_DUPLICATED_TERMINAL_KNOT_H
#define GM_PREPARE_NBC_DUPLICATED_TERMINAL_KNOT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (which compares the knots), fitting.
// Both ends clamped within the underflow tolerance: *pbModified 0 and
// *ppzCopy null. Otherwise *pbModified 1 and *ppzCopy a new clamped curve
// that the caller frees. The input curve is never changed. 0, or 99 after
// any failure (null arguments included), with *pbModified 0 and no curve.
int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], NW_CURVE* pzCurve, int* pbModified,
                                        NW_CURVE** ppzCopy);

#endif
