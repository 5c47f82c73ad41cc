// The faces of the fillet S-edges round an S-face.
#ifndef ST_GET_SFACE_ALL_FILLET_FACES_H
#define ST_GET_SFACE_ALL_FILLET_FACES_H

#include "hdr/ax_ElementRecord.h"

// Each face once, ordered by handle. *papzFace (may be null) is an
// ax_calloc array, null when there is none. 0 or 99.
int st_GetSFaceAllFilletFaces(AX_ELEMENT* pzSFace, int* pnFillet, AX_ELEMENT*** papzFace);

#endif
