// Bridges (a loop's edge that runs there and back at one place of the
// face) removed from every face of a body or of all loaded bodies.
#ifndef AX_REMOVEBRIDGEALL_H
#define AX_REMOVEBRIDGEALL_H

#include "hdr/ax_ElementRecord.h"

// ax_RemoveBridgeInFace in mode AX_BRIDGE_ANY on every face of a snapshot,
// each found again by id; a failing face is logged and the walk goes on.
// 1 null body, else the walk's code.
int ax_RemoveBridgeInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_RemoveBridgeAll();

#endif
