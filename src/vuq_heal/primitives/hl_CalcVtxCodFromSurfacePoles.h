// A vertex position taken from the poles (degenerate points) of the
// surfaces of the faces around the vertex.
#ifndef HL_CALC_VTX_COD_FROM_SURFACE_POLES_H
#define HL_CALC_VTX_COD_FROM_SURFACE_POLES_H

#include "hdr/ax_ElementRecord.h"

// *pbFound 1 and adPoint when a position was found; iOption is 0. Least
// form: around a vertex whose faces have no pole it answers *pbFound 0 with
// 0; where a face has a pole it refuses with AX_RC_NOT_AVAILABLE (90) and a
// record naming itself. 1 null argument; 11 the faces at the vertex; 12 a
// face's trimmed surface; 13 its poles.
int hl_CalcVtxCodFromSurfacePoles(AX_ELEMENT* pzVertex, int* pbFound, int iOption, double adPoint[3]);

#endif
