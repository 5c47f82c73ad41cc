// The tabulated-cylinder data of a surface with the current model's angle
// tolerance (model tolerance 3).
#ifndef GM_CALC_TAB_CYL_DATA_H
#define GM_CALC_TAB_CYL_DATA_H

#include "nurbs/zb/zb_types.h"

// The unit extrusion direction, its length and the profile curve (a new
// curve, nwFreNbs). The accessor's code when tolerance 3 is unreadable,
// else gr_CalcTabCylData's.
int gm_CalcTabCylData(const double adTol[3], NF_SURFACE* pzSurface, double adDir[3], double* pdLength,
                      NW_CURVE** ppzProfile);

#endif
