// Approximating a general NURBS surface by an analytic one: the geometry
// routines' recognition and rebuild (gr_ApproximateGeneralSurf2Analytic3)
// under a settings context of the current model, with its tolerance 0
// (distance) and 3 (angle, degrees).
#ifndef GM_APPROXIMATE_GENERAL_SURF2_ANALYTIC_H
#define GM_APPROXIMATE_GENERAL_SURF2_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

// Allowed forms of the mask: bit 0 plane, 1 sphere, 2 cylinder, 3 cone, 4
// torus, 5 surface of revolution, 6 tabulated cylinder.
enum : int { GM_APX_ALLOW_PLANE = 1, GM_APX_ALLOW_ALL = 127 };

// adTol: point coincidence, underflow, fitting; dRecogTol the recognition
// tolerance; iRecompute 1 rebuilds with the corner check, 0 without. Only a
// general or undetermined surface is examined (with bRevisit 1 also a
// surface of revolution or a tabulated cylinder). *pbReplaced 1 with a new
// surface in *ppzNew (freed by the caller with nfFreNbf) when a form of the
// mask was found, else 0. The surface is not changed (the recognition runs
// on a copy). 0; a model tolerance's code; 1 null arguments ("NULL
// Pointer"); 2 copying the surface; else gr_ApproximateGeneralSurf2Analytic3's
// code (11 type, 21 recognition, 31 rebuild, ...).
int gm_ApproximateGeneralSurf2Analytic3(const double adTol[3], double dRecogTol, int iRecompute,
                                        const NF_SURFACE* pzSurface, int bRevisit, int iMask, int* pbReplaced,
                                        NF_SURFACE** ppzNew);
// Recognised within the model's distance tolerance (the fitting tolerance
// when that is not positive), rebuilt with the corner check.
int gm_ApproximateGeneralSurf2Analytic2(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit, int iMask,
                                        int* pbReplaced, NF_SURFACE** ppzNew);
// Every form allowed, recognised within the fitting tolerance.
int gm_ApproximateGeneralSurf2Analytic(const double adTol[3], const NF_SURFACE* pzSurface, int bRevisit,
                                       int* pbReplaced, NF_SURFACE** ppzNew);

#endif
