// Checks every face of the body and records its fillet faces, fillet corners
// and invalid fillet faces.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_CHECKFILLETFACEINBODY_H
#define SP_CHECKFILLETFACEINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

#endif
