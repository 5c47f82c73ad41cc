// Vertex positions recalculated, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_STVXCD_H
#define AX_STVXCD_H

#include "hdr/ax_ElementRecord.h"

int ax_RecalcVertexCodInBody(AX_ELEMENT* pzBody);
int ax_stvxcd();

#endif
