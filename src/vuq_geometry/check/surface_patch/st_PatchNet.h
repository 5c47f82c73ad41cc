// Small helpers shared by the patch checks: the tolerance record, control
// points by index and the plain vector arithmetic they need.
#ifndef ST_PATCH_NET_H
#define ST_PATCH_NET_H

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace patchnet {

inline ZB_TOL Tol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Cartesian control point (i, j); false when it cannot be read.
inline bool Cpt(const NF_SURFACE* pzSurface, int i, int j, double adP[3])
{
    return ac_GetNbfCptOrd(1e-300, pzSurface, i, j, adP) == 0;
}

// The plain vector arithmetic is the kernel's own.
using hx::Cross;
using hx::Dist;
using hx::Dot;
using hx::Len;
using hx::Sub;

} // namespace patchnet

#endif
