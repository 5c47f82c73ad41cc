// Creased surfaces approximated: a trimmed surface whose creases all stay
// within the crease limit is smoothed by the order-4 approximation.
#ifndef AX_APPROXIMATE_CREASED_SURFACE_ALL_H
#define AX_APPROXIMATE_CREASED_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Crease angle tolerance 0.0859... degrees, crease limit 15. 0; 11 the
// calculation tolerances; 12 the walk (a failing surface is logged and the
// walk goes on).
int ax_ApproximateCreasedSurfaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_ApproximateCreasedSurfaceAll();

#endif
