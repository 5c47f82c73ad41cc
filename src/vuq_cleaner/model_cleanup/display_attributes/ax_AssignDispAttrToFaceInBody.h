// Display attributes given to the faces of a body by the source CAD system.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_ASSIGN_DISP_ATTR_TO_FACE_IN_BODY_H
#define AX_ASSIGN_DISP_ATTR_TO_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_AssignDispAttrToFaceInBody(AX_ELEMENT* pzBody, int iValue);

#endif
