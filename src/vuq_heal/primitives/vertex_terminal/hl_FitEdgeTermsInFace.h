// The edge terminals of a face fitted to its vertices: each loop corner
// once, through the UV curve that starts there.
#ifndef HL_FITEDGETERMSINFACE_H
#define HL_FITEDGETERMSINFACE_H

#include "hdr/ax_ElementRecord.h"

// The result of the walk over the loops (failures of single corners are
// logged and the walk goes on).
int hl_FitEdgeTermsInFace(AX_ELEMENT* pzFace);

#endif
