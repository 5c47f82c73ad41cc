// The closing fillet-corner pass over the given faces of a body.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_CHECK_FILLET_CORNER_IN_BODY_FINAL2_H
#define SP_CHECK_FILLET_CORNER_IN_BODY_FINAL2_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckFilletCornerInBodyFinal2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int nFace,
                                     AX_ELEMENT* const* apzFace);

#endif
