// A surface under one of the eight symmetries of its parameter square.
#ifndef NF_CG_UV_NF_H
#define NF_CG_UV_NF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// iType: 0 copy, 1 u and v swapped, 2 swapped and the new u reversed, 3 u
// reversed, 4 u and v reversed, 5 swapped and both reversed, 6 swapped and
// the new v reversed, 7 v reversed. A reversed knot vector is mirrored
// about 1/2 (k -> 1 - k). The new surface's flags are unset (-1) except for
// a plain copy. The pair is not used; the input is not changed. 0; 1 no
// surface, 2 *ppzNew not null, 3 copy failed, 4 type outside 0..7, 5 work
// areas, 6 the new surface.
int nfCgUvNf(const ZB_TOL* pzTol, int iType, const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

} // extern "C"

#endif
