// Whether every face sharing an edge with the face is a spine or spine
// fringe face of a rib related to one of those faces (true also when there
// are none). Errors are logged and raised again.
#ifndef ST_IS_FACE_SURROUNDED_BY_SPINE_RELATED_FACE_H
#define ST_IS_FACE_SURROUNDED_BY_SPINE_RELATED_FACE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsFaceSurroundedBySpineRelatedFace(AX_ELEMENT* pzFace);

#endif
