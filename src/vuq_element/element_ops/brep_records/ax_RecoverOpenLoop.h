// Closing loops that are open only because consecutive uv-curves end and
// start at distinct vertices closer than the model's coincidence distance:
// the later vertex is merged into the earlier. Joints whose uv-curves have
// no direction are left alone. Failing uv-curves are logged and the walk
// goes on (error mode 0).
#ifndef AX_RECOVER_OPEN_LOOP_H
#define AX_RECOVER_OPEN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, each made current in turn.
int ax_RecoverOpenLoop();
// Every face of the body. 0; 1 null body ("NULL pointer"); else the walk's.
int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody);
// Every loop of the face. 0; 1 null face ("NULL pointer"); else the walk's.
int ax_RecoverOpenLoopInFace(AX_ELEMENT* pzFace);

#endif
