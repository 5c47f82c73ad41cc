// Edges whose curve bends more tightly than the model allows broken where
// it does.
#ifndef AX_BREAK_HIGH_CURVATURE_CURVE_ALL_H
#define AX_BREAK_HIGH_CURVATURE_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_BreakHighCurvatureCurveAll();
// Every edge of the body, each found again by its id before it is broken
// (breaking replaces edges), error mode 0. 0; 1 "NULL pointer"; else the
// walk's own code.
int ax_BreakHighCurvatureCurveInBody(AX_ELEMENT* pzBody);

#endif
