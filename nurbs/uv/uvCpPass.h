// Refinement of passing points: a new table with a midpoint in every
// interval where the parameter curve strayed from the 3D curve.
#ifndef UV_CP_PASS_H
#define UV_CP_PASS_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"

extern "C" {

// *ppzNew must be null; on success the caller owns the new table
// (uvFrePassTable). Intervals whose apxdone is not 1 get a midpoint;
// *pdMaxGap is raised to the gap of every midpoint (and replaced by the
// largest gap when the self-intersection recomputation changed points).
int uvCpPass(const UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzNew, double* pdMaxGap);

// Writes point k: t, u, v, gap and apxdone; apxstate 1; xyz, seamside,
// poleside, poleentry and partkind cleared.
void ap_SetPassPoint(UV_PASS_TABLE* pzTable, int32_t k, double t, double u, double v, int32_t apxdone, double gap);

// Midpoint of interval j (points j and j + 1) with pole and seam care.
int st_CalculateMidPoint(const UV_PASS_TABLE* pzTable, int32_t j, double dThreshold, double* pdT, double* pdU,
                         double* pdV, double* pdGap);

// The calling thread's switch for the recomputation of points on surfaces
// that intersect themselves (0 off).
int32_t uvGetSelfIntRecalc(void);
void uvSetSelfIntRecalc(int32_t iValue);

} // extern "C"

#endif
