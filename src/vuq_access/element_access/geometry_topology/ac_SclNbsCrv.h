// A copy of a curve scaled about a centre by one factor in x, y and z.
#ifndef AC_SCL_NBS_CRV_H
#define AC_SCL_NBS_CRV_H

#include "nurbs/zb/zb_types.h"

// *ppzCopy receives the copy (the caller frees it with nwFreNbs, also after
// a failed scaling). For a factor other than exactly 1 the copy has no
// analytic form (a line or circle announces its first change before it
// goes) and no polynomial form. 11 when the copy fails ("nwCpyNbc"), 12
// when the scaling fails ("nwSclNbs"), each with the callee's code.
int ac_SclNbsCrv(const double adTol[3], const NW_CURVE* pzCurve, const double adCentre[3], double dScale,
                 NW_CURVE** ppzCopy);

#endif
