/*
 * Makes a new curve from the given one with one end moved to a target point, or a plain copy when
 * that end is already close enough or no target is given. The end is evaluated first, and its
 * distance to the target picks between copying and refitting. Failures push an error and return a
 * nonzero code, leaving the output null.
 */
#include "vuq_geometry/check/end_fit/ax_ft1end.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int ax_ft1end(const double adTol[3], int iEnd, const double* adTarget, NW_CURVE* pzCurve, NW_CURVE** ppzNew)
{
    const char* const acName = "ax_ft1end";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before the argument check, so a caller that passes an output pointer finds null
        // after any error return.
        if (ppzNew != nullptr)
            *ppzNew = nullptr;
        if (adTol == nullptr || pzCurve == nullptr || ppzNew == nullptr) {
            erPush(acName, 11, "err in nwGtPtVc()");
            return 11;
        }
        gmThreadTolerances zScope;
        if (!zScope.Set(adTol)) {
            erPush(acName, 21, "err in nfSetTol()");
            return 21;
        }
        // A failure here is only warned about; the work goes on with the curve.
        if (ac_PrepareNbcPolynomial(pzCurve) != 0)
            ax_Warn(acName, 1, "ac_PrepareNbcPolynomial");
        // Any value other than 1 selects the far end.
        const int fEnd = iEnd == 1 ? 1 : 2;
        // The curve's domain runs between these two knots: with order 4 and 6 control points,
        // knot[3] to knot[6].
        const double t = fEnd == 1 ? pzCurve->knot[pzCurve->mord - 1] : pzCurve->knot[pzCurve->ncpnt];
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adP[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0) {
            erPush(acName, 11, "err in nwGtPtVc()");
            return 11;
        }
        // With adTol[1] = 0.01, a target off by (0.003, 0.004, 0) is 0.005 away, so the end stays.
        const bool bStays = adTarget == nullptr ||
                            std::sqrt((adTarget[0] - adP[0]) * (adTarget[0] - adP[0]) +
                                      (adTarget[1] - adP[1]) * (adTarget[1] - adP[1]) +
                                      (adTarget[2] - adP[2]) * (adTarget[2] - adP[2])) <= adTol[1];
        NW_CURVE* pzOut = nullptr;
        if (bStays) {
            if (nwCpyNbs(pzCurve, &pzOut) != 0) {
                erPush(acName, 12, "unknown error.");
                return 12;
            }
        } else if (ftCvPtF6(pzCurve, fEnd, adTarget, 0, 1, &zTol, &pzOut) != 0) {
            // The library's one-end move: displacement, segment search,
            // partial curve and its adjustment in one call.
            nwFreNbs(&pzOut);
            erPush(acName, 7, "err in ft_adjseg()");
            return 7;
        }
        *ppzNew = pzOut;
        return 0;
    });
}
