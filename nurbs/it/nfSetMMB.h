// Patch boxes cached in a surface record (mmbox): one axis box per pair of
// u and v knot spans of the parameter range, from the Cartesian control
// points of the patch, so that it encloses the patch when the weights are
// positive. The table is the surface's and is freed with its cached data;
// nothing refreshes it after the control points change.
#ifndef NF_SET_MMB_H
#define NF_SET_MMB_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piCreated: -1 failure, 0 a table was already attached (kept), 1 a new
// zeroed table was attached.
int nfAtcMMB(NF_SURFACE* pzSrf, int32_t* piCreated);
// Attaches and fills a table; 6 when one is already attached. After a zero
// weight (10) the partly filled table stays attached.
int nfSetMMB(const ZB_TOL* pzTol, NF_SURFACE* pzSrf);
// Box of the patch whose spans start at knots ku and kv.
int nfSfGetMMB(const NF_SURFACE* pzSrf, int32_t ku, int32_t kv, double adMin[3], double adMax[3]);
// Flags a span shorter than undflw in u / v; the indices are not checked.
int nfCkParPch(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int32_t ku, int32_t kv, int32_t* piUDegen,
               int32_t* piVDegen);

} // extern "C"

#endif
