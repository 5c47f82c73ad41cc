// Faces that partly duplicate other faces removed.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H
#define AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody);

#endif
