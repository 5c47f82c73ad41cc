// The side flags of the uv curves of a face's first loop for one parameter
// direction: 1 and 2 the two sides, 3 and 4 the two ends, other values none.
// The arrays are the caller's to free with ax_free. Its full form comes with
// the neighbours of a fillet face; until then it refuses (AX_RC_NOT_AVAILABLE).
#ifndef SP_GET_UVC_LIST_WITH_SIDE_FLAG_OF_FACE_H
#define SP_GET_UVC_LIST_WITH_SIDE_FLAG_OF_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_GetUvcListWithSideFlagOfFace(const double adTol[3], AX_ELEMENT* pzFace, int iCircularDir, double dSideFactor,
                                    int* pnUvc, AX_ELEMENT*** papzUvc, int** paiFlag);

#endif
