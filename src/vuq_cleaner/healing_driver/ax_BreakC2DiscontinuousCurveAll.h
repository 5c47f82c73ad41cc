// Edges broken where their curves are C2 discontinuous.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_C2_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_C2_DISCONTINUOUS_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakC2DiscontinuousCurveInBody(AX_ELEMENT* pzBody);
int ax_BreakC2DiscontinuousCurveAll();

#endif
