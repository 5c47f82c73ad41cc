// Edges broken at the cusps of their curves.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_C0_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_C0_DISCONTINUOUS_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakC0DiscontinuousCurveInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_BreakC0DiscontinuousCurveAll(const double adTol[3]);

#endif
