// Which boundaries of a surface collapse: along a boundary row or column of
// the control net, some run of consecutive control points as many as the
// order across it lies within the point tolerance.
#ifndef NF_CK_DG_NF_H
#define NF_CK_DG_NF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Flags (each optional) 1 for a degenerate side: u start (column u index 0),
// u end (column ucpnt - 1), v start (row v index 0), v end (row vcpnt - 1).
// 0; for the four sides in that order 1, 5, 9, 13 "can't alloc memory", 2, 6,
// 10, 14 (first point) and 3, 7, 11, 15 (a later point) "weight of ctrl pnt
// is almost zero"; 17 a null or malformed surface. Flags are written only on
// success.
int nfCkDgNf(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piU0, int* piU1, int* piV0, int* piV1);

} // extern "C"

#endif
