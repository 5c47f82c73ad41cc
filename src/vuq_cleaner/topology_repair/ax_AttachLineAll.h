// Edge curves marked as lines, circles or ellipses get their analytic data
// computed again from their NURBS form; a curve that no longer has the
// form loses the mark, and is turned into Bezier form (switch 46
// NURBS_CV_BEZIER, knots reset by switch 80) with the UV curves of its
// edge's loops made again (switch 44 UV_WRITE_SWITCH).
#ifndef AX_ATTACH_LINE_ALL_H
#define AX_ATTACH_LINE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_AttachLineAll();
// The body's edges; a failing edge is logged and passed over. 0, or the
// walk's own code.
int ax_AttachLineInBody(AX_ELEMENT* pzBody);
int ax_AttachCircleAll();
int ax_AttachCircleInBody(AX_ELEMENT* pzBody);
int ax_AttachEllipseAll();
int ax_AttachEllipseInBody(AX_ELEMENT* pzBody);

// One edge whose curve has the analytic type (1 line, 3 circle, 4
// ellipse); other edges are left. 0; -100 an edge marked forbid-change;
// else the failing step's code (logged).
int st_AttachAnalyticLine(AX_ELEMENT* pzEdge, int iType);

#endif
