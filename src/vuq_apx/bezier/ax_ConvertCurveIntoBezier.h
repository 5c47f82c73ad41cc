// Conversion of a curve element into piecewise Bezier form: a non-rational
// NURBS curve whose interior knots all have multiplicity order - 1. Really
// rational curves and curves above the order limit are approximated first.
#ifndef AX_CONVERT_CURVE_INTO_BEZIER_H
#define AX_CONVERT_CURVE_INTO_BEZIER_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: distance, small, approximation tolerance; for this curve only the
// third is the strict fit tolerance of an isolated edge while the model asks
// not to move them (the caller's record is not changed). bResetKnot also processes curves already in Bezier form and gives
// them knots that follow their geometry. Lines, circles and ellipses whose
// form switch is on are left alone. 0, or the failing callee's code (the
// element keeps its geometry).
int ax_ConvertCurveIntoBezier(const double adTol[3], int bResetKnot, AX_ELEMENT* pzCurve);

// *pbApprox 1 when the curve is really rational or its order is above the
// switch APX_LMT_CRV_ORD (when set). 0, or the code of the failing reader.
int CheckCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pbApprox);

// *pbSkip 1 for a line, circle or ellipse whose form switch is on. 0; 1
// "NULL pointer".
int ax_CheckCurveTypeToSkipApx(int iType, int* pbSkip);

#endif
