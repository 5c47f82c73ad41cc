// The curve ends of a vertex's edges moved onto the vertex position.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_FITEDGETERMSTOVERTEX_H
#define HL_FITEDGETERMSTOVERTEX_H

#include "hdr/ax_ElementRecord.h"

int hl_FitEdgeTermsToVertex(const double adTol[3], AX_ELEMENT* pzVertex, int iOption);

#endif
