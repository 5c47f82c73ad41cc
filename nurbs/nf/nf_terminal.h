// Knot normal forms of surfaces: the standard knot vector per direction and
// terminal multiplicity in both directions. Functions return 0 or a positive
// code after one error-stack entry.
#ifndef NF_TERMINAL_H
#define NF_TERMINAL_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// iRequest 0 u, 1 v, 2 both. With 2 the polynomial form, boundary curves
// and profile forms follow the new parameters; one-sided normalisation drops
// the cached data it would falsify.
int nfStdKnt(const ZB_TOL* pzTol, int iRequest, NF_SURFACE* pzSurface);

// As nwMltTermKnt for both directions; the result keeps the knot values.
int nfMltTermKnt(NF_SURFACE* pzSurface, int32_t* piChanged, NF_SURFACE** ppzResult);

} // extern "C"

#endif
