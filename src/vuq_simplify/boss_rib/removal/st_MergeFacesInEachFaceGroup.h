// Merges the mergeable faces within each edge-connected group of the faces.
// 0; 99.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, and changes nothing.
#ifndef ST_MERGE_FACES_IN_EACH_FACE_GROUP_H
#define ST_MERGE_FACES_IN_EACH_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

int st_MergeFacesInEachFaceGroup(int nFace, AX_ELEMENT* const* apzTargetFace);

#endif
