// Deleting a uv-curve of a face together with the wireframe it leaves.
#ifndef ST_DEL_UVC_AND_RELATED_WF_H
#define ST_DEL_UVC_AND_RELATED_WF_H

#include "hdr/ax_ElementRecord.h"

// The loop and face stay; the edge goes when no uv-curve is left on it. 0;
// 99 (logged).
int st_DelUvcAndRelatedWF(AX_ELEMENT* pzUvc);

#endif
