// Edges of a body whose gap exceeds the larger of the point and the
// maximum tolerance unstitched: edge by edge by the gap between their UV
// curves, or face by face.
#ifndef AX_UNSTITCH_ALL_GAP_EDGE_IN_BODY_H
#define AX_UNSTITCH_ALL_GAP_EDGE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// bPerEdge non-zero: every edge; 0: every face. A failing element is
// logged. 0; 1, 2, 3 the tolerances (or null body: 1); 2 the walk.
int ax_UnstitchAllGapEdgeInBody(AX_ELEMENT* pzBody, int bPerEdge);
// Every loaded body of the current model; the walk's code.
int ax_UnstitchAllGapEdge(int bPerEdge);

#endif
