// Profile curve, sweep direction and sweep length of a tabulated cylinder
// read from its NURBS form.
#ifndef GR_CALC_TAB_CYL_DATA_H
#define GR_CALC_TAB_CYL_DATA_H

#include "nurbs/zb/zb_types.h"

// The surface's rotation-parameter field tells the sweep (0 along u, 1
// along v); an undecided field is decided (gm_CheckSweepDir) and stored.
// The profile (nwFreNbs) is the iso curve at the start of the sweep. 0; 1
// "Input surface is NULL"; 3 "Invalid direction flag"; 4 "Degenerated
// surface?"; else the code of the sweep decision or of nfNbsUvv.
int gr_CalcTabCylData(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, double adDir[3],
                      double* pdLength, NW_CURVE** ppzProfile);

#endif
