// A parameter of a UV curve carried over to the 3D curve of the same edge.
#ifndef AX_MAP_UV_TO_CURVE_H
#define AX_MAP_UV_TO_CURVE_H

#include "nurbs/zb/zb_types.h"

// The UV curve's point at t, clamped into the surface's range and lifted
// onto it (*adSurfPoint), projected onto the 3D curve: *pdParam and
// adPoint. 0; -1 when no projection succeeds, even with widened
// tolerances: the outputs are then t and the surface point; 1 the UV
// curve, 2 the surface cannot be evaluated (nothing written but what was
// reached).
int ax_MapUVToCurve(double t, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface, const NW_CURVE* pz3DCurve,
                    double* pdParam, double adPoint[3], double adSurfPoint[3]);

#endif
