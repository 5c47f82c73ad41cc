// Degenerate loops removed from the faces of a body or of all loaded bodies.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_DEGENERATED_LOOP_ALL_H
#define AX_REMOVE_DEGENERATED_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDegeneratedLoopInBody(AX_ELEMENT* pzBody);
int ax_RemoveDegeneratedLoopAll();

#endif
