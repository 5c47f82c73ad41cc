// Passing-point table of the parameter-curve construction: one zero-filled
// block of equal slots, the header in slot 0 and point k in slot k + 1. Only
// the first npnt points are meaningful; the block may hold more slots.
#ifndef UV_PASS_TABLE_H
#define UV_PASS_TABLE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

typedef struct UV_PASS_TABLE {
    int32_t npnt;
    NF_SURFACE* srfp;  // borrowed
    NW_CURVE* crvp;    // borrowed, may be null
    int32_t upole;     // 0 none, 1 low end, 2 high end, 3 both
    int32_t vpole;
    int32_t exact;
    double urange[2];  // clear of the pole areas
    double vrange[2];
    int32_t useam;     // 1 closed across a seam
    int32_t vseam;
    double useamrange[2];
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
    int32_t apxstate;  // 1 fine, 2 strays
    int32_t apxdone;   // 1 verified, -1 under check, 0 not verified
    int32_t seamside;  // 0 none, 1 low u, 2 high u, 3 low v, 4 high v
    int32_t poleside;
    int32_t poleentry;  // 0 real, 1 entering a pole area, 2 leaving it
    int32_t partkind;
} UV_PASS_POINT;

// One slot holds either record.
typedef union UV_PASS_SLOT {
    UV_PASS_TABLE head;
    UV_PASS_POINT point;
} UV_PASS_SLOT;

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

#endif
