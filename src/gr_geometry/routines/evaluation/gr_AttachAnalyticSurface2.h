// Attaching the analytic form record that a surface's type code names but
// that the surface does not carry yet.
#ifndef GR_ATTACH_ANALYTIC_SURFACE2_H
#define GR_ATTACH_ANALYTIC_SURFACE2_H

#include "nurbs/zb/zb_types.h"

// 0 attached or nothing to do (type -1 or 0, or a form already there); -1
// no form attached (unless bKeepType the surface becomes general, type 0);
// 1 "Internal error" for a type outside 1 to 9 or a null argument.
// dAngleDeg: the angular tolerance of the direction tests.
int gr_AttachAnalyticSurface2(const double adTol[3], double dAngleDeg, int bKeepType, NF_SURFACE* pzSurface);
int gr_AttachAnalyticSurface(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface);

#endif
