// The uv-curves of a loop whose edge curve is not degenerate.
#ifndef AX_GET_ALL_NON_DEGEN_UVC_IN_LOOP_H
#define AX_GET_ALL_NON_DEGEN_UVC_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// In loop order; *pppzUvc from ax_calloc (free with ax_free), null when there
// is none. 0; 1 a null argument; 11 the loop's uv-curves; 21 a degenerate
// flag.
int ax_GetAllNonDegenUvcInLoop(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc);

#endif
