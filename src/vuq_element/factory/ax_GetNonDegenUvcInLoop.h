// The uv-curves of a loop seen past the degenerate ones (those whose edge
// curve carries the degenerate flag 1; a flag of 0 or -1 counts as not
// degenerate). The loop's uv-curves form a ring, so every walk ends when it
// comes back to where it started.
//
// Codes: 0; 1 a required output is null; 11 a loop accessor failed (also
// for a null uv-curve or loop); 21 the degeneracy test failed; 31 no room
// for the array. Outputs are not to be trusted after a failure.
#ifndef AX_GET_NON_DEGEN_UVC_IN_LOOP_H
#define AX_GET_NON_DEGEN_UVC_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// The loop's first non-degenerate uv-curve, null when there is none.
int ax_GetNonDegenUvcFirstInLoop(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc);
// The next (previous) non-degenerate uv-curve after (before) pzUvc, which
// may itself be degenerate; pzUvc itself when it is the loop's only one;
// null when the loop has none.
int ax_GetNonDegenUvcNextInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext);
int ax_GetNonDegenUvcPrevInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev);
// Both neighbours; either output may be null (neither: nothing is read).
int ax_GetNonDegenNeighborInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev, AX_ELEMENT** ppzNext);
// The count and, when pppzUvc is given, an array from ax_calloc (free with
// ax_free) of the non-degenerate uv-curves in loop order from the first.
// With count 0 *pppzUvc is left as it was.
int ax_GetAllNonDegenUvcInLoop(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc);

#endif
