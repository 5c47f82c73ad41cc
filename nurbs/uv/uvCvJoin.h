// Joining curves of one order end to end: the second curve's parameters are
// shifted to continue where the first ends, and the two meet in one shared
// control point with a knot of multiplicity order - 1 (a C0 joint).
// Results are new curves the caller frees with nwFreNbs; inputs are read
// only. Functions return 0 or a positive code after one error-stack entry.
#ifndef UV_CV_JOIN_H
#define UV_CV_JOIN_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_CVJOIN_RC_NO_FIRST = 1,
    UV_CVJOIN_RC_NO_SECOND = 2,
    UV_CVJOIN_RC_ORDER = 3,
    UV_CVJOIN_RC_WEIGHT = 4,
    UV_CVJOIN_RC_GAP = 5,  // the joined ends lie farther apart than the fitting tolerance
    UV_CVJOIN_RC_ALLOC = 6,
    UV_CVJOIN_RC_OUTPUT = 7  // no output address
};

enum : int {
    UV_CONCAT_RC_COUNT = 1,
    UV_CONCAT_RC_NO_ARRAY = 2,
    UV_CONCAT_RC_NO_FIRST = 3,
    UV_CONCAT_RC_COPY = 4,
    UV_CONCAT_RC_NO_CURVE = 5,
    UV_CONCAT_RC_JOIN = 6,
    UV_CONCAT_RC_OUTPUT = 7  // no output address
};

// First curve, then the second from its second control point on; the joint
// keeps the first curve's end point. Dimension and rational flag are the
// larger of the two (-1 when either is -1). The output is written only on
// success.
int uvCvJoin(const NW_CURVE* pzCurve0, const NW_CURVE* pzCurve1, NW_CURVE** ppzJoined);

// The ncrv curves joined in order by uvCvJoin; one curve gives a copy.
// *ppzCurve stays null on failure.
int uvConcat(int32_t ncrv, NW_CURVE* const* apzCurve, NW_CURVE** ppzCurve);

} // extern "C"

#endif
