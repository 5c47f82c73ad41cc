// Loops of faces made not to start at a pole of their surface: every
// trimmed surface of a body handed to the loop-start repair.
#ifndef AX_AVOID_LOOP_STARTING_AT_POLE_ALL_H
#define AX_AVOID_LOOP_STARTING_AT_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_AvoidLoopStartingAtPoleAll();
// Every trimmed surface of the body, progress 0 to 100, error mode 0. 0; 1
// "NULL pointer"; else the walk's own code.
int ax_AvoidLoopStartingAtPoleInBody(AX_ELEMENT* pzBody);

#endif
