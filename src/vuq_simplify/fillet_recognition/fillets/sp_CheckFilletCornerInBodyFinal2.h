// The closing corner pass over some faces of a body: high-curvature faces
// wrapped in fillets, fillet faces surrounded by fillets and fillet faces
// a whole side of which rests on corners become corners, the faces around
// the new corners are checked again, and fillet faces whose side lies on a
// closed loop of sharp edges become corners too. 0, or 99 with the failing
// step logged; conversions made before stay.
#ifndef SP_CHECK_FILLET_CORNER_IN_BODY_FINAL2_H
#define SP_CHECK_FILLET_CORNER_IN_BODY_FINAL2_H

#include "hdr/ax_ElementRecord.h"

// nFace 0: nothing; negative: every face; positive: the listed faces (at
// least one; a null array is refused).
int sp_CheckFilletCornerInBodyFinal2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int nFace,
                                     AX_ELEMENT* const* apzFace);
#endif
