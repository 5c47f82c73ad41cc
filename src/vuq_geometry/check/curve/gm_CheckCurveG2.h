// Curvature continuity of a curve at its knots of high multiplicity.
#ifndef GM_CHECK_CURVE_G2_H
#define GM_CHECK_CURVE_G2_H

#include "nurbs/zb/zb_types.h"

// Every interior distinct knot (values closer than adTol[1] are one) of
// multiplicity at least order - 2 is rated: 0 curvature-continuous, up to
// 2 the relative difference of the radii on the two sides, 2 not
// tangent-continuous within dAngle (radians), 3 one side straight and the
// other not. *pnCount the knots rated; the arrays (ax_free) and the
// positions of the smallest and largest rating (the first on ties) are
// handed out, where asked, only when it is above 0. 0; 1 null count; 11
// order; 12 knots; 13 no memory; 21 multiplicity; 22 junction test.
int gm_CheckCurveG2(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, int* pnCount, double** ppdKnots,
                    double** ppdRatings, int* piMin, int* piMax);

#endif
