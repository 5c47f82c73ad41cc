// Knot insertion for the boundary fitting: one knot into a curve (Boehm),
// a list of knots into every column or row of a surface, and the knots a
// refined curve has that its base lacks.
// All return 0 or a positive code after one error-stack entry; new records
// belong to the caller.
#ifndef FT_INS_QCV_H
#define FT_INS_QCV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

// New curve with t inserted once; t strictly inside the full knot range.
int ftInsQcv(const NW_CURVE* pzCurve, double t, NW_CURVE** ppzOut);

// Direction 1 inserts into the v knots (the columns), 2 into the u knots.
int ftInsQsf(const NF_SURFACE* pzSurface, int iDir, int32_t nKnot, const double* adKnot, NF_SURFACE** ppzOut);

// The refined curve's knots the base lacks, in order; the array (std::free)
// is null when there are none.
int ftNwKnot(const NW_CURVE* pzBase, const NW_CURVE* pzRefined, int32_t* pnKnot, double** ppdKnot);

} // extern "C"

#endif
