// Vertices on degenerate edges recomputed after the degenerate curves are created.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H
#define AX_REFINE_VERTEX_COD_ON_DGN_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RefineVertexCodOnDgnInBody(AX_ELEMENT* pzBody);

#endif
