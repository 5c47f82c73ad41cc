// The mark of a face that fillet removal made on a middle surface between
// the faces beside a fillet, so that later steps can treat such faces apart.
#ifndef SP_HANDLE_FILLET_NEW_MID_FACE_H
#define SP_HANDLE_FILLET_NEW_MID_FACE_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_FILLET_NEW_MID_FACE = 1000066 };

// Another mark attached to the face. 0; 11 the body; 12 the id; 13 the
// creation; 14 attaching (the mark is taken back).
int sp_MarkFilletNewMidFace(AX_ELEMENT* pzFace);
// *pbIs 1 when the face carries a mark. 0; 1 "NULL pointer"; 11.
int sp_IsFilletNewMidFace(AX_ELEMENT* pzFace, int* pbIs);
// Both outputs optional. The listing's code.
int sp_GetAllFilletNewMidFaceInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// The attribute's face; none related leaves *ppzFace as it is. 0; 11 the
// related elements; 13 the first is no face.
int sp_GetInfoFilletNewMidFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

#endif
