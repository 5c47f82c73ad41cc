// Removing the edges of a face shorter than the model tolerance. This form
// does not remove them yet: it refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_REMOVEVERYSHORTEDGEINFACE_H
#define AX_REMOVEVERYSHORTEDGEINFACE_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveVeryShortEdgeInFace(AX_ELEMENT* pzFace);

#endif
