// Where two NURBS curves meet, or where they come closest, and how: whether
// they run parallel, whether their directions agree, and whether the point
// is an end of a curve.
#ifndef AX_CALCULATE_INTERSECTION_POINT_BETWEEN_2_NBC_H
#define AX_CALCULATE_INTERSECTION_POINT_BETWEEN_2_NBC_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The meeting point of two curves. End flags: 0 inside, 1 at the curve's
// start, 2 at its end.
struct AX_CURVE_INTERSECTION_POINT {
    double adPnt1[3];
    double adPnt2[3];
    double dParam1;
    double dParam2;
    int32_t iEnd1;
    int32_t iEnd2;
    double dDist;
};

// Result codes of ax_CalculateIntersectionPointBetween2Nbc.
enum : int {
    AX_CCI_RC_TOL5 = 1,
    AX_CCI_RC_PARALLEL = 2,
    AX_CCI_RC_POINT_A = 3,
    AX_CCI_RC_POINT_B = 4,
    AX_CCI_RC_TANGENT_A = 21,
    AX_CCI_RC_TANGENT_B = 22,
    AX_CCI_RC_START_TANGENT_A = 31,
    AX_CCI_RC_START_TANGENT_B = 32,
};

// dTol is the intersection tolerance. Parallel curves (a constant distance
// above model tolerance 0 over a facing stretch) give the end of one curve
// and its foot on the other (*pbNotParallel 0); otherwise an intersection,
// or the nearest points. *pbSameDirection 1 when the curves run the same
// way there; *pbSeparateAlike the same, but 0 when the two points touch
// (within the third calculation tolerance). Outputs other than pzOut may be
// null. 0 or the codes above, after a record under this name.
int ax_CalculateIntersectionPointBetween2Nbc(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                                             AX_CURVE_INTERSECTION_POINT* pzOut, int* pbNotParallel,
                                             int* pbSeparateAlike, int* pbSameDirection);
// The tolerance of the parallel test: max(model tolerance 5, min(1, 0.1 x
// the shorter curve's length)). 0; 1 null output; 2 model tolerance 5; 11 /
// 12 the length of A / B.
int ax_CalcCoincTol4ParallelCheckOfCCI(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double* pdTol);

#endif
