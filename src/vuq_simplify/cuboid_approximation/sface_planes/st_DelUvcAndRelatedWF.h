// Deleting a uv-curve of a face together with the wireframe it leaves.
#ifndef ST_DEL_UVC_AND_RELATED_WF_H
#define ST_DEL_UVC_AND_RELATED_WF_H

#include "hdr/ax_ElementRecord.h"

// Deletes *ppzUvc with its loop kept; the edge goes when no uv-curve is left
// on it. *ppzUvc becomes null. 0; 99 (logged; also for a null ppzUvc).
int st_DelUvcAndRelatedWF(AX_ELEMENT** ppzUvc);

#endif
