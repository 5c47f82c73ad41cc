// One common knot vector for a group of curves of one order, by knot
// insertion, so that they can be the sections of one surface.
#ifndef GM_MAKE_CURVES_SAME_KNOT_H
#define GM_MAKE_CURVES_SAME_KNOT_H

#include "nurbs/zb/zb_types.h"

// apzCurve: n curves of one order over one parameter range; knots are
// compared by value within the model's underflow tolerance. A curve that
// gains knots is replaced by a new record (the old one is freed); the others
// keep their records. The replacements are made only when the whole group
// succeeded, so a failure leaves every curve as it was. 0; 1 "NULL pointer";
// 11 gathering the knots into the first curve; 12 handing them to the
// others (curves of different order fail here or at 11); 99 an exception.
int gm_MakeCurvesSameKnot(int n, NW_CURVE** apzCurve);

#endif
