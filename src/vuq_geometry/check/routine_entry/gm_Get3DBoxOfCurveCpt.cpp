/*
 * Forwards to nwGet3DBoxFromCpt; control points can lie off the curve, so the box may be loose.
 */
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"

#include "nurbs/zb/zb_box.h"

int gm_Get3DBoxOfCurveCpt(double dEps, double dMargin, const NW_CURVE* pzCurve, double adBox[6])
{
    return nwGet3DBoxFromCpt(dEps, dMargin, pzCurve, adBox);
}
