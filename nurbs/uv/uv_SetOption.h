// Parameter-curve settings, chain state and the reference for the next
// point-sequence call, one set per thread (members of the thread context).
// None of these routines logs.
#ifndef UV_SET_OPTION_H
#define UV_SET_OPTION_H

#include <cstdint>

#include "nurbs/zb/zb_context.h"

extern "C" {

// Settings. The 0/1 setters refuse anything but 0 or 1 with 1 (tested
// unsigned, so negatives too) and change nothing; else store and give 0.
// uvSetMaxRnd stores 15 / 5 for a value of 0 or less; gives 0.
int uvSetMaxRnd(int32_t iMaxRnd, int32_t iLmtRnd);
int uvGetChdMod(void);
int uvSetChdMod(int32_t iValue);
int uvGetPlnFst(void);
int uvSetPlnFst(int32_t iValue);
int uvGetAltMod(void);
int uvSetAltMod(int32_t iValue);
int uvGetNbsFlg(void);
int uvSetNbsFlg(int32_t iValue);

// The parameterisation-method flag and the passing-point mode flag of the
// UV curves (0/1, as above).
int uvGetParamMethodFlag(void);
int uvSetParamMethodFlag(int32_t iValue);
int uvGetPassPointModeFlag(void);
int uvSetPassPointModeFlag(int32_t iValue);

// Refinement switch of closed boundaries (0/1, as above).
int uvGetBndRangeRefine(void);
int uvSetBndRangeRefine(int32_t iValue);

// The options of the kernel environment are the settings above:
// 1 chord-length mode (the UV-parameterisation option), 2 planar projection
// first, 3 refinement of closed boundaries, 4 the self-intersection switch
// (stored without a check).
int uvSetOption1(int iValue);
int uvSetOption2(int iValue);
int uvSetOption3(int iValue);
int uvSetOption4(int iValue);
int uvGetOption1(void);
int uvGetOption2(void);
int uvGetOption3(void);
int uvGetOption4(void);

// Chain state. A computed end point resets the origin flag to 0.
int uvSetLastUV(double dU, double dV);
int uvSetLastUVFlag(int32_t iFlag, double dU, double dV);
int uvGetLastUVFlag(void);
void uvGetLastUV(double* pdU, double* pdV);
// Stored with the surface's generation number (null: no chain surface).
int uvSetChainSurf(NF_SURFACE* pzSurface);
// The chain surface, null when none is set or the one set has been freed
// (its address may since hold another surface).
NF_SURFACE* uvGetChainSurf(void);
// 1 when the surface is the chain surface (address and generation).
int uvIsChainSurf(const NF_SURFACE* pzSurface);
// Next-call flag: 0 the next curve starts a chain, 1 it continues one.
int uvGetChainNext(void);
int uvSetChainNext(int32_t iFlag);
// uvSetLastUV(x / w, y / w), or (x, y) undivided when w is not above the
// underflow tolerance.
int ap_SetLastUVByWeight(double dX, double dY, double dW);

// Reference for the next call of the point-sequence parameters.
UV_REF_FOR_NEXT* uvGetRefForNext(void);
UV_REF_FOR_NEXT* uvSetRefUVForNext(double dU, double dV);
UV_REF_FOR_NEXT* uvSetRefSurfForNext(NF_SURFACE* pzSurface);
// 1 when the surface is the reference surface (address and generation).
int uvIsRefSurfForNext(const NF_SURFACE* pzSurface);

} // extern "C"

#endif
