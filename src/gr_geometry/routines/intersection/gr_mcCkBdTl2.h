// The boundary flag of a 3D curve lying on a surface.
#ifndef GR_MC_CK_BD_TL2_H
#define GR_MC_CK_BD_TL2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// *piFlag: 0 on no boundary; 1 v-start, 2 v-end, 3 u-start, 4 u-end
// covered wholly, 11 to 14 the same in part; -1 when two boundaries fit
// equally well. Degenerate boundaries are not tested. A maximum distance
// that is not positive is defaulted. The calling thread's tolerances are
// restored. 0 or the failing callee's code.
int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3, double dTol,
              double dMaxDist, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t iPoleMode, int32_t* piFlag);
// Maximum distance -1, pole mode 0.
int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3, double dTol,
              NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t* piFlag);
// As above with the tolerance 5 times the fitting value, at most 0.01.
int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
              NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t* piFlag);

#endif
