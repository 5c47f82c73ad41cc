// A surface made C0 where a knot of either direction is repeated as often
// as the order.
#ifndef NF_VALIDATE_KNOT_H
#define NF_VALIDATE_KNOT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// At every inner knot of full multiplicity one copy and the row of control
// points just before it are dropped. *piChanged 1 with a new surface
// (nfFreNbf) when anything was dropped, else 0 and no surface. 0; 1 a null
// argument; 2 "Multiplicity is more than the order"; 3 no memory; 4 the
// surface data; 5 the new surface.
int st_ValidateKnot(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t* piChanged, NF_SURFACE** ppzSurface);

} // extern "C"

#endif
