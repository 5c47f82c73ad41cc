// Re-deciding the derived flags of a NURBS surface from the calculation
// tolerances of the current model, after a repair has reset the
// open/closed or pole flags to "unknown" (-1).
#ifndef GM_SET_NBF_FLAGS_H
#define GM_SET_NBF_FLAGS_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances (point coincidence, underflow, fitting).
// The open/closed flag of each direction decided anew from the geometry,
// within the fitting tolerance; a direction that was periodic stays
// periodic. The result of the deciding routine (0 on success; it has
// pushed its own record otherwise).
int gm_SetNbfCloseFlag(const double adTol[3], NF_SURFACE* pzSurface);
// The pole flags still -1 decided from the degeneracy of the sides; a
// surface with both decided is left alone. The routine's result.
int gm_SetNbfPoleFlag(const double adTol[3], NF_SURFACE* pzSurface);

#endif
