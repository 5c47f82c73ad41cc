// A tiny, almost straight edge curve replaced by a line, with tolerances
// from the model.
#ifndef HL_APPROXIMATE_TINY_CURVE_INTO_LINE_H
#define HL_APPROXIMATE_TINY_CURVE_INTO_LINE_H

#include "hdr/ax_ElementRecord.h"

// hl_TryToApproximateEdgeIntoLine with factors 2 and the model's
// TolFactor4ApxCurveIntoLine (2 when not positive), keeping smooth
// connections. Its result.
int hl_ApproximateTinyCurveIntoLine(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
