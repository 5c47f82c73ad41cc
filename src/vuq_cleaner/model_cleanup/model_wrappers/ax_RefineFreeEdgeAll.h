// The free edges of the faces refined (temporary degenerate edges
// removed), for a body or every loaded body.
#ifndef AX_REFINE_FREE_EDGE_ALL_H
#define AX_REFINE_FREE_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every face over a snapshot (progress 0 to 100, error mode 0) with
// ax_RefineFreeEdgeInFace2(face, 0); the walk's code.
int ax_RefineFreeEdgeInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0; the walk's code.
int ax_RefineFreeEdgeAll();

#endif
