// Faces with too many edges in a loop or in all, divided.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H
#define AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT* pzBody, int nMaxLoopEdge, int nMaxFaceEdge, int bTrim);

#endif
