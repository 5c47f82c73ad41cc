// Sliver faces removed by a width ratio, in a body or in all loaded bodies.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_REMOVE_SLIVER_FACE_ALL_WITH_RATIO_H
#define AX_REMOVE_SLIVER_FACE_ALL_WITH_RATIO_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT* pzBody, double dRatio);
int ax_RemoveSliverFaceAllWithRatio(double dRatio);

#endif
