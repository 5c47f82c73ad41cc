// Face directions aligned over the volumes of a body.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_ALIGN_FACE_DIR_ALL_H
#define AX_ALIGN_FACE_DIR_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AlignFaceDirInBody(AX_ELEMENT* pzBody);
int ax_AlignFaceDirAll();

#endif
