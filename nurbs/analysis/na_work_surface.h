// Work surface: a record wrapped round one surface for one operation. Pole
// flags and boundary curves that the operation computes are kept here and
// afterwards handed to the surface where it lacks them.
#ifndef NA_WORK_SURFACE_H
#define NA_WORK_SURFACE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

typedef struct NF_WORK_SURF {
    NF_SURFACE* srf;    // the surface worked on; not owned
    int32_t upolflg;    // -1 until computed
    int32_t vpolflg;
    NW_CURVE* bndcv[4]; // u0, u1, v0, v1; owned until handed over
} NF_WORK_SURF;

void nfwInitWorkSurf(NF_SURFACE* pzSrf, NF_WORK_SURF* pzWork);
// Frees the boundary curves still held.
void nfwFreeWorkSurf(NF_WORK_SURF* pzWork);
// Pole flags the surface holds as -1 take the flag of the wrapped surface
// when that is known, else the work surface's value (under the change rule);
// each boundary curve moves into an empty slot of the surface.
// 0; 1 null work surface, 2 null surface.
int nfwTransferCache(NF_WORK_SURF* pzWork, NF_SURFACE* pzSrf);

} // extern "C"

#endif
