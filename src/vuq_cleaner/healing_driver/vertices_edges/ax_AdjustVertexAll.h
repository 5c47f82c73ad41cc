// The vertex adjustment of a body or of all loaded bodies: vertices moved
// back onto the ends of their edges' curves, then curve ends fitted to the
// vertices and the edges this left short deleted; optionally the faces
// whose edge curves changed are divided where they now intersect
// themselves.
#ifndef AX_ADJUST_VERTEX_ALL_H
#define AX_ADJUST_VERTEX_ALL_H

#include "hdr/ax_ElementRecord.h"

// bDivide: collect the faces of the edges whose curves the passes modify
// (degenerate curves left out) and divide them at division level 3. 0;
// 1 ax_RecalcGapTerminalInBody; 2 ax_FitEdgeToVtxInBody; 3 the division;
// 99 an exception. The curve-modify callback is removed on every path.
int ax_AdjustVertexInBody2(AX_ELEMENT* pzBody, int bDivide);
// Without the division.
int ax_AdjustVertexInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current, error mode 0.
int ax_AdjustVertexAll2(int bDivide);
int ax_AdjustVertexAll();

#endif
