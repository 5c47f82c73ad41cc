// Reference-point info created on the faces of a body.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CREATE_REF_PNT_ON_FACE_INFO_ALL_H
#define AX_CREATE_REF_PNT_ON_FACE_INFO_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateRefPntOnFaceInfoInBody(AX_ELEMENT* pzBody, int iMode);
int ax_CreateRefPntOnFaceInfoAll(int iMode);

#endif
