// Knot insertion in one parameter direction of a surface: every row (u) or
// column (v) of control points is a curve with that direction's knots, and
// the curve insertion is run on each. Functions return 0 or a positive code;
// nfInsNtsToBreak also returns the warnings -1 and -2.
#ifndef NF_INSERT_H
#define NF_INSERT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Inserts t once; iDir 1 u, 2 v. On success the caller's surface is freed
// and replaced, *piIndex the new knot's index. Codes carry the callee's code
// (10 c + 1 for nfGetIs, 10 c + 2 for nfAlcNbf); nothing of its own is pushed.
int nfInsNt(const ZB_TOL* pzTol, int iDir, double t, int32_t* piIndex, NF_SURFACE** ppzSurface);

// New surface with every value inserted its count times; iDir 0 u, 1 v.
// Values ascend, counts at most order - 1; *ppzResult must hold null.
int nfInsNts(const ZB_TOL* pzTol, int iDir, int32_t n, const double* adValue, const int32_t* anCount,
             const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

// New surface whose knots of direction iDir (0, 1) all have multiplicity at
// least order - 1. The input is not changed.
int nfMdfKnt(const ZB_TOL* pzTol, int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

// New surface in which every value has multiplicity at least order - 1; -1
// when two values are closer than undflw, -2 (no entry, no surface) when
// nothing needs inserting.
int nfInsNtsToBreak(const ZB_TOL* pzTol, int iDir, int32_t n, const double* adValue, const NF_SURFACE* pzSurface,
                    NF_SURFACE** ppzResult);

// Raises t to multiplicity order - 1 in direction iDir (0 u, else v), first
// snapping t to a knot it coincides with. On success the caller's surface is
// replaced and *piIndex is the last index of the knots equal to t.
int apInsKnt(const ZB_TOL* pzTol, int iDir, double t, int32_t* piIndex, NF_SURFACE** ppzSurface);

} // extern "C"

#endif
