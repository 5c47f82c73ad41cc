// Vertex positions recomputed again, faces with two degenerate edges divided.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REFINE_VERTEX_COD_AGAIN_IN_BODY_H
#define AX_REFINE_VERTEX_COD_AGAIN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RefineVertexCodAgainAll();
int ax_RefineVertexCodAgainInBody(AX_ELEMENT* pzBody);

#endif
