// Curve-to-curve fit: a curve with the shape of one curve and the order,
// range and every knot of another, passing within the fitting tolerance of
// the shape at points that correspond by normalised arc length.
// All routines with a code return 0 or a positive code after one
// error-stack entry; curves handed out belong to the caller (nwFreNbs).
#ifndef FT_CC_FIT3_H
#define FT_CC_FIT3_H

#include "nurbs/ft/ftDigit3.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

// adPair: point-coincidence and underflow tolerance; the thread runs under
// them and dFitTol for the call.
int ftCCFit3(const NW_CURVE* pzShape, const NW_CURVE* pzParam, double dFitTol, const double adPair[2],
             NW_CURVE** ppzOut);

// Copy of the curve, reversed when it runs against the reference.
int ftAdjCrv(const NW_CURVE* pzCurve, const NW_CURVE* pzRef, NW_CURVE** ppzOut);
int ap_AdjustClosedCurve(const NW_CURVE* pzCurve, const NW_CURVE* pzRef, NW_CURVE** ppzOut);

// Joins the fitted curves of the parts end to end.
int ftConcat(int32_t nPart, const FT_PART_CURVE* azPart, NW_CURVE** ppzOut);

int ap_GetCurveLength(const double adPair[2], const NW_CURVE* pzCurve, double* pdLength);

// Sampling density of the calling thread (samples per knot span, default 20).
int32_t* ftDigitDensityPtr(void);
int32_t ftGetDigitDensity(void);
int32_t* ftSetDigitDensity(int32_t nDensity);

} // extern "C"

#endif
