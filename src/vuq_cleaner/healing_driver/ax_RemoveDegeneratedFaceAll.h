// Sliver faces merged or removed by switch 16 REMOVE_SMALL_FACE and inner seams removed, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_REMOVEDEGENERATEDFACEALL_H
#define AX_REMOVEDEGENERATEDFACEALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDegeneratedFaceInBody(AX_ELEMENT* pzBody);
int ax_RemoveDegeneratedFaceAll();

#endif
