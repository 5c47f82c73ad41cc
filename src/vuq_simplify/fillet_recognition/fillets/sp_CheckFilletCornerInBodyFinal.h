// The closing corner pass: faces that only make sense as fillet corners
// once the whole neighbourhood is known become corners, and the faces
// around the new corners are checked again. 0, or 99 with the failing step
// logged; conversions made before stay.
#ifndef SP_CHECK_FILLET_CORNER_IN_BODY_FINAL_H
#define SP_CHECK_FILLET_CORNER_IN_BODY_FINAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal2.h"

// Every face of the body.
int sp_CheckFilletCornerInBodyFinal(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
#endif
