#include "nurbs/nw/nw_ratflag.h"

#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

extern "C" int nwStRatF(const ZB_TOL* pzTol, NW_CURVE* pzCurve)
{
    if (pzTol == nullptr || pzCurve == nullptr || pzCurve->cpnt == nullptr || pzCurve->ncpnt <= 0) {
        erPush("nwStRatF", 1, "No input NURBS curve ?");
        return 1;
    }
    if (pzCurve->ratflg != -1)
        return 0;
    // An undetermined flag is stored with weights (3 numbers a 2D point,
    // 4 a 3D one), so every layout read here carries its weight last.
    int32_t nComponent = 0;
    nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, &nComponent);
    int32_t iRat = 0;
    for (int32_t i = 0; i < pzCurve->ncpnt && iRat == 0; ++i) {
        // Negated so that a NaN weight counts as rational.
        if (!(std::fabs(pzCurve->cpnt[static_cast<size_t>(i) * nComponent + nComponent - 1] - 1.0) <=
              pzTol->undflw))
            iRat = 1;
    }
    // A 2D curve found polynomial drops its weights: the flag and the
    // storage change together, through the change header.
    if (nwMdDmRtCp(pzTol, pzCurve->dim, iRat, pzCurve) != 0) {
        erPush("nwStRatF", 2, "err in nwMdDmRtCp()");
        return 2;
    }
    return 0;
}
