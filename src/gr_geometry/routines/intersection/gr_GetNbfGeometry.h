// Read-out of a surface's whole NURBS data into caller arrays, and the
// transposition of a control-point grid between its two index orders.
#ifndef GR_GET_NBF_GEOMETRY_H
#define GR_GET_NBF_GEOMETRY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Orders, control-point counts and knot counts; the control points (4 nu
// nv doubles, as nfGetDbl gives them) and the knot lists (ts_free) for
// each out that is given. 0; 1 "NULL_Input" (a count out or the surface
// missing); 2 nfGetInt; 3 to 5 ts_calloc; 6 nfGetDbl.
int gr_GetNbfGeometry(const NF_SURFACE* pzSurface, int32_t* piUOrd, int32_t* piVOrd, int32_t* pnU, int32_t* pnV,
                      int32_t* pnUKnot, int32_t* pnVKnot, double** ppdCpnt, double** ppdUKnot, double** ppdVKnot);

// m x n points of four doubles: (i, k) from k m + i to i n + k (ToNew) or
// back (ToOld), in place. 0; 1 null points or a negative or too large
// count; 2 no memory.
int gr_TransposeNbfCpntToNew(int32_t m, int32_t n, double* adPoints);
int gr_TransposeNbfCpntToOld(int32_t m, int32_t n, double* adPoints);

#endif
