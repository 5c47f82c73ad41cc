/*
 * Turns a local axis pair by forwarding to gr_RotateLocalAxis and returning its code unchanged,
 * with no checks or logging added.
 */
#include "vuq_geometry/interface/query/analytic/gm_RotateLocalAxis.h"

#include "gr_geometry/routines/intersection/gr_RotateLocalAxis.h"

int gm_RotateLocalAxis(double dAngle, const double adU[3], const double adV[3], const double adN[3],
                       double adNewU[3], double adNewV[3])
{
    return gr_RotateLocalAxis(dAngle, adU, adV, adN, adNewU, adNewV);
}
