// Wireframe separation in the neutral-format-3 component representations.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_SEPARATE_WIRE_FRAME_ALL_H
#define Q3_SEPARATE_WIRE_FRAME_ALL_H

#include "hdr/ax_ElementRecord.h"

// One body's representation; mode 0 does nothing.
int q3_SeparateWireFrameInBody(_AX_BODY* pzBody, int iMode);
// Every body of the current model.
int q3_SeparateWireFrameAll(int iMode, int iFlag);

#endif
