// Exact extension of a cylinder form at one boundary of its surface.
#ifndef GR_EXTEND_CYLINDER_H
#define GR_EXTEND_CYLINDER_H

#include "nurbs/zb/zb_types.h"

// Angular boundaries widen the angle by length / rad (at most a full
// turn); height boundaries move the top up or the bottom down by the
// length. *ppzNew: a new form (nfFreGeo). 0; 1 "NULL pointer
// (pzCylNew)"; 2 nfSetTol; 5 rotation flag; 6 normal-direction flag; 10
// ac_GetCylinderAll; 20 position; 30, 40, 50, 70 ac_CreateCylinder at
// position 1 to 4; 80 "Internal error " (no radius).
int gr_ExtendCylinder(const double adTol[3], const NF_SURFACE* pzSurface, const NF_CYLINDER* pzForm, int iBnd,
                      double dLength, NF_CYLINDER** ppzNew);

#endif
