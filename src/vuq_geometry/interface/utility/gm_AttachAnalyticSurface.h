// Attaching the analytic form that a NURBS surface's type code names but
// that the record does not carry yet. Planes (type 1) and infinite planes
// (type 8) get their plane through the surface; a surface of such a type
// that is not flat within the fitting tolerance becomes a general surface
// (type 0, no form). A cylinder (type 2) gets the form the geometry
// routines recognise; one that is no cylinder becomes general too. The other
// forms of rotation, the tabulated cylinder and the helix surface (types 3
// to 7 and 9) are not derived yet: they keep their type.
#ifndef GM_ATTACH_ANALYTIC_SURFACE_H
#define GM_ATTACH_ANALYTIC_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; the current model's angle
// tolerance (model tolerance 3) is read. 0 attached, or nothing to do (type
// -1 or 0, or a form there already); -1 no form attached (for a plane the
// error stack says why; types 3 to 7 and 9 keep their type); 1 "Internal
// error" for a type outside 1 to 9 (also a null surface); else the code of
// the failing step, with the type kept.
int gm_AttachAnalyticSurface(const double adTol[3], NF_SURFACE* pzSurface);

#endif
