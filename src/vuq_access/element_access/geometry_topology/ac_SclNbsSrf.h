// A copy of a surface scaled about a centre by one factor in x, y and z.
#ifndef AC_SCL_NBS_SRF_H
#define AC_SCL_NBS_SRF_H

#include "nurbs/zb/zb_types.h"

// As ac_SclNbsCrv: the caller frees the copy with nfFreNbf; for a factor
// other than exactly 1 its polynomial and analytic additions are freed. 11
// ("nfCpyNbf"), 12 ("nfSclNbf").
int ac_SclNbsSrf(const double adTol[3], const NF_SURFACE* pzSurface, const double adCentre[3], double dScale,
                 NF_SURFACE** ppzCopy);

#endif
