// Passing-point table of the parameter-curve construction: one zero-filled
// block of equal slots, the header in slot 0 and point k in slot k + 1. Only
// the first npnt points are meaningful; the block may hold more slots.
// Whoever makes a table hands the block over; one uvFrePassTable (one
// release of the block) frees it. Surface and curve are borrowed.
#ifndef UV_PASS_TABLE_H
#define UV_PASS_TABLE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Pole codes of a direction (upole, vpole).
#define UV_POLE_NONE 0
#define UV_POLE_LOW 1   // degenerates along the low boundary
#define UV_POLE_HIGH 2  // along the high boundary
#define UV_POLE_BOTH 3

// Side codes of a point (poleside, seamside).
#define UV_SIDE_NONE 0
#define UV_SIDE_ULOW 1
#define UV_SIDE_UHIGH 2
#define UV_SIDE_VLOW 3
#define UV_SIDE_VHIGH 4

// Summary codes of a whole table; the same digits for poles and seams.
#define UV_SUM_NONE 0
#define UV_SUM_ULOW 11
#define UV_SUM_UHIGH 12
#define UV_SUM_UBOTH 13  // along the seam, side not decided
#define UV_SUM_VLOW 21
#define UV_SUM_VHIGH 22
#define UV_SUM_VBOTH 23

// Part kinds (partkind); the negative ones lie inside the part.
#define UV_PART_ZERO 0
#define UV_PART_START 1
#define UV_PART_MIDDLE 2
#define UV_PART_END 3
#define UV_PART_IN_START (-1)
#define UV_PART_IN_MIDDLE (-2)
#define UV_PART_IN_END (-3)

// Pole entries (poleentry).
#define UV_ENTRY_REAL 0
#define UV_ENTRY_ENTER 1  // the curve enters a pole area
#define UV_ENTRY_LEAVE 2  // it leaves one

// Interval states (apxstate, apxdone).
#define UV_APX_FINE 1
#define UV_APX_STRAY 2
#define UV_APX_VERIFIED 1
#define UV_APX_CHECKING (-1)
#define UV_APX_UNVERIFIED 0

typedef struct UV_PASS_TABLE {
    int32_t npnt;
    NF_SURFACE* srfp;  // borrowed
    NW_CURVE* crvp;    // borrowed, may be null
    int32_t upole;     // UV_POLE_*
    int32_t vpole;
    int32_t exact;
    double urange[2];  // clear of the pole areas
    double vrange[2];
    int32_t useam;     // 1 closed across a seam
    int32_t vseam;
    double useamrange[2];  // clear of the seam band
    double vseamrange[2];
} UV_PASS_TABLE;

typedef struct UV_PASS_POINT {
    double t;    // on the 3D curve
    double s;    // interpolation parameter of the parameter curve
    double xyz[3];
    double u;
    double v;
    double u_saved;
    double v_saved;
    double gap;
    double gap_saved;  // -1 when nothing is saved
    int32_t apxstate;  // UV_APX_FINE / UV_APX_STRAY
    int32_t apxdone;   // 1 verified, -1 under check, 0 not verified
    int32_t seamside;  // UV_SIDE_*
    int32_t poleside;
    int32_t poleentry;  // UV_ENTRY_*
    int32_t partkind;   // UV_PART_*
} UV_PASS_POINT;

// One slot holds either record.
typedef union UV_PASS_SLOT {
    UV_PASS_TABLE head;
    UV_PASS_POINT point;
} UV_PASS_SLOT;

// New zero-filled table with room for nPoint points (header slot included),
// npnt = 0. *ppzTable must be null. 1 "illegal inputs ( tblpp )" for a null
// or non-empty output, 2 "illegal inputs ( npnt )" for a negative or
// oversized count, 3 "can't alloc pass table" when memory runs out.
int uvAlcPassTable(int64_t nPoint, UV_PASS_TABLE** ppzTable);

// Releases the block and empties the pointer; a null table is fine.
void uvFrePassTable(UV_PASS_TABLE** ppzTable);

} // extern "C"

// Point k of a table (slot k + 1 of its block).
inline UV_PASS_POINT* uvPassPoint(UV_PASS_TABLE* pzTable, int32_t k)
{
    return &(reinterpret_cast<UV_PASS_SLOT*>(pzTable) + 1 + k)->point;
}

inline const UV_PASS_POINT* uvPassPoint(const UV_PASS_TABLE* pzTable, int32_t k)
{
    return &(reinterpret_cast<const UV_PASS_SLOT*>(pzTable) + 1 + k)->point;
}

static_assert(sizeof(UV_PASS_TABLE) == sizeof(UV_PASS_POINT), "a header and a point fill one slot");

#endif
