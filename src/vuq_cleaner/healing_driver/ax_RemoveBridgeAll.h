// Bridges (a loop's edge that runs there and back) removed from every face of a body or of all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_REMOVEBRIDGEALL_H
#define AX_REMOVEBRIDGEALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveBridgeInBody(AX_ELEMENT* pzBody);
int ax_RemoveBridgeAll();

#endif
