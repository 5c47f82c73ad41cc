// The new-mid-face attributes that the filling of removed fillets leaves.
#ifndef SP_GET_ALL_FILLET_NEW_MID_FACE_IN_BODY_H
#define SP_GET_ALL_FILLET_NEW_MID_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_FILLET_NEW_MID_FACE = 1000066 };

// Both outputs optional. The listing's code.
int sp_GetAllFilletNewMidFaceInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// The attribute's face; none related leaves *ppzFace as it is. 0; 11 the
// related elements; 13 the first is no face.
int sp_GetInfoFilletNewMidFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

#endif
