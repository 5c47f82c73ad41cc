// Joining the pieces of a plane section: the pieces of one patch into one
// curve pair, and the curve pairs of all patches end to end into maximal
// curves, closing those that return to their start.
//
// adTol is the tolerance triple (point p, underflow z, fitting).
#ifndef IT_COLLECT_CURVES_H
#define IT_COLLECT_CURVES_H

#include <cstdint>

#include "nurbs/it/itTsfPlnRecords.h"

extern "C" {

// Results of combine_curves (no error-stack entry of its own).
enum { IT_COMBINE_CONCAT = 1, IT_COMBINE_ORDER = 2, IT_COMBINE_NORMALISE = 3 };

// Joins the patch's pieces, in their stored order, into its combined
// parameter and space curves (parameter range [0, 1], type 0); a single
// piece is moved there as it is. Pieces of lower order are raised in place;
// the pieces stay with the patch. Combined curves the patch held before are
// freed.
int combine_curves(IT_PATCH* pzPatch, const double adTol[3]);

// Joins the entries end to end where both their space and parameter curves
// meet, closes curves that return to their start, drops the joined entries
// and maps every remaining curve onto [0, 1]. Fewer than 2 entries are left
// as they are. 0, or 1 when a curve operation fails or memory runs out (the
// count is then unchanged, the entries possibly partly joined).
int collect_curves(const double adTol[3], int32_t* pnCount, IT_PLANE_INT_CURVE* pzArray);

// *ppzA becomes a followed by b, the joint made exact at the mean of the two
// ends; b is rescaled to a unit first weight (and raised in order when
// lower) but stays the caller's. 0, or 1.
int join_two_cv(NW_CURVE** ppzA, NW_CURVE** ppzB, const double adTol[3]);

// Replaces the curve by its reversal with the same type. 0, or 1.
int reverse_cv(NW_CURVE** ppzCurve);

} // extern "C"

#endif
