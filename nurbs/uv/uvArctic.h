// Poles of a surface and the pole-free parameter intervals for an arc
// tolerance: the band at a pole is the parameter distance that the arc
// tolerance covers along the boundary curves running into it.
#ifndef UV_ARCTIC_H
#define UV_ARCTIC_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Pole codes 0 none, 1 low end, 2 high end, 3 both (UV_POLE_*); the ranges
// are the pole-free intervals. All outputs zeroed on entry. A surface with
// poles in u and in v is refused (11).
int uvArctic(const NF_SURFACE* pzSurface, double dArcTol, int32_t* piUPole, int32_t* piVPole, double adURange[2],
             double adVRange[2]);

// Parameter offset from the start of the curve's range that a length L of
// chords (40 per knot span) covers; 3 when the curve is shorter than L.
int ap_dist2t(const NW_CURVE* pzCurve, double dLength, double* pdOffset);

} // extern "C"

#endif
