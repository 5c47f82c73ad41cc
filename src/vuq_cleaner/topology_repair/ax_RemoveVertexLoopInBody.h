// Vertex loops of a body removed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_REMOVE_VERTEX_LOOP_IN_BODY_H
#define AX_REMOVE_VERTEX_LOOP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveVertexLoopInBody(AX_ELEMENT* pzBody);

#endif
