// Edges of a body whose gap exceeds the tolerance, unstitched.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_UNSTITCH_ALL_GAP_EDGE_IN_BODY_H
#define AX_UNSTITCH_ALL_GAP_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_UnstitchAllGapEdgeInBody(AX_ELEMENT* pzBody, int bUseUv3d);

#endif
