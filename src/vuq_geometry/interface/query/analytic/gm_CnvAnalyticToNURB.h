// The NURBS surfaces of analytic forms with the current model's
// tolerances: the calculation tolerances, and model tolerance 0 as the
// open/closed distance. Each returns the conversion's result, or the
// failing tolerance accessor's code (nothing converted); the new surface
// (nfFreNbf) is written only on success.
#ifndef GM_CNV_ANALYTIC_TO_NURB_H
#define GM_CNV_ANALYTIC_TO_NURB_H

#include "nurbs/zb/zb_types.h"

int gm_CnvPlaneToNURB(const NF_PLANE* pzForm, NF_SURFACE** ppzSurface);
// iRot: rotation parameter (0 u, 1 v); iNrm: normal-direction flag.
int gm_CnvCylinderToNURB(int iRot, int iNrm, const NF_CYLINDER* pzForm, NF_SURFACE** ppzSurface);
int gm_CnvConeToNURB(int iRot, int iNrm, const NF_CONE* pzForm, NF_SURFACE** ppzSurface);
int gm_CnvSphereToNURB(int iRot, int iNrm, const NF_SPHERE* pzForm, NF_SURFACE** ppzSurface);
int gm_CnvTorusToNURB(int iRot, int iNrm, const NF_TORUS* pzForm, NF_SURFACE** ppzSurface);
int gm_CnvRevolutionToNURB(int iRot, const NF_REVOLUTION* pzForm, NF_SURFACE** ppzSurface);
int gm_CnvTabCylToNURB(int iRot, const NF_TABCYL* pzForm, NF_SURFACE** ppzSurface);

int gm_CnvHelixToNURB(int iRot, const NF_HELIX* pzForm, NF_SURFACE** ppzSurface);
// The infinite plane over its parameter square, the plane type kept; needs
// no tolerances (gr_CnvInfPlaneToNURB's codes).
int gm_CnvInfPlaneToNURB(const NF_INFINITE_PLANE* pzForm, NF_SURFACE** ppzSurface);

#endif
