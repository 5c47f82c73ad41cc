// Joining curves, and repair of curves with gaps (interior knots of full
// multiplicity where the two sides need not meet). Results are new curves
// the caller frees; inputs are never changed. Functions return 0 or a
// positive code after one error-stack entry.
#ifndef NW_JOIN_H
#define NW_JOIN_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Joins two curves whose ends meet within pnttol, reversing either as
// needed; *ppzResult must hold null.
int nwConNbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzResult);

// Curve 0 followed by curve 1 (its first point dropped), over [0, 1] with
// parameter lengths proportional to arc lengths; *ppzResult must hold null.
int nwConNb1(const ZB_TOL* pzTol, const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzResult);

// The curves joined in order; a straight gap curve is put between two
// pieces whose ends lie farther apart than dGapTol.
int nwConcatGapCurve(const ZB_TOL* pzTol, double dGapTol, int32_t n, NW_CURVE* const* apzCurve,
                     NW_CURVE** ppzResult);

// The curve cut at its gaps into clamped pieces; *pnCount 0 when there is
// nothing to do. The array is one block (hxMemAlc): the caller frees every
// curve with nwFreNbs, then the block with hxMemFre.
int nwSeparateGapCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* pnCount, NW_CURVE*** pppzPieces);

// Closes every gap by dropping one knot and one control point there;
// *piChanged 1 and a new curve when anything was removed.
int nwMakeC0Con(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piChanged, NW_CURVE** ppzResult);

// Separates at the gaps and joins again with gap curves.
int nwMakeC0ConWithFillGap(const ZB_TOL* pzTol, double dGapTol, const NW_CURVE* pzCurve, int32_t* piChanged,
                           NW_CURVE** ppzResult);

// nwMakeC0ConWithFillGap when iFill is nonzero, else nwMakeC0Con.
int nwRepairGapCurve(const ZB_TOL* pzTol, int iFill, double dGapTol, const NW_CURVE* pzCurve, int32_t* piChanged,
                     NW_CURVE** ppzResult);

} // extern "C"

#endif
