#include "nurbs/nw/nw_ratflag.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

extern "C" int nwStRatF(const ZB_TOL* pzTol, NW_CURVE* pzCurve)
{
    if (pzTol == nullptr || pzCurve == nullptr) {
        erPush("nwStRatF", 1, "illegal inputs");
        return 1;
    }
    if (pzCurve->ratflg == 0 || pzCurve->ratflg == 1)
        return 0;
    if (pzCurve->cpnt == nullptr || pzCurve->ncpnt <= 0) {
        erPush("nwStRatF", 2, "illegal inputs ( ncpnt )");
        return 2;
    }
    int32_t nComponent = 0;
    nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, &nComponent);
    // Only layouts that carry a weight (the last number of each point).
    int32_t iRat = 0;
    if (nComponent == 3 || nComponent == 4) {
        for (int32_t i = 0; i < pzCurve->ncpnt && iRat == 0; ++i) {
            if (std::fabs(pzCurve->cpnt[i * nComponent + nComponent - 1] - 1.0) > pzTol->undflw)
                iRat = 1;
        }
    }
    pzCurve->ratflg = iRat;
    return 0;
}
