// Loops that start at a pole. Loop walks take the first UV curve of a loop
// as their start and expect an ordinary vertex there; a loop whose first
// UV curve is degenerate, or follows a degenerate one, starts at a pole.
#ifndef AX_AVOID_LOOP_STARTING_AT_POLE_H
#define AX_AVOID_LOOP_STARTING_AT_POLE_H

#include "hdr/ax_ElementRecord.h"

// The pole edges of the trimmed surface are made first
// (ax_CreateDgnCrvOnSurface); then every loop of its faces starts at the
// first UV curve, in loop order, that is not degenerate and does not
// follow a degenerate one. The order of the UV curves stays. A loop
// without such a UV curve keeps its start ("cannot find good UVC" is
// logged). 0; 11 tolerances; 12 the pole edges; 13 the walk over the faces.
int ax_AvoidLoopStartingAtPole(AX_ELEMENT* pTSur);

#endif
