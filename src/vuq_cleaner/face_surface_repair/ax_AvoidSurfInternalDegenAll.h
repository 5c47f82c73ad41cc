// Surfaces broken at their internal degenerate points: every trimmed
// surface of a body handed to the break with the switch value that chooses
// the repair (1, 2 tori, 3 zero-length iso-curves).
#ifndef AX_AVOID_SURF_INTERNAL_DEGEN_ALL_H
#define AX_AVOID_SURF_INTERNAL_DEGEN_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model with the value, error mode 0. 0
// or the walk's own code.
int ax_AvoidSurfInternalDegenAll(int iValue);
// Every trimmed surface of the body over a snapshot (the break replaces
// trimmed surfaces), progress 0 to 100, error mode 0. 0; 1 "NULL pointer";
// else the walk's own code.
int ax_AvoidSurfInternalDegenInBody(AX_ELEMENT* pzBody, int iValue);

#endif
