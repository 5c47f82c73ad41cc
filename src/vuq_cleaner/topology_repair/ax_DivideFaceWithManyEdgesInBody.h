// Faces with too many edges in a loop or in all, divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H
#define AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideFaceWithManyEdgesAll(int nMaxLoopEdge, int nMaxFaceEdge, int bTrim);
int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT* pzBody, int nMaxLoopEdge, int nMaxFaceEdge, int bTrim);

#endif
