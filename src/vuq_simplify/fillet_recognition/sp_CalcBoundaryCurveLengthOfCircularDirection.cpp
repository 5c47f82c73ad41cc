/*
 * Refuses every call before looking at the face or the direction, so a direction other than 0 or 1
 * gets the same refusal.
 */
#include "vuq_simplify/fillet_recognition/sp_CalcBoundaryCurveLengthOfCircularDirection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CalcBoundaryCurveLengthOfCircularDirection(AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double* /*pdRatio*/,
                                                  double* /*pdAspect*/, double* /*pdMax*/)
{
    // The three outputs keep the caller's values.
    return AX_NOT_AVAILABLE("sp_CalcBoundaryCurveLengthOfCircularDirection");
}
