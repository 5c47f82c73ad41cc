// Whether a face is shaped as a fillet corner.
#ifndef ST_IS_FACE_4_FILLET_CORNER_H
#define ST_IS_FACE_4_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: false, with an error record naming itself
// (AX_RC_NOT_AVAILABLE), so no face is taken for a corner without the work.
bool st_IsFace4FilletCorner(AX_ELEMENT* pzFace);

#endif
