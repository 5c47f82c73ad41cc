// A free edge's curve brought onto its face: the face's side curve when its
// uv-curve lies on a side, else the projection of the curve.
#ifndef HL_PROJECT_CURVE_ONTO_SURFACE_H
#define HL_PROJECT_CURVE_ONTO_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// *pbProjected 1 when the curve was replaced (required). 0 (also for an
// edge that lies on the face); -100 no new curve could be made or stored
// (logged); 1 null arguments; 4 the edge has not exactly one uv-curve;
// otherwise the callee's code x 100 + the step: 3 the uv-curves, 1 the
// curve data, 9 the uv-curve, 5 its start parameter, 8 the trimmed surface,
// 2 the surface data, 6 the bad-edge test, 10 the boundary flag.
int hl_ProjectCurveOntoSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbProjected);

#endif
