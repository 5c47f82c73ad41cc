#include "nurbs/nw/nw_break.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>

namespace {

// Model units, on purpose independent of the thread's tolerances: callers use
// the answer to drop boundary curves that are points at any scale of model.
const double c_dDegenerateSize = 1e-4;
// The first weight is checked against a fixed floor, later ones against the
// thread's underflow tolerance.
const double c_dFirstWeightFloor = 1e-14;

int Fail(int iCode, const char* acComment)
{
    return zb::Fail("nwCvDegn", iCode, acComment);
}

} // namespace

extern "C" int nwCvDegn(const NW_CURVE* pzCurve, int* piDegenerate)
{
    if (pzCurve == nullptr || pzCurve->cpnt == nullptr || pzCurve->ncpnt < 1)
        return Fail(1, "illegal inputs ( crvp == NULL )  ");
    double ad[4];
    nwGetXYZW(pzCurve, 0, ad);
    if (std::fabs(ad[3]) < c_dFirstWeightFloor)
        return Fail(2, "invalid weight (zero or negative)");
    double adMin[3], adMax[3];
    for (int c = 0; c < 3; ++c)
        adMin[c] = adMax[c] = ad[c] / ad[3];
    const double dUndflw = zbGetUflTol();
    for (int32_t i = 1; i < pzCurve->ncpnt; ++i) {
        nwGetXYZW(pzCurve, i, ad);
        if (std::fabs(ad[3]) < dUndflw)
            return Fail(3, "invalid weight (zero or negative)");
        for (int c = 0; c < 3; ++c) {
            const double d = ad[c] / ad[3];
            adMin[c] = std::fmin(adMin[c], d);
            adMax[c] = std::fmax(adMax[c], d);
        }
    }
    if (piDegenerate != nullptr) {
        bool bSmall = true;
        for (int c = 0; c < 3; ++c)
            bSmall = bSmall && adMax[c] - adMin[c] < c_dDegenerateSize;
        *piDegenerate = bSmall ? 1 : 0;
    }
    return 0;
}
