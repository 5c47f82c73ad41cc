// Helix surfaces (a profile swept along a helix) approximated by NURBS
// surfaces: rational quadratic or polynomial cubic in the helix direction,
// as few segments as the fitting tolerance allows.
#ifndef GR_CNV_HELIX_TO_NURB_H
#define GR_CNV_HELIX_TO_NURB_H

#include "nurbs/zb/zb_types.h"

// iRot 0 puts the helix direction (range [0, 1]) along u, else along v.
// The new surface (nfFreNbf) carries type 9, a copy of the form, its
// open/closed flags (point tolerance dOpnClsTol) and its pole flags. 0; 31
// null out; 12 reading the form; 14 gr_RotateNbs; 16 nwMtxNbs; 17
// ap_CreateHelix; 18 to 20 type, copy, attach; 21 open/closed; 22 poles.
int gr_CnvHelixToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_HELIX* pzForm,
                      NF_SURFACE** ppzSurface);

// The profile swept by dSweep radians about the axis through adOrigin
// along adAxis, rising dPitch per full turn. 0; 1 null argument; 2 to 5
// reading the profile; 6 a sweep not above 0; 7 an axis without length;
// 8 more helix columns than allowed; 9 gr_RotateNbs; 10 a weight; 11
// nfStNURB; 12 the flags; 3 no memory.
int ap_CreateHelix(const double adTol[3], int iRot, const double adOrigin[3], const double adAxis[3], double dSweep,
                   double dPitch, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface);

#endif
