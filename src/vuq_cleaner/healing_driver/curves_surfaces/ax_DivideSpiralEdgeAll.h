// Spiral edges broken into pieces that wind at most one full turn.
#ifndef AX_DIVIDE_SPIRAL_EDGE_ALL_H
#define AX_DIVIDE_SPIRAL_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// An edge without UV curves or turning less than 4 pi is left. 0; 5, 6, 7
// tolerances; 11 UV curves; 21 curve; 22 bends; 23 spiral test; 24
// trimming; 25 spiral test of the trimmed curve; 31 work array; 32 the
// breaking.
int st_DivideSpiralEdge(AX_ELEMENT* pzEdge);
// Every edge of the body (failing edges logged); the walk's code.
int ax_DivideSpiralEdgeInBody(AX_ELEMENT* pzBody);
int ax_DivideSpiralEdgeAll();

#endif
