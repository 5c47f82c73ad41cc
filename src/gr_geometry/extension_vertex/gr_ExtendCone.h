// Exact extension of a cone form at one boundary of its surface.
#ifndef GR_EXTEND_CONE_H
#define GR_EXTEND_CONE_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// Angular boundaries widen the angle by length over the radius of the
// boundary circle (over the mid-height radius when a full turn would be
// passed and the context divides closed faces and trims surfaces); height
// boundaries move along the slant by the length, never past the apex.
// The thread's tolerances are left alone. *ppzNew: a new form (nfFreGeo).
// 0; 1 "NULL pointer (pzConeNew)"; 5, 6 flags; 10 ac_GetConeAll; 20
// position; 30, 40, 50, 70 ac_CreateCone; 80 "Internal error ".
int gr_ExtendCone(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                  const NF_CONE* pzForm, int iBnd, double dLength, NF_CONE** ppzNew);

#endif
