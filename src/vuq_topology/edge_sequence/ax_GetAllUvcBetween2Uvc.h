// The uv-curves of a work loop from one of its uv-curves to another, in
// loop order.
#ifndef AX_GET_ALL_UVC_BETWEEN_2_UVC_H
#define AX_GET_ALL_UVC_BETWEEN_2_UVC_H

#include "hdr/ax_ElementRecord.h"

// From the first through the last (once round the loop when the last is
// not met), degenerate ones left out when bSkipDegen is set. *pnUvc the
// number; *ppzUvc (may be null; ax_calloc, the caller's) the uv-curves,
// null for none. 0; 1 "NULL pointer" (count output, or the first
// uv-curve); 11 ax_GetUvcLoop; 12 ax_GetLoopAllUVc; 13 ax_calloc; 21
// ax_DoForRange.
int ax_GetAllUvcBetween2Uvc2(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int bSkipDegen, int* pnUvc,
                             AX_ELEMENT*** ppzUvc);
// Degenerate uv-curves kept.
int ax_GetAllUvcBetween2Uvc(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pnUvc, AX_ELEMENT*** ppzUvc);

#endif
