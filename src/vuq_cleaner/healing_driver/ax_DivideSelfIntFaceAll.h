// Division of the faces that the illegal-surface recalculation marked with
// a self-intersection risk. Least form: a model without marked faces is
// done; with marked faces it refuses with AX_RC_NOT_AVAILABLE (90) and an
// error record naming itself, the faces and their marks left as they are.
#ifndef AX_DIVIDE_SELF_INT_FACE_ALL_H
#define AX_DIVIDE_SELF_INT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 0 nothing marked; 1 the marks cannot be read; 90 not available yet.
int ax_DivideSelfIntFaceAll();

// The division of the given faces of a body (nFace -1: every face), the
// clean-up that operations run on faces they have just changed. Least
// form: no face given is done; otherwise it refuses with
// AX_RC_NOT_AVAILABLE (90) and a record naming itself, the faces as they
// are. 1 null body, or ids missing for a positive count.
int ax_DivideSelfIntFaceInBodyWithFilter(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace, const int32_t* aiFaceId);

#endif
