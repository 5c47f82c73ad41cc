// Approximating a general NURBS surface by an analytic one: the form the
// surface is recognised as (planes so far) within the current model's
// tolerance 0 (distance; model tolerance 3, the angle, is read too), and a
// new surface recomputed from that form.
#ifndef GM_APPROXIMATE_GENERAL_SURF2_ANALYTIC_H
#define GM_APPROXIMATE_GENERAL_SURF2_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

// Allowed forms of the mask: bit 0 plane, 1 sphere, 2 cylinder, 3 cone, 4
// torus, 5 surface of revolution, 6 tabulated cylinder.
enum : int { GM_APX_ALLOW_PLANE = 1, GM_APX_ALLOW_ALL = 127 };

// adTol: point coincidence, underflow, fitting. Only a general or
// undetermined surface is examined (with bRevisit 1 also a surface of
// revolution or a tabulated cylinder). *pbReplaced 1 with a new surface in
// *ppzNew (freed by the caller with nfFreNbf) when a form of the mask was
// found, else 0. The surface is not changed. 0; 1 null outputs ("NULL
// Pointer"); a model tolerance's code; 11 the type; 21 the recognition; 31
// the recomputation.
int gm_ApproximateGeneralSurf2Analytic2(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit, int iMask,
                                        int* pbReplaced, NF_SURFACE** ppzNew);

#endif
