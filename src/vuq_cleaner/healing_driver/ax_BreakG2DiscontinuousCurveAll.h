// Edges broken where their curves are G2 discontinuous.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_G2_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_G2_DISCONTINUOUS_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakG2DiscontinuousCurveInBody(AX_ELEMENT* pzBody);
int ax_BreakG2DiscontinuousCurveAll();

#endif
