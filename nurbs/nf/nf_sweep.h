// Surfaces of revolution and linear sweeps of a profile curve, and the
// thread's revolution settings (exact rational in v, type 0, or a degree-5
// polynomial approximation, type 5; the largest number of segments of a full
// turn). In every surface made here u follows the profile (order, count and
// knots copied) and v is the rotation or sweep direction; the profile is the
// v = 0 row. Functions return 0 or a positive code after one error-stack entry.
#ifndef NF_SWEEP_H
#define NF_SWEEP_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Revolution of pzProfile about the axis through adAxisPoint along adAxisDir by
// dAngle radians; *ppzSurface must hold null.
int nfRvlNbs(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3], double dAngle,
             const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface);

// Exact rational revolution of nSeg segments of 2 * dHalfAngle each.
int ap_CreateRevolution(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3], double dHalfAngle,
                        int32_t nSeg, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface);

// Degree-5 revolution of nSeg pieces of dSegAngle each.
int ap_CreateRevolutionDim5(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3], int32_t nSeg,
                            double dSegAngle, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface);

// Ruled surface between the profile and the profile moved by adVec;
// *ppzSurface must hold null. A two-dimensional profile is swept as lying
// in z = 0, by all three components of adVec.
int nfSweepf(const ZB_TOL* pzTol, const NW_CURVE* pzProfile, const double adVec[3], NF_SURFACE** ppzSurface);

// Copies the profile's control points into row v = iRow (0 or 1) of pzSurface.
int CpyNbf(int iRow, const NW_CURVE* pzProfile, NF_SURFACE* pzSurface);

int nfGetRevCptType(int* piType);
int nfSetRevCptType(int iType);
int nfGetRevMaxNumSeg(int* pnSeg);
// Table count nSeg + 1 and largest angle a full turn; not validated.
int nfSetRevMaxNumSeg(int nSeg);

} // extern "C"

#endif
