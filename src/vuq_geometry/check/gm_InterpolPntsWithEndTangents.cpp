#include "vuq_geometry/check/gm_InterpolPntsWithEndTangents.h"

#include "gr_geometry/extension_vertex/gr_InterpolPntsWithEndTangents.h"

int gm_InterpolPntsWithEndTangents(const double adTol[3], int n, const double* adPoints,
                                   const double adStartTangent[3], const double adEndTangent[3], NW_CURVE** ppzCurve)
{
    return gr_InterpolPntsWithEndTangents(adTol, n, adPoints, adStartTangent, adEndTangent, ppzCurve);
}
