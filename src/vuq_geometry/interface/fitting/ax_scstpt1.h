// The nearest point of a surface by one sampling pass (gr_scstpt1_opt),
// under the current model's coincidence tolerance.
#ifndef AX_SCSTPT1_H
#define AX_SCSTPT1_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. iMode is the no-fallback
// flag (-1 then answers "no grid point"), iOption the pole mode. Outputs may
// be null; *piExtra (no further answer of the search) is set to 0. The
// search's code is passed on; 1 also for a null argument or no model.
int ax_scstpt1_opt(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int iMode, int iOption,
                   double adFoot[3], double adUv[2], double* pdDist, int* piExtra);
// Option 0.
int ax_scstpt1(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurface, int iMode, double adFoot[3],
               double adUv[2], double* pdDist, int* piExtra);

#endif
