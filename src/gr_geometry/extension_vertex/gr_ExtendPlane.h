// Exact extension of a plane form at one boundary.
#ifndef GR_EXTEND_PLANE_H
#define GR_EXTEND_PLANE_H

#include "nurbs/zb/zb_types.h"

// The old part stays in place: at a start boundary the origin moves back
// by the length while the range end grows by it. *ppzNew: a new form
// (nfFreGeo). 0; 1 nfSetTol; 2 reading the plane; 3, 5, 4, 6 the new plane
// for boundary 1, 2, 3, 4; 7 "Invalid boundary flag".
int gr_ExtendPlane(const double adTol[3], const NF_PLANE* pzForm, int iBnd, double dLength, NF_PLANE** ppzNew);

#endif
