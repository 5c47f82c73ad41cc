// The invalid-chamfer mark (attribute type 510): a face that carries it is
// kept out of chamfer recognition.
#ifndef SP_MARK_INVALID_CHAMFER_FACE_H
#define SP_MARK_INVALID_CHAMFER_FACE_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_INVALID_CHAMFER_FACE = 510 };

// *pbInvalid 1 when the face uses any type-510 attribute. 0; 1 null output
// ("NULL pointer"); 11 the attribute lookup.
int sp_IsInvalidChamferFace(AX_ELEMENT* pzFace, int* pbInvalid);
// A new type-510 attribute of the face's body (id: the body's largest + 1)
// attached to the face. 0; 11 body; 12 largest attribute id; 13 creation;
// 14 attachment (the new attribute is deleted again).
int sp_MarkInvalidChamferFace(AX_ELEMENT* pzFace);

#endif
