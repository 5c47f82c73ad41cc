// *pbG1 1 when the face joins its neighbours with tangent continuity.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_ISFACEWITHG1CONNTINUITY_H
#define AX_ISFACEWITHG1CONNTINUITY_H

#include "hdr/ax_ElementRecord.h"

int ax_IsFaceWithG1Conntinuity(AX_ELEMENT* pzFace, int* pbG1);

#endif
