// Division of the faces that the illegal-surface recalculation marked with
// a self-intersection risk. Least form: a model without marked faces is
// done; with marked faces it refuses with AX_RC_NOT_AVAILABLE (90) and an
// error record naming itself, the faces and their marks left as they are.
#ifndef AX_DIVIDE_SELF_INT_FACE_ALL_H
#define AX_DIVIDE_SELF_INT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0 nothing marked; 1 the marks cannot be read; 90 not available yet.
int ax_DivideSelfIntFaceAll();

// The division of the self-intersecting faces of one body. Not built yet:
// it refuses with a record naming itself.
int ax_DivideSelfIntFaceInBody(AX_ELEMENT* pzBody);

#endif
