// Edges of a body broken where they pass through a surface pole.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_BREAK_EDGE_AT_POLE_IN_BODY_H
#define AX_BREAK_EDGE_AT_POLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakEdgeAtPoleInBody(AX_ELEMENT* pzBody, int iFlag, int iValue);

#endif
