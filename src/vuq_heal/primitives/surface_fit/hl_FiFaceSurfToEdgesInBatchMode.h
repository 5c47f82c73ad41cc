// hl_FiFaceSurfToEdgesInBatchMode2 without the gaps.
#ifndef HL_FI_FACE_SURF_TO_EDGES_IN_BATCH_MODE_H
#define HL_FI_FACE_SURF_TO_EDGES_IN_BATCH_MODE_H

#include "hdr/ax_ElementRecord.h"

// Returns the same codes, as the call is passed straight on.
int hl_FiFaceSurfToEdgesInBatchMode(AX_ELEMENT* pzFace, int* pbChanged);

#endif
