// Deleting a fillet face from its fillet chain; the chains on both sides of
// it are formed again.
#ifndef SP_REMOVE_FILLET_FACE_ATTR_H
#define SP_REMOVE_FILLET_FACE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Deletes the fillet-face attribute (*ppzFilletFace null afterwards).
// 0; 1 a null address ("NULL pointer"); 11 the attribute's face; 12 its
// fillet; 21 deleting the attribute; 13 the fillet's faces; 22 deleting the
// fillet; 31, 32 forming the chains before and after the face.
int sp_RemoveFilletFaceAttr(double dAngleTol, AX_ELEMENT** ppzFilletFace);

#endif
