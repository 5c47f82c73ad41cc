// Whether a side-end uv curve of the fillet face reaches its other side.
// A least form until its own work is built: it refuses.
#ifndef SP_CHECKCONNECTIONOFTHISUVC_H
#define SP_CHECKCONNECTIONOFTHISUVC_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CheckConnectionOfThisUvc(const double adTol[3], AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzUvc, int* pbConnected);

#endif
