/*
 * Hands all its arguments on in the same order to gr_CalcTouchingSphere2Triangle and returns its
 * code, with no check, error report or change of its own on the way.
 */
#include "vuq_geometry/interface/utility/gm_CalcTouchingSphere2Triangle.h"

#include "gr_geometry/routines/intersection/gr_CalcTouchingSphere2Triangle.h"

int gm_CalcTouchingSphere2Triangle(double dTol, double dAngle, const double adPoint[3], const double adDir[3],
                                   const double adV0[3], const double adV1[3], const double adV2[3],
                                   double* pdRadius, double* adCentre, double* adTouch)
{
    return gr_CalcTouchingSphere2Triangle(dTol, dAngle, adPoint, adDir, adV0, adV1, adV2, pdRadius, adCentre,
                                          adTouch);
}
