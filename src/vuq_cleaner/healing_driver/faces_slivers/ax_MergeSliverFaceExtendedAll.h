// Sliver faces merged into their neighbours (extended form), in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_MERGE_SLIVER_FACE_EXTENDED_ALL_H
#define AX_MERGE_SLIVER_FACE_EXTENDED_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MergeSliverFaceExtendedInBody(AX_ELEMENT* pzBody);
int ax_MergeSliverFaceExtendedAll();

#endif
