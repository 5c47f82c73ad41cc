// Whether an S-face lies on an S-edge whose plane may move.
#ifndef ST_IS_SFACE_OF_MOVABLE_SEDGE_H
#define ST_IS_SFACE_OF_MOVABLE_SEDGE_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: answers false with an error record naming itself, so
// that no plane is taken along on its word.
bool st_IsSFaceOfMovableSEdge(AX_ELEMENT* pzSFace);

#endif
