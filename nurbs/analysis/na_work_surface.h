// Work surface: a record wrapped round one surface for one operation. Pole
// flags and boundary curves that the operation computes are kept here and
// afterwards handed to the surface where it lacks them.
#ifndef NA_WORK_SURFACE_H
#define NA_WORK_SURFACE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

typedef struct NF_WORK_SURFACE {
    NF_SURFACE* pzNbf;
    int32_t upolflg;  // -1 until computed
    int32_t vpolflg;
    NW_CURVE* u0bndcv;  // owned until handed over
    NW_CURVE* u1bndcv;
    NW_CURVE* v0bndcv;
    NW_CURVE* v1bndcv;
} NF_WORK_SURFACE;

void nfwInitWorkSurf(NF_SURFACE* pzSrf, NF_WORK_SURFACE* pzWork);
// Frees the boundary curves still held.
void nfwFreeWorkSurf(NF_WORK_SURFACE* pzWork);
// Pole flags the surface holds as -1 take the flag of the wrapped surface
// when that is known, else the work surface's value (under the change rule);
// each boundary curve moves into an empty slot of the surface.
// 0; 1 null work surface, 2 null surface.
int nfwTransferCache(NF_WORK_SURFACE* pzWork, NF_SURFACE* pzSrf);

} // extern "C"

#endif
