// The largest curvature of a NURBS surface (gr_CalcNbfMaxCurvature2 and
// gr_CalcNbfMaxCurvatureFor1Point, whose codes these return). dUnused is
// handed on; the routine does not use it. pdU and pdV may be null.
#ifndef GM_CALC_NBF_MAX_CURVATURE_H
#define GM_CALC_NBF_MAX_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// iMode the sampling mode; bRough 1 the largest sample without refinement.
int gm_CalculateMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, int iMode, double dUnused, int bRough,
                             double* pdCurvature, double* pdU, double* pdV);
// Sampling mode 0.
int gm_CalcNbfMaxCurvature2(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, int bRough,
                            double* pdCurvature, double* pdU, double* pdV);
// Sampling mode 0, refined from the best sample.
int gm_CalcNbfMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, double* pdCurvature,
                           double* pdU, double* pdV);
// The larger absolute principal curvature at (u, v), -1 when it cannot be computed.
int gm_CalcNbfMaxCurvatureFor1Point(const double adTol[3], const NF_SURFACE* pzSurface, double u, double v,
                                    double* pdCurvature);

#endif
