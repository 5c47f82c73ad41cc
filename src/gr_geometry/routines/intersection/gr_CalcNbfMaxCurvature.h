// How strongly a surface bends: its largest absolute principal curvature,
// the range of its signed principal curvatures, the curvature at one point;
// and the curvature, tangent and principal normal of a curve at a parameter.
// The surface searches sample a grid (denser on rational directions and
// near poles), keep the best sample and refine on a finer grid around it.
#ifndef GR_CALC_NBF_MAX_CURVATURE_H
#define GR_CALC_NBF_MAX_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// adTol: point, underflow, fitting tolerance. iMode is the pole mode of the
// sampling; the double is not used; iRough 1 keeps the best sample without
// refining. *pdU, *pdV may be null. 0; 1 no curvature output; 2 type not
// readable; 11 sampling search; 12 refinement.
int gr_CalcNbfMaxCurvature2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, double dUnused, int iRough,
                            double* pdCurvature, double* pdU, double* pdV);
int gr_CalcNbfMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, double* pdCurvature,
                           double* pdU, double* pdV);
int gr_CalcNbfMaxCurvatureWithRoughFlag(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, int iRough,
                                        double* pdCurvature, double* pdU, double* pdV);
// max(|k1|, |k2|) at (u, v), -1 where it cannot be taken; always 0.
int gr_CalcNbfMaxCurvatureFor1Point(const double adTol[3], const NF_SURFACE* pzSurface, double u, double v,
                                    double* pdCurvature);
// Smallest k1 and largest k2 with their (u, v); a side is searched only when
// one of its outputs is given. 0; 2 type; 11 sampling; 15, 16 refinement.
int gr_CalcNbfSignedCurvatureRange(const double adTol[3], NF_SURFACE* pzSurface, int iRough, double* pdMin,
                                   double* pdMinU, double* pdMinV, double* pdMax, double* pdMaxU, double* pdMaxV);
// Point, first derivative, unit principal normal (zero on a straight
// stretch) and curvature of a curve at t; outputs may be null. 0; 1 the
// evaluation failed; 3 "zero tangent" when the curvature is asked there.
int gr_CalcNbcCurvature(const double adTol[3], const NW_CURVE* pzCurve, double t, double adPoint[3],
                        double adFirst[3], double adNormal[3], double* pdCurvature);

#endif
