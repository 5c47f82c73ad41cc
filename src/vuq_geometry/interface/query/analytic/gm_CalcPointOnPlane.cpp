/*
 * Adds two scaled axes to an origin, component by component, so adPoint may be the adOrigin array
 * itself.
 */
#include "vuq_geometry/interface/query/analytic/gm_CalcPointOnPlane.h"

void gm_CalcPointOnPlane(const double adOrigin[3], double a, const double adAxis1[3], double b,
                         const double adAxis2[3], double adPoint[3])
{
    for (int i = 0; i < 3; ++i)
        adPoint[i] = adOrigin[i] + a * adAxis1[i] + b * adAxis2[i];
}
