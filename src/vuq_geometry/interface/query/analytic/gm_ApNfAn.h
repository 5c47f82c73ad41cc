// Recognising the analytic form of a NURBS surface: a plane, a surface of
// revolution (cylinder, cone, sphere, torus, general revolution) or a
// tabulated cylinder, tried in that order by the NURBS analysis library.
#ifndef GM_AP_NF_AN_H
#define GM_AP_NF_AN_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dTol the recognition
// tolerance. *piType the form code (1 plane, 2 to 6 the revolutions, 7
// tabulated cylinder) with a new form record in *ppForm (freed by the caller
// with nfFreGeo), or -1 (no form found) with null. *piRotation (optional):
// the rotation direction of a revolution or the sweep direction of a
// tabulated cylinder, else -1; *piNormalDirection (optional): the normal-
// direction flag of a revolution, else -1. The surface is not changed (the
// recognition runs on a copy). Outputs are written only on success. 0; 1
// null arguments; 2 copying the surface; 3 the recognition failed.
int gm_ApNfAn(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int* piType, void** ppForm,
              int* piRotation, int* piNormalDirection);

// The geometry routines' recognition on the surface itself (its open/closed
// flags are decided on it), with the current model's tolerance 0 for the
// open/closed decision and dTol for the recognition. iAnalysis the
// analysis switch; bPlane, bRotational, bTabCyl the form kinds tried. The
// accessor's code when tolerance 0 is unreadable, else gr_ApNfAn3's.
int gm_ApNfAn3(const double adTol[3], double dTol, int iAnalysis, int bPlane, int bRotational, int bTabCyl,
               NF_SURFACE* pzSurface, int* piType, void** ppForm, int* piRotation, int* piNormalDirection);
// All three form kinds (gr_ApNfAn2).
int gm_ApNfAn2(const double adTol[3], double dTol, int iAnalysis, NF_SURFACE* pzSurface, int* piType, void** ppForm,
               int* piRotation, int* piNormalDirection);

#endif
