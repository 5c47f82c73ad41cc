// The records the curve-curve intersection and its callers exchange.
#ifndef GR_CURVE_INTERSECTION_RECORDS_H
#define GR_CURVE_INTERSECTION_RECORDS_H

#include "gr_geometry/routines/intersection/CurveIntersectionOptionBlock.h"
#include "nurbs/analysis/itCCbisrch.h"

#include <cstdint>

// aiFlag[2 * terminal of A + terminal of B] (0 start, 1 end) is non-zero
// when those two terminals are joined.
struct ConnectionFlags {
    int32_t aiFlag[4];
};

// Positions in CurveIntersectionOptions::aiValue.
enum GrCurveIntersectionOption {
    GR_CIO_EXCLUDE_CONNECTION_POINT = 0,
    GR_CIO_FINE_OVERLAP_TOLERANCE = 1,
    GR_CIO_CHECK_CONNECTION = 2,
    GR_CIO_ACCEPT_TANGENT_AT_CONNECTION = 3,
    GR_CIO_OVERLAP_SWITCH = 4,
    GR_CIO_ROUGH_ESTIMATE_MODE = 5
};

// Points on A and B, their parameters, terminal status (1 start, 2 end,
// 0 inside) and distance: the record the library's bisection fills.
using CurveBisectionResult = IT_CC_RESULT;

#endif
