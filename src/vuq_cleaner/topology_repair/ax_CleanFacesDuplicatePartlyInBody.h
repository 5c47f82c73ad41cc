// Faces that partly duplicate other faces removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H
#define AX_CLEAN_FACES_DUPLICATE_PARTLY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanFacesDuplicatePartlyAll();
int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody);

#endif
