// Control points of collapsed boundaries moved onto one common point.
#ifndef GR_MAINTAIN_DEGEN_CPT_H
#define GR_MAINTAIN_DEGEN_CPT_H

#include "nurbs/zb/zb_types.h"

// Pole flags 1 (start), 2 (end) or 3 (both) per direction: each collapsed
// boundary row of pzSurface goes to the mean Cartesian point of the same
// row of pzReference (the surface itself when null) as it was at the call,
// each point keeping its weight. The net is written back, the cached
// additions dropped and both flags stored as given. *pbChanged (optional)
// is 1 when a boundary was processed. 0; 1, 4 counts of the surface, the
// reference unreadable; 2 no memory; 3 net unreadable; 11 a u-start point,
// 12 another boundary point of the reference unreadable; 21 net, 22 u
// flag, 23 v flag not stored (also for a flag outside -1 to 3, refused at
// entry). Before step 21 the surface is unchanged.
int gr_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, const NF_SURFACE* pzReference,
                        NF_SURFACE* pzSurface, int* pbChanged);
int gr_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, NF_SURFACE* pzSurface);

#endif
