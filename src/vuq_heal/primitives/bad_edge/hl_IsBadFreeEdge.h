// Whether an edge used by one face has drifted off that face's surface,
// with the gap marks kept as the two-face test keeps them.
#ifndef HL_IS_BAD_FREE_EDGE_H
#define HL_IS_BAD_FREE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// dTol < 0: the larger of model tolerances 2 and 11. The edge's first UV
// curve is tested. *pbBad 1 bad, 0 good. 0; 1 null pointer (also the edge); 2, 3 model
// tolerance 2, 11; 11 first UV curve; 12 gap mark; 31 edge curve; 32
// surface; 16 2D curve; 17 start point of the 2D curve; 33 curve-on-surface
// test; 34 writing the gap mark.
int hl_IsBadFreeEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad);

#endif
