// Edges broken at the interior knots where their curves are only
// C1 (knots of too high multiplicity).
#ifndef AX_BREAK_C2_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_C2_DISCONTINUOUS_CURVE_ALL_H
#include "hdr/ax_ElementRecord.h"
// 0, or the walk's code.
int ax_BreakC2DiscontinuousCurveInBody(AX_ELEMENT* pzBody);
int ax_BreakC2DiscontinuousCurveAll();
#endif
