// Edges broken where their curves are C1 discontinuous.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_C1_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_C1_DISCONTINUOUS_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakC1DiscontinuousCurveInBody(AX_ELEMENT* pzBody);
int ax_BreakC1DiscontinuousCurveAll();

#endif
