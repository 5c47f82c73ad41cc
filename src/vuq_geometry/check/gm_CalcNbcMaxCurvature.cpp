/*
 * Forwards its arguments to gr_CalcNbcMaxCurvature and returns that code unchanged, adding no
 * checks or messages of its own.
 */
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"

#include "gr_geometry/extension_vertex/gr_CalcNbcMaxCurvature.h"

// One search serves both layers.
int gm_CalcNbcMaxCurvature(const double adTol[3], const NW_CURVE* pzCurve, double dLimit, double* pdMaxCurvature,
                           double* pdParam)
{
    return gr_CalcNbcMaxCurvature(adTol, pzCurve, dLimit, pdMaxCurvature, pdParam);
}
