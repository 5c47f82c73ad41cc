// Whether a face is circular about an axis (a hole's side face).
#ifndef SP_IS_CIRCULAR_FACE_H
#define SP_IS_CIRCULAR_FACE_H

#include "hdr/ax_ElementRecord.h"

// *pbCircular, and the axis as two points (six doubles) when it is. The
// test comes with the hole recognition: until then it refuses
// (AX_RC_NOT_AVAILABLE) rather than answer.
int sp_IsCircularFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dOption, int* pbCircular,
                      double adAxis[6]);

#endif
