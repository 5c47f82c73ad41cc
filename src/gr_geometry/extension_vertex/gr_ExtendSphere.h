// Exact extension of a sphere form at one boundary of its surface.
#ifndef GR_EXTEND_SPHERE_H
#define GR_EXTEND_SPHERE_H

#include "nurbs/zb/zb_types.h"

// Angular boundaries widen the angle by length over the radius of the
// latitude circle at the middle polar angle (not below dTolDist, the
// polar angle not below dTolAngle degrees); polar boundaries move by
// length / rad, never beyond the poles 0 and pi. *ppzNew: a new form
// (nfFreGeo). 0; 1 "NULL pointer (pSphNew)"; 2 nfSetTol; 5, 6 flags; 10
// ac_GetSphereAll; 20 position; 30, 40, 50, 70 ac_CreateSphere; 80
// "Internal error".
int gr_ExtendSphere(const double adTol[3], double dTolDist, double dTolAngle, const NF_SURFACE* pzSurface,
                    const NF_SPHERE* pzForm, int iBnd, double dLength, NF_SPHERE** ppzNew);

#endif
