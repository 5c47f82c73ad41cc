// Removing interior knots of a curve while it moves by no more than a
// distance, and the storage compaction that ends a removal.
#ifndef EV_KNOT_REMOVAL_H
#define EV_KNOT_REMOVAL_H

#include "tessellator/evaluation/ev_records.h"

// Mark of a knot that cannot be removed.
constexpr double kEvNotRemovable = 1e25;

// The error bound of removing once the knot whose run of s equal knots
// ends at index r.
EvStatus EvRemovalBound(const EvCurve* pzCurve, int32_t r, int s, double* pdBound);
// Smallest and largest weight (both kEvNoWeight for a non-rational curve)
// and the smallest and largest distance of a control point from the origin.
void EvWeightExtremes(const EvCurve* pzCurve, double* pdMinW, double* pdMaxW, double* pdMinP, double* pdMaxP);
// The target (may be the curve itself) gets the curve with as many knots
// removed as keep it within d; compacted when anything was removed.
EvStatus N_TOOCRA(const EvCurve* pzCurve, double d, EvCurve* pzTarget, EvBlockPool* pzPool);
// Points and knots moved into arrays of exactly their sizes from the pool.
EvStatus U_CURCMP(EvCurve* pzCurve, EvBlockPool* pzPool);

#endif
