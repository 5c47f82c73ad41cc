// Projection of a point onto a NURBS surface without a start value: the
// nearest foot point over the whole surface, with the current model's
// calculation tolerances as the thread's NURBS tolerances for the call.
#ifndef AX_STPTOS_H
#define AX_STPTOS_H

#include "nurbs/zb/zb_types.h"

// adFoot, pdU, pdV, pdDist may be null; (u, v) in the surface's own
// parameters. 0; 1 the tolerances (no current model, or refused); 2 the
// projection failed (also a null surface or point).
int ax_stptos(const NF_SURFACE* pzSurface, const double adPoint[3], double adFoot[3], double* pdU, double* pdV,
              double* pdDist);

#endif
