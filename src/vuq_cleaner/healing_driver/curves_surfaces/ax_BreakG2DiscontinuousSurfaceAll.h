// Faces broken where their surfaces are G2 discontinuous.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_G2_DISCONTINUOUS_SURFACE_ALL_H
#define AX_BREAK_G2_DISCONTINUOUS_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakG2DiscontinuousSurfaceInBody(AX_ELEMENT* pzBody);
int ax_BreakG2DiscontinuousSurfaceAll();

#endif
