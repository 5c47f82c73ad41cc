// The failing kernel call of a second-generation operation: a record under
// the operation's name with the callee's code, then KxuRuntimeError with the
// callee's name. And the kernel services the operations take at the
// intersection's own tolerances rather than the current model's, so that an
// intersection needs no model.
#ifndef ST_KIT_SSI2_CALL_H
#define ST_KIT_SSI2_CALL_H

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/zb_types.h"

namespace vuq {

[[noreturn]] inline void st_RaiseCall(const char* acName, int iCode, const char* acCallee, const char* acFile,
                                      int iLine)
{
    KxuThrowCallFailure(acName, iCode, acCallee, acFile, iLine);
}

inline ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The curve's knots standardised (ax_NormalizeCurve at the tolerances
// given). 0 or the code of nwStdKnt.
int st_NormalizeCurve(const double adTol[3], NW_CURVE* pzCurve);

// The analytic form of the surface attached for its projections
// (gm_AttachAnalyticSurface); without a current model the forms of
// rotation come at dAngleDeg and a plane keeps its NURBS form. 0 or the
// code of the attachment.
int st_AttachAnalyticSurface(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface);

// Whether the curve lies within dTol of the surface, walked from adStartUv
// (gm_CheckCurveOnSurf4 without a uv curve, whose model tolerances only a
// uv curve reads). 0 or the code of the check.
int st_CheckCurveOnSurf(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                        const double adStartUv[2], int* pbOnSurf);

} // namespace vuq

// A non-zero result of expr fails the operation acName.
#define ST_KIT_SSI2_CALL(acName, acCallee, expr) KXU_CALL(acName, acCallee, expr)

#endif
