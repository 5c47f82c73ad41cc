// The knot multiplicities of one parameter direction of a surface.
#ifndef GM_GET_MULT_KNOT_SRF1_DIR_H
#define GM_GET_MULT_KNOT_SRF1_DIR_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// iDir 0 u, 1 v. *pnMin the smallest multiplicity of a distinct knot (at
// most the order), *pnMaxInterior the largest one below the order; both 0
// when that ends below the smallest (no interior knot). 0; 1 null output or
// a bad direction; else the library's code of reading the counts, a knot or
// a multiplicity.
int gm_GetMultKnotSrf1Dir(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int32_t* pnMin,
                          int32_t* pnMaxInterior);

#endif
