// The four corner points of a surface with the current model's calculation
// tolerances.
#ifndef GM_GET_NBF_CORNER_H
#define GM_GET_NBF_CORNER_H

#include "nurbs/zb/zb_types.h"

// The corners as gn_GetNbfCorner orders them. 0; 11 the tolerances
// unreadable; else gn_GetNbfCorner's code, logged.
int gm_GetNbfCorner(const NF_SURFACE* pzSurface, double aadCorner[4][3]);

#endif
