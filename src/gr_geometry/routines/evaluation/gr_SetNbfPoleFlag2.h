// Undecided pole flags of a surface, decided and made true of its net.
#ifndef GR_SET_NBF_POLE_FLAG2_H
#define GR_SET_NBF_POLE_FLAG2_H

#include "nurbs/zb/zb_types.h"

// Flags still -1 are decided by the degeneracy check (dLimit as its
// control-polygon limit; -1 switches that test off) and stored; when a flag
// is non-zero the collapsed boundaries are made one point. A surface whose
// flags are both decided is not touched. 0; 11, 12 a flag unreadable; 13
// range unreadable; 21, 31 check of u, v failed; 22, 32 flag not stored;
// 41 moving the control points failed. Flags stored before a later failure stay.
int gr_SetNbfPoleFlag2(const double adTol[3], double dLimit, NF_SURFACE* pzSurface);
int gr_SetNbfPoleFlag(const double adTol[3], NF_SURFACE* pzSurface);

#endif
