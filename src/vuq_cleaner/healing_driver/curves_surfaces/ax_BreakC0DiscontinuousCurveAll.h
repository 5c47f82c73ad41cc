// Edges broken at the cusps of their curves (level 1, geometric test).
#ifndef AX_BREAK_C0_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_C0_DISCONTINUOUS_CURVE_ALL_H
#include "hdr/ax_ElementRecord.h"
// adTol: the calculation tolerances of the run. 0, or the walk's code.
int ax_BreakC0DiscontinuousCurveInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_BreakC0DiscontinuousCurveAll(const double adTol[3]);
int ax_BreakC0DiscontinuousCurveOfEdge(const double adTol[3], AX_ELEMENT* pzEdge);
#endif
