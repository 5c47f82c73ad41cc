// Validation of recognised fillet faces: faces that join their neighbours
// with curvature continuity, and closed rings of fillet faces, lose their
// fillet-face attribute and are marked invalid fillet faces.
#ifndef SP_VALIDATE_FILLET_FACE_IN_BODY_H
#define SP_VALIDATE_FILLET_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Three walks over the body's faces, a failing face logged and passed: the
// G2-marked fillet faces, the removal of every G2 mark, the rings (dAngleTol
// in degrees). 0; 11, 12, 21 when the first, second, third walk fails.
int sp_ValidateFilletFaceInBody(AX_ELEMENT* pzBody, double dAngleTol);

#endif
