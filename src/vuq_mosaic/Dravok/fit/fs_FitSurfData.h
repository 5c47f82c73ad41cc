// Weighted least-squares fit of the working surface's control points to
// points at given parameters, with a fairness term per direction; dense
// elimination for small nets, preconditioned conjugate gradients on the
// heights for sparse ones.
#ifndef FS_FIT_SURF_DATA_H
#define FS_FIT_SURF_DATA_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Status of fs_FitSurfDataToPoints.
constexpr int32_t FS_FIT_NOT_SOLVED = 0;
constexpr int32_t FS_FIT_SOLVED = 1;
constexpr int32_t FS_FIT_PARTLY_CONVERGED = 2;

// With bStart set the surface's control points are the starting values and
// receive the result; otherwise the surface is rebuilt over the given
// degrees and breakpoints from zero starting values. Status 0 leaves a
// start surface and the distances untouched. Returns 0 when it ran to the end;
// 1 the surface's control-point count differs from the planned net; 2 a
// missing array, n < 0, a cell factor below 1, a degree of FS_MAX_ORDER or
// more (beyond the evaluator) or a net beyond 32-bit indices; 10 + the u, 20 + the v knot vector's code; 30 + the normal
// matrix's, 40 + the fairness term's, 50 + the right-hand sides' code;
// 60 + the sparse build's, 70 + the conjugate gradients', 80 + the dense
// solver's code; 6 a dense solution that is not finite (points or weights
// that are not; the surface is left as it was); 90 + the evaluator's code;
// 100 + the allocation's code of a rebuilt surface.
int fs_FitSurfDataToPoints(int32_t nPoint, const double* adWeight, const double* adPoint, const double* adParam,
                           int32_t iDegreeU, int32_t iContinuityU, int32_t nBreakU, const double* adBreakU,
                           int32_t nCellFactorU, double dSmoothingU, int32_t iDegreeV, int32_t iContinuityV,
                           int32_t nBreakV, const double* adBreakV, int32_t nCellFactorV, double dSmoothingV,
                           int32_t bStart, int32_t* piStatus, FitSurfaceData* pzData, double* adDistance,
                           double* adParamOut);

#endif
