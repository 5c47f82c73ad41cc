// Moving the vertices of a body's edges back onto the ends of their curves
// (ax_mdedvx), edges with a degenerate curve left out.
#ifndef AX_RECALC_GAP_TERMINAL_IN_BODY_H
#define AX_RECALC_GAP_TERMINAL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the edge's curve; 12 its degenerate flag; 13 ax_mdedvx.
int st_RecalcGapTerminal(AX_ELEMENT* pzEdge);
// Every edge (progress 0 to 100); a failing edge is logged and the walk
// goes on. 1 null body, else the walk's code.
int ax_RecalcGapTerminalInBody(AX_ELEMENT* pzBody);

#endif
