// The ends of the edges of a face fitted to its vertices.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_FITEDGETERMSINFACE_H
#define HL_FITEDGETERMSINFACE_H

#include "hdr/ax_ElementRecord.h"

int hl_FitEdgeTermsInFace(AX_ELEMENT* pzFace);

#endif
