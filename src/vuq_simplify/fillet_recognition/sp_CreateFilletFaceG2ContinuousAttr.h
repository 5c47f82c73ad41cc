// Gives a fillet face the G2 mark (1000076) unless it has one.
#ifndef SP_CREATE_FILLET_FACE_G2_CONTINUOUS_ATTR_H
#define SP_CREATE_FILLET_FACE_G2_CONTINUOUS_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_CreateFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace);

#endif
