// Edges broken where their curves are G2 discontinuous (level 2, geometric
// test; gaps above 0.01, or the model's G2 gap tolerance when above 0).
#ifndef AX_BREAK_G2_DISCONTINUOUS_CURVE_ALL_H
#define AX_BREAK_G2_DISCONTINUOUS_CURVE_ALL_H
#include "hdr/ax_ElementRecord.h"
// 0; 11 tolerances; or the walk's code.
int ax_BreakG2DiscontinuousCurveInBody(AX_ELEMENT* pzBody);
int ax_BreakG2DiscontinuousCurveAll();
#endif
