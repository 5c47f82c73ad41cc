// Upkeep of the direction flags of uv-curves (+1 along the edge, -1 against
// it, 0 unknown): after edges were broken, merged or replaced the stored
// flags of a loop may no longer chain its uv-curves end to start; they are
// worked out again from the loop's topology.
#ifndef AX_MAINTAIN_DIRECTION_FLAG_H
#define AX_MAINTAIN_DIRECTION_FLAG_H

#include "hdr/ax_ElementRecord.h"

// Recomputes the flags of every loop of the face whose uv-curves do not
// chain; a loop that cannot be tested or recomputed is logged and left.
// *pbChanged (may be null) 1 when any flag changed. 0; the code of the
// failing ax_GetFaceFirstLoop or ax_GetLoopNextInFace.
int ax_MaintainDirectionFlag(AX_ELEMENT* pzFace, int* pbChanged);

// Recomputes the flags of one loop (a vertex loop is left as it is); each
// edge whose flag changed has its modification count raised. A uv-curve
// whose direction cannot be found keeps flag 0 (logged). *pbChanged (may
// be null) 1 when any flag changed. 0; 1 ax_GetLoopType; otherwise the
// code of the failing ax_GetLoopFirstUvc, ax_GetUvcDirectionFlag,
// ax_SetUvcDirectionFlag, ax_GetUvcEdge or ax_GetUvcNextInLoop.
int ax_RecoverDirectionFlag(AX_ELEMENT* pzLoop, int* pbChanged);

#endif
