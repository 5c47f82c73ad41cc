/*
 * Classifies a planar NURBS curve as a conic by forwarding to gr_cvnbco, with arguments and return
 * code unchanged.
 */
#include "vuq_geometry/interface/query/curve/ax_cvnbco.h"

#include "gr_geometry/routines/evaluation/gr_cvnbco.h"

int ax_cvnbco(const double adTol[3], NW_CURVE* pzCurve, int* piKind, double adCentre[3], double adAxis1[3],
              double adAxis2[3], double* pdStart, double* pdEnd)
{
    return gr_cvnbco(adTol, pzCurve, piKind, adCentre, adAxis1, adAxis2, pdStart, pdEnd);
}
