// Order elevation of one direction of a surface without change of shape.
// Directions: 0 u, anything else v. Functions return 0 or a positive code
// after one error-stack entry; results are new surfaces, the input is kept.
#ifndef NF_ELEVATE_H
#define NF_ELEVATE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Surface piecewise Bezier in that direction to a new surface one order
// higher there; *ppzResult must hold null.
int nfDu1Nbf(const ZB_TOL* pzTol, int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

// New surface raised to the target order in that direction; the target
// equal to the current order gives 0 and no surface.
int nfDupNbf(const ZB_TOL* pzTol, int iDir, int32_t iTargetOrder, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult);

} // extern "C"

#endif
