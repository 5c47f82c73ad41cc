// Chamfers (attribute type 508): chains of chamfer faces that continue each
// other across their end edges.
#ifndef SP_CHECK_CHAMFER_H
#define SP_CHECK_CHAMFER_H

#include "hdr/ax_ElementRecord.h"

// Builds the chamfer that contains the face, grown across end edges first
// at the front, then at the back, with the angle tolerance (degrees). A face
// that already belongs to a chamfer, or is no chamfer face, is left alone.
// *pbFlag is only cleared. 0; 1 null output ("NULL pointer") or
// tolerances; 11 chamfer query; 12 chamfer-face query; 13 attribute read;
// 21 con-list creation; 22 growth; 23 unwrapping; 31 chamfer creation.
int sp_CheckChamfer(double dAngleTol, AX_ELEMENT* pzFace, int* pbFlag);
// Every face of the body in face-list order (error mode 0: a failing face
// is logged and the walk goes on); each chamfer is made once, from the
// first of its faces. The walk's result.
int sp_CheckChamferInBody(AX_ELEMENT* pzBody, double dAngleTol);
// Deletes the chamfer-face attribute (*ppzAttr is null afterwards) and
// forms the chamfers on both sides of its face again. 0; 1 null handle
// address ("NULL pointer"); 11 reading the face; 12 the chamfer query; 21
// deleting the chamfer-face attribute; 13 reading the chamfer; 22 deleting
// it; 31, 32 forming the two chamfers again.
int sp_RemoveChamferFaceAttr(double dAngleTol, AX_ELEMENT** ppzAttr);

#endif
