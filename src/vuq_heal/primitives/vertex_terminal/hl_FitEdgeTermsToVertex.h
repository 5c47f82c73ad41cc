// hl_FitEdgeTermsToVertex2 without the UV test of short edges.
#ifndef HL_FITEDGETERMSTOVERTEX_H
#define HL_FITEDGETERMSTOVERTEX_H

#include "hdr/ax_ElementRecord.h"

// bRemoveShort as hl_FitEdgeTermsToVertex3; its codes.
int hl_FitEdgeTermsToVertex(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort);

#endif
