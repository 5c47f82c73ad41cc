// hl_RefineVertexCod3 without a sliver face.
#ifndef HL_REFINEVERTEXCOD2_H
#define HL_REFINEVERTEXCOD2_H

#include "hdr/ax_ElementRecord.h"

// dMaxMove not above 0: the model's MaxVertexMovement; *pbMoved (may be
// null) 1 when the vertex moved. Codes of hl_RefineVertexCod3.
int hl_RefineVertexCod2(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int* pbMoved);

#endif
