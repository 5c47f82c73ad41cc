// Edges that hook sharply near an end broken at the hook, and trimmed
// surfaces with a narrow, strongly curved end strip broken off it.
// Not built yet: the body entries refuse with a record naming themselves;
// the model entries hand them every loaded body, whose refusals the walk
// logs.
#ifndef AX_BREAK_BENDING_EDGE_ALL_H
#define AX_BREAK_BENDING_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakBendingEdgeAll();
int ax_BreakBendingEdgeInBody(AX_ELEMENT* pzBody);
int ax_BreakBendingSurfaceAll();
int ax_BreakBendingSurfaceInBody(AX_ELEMENT* pzBody);

#endif
