// The one step (closed face chain) attached to a face, or null. 0; 10
// "NULL ppzSpStep"; 20 the related attributes; 30 "2 or more attributes
// attached to this face!!" (the output null).
#ifndef SP_GET_ATTACHED_STEP_ATTR_H
#define SP_GET_ATTACHED_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_GetAttachedStepAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep);
int sp_GetAttachedClosedFaceChainAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep);

#endif
