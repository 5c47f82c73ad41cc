// Replacing a general NURBS surface by one that carries an analytic form
// and a control net recomputed from it.
#ifndef GR_APPROXIMATE_GENERAL_SURF2_ANALYTIC3_H
#define GR_APPROXIMATE_GENERAL_SURF2_ANALYTIC3_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// Allowed forms: bit 0 plane, 1 sphere, 2 cylinder, 3 cone, 4 torus, 5
// surface of revolution, 6 tabulated cylinder (127 all).
enum : int { GR_APX_ALLOW_ALL = 127 };

// Only a general or undetermined surface is examined (with bRevisit 1 also
// a surface of revolution or a tabulated cylinder). *pbReplaced 1 with a
// new surface (nfFreNbf) when a form of the mask is recognised and the net
// is rebuilt from it; the surface itself is not replaced. iRecompute 1
// rebuilds with the corner check, 0 without. 0; 1 "NULL Pointer"; 11 type;
// 20 copy; 21 recognition; 22 to 25 the copy's type, form, rotation
// parameter, normal direction; 31 the rebuild.
int gr_ApproximateGeneralSurf2Analytic3(const GrgGeometryRoutines* pzContext, const double adTol[3],
                                        double dDistTol, double dAngleDeg, double dRecogTol, int iRecompute,
                                        NF_SURFACE* pzSurface, int bRevisit, int iMask, int* pbReplaced,
                                        NF_SURFACE** ppzNew);
// Recognition tolerance = the fitting tolerance, recompute mode 1.
int gr_ApproximateGeneralSurf2Analytic2(const GrgGeometryRoutines* pzContext, const double adTol[3],
                                        double dDistTol, double dAngleDeg, NF_SURFACE* pzSurface, int bRevisit,
                                        int iMask, int* pbReplaced, NF_SURFACE** ppzNew);
// Every form allowed.
int gr_ApproximateGeneralSurf2Analytic(const GrgGeometryRoutines* pzContext, const double adTol[3], double dDistTol,
                                       double dAngleDeg, NF_SURFACE* pzSurface, int bRevisit, int* pbReplaced,
                                       NF_SURFACE** ppzNew);

#endif
