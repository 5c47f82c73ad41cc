// Interpolation of passing points into a 2D parameter curve through their
// (u, v) at their parameters s: a straight line for two points, one cubic
// segment for three, a cubic spline for four or more. The table is first
// cut where its points run along a surface boundary and the pieces joined.
#ifndef UV_MK_NUBS_H
#define UV_MK_NUBS_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_MKNUBS_RC_INPUT = 1,
    UV_MKNUBS_RC_BREAK = 11,
    UV_MKNUBS_RC_WHOLE = 12,
    UV_MKNUBS_RC_ALLOC = 21,
    UV_MKNUBS_RC_PIECE = 22,
    UV_MKNUBS_RC_CONCAT = 23
};

enum : int {
    AP_MKNUBS_RC_INPUT = 1,  // no table or output, fewer than 2 points
    AP_MKNUBS_RC_LINE = 2,
    AP_MKNUBS_RC_THREE = 3,
    AP_MKNUBS_RC_SPLINE = 4
};

enum : int { AP_MKNUBS2_RC_INPUT = 1, AP_MKNUBS2_RC_BUILD = 11, AP_MKNUBS2_RC_ORDER = 12 };

enum : int {
    AP_MKNUBS3_RC_INPUT = 1,
    AP_MKNUBS3_RC_COUNT = 2,
    AP_MKNUBS3_RC_DEGENERATE = 3,  // s1 at s0 or s2: no segment through P1
    AP_MKNUBS3_RC_BUILD = 11
};

enum : int {
    AP_MKNUBS4_RC_INPUT = 1,
    AP_MKNUBS4_RC_ALLOC_CURVE = 2,
    AP_MKNUBS4_RC_ALLOC = 3,
    AP_MKNUBS4_RC_ALLOC_WORK = 4,
    AP_MKNUBS4_RC_DEGENERATE_FIRST = 8,
    AP_MKNUBS4_RC_DEGENERATE_LAST = 9,
    AP_MKNUBS4_RC_DEGENERATE = 10,
    AP_MKNUBS4_RC_ALLOC_OUT = 11,
    AP_MKNUBS4_RC_COUNT = 12
};

enum : int { AP_BNDFLAG_RC_INPUT = 1, AP_BNDFLAG_RC_ALLOC = 11 };
enum : int { AP_DIVIDED_RC_INPUT = 1, AP_DIVIDED_RC_RANGE = 2, AP_DIVIDED_RC_ALLOC = 11 };

enum : int {
    UV_BRKPP_RC_INPUT = 1,
    UV_BRKPP_RC_FLAGS = 11,
    UV_BRKPP_RC_ALLOC = 12,
    UV_BRKPP_RC_GROUPS = 13,
    UV_BRKPP_RC_PIECE = 14
};

// Boundary flag of a point: 1 on u low, 2 on u high, 3 on v low, 4 on v high
// (first match, within the underflow tolerance), else 0.
enum : int32_t { UV_BND_NONE = 0, UV_BND_ULOW = 1, UV_BND_UHIGH = 2, UV_BND_VLOW = 3, UV_BND_VHIGH = 4 };

// The table cut along surface boundaries, each piece interpolated by
// ap_MkNubs and the pieces joined. *ppzCurve is nulled on entry; the caller
// frees the curve.
int uvMkNubs(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);

// Interpolation by the number of points (exact set: the straight line); a
// spline that cannot be made falls back to the line.
int ap_MkNubs(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);
// The line from the first to the last point over [s first, s last], raised
// to order 4.
int ap_MkNubs2(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);
// One cubic segment on [s0, s2] with the end tangents of the quadratic
// through the three points.
int ap_MkNubs3(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);
// The cubic spline through N >= 4 points with zero second derivatives at
// the ends, solved by Gauss-Seidel sweeps; -1 (nothing pushed) when 100
// sweeps do not settle.
int ap_MkNubs4(const UV_PASS_TABLE* pzTable, NW_CURVE** ppzCurve);

// One flag per point (a block the caller frees with hxMemFre) and whether
// all are equal.
int ap_GetBoundaryFlagArray(const UV_PASS_TABLE* pzTable, int32_t** ppiFlag, int32_t* piAllEqual);
// New table of the points ibgn .. iend (0 <= ibgn <= iend < npnt), the
// header copied with npnt set and exact 0; freed with uvFrePassTable.
int ap_GetDividedArray(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, UV_PASS_TABLE** ppzPiece);

// Cuts the table where its points run along a surface boundary into pieces
// of at least nMinSize points that share their end points. *piDivided 1 and
// *pnPiece pieces in *pppzPiece (an array of npnt pointers; the caller frees
// each piece with uvFrePassTable and the array with hxMemFre), or
// *piDivided 0, no pieces and a null array. ppiFlag (the point flags) and
// ppiGroup (per piece its boundary flag, 0 when not on one; entry 0 for an
// undivided table) are optional; when given the caller frees them with
// hxMemFre.
int uvBrkPpByBnd(const UV_PASS_TABLE* pzTable, int32_t nMinSize, int32_t* piDivided, int32_t* pnPiece,
                 UV_PASS_TABLE*** pppzPiece, int32_t** ppiFlag, int32_t** ppiGroup);
int uvBrkPpByBndNoGrp(const UV_PASS_TABLE* pzTable, int32_t nMinSize, int32_t* piDivided, int32_t* pnPiece,
                      UV_PASS_TABLE*** pppzPiece, int32_t** ppiFlag);

} // extern "C"

#endif
