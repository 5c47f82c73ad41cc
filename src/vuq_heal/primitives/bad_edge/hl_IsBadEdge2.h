// The two-face bad-edge test in normal mode with the vertex check.
#ifndef HL_IS_BAD_EDGE2_H
#define HL_IS_BAD_EDGE2_H

#include "hdr/ax_ElementRecord.h"

// hl_IsBadEdge3 with UV-3D mode 0; codes of hl_IsBadEdge4.
int hl_IsBadEdge2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad);

#endif
