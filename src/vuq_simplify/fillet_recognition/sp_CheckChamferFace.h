// Tests one face as a chamfer face and records it (*piResult 1) when it is one.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef SP_CHECK_CHAMFER_FACE_H
#define SP_CHECK_CHAMFER_FACE_H

#include "hdr/ax_ElementRecord.h"

int sp_CheckChamferFace(AX_ELEMENT* pzFace, int iOption, const double adWidthLimit[2], const double adAngleLimit[3],
                        const double adLengthLimit[3], int iDirection, int* piResult);

#endif
