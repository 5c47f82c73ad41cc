/*
 * Hands a curvature query at one parameter straight to gr_CalcNbcCurvature, with arguments and
 * return code unchanged and no checks of its own.
 */
#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"

#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"

int gm_CalcNbcCurvature(const double adTol[3], const NW_CURVE* pzCurve, double t, double adPoint[3],
                        double adFirst[3], double adNormal[3], double* pdCurvature)
{
    return gr_CalcNbcCurvature(adTol, pzCurve, t, adPoint, adFirst, adNormal, pdCurvature);
}
