// Whether a surface is one of revolution, whose seam may need moving once
// the surface was extended round its axis.
#ifndef ST_IS_REV_SURF_H
#define ST_IS_REV_SURF_H

#include "nurbs/zb/zb_types.h"

namespace vuq {

// True for the analytic forms cylinder, cone, sphere, torus and surface of
// revolution. Throws after a record ("ac_GetNbfType" when the form cannot
// be read).
bool st_IsRevSurf(const NF_SURFACE* pzSurface);

} // namespace vuq

#endif
