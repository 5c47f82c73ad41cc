// The wireframe elements of every group of the current model separated into
// bodies of their own.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_SEPARATE_WIRE_FRAME_ALL_H
#define AX_SEPARATE_WIRE_FRAME_ALL_H

#include "hdr/ax_ElementRecord.h"

// A failing group is logged and skipped.
int ax_SeparateWireFrameAll(int iMode);

#endif
