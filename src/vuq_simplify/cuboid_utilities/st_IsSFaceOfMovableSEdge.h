// Whether an S-face is one of a movable S-edge.
#ifndef ST_IS_SFACE_OF_MOVABLE_SEDGE_H
#define ST_IS_SFACE_OF_MOVABLE_SEDGE_H

#include "hdr/ax_ElementRecord.h"

// False also after an error (recorded).
bool st_IsSFaceOfMovableSEdge(AX_ELEMENT* pzSFace);

#endif
