// Recognition of the analytic form of a NURBS surface, with cylinders and
// cones of implausible size turned into surfaces of revolution.
#ifndef GR_AP_NF_AN_H
#define GR_AP_NF_AN_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dOpnClsTol replaces the
// point coincidence for the open/closed decision; dTol is the recognition
// tolerance. *piType the form code (-1 none) with *ppForm (the caller's, freed
// with nfFreGeo), *piDir the rotation or sweep direction, *piNrmDir the
// second direction flag. 0; 1 null argument; 10 open/closed; 11 the
// recognition; 12 the plausibility test; 13 the surface-of-revolution form.
int gr_ApNfAn3(const double adTol[3], double dOpnClsTol, double dTol, int iAnalysis, int bPlane, int bRotational,
               int bTabCyl, NF_SURFACE* pzSurface, int* piType, void** ppForm, int* piDir, int* piNrmDir);
// All three form kinds.
int gr_ApNfAn2(const double adTol[3], double dOpnClsTol, double dTol, int iAnalysis, NF_SURFACE* pzSurface,
               int* piType, void** ppForm, int* piDir, int* piNrmDir);
// Analysis switch 1.
int gr_ApNfAn(const double adTol[3], double dOpnClsTol, double dTol, NF_SURFACE* pzSurface, int* piType,
              void** ppForm, int* piDir, int* piNrmDir);

#endif
