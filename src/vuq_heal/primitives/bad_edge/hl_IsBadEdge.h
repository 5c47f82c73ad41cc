// Whether an edge's 3D curve has drifted off the surfaces of its faces
// beyond the model's gap tolerance: the two-face test in normal mode with
// the vertex check.
#ifndef HL_IS_BAD_EDGE_H
#define HL_IS_BAD_EDGE_H

#include "hdr/ax_ElementRecord.h"

// *pbBad 1 bad, 0 good, -1 the edge has other than two UV curves. 0; 1
// null flag; 3 the tolerances or the test failed.
int hl_IsBadEdge(AX_ELEMENT* pzEdge, int* pbBad);

#endif
