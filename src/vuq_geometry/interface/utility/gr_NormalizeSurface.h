// Rescaling both knot vectors of a NURBS surface to the unit interval, in
// place, also for a parameter range shorter than the underflow tolerance.
#ifndef GR_NORMALIZE_SURFACE_H
#define GR_NORMALIZE_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. 0; 1 null arguments ("NULL
// pointer"); 3 the rescaling failed; 4 its second try (underflow 1e-16, for
// a range between 1e-16 and the underflow tolerance) failed. The surface is
// left as the rescaling left it.
int gr_NormalizeSurface(const double adTol[3], NF_SURFACE* pzSurface);

#endif
