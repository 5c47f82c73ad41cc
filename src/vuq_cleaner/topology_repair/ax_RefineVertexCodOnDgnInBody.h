// Vertices on degenerate edges recomputed after the degenerate curves are created.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H
#define AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RefineVertexCodOnDgnAll();
int ax_RefineVertexCodOnDgnInBody(AX_ELEMENT* pzBody);

#endif
