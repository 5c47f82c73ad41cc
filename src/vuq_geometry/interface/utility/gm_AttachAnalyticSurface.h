// Attaching the analytic form that a NURBS surface's type code names but
// that the record does not carry yet. Planes (type 1) and infinite planes
// (type 8) get their plane through the surface; a surface of such a type
// that is not flat within the fitting tolerance becomes a general surface
// (type 0, no form). The forms of rotation and the tabulated cylinder
// (types 2 to 7) get the form the geometry routines compute; a surface
// whose form cannot be computed or is implausible becomes general too. The
// helix surface (type 9) is not derived yet: it keeps its type.
#ifndef GM_ATTACH_ANALYTIC_SURFACE_H
#define GM_ATTACH_ANALYTIC_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; the current model's angle
// tolerance (model tolerance 3) is read. 0 attached, or nothing to do (type
// -1 or 0, or a form there already); -1 no form attached (for a plane the
// error stack says why; type 9 keeps its type); 1 "Internal
// error" for a type outside 1 to 9 (also a null surface); else the code of
// the failing step, with the type kept.
int gm_AttachAnalyticSurface(const double adTol[3], NF_SURFACE* pzSurface);

// The geometry routines' attach under the current model's angle tolerance
// (model tolerance 3), planes included: with bKeepType a surface whose form
// cannot be computed keeps its type, otherwise it becomes general. The
// accessor's code when the tolerance is unreadable, else
// gr_AttachAnalyticSurface2's (0; -1 no form; 1 "Internal error").
int gm_AttachAnalyticSurface2(const double adTol[3], int bKeepType, NF_SURFACE* pzSurface);

#endif
