// hl_RefineVertexCod2 with the model's maximum vertex movement.
#ifndef HL_REFINEVERTEXCOD_H
#define HL_REFINEVERTEXCOD_H

#include "hdr/ax_ElementRecord.h"

// *pbMoved (may be null) 1 when the vertex moved. Codes of
// hl_RefineVertexCod3.
int hl_RefineVertexCod(const double adTol[3], AX_ELEMENT* pzVertex, int* pbMoved = nullptr);

#endif
