// The two-face bad-edge test with the vertex check.
#ifndef HL_IS_BAD_EDGE3_H
#define HL_IS_BAD_EDGE3_H

#include "hdr/ax_ElementRecord.h"

// hl_IsBadEdge4 with vertex check 1; its codes.
int hl_IsBadEdge3(const double adTol[3], double dTol, int bUv3d, AX_ELEMENT* pzEdge, int* pbBad);

#endif
