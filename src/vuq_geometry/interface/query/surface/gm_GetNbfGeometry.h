// A surface's whole NURBS data read into caller arrays.
#ifndef GM_GET_NBF_GEOMETRY_H
#define GM_GET_NBF_GEOMETRY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Orders, control-point counts and knot counts; the control points (4 nu nv
// doubles) and the knot lists (ts_free) for each out that is given.
// gr_GetNbfGeometry's codes: 0; 1 "NULL_Input"; 2 to 6 reading or memory.
int gm_GetNbfGeometry(const NF_SURFACE* pzSurface, int32_t* piUOrd, int32_t* piVOrd, int32_t* pnU, int32_t* pnV,
                      int32_t* pnUKnot, int32_t* pnVKnot, double** ppdCpnt, double** ppdUKnot, double** ppdVKnot);

#endif
