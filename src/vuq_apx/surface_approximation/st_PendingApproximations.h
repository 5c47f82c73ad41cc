// The curve and net approximations this folder builds on, declared here
// until their own headers join the tree. Weak, so that a build without them
// links and the callers refuse with a code instead of calling nothing; once
// they are linked the real definitions are taken.
#ifndef ST_PENDING_APPROXIMATIONS_H
#define ST_PENDING_APPROXIMATIONS_H

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_types.h"

// 0 with a new curve; -1 nothing better made; positive failure.
__attribute__((weak)) int ax_ApproximateNurbsCurve3(const double adTol[3], int iMode, int bCheckRational,
                                                    int iLimitOrder, int iApxSwitch, const NW_CURVE* pzCurve,
                                                    NW_CURVE** ppzNew);
// 0 with a new surface; -1 no better surface (a copy handed out); positive
// failure.
__attribute__((weak)) int mkApNb40(const double adTol[3], double dValue, int iFlag, const NF_SURFACE* pzSurface,
                                   NF_SURFACE** ppzNew);
// *piLimitExceeded: the result would have more control points than the
// input.
__attribute__((weak)) int ax_ApproximateNbf(const double adTol[3], double dTol, double dStraightAngle,
                                            int bBoundaryCheck, int iLimitFlag, int nPassCap,
                                            const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult, int* piWithinTol,
                                            int* piLimitExceeded);
// 0 and the counts of knots removed in u and v (the result may be null
// when none went); positive failure.
__attribute__((weak)) int ax_RemoveKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnU,
                                                    int* pnV, NF_SURFACE** ppzResult);
// 0 with a new surface; negative nothing to remove; positive failure.
__attribute__((weak)) int mkRmvSeg(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

namespace vuq {

// Code of a call into an approximation that is not linked.
const int ST_APX_NOT_LINKED = 98;

template <class F>
inline bool st_Linked(F* pf)
{
    return pf != nullptr;
}

}  // namespace vuq

#endif
