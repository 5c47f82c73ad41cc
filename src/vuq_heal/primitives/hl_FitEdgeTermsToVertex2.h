// The ends of a vertex's edges fitted to the vertex.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_FITEDGETERMSTOVERTEX2_H
#define HL_FITEDGETERMSTOVERTEX2_H

#include "hdr/ax_ElementRecord.h"

int hl_FitEdgeTermsToVertex2(const double adTol[3], AX_ELEMENT* pzVertex, int iOption, int bUseUv3d);

#endif
