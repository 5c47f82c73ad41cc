// Distinct knots of a curve with their multiplicities.
#ifndef GR_GET_NBC_KNOTS2_H
#define GR_GET_NBC_KNOTS2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Knots no more than dTol above an entry join it. An entry that reaches
// the order between the clamped ends keeps order - 1 and the value is
// listed again with multiplicity 1; the clamped end knots keep their full
// multiplicity. Both arrays (ts_free) are sized for the whole knot vector
// and handed over only on success, each when asked for. 0; 1 no count
// output; 11 counts unreadable; 12, 2 no memory (values, multiplicities);
// 13 first knot, 14 a later knot unreadable.
int gr_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue, int32_t** ppiMult);
int gr_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue);

#endif
