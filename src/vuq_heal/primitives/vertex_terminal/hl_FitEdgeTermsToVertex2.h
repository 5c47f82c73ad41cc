// hl_FitEdgeTermsToVertex3 with the usual fitting options (end adjustment
// 1, terminal directions kept); gap healing when HEAL_EDGE_ON_FACE is 2,
// the vertex-edge gap test when it is 3.
#ifndef HL_FITEDGETERMSTOVERTEX2_H
#define HL_FITEDGETERMSTOVERTEX2_H

#include "hdr/ax_ElementRecord.h"

// bRemoveShort and bShortUv as hl_FitEdgeTermsToVertex3; its codes.
int hl_FitEdgeTermsToVertex2(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort, int bShortUv);

#endif
