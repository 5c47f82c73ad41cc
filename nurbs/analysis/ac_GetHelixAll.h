// Every field of a helix surface's form record.
#ifndef NA_AC_GET_HELIX_ALL_H
#define NA_AC_GET_HELIX_ALL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Outputs in the order of ac_CreateHelix2; each may be null. The profile
// output gets a new copy for the caller. 1 (no entry) without a surface or
// without a helix record; 10 c + 2 when the copy fails with c.
int ac_GetHelixAll(const NF_SURFACE* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adN[3],
                   NW_CURVE** ppzProfile, double* pdBgnAng, double* pdEndAng, double* pdBotPrm, double* pdTopPrm,
                   double* pdPitch);

} // extern "C"

#endif
