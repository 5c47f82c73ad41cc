// Keeping the control points at the poles of a NURBS surface coinciding,
// with a report of whether any had to move.
#ifndef GM_MAINTAIN_DEGEN_CPT2_H
#define GM_MAINTAIN_DEGEN_CPT2_H

#include "nurbs/zb/zb_types.h"

// Collapses the boundaries that the surface's own pole flags name (flags
// -1 count as none) onto their common point; *piMoved 1 when a control
// point changed. 0; 1 null argument ("NULL pointer"); the collapsing
// routine's code otherwise.
int gm_MaintainDegenCpt2(const double adTol[3], NF_SURFACE* pzSurface, int* piMoved);

#endif
