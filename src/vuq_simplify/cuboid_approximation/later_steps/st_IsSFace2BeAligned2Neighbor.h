// Whether a movable neighbour S-face is to be aligned to an S-face, and where.
#ifndef ST_IS_SFACE_2_BE_ALIGNED_2_NEIGHBOR_H
#define ST_IS_SFACE_2_BE_ALIGNED_2_NEIGHBOR_H

#include "hdr/ax_ElementRecord.h"

// True with the position; false also after an error (recorded).
bool st_IsSFace2BeAligned2Neighbor(AX_ELEMENT* pzNeighbor, AX_ELEMENT* pzSFace, double* pdPosition);

#endif
