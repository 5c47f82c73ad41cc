// Direction flags of a loop's uv-curves read without them: each uv-curve's
// sense relative to its edge's 3D curve, so that the uv-curves run head to
// tail around the loop from the first one.
#ifndef AX_SET_REFERENCE_LOOP_DIR_H
#define AX_SET_REFERENCE_LOOP_DIR_H

#include "hdr/ax_ElementRecord.h"

// The first uv-curve keeps a flag it has, else gets +1; every later one
// without a flag gets +1 when its curve starts nearer to where the previous
// uv-curve ends than its curve ends, else -1 (equal distances give -1). A
// uv-curve whose step fails is logged and keeps 0; the ones after it then
// fail too ("This & Previous Curve-Dirs are not set"). 0 (also for a loop
// without uv-curves); 1 the first uv-curve; 2 its flag; 11 the walk.
int ax_SetReferenceLoopDir(AX_ELEMENT* pzLoop);

#endif
