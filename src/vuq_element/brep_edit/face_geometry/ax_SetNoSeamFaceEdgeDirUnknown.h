// A face that needs no seam (one outer loop, its surface open in both
// directions) gets the direction flags of all its uv-curves reset to 0
// (undetermined), so that they are found again from the loops.
#ifndef AX_SET_NO_SEAM_FACE_EDGE_DIR_UNKNOWN_H
#define AX_SET_NO_SEAM_FACE_EDGE_DIR_UNKNOWN_H

#include "hdr/ax_ElementRecord.h"

// *pbChanged (may be null) 1 when a flag was reset. The result is the last
// code set: 0; 110 the surface's flags (nothing changes); 100 the loops
// (none taken); 150 a loop's type (that loop not counted).
int ax_SetNoSeamFaceEdgeDirUnknown(AX_ELEMENT* pzFace, int* pbChanged);

#endif
