// An edge's curve replaced by a line when it is straight within tolerance.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the edge is left as it is.
#ifndef HL_TRYTOAPPROXIMATEEDGEINTOLINE_H
#define HL_TRYTOAPPROXIMATEEDGEINTOLINE_H

#include "hdr/ax_ElementRecord.h"

int hl_TryToApproximateEdgeIntoLine(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
