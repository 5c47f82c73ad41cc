/*
 * Offers one curvature search, gr_CalcNbfMaxCurvature2, with fewer and fewer arguments:
 * gm_CalculateMaxCurvature passes them all, gm_CalcNbfMaxCurvature2 fixes the mode at 0, and
 * gm_CalcNbfMaxCurvature fixes bRough at 0 too. The single-point call has its own routine.
 * Arguments are neither checked nor logged here, so the gr_ codes reach the caller as they are.
 */
#include "vuq_geometry/interface/query/surface/gm_CalcNbfMaxCurvature.h"

#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"

int gm_CalculateMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, int iMode, double dUnused, int bRough,
                             double* pdCurvature, double* pdU, double* pdV)
{
    return gr_CalcNbfMaxCurvature2(adTol, pzSurface, iMode, dUnused, bRough, pdCurvature, pdU, pdV);
}

int gm_CalcNbfMaxCurvature2(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, int bRough,
                            double* pdCurvature, double* pdU, double* pdV)
{
    return gr_CalcNbfMaxCurvature2(adTol, pzSurface, 0, dUnused, bRough, pdCurvature, pdU, pdV);
}

int gm_CalcNbfMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, double* pdCurvature,
                           double* pdU, double* pdV)
{
    return gr_CalcNbfMaxCurvature2(adTol, pzSurface, 0, dUnused, 0, pdCurvature, pdU, pdV);
}

int gm_CalcNbfMaxCurvatureFor1Point(const double adTol[3], const NF_SURFACE* pzSurface, double u, double v,
                                    double* pdCurvature)
{
    return gr_CalcNbfMaxCurvatureFor1Point(adTol, pzSurface, u, v, pdCurvature);
}
