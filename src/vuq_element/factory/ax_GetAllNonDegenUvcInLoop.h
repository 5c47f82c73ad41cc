// Kept for the includes of older callers: the walks past degenerate
// uv-curves live in ax_GetNonDegenUvcInLoop.h.
#ifndef AX_GET_ALL_NON_DEGEN_UVC_IN_LOOP_H
#define AX_GET_ALL_NON_DEGEN_UVC_IN_LOOP_H

#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"

#endif
