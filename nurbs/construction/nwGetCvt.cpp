/*
 * Computes the radius-of-curvature vector from the first two derivatives at t, once a span search
 * has accepted the parameter, and gives a marker vector where the curve does not bend.
 */
#include "nurbs/construction/nwGetCvt.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

using hx::Cross;

double Norm(const double* a)
{
    return hx::Len(a);
}

} // namespace

extern "C" int nwGetCvt(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, double adVec[3])
{
    if (pzTol == nullptr || pzCurve == nullptr || adVec == nullptr)
        return zb::Fail("nwGetCvt", 11, "ER__GETIS");
    int32_t iSpan = 0;
    int iRet = nwGetIs(pzTol, t, &iSpan, pzCurve);
    if (iRet != 0)
        return zb::Fail("nwGetCvt", 10 * iRet + 1, "ER__GETIS");
    double P[3], D1[3], D2[3] = {0, 0, 0};
    iRet = nwCvDiff(pzTol, pzCurve->mord > 2 ? 2 : 1, t, pzCurve, P, D1, D2);
    if (iRet != 0)
        return zb::Fail("nwGetCvt", 10 * iRet + 2, "ER__DBRVC");
    if (pzCurve->mord <= 2)
        D2[0] = D2[1] = D2[2] = 0.0;
    const double e = pzTol->undflw;
    double N[3], W[3];
    Cross(D1, D2, N);
    Cross(N, D1, W);
    const double dN = Norm(N), dW = Norm(W);
    if (Norm(D2) < e || dW < e || dN < e) {
        adVec[0] = adVec[1] = adVec[2] = 1.0 / e;
        return -1;
    }
    const double d1 = Norm(D1);
    // W has length dN * d1, so W * f has length d1^3 / dN, the radius. A circle of radius 3 run by
    // angle has d1 = 3, dN = 9, dW = 27, hence f = 1/9 and length 3.
    const double f = d1 * d1 * d1 / dN / dW;
    for (int c = 0; c < 3; ++c)
        adVec[c] = W[c] * f;
    return 0;
}
