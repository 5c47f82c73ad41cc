#ifndef SP_CHECK_FILLET_FACE_IN_BODY_H
#define SP_CHECK_FILLET_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body (side factor 2.0, both directions, option G2 on,
// free edges off); a face whose check fails is logged and the walk goes on.
// The walk's result.
int sp_CheckFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
