// Id attributes created on the faces, edges and volumes of a body.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CREATE_ID_ATTRIBUTE_IN_BODY_H
#define AX_CREATE_ID_ATTRIBUTE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateIdAttributeInBody(AX_ELEMENT* pzBody, int iValue);

#endif
