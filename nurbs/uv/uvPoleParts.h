// Pole entries and pole parts of a classified passing-point table: where
// the curve runs into or out of a pole area the samples on the pole carry no
// usable parameter in the degenerate direction. The table of parts gets an
// inserted entry at every entry into and exit from a pole area, placed on the
// edge of the pole-free rectangle, and every point its part kind. Routines
// log under their names in parentheses, e.g. "(ap_AdjustPoleFlags)".
#ifndef UV_POLE_PARTS_H
#define UV_POLE_PARTS_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// The parts table (new block, *ppzParts null on entry) of a table whose pole
// and seam sides are set; iPole the table's pole summary (0: the copy is
// handed out as it is). 0; a negative value when a terminal pole needs more
// samples (nothing allocated); else a code.
int ap_AdjustPoleFlags(UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzParts, int32_t iPole, int32_t* piSeam);

// Moves a first (last) point on a pole to where the chord of the next two
// points meets the pole edge of the surface. -1 when that crossing lies
// before the next point: more samples are needed.
int ap_PreAdjustTerminalPoles(UV_PASS_TABLE* pzTable);

// Copy of the table with an entry inserted before every point where the
// curve enters (poleentry 1) or leaves (2) a pole area.
int ap_AllocateNewPointArray(const UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzNew);

// Entry i when a single real point lies on its far side: placed on the edge
// of the pole-free rectangle by interpolation between its neighbours;
// *piAvail 0 when that does not apply.
int ap_IsOnePointAvailable(const UV_PASS_TABLE* pzParts, int32_t i, int32_t* piAvail, double* pdU, double* pdV,
                           double* pdT);

// Where the line from point a through point b meets the edge of the
// pole-free rectangle of the side, beyond b.
int ap_CalcIntersectionWithArcArea(const UV_PASS_TABLE* pzParts, int32_t iSide, int32_t a, int32_t b, double* pdU,
                                   double* pdV, double* pdT);

// Curve parameter of point i: t, or with a curve the foot of the surface
// point at its (u, v) on the curve, searched from t.
int ap_SetCrvParam(UV_PASS_TABLE* pzTable, int32_t i, double t);

// Part kinds and normalised parameters of the pole run [s, e]; *piKind 1
// start, 2 middle, 3 end part.
int ap_stcond(UV_PASS_TABLE* pzParts, int32_t s, int32_t e, int32_t* piKind);

// *piFlag 1 when the pole area of the side (1 .. 4) reaches beyond the
// middle of the surface's range.
int ap_IsLargePoleArea(const NF_SURFACE* pzSrf, int32_t iSide, const double adURange[2], const double adVRange[2],
                       int32_t* piFlag);

// *piSide becomes 0 when the surface point at (u, v) is farther than the pole
// tolerance from the pole of that side.
int uvUpdatePoleFlagWithLargePoleArea(const NF_SURFACE* pzSrf, double u, double v, int32_t* piSide);

} // extern "C"

#endif
