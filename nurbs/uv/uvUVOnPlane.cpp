/*
 * Converts a 3D curve on a planar surface into a 2D parameter curve by mapping its control points
 * into the plane's axes. The map is affine, so order, knots and weights carry over and no fitting
 * is needed. A result of -1 means the plane or the curve does not suit this route, while positive
 * codes of its own mark bad input or lack of memory. The output pointer is cleared first, so it is
 * null on those early returns.
 */
#include "nurbs/uv/uvUVOnPlane.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_analytic_projection.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <new>
#include <memory>

namespace {

// 1 for a null point, -1 outside [-h, 1 + h] in u or v, else 0.
int st_IsInUnitSquare(const double* adUv)
{
    if (adUv == nullptr)
        return 1;
    const double h = 0.5 * zbGetUflTol();
    for (int k = 0; k < 2; ++k)
        if (adUv[k] < -h || adUv[k] > 1.0 + h)
            return -1;
    return 0;
}

using hx::Dot;

} // namespace

extern "C" int uvUVOnPlane(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, NW_CURVE** ppzUv)
{
    if (ppzUv == nullptr)
        return 5;
    *ppzUv = nullptr;
    if (pzTol == nullptr || !nwIsSoundRecord(pzCurve))
        return 5;
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0 || iType != NF_TYPE_PLANE)
        return 1;

    double adO[3], adU[3], adV[3];
    int iPlane = 0;
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    if (const int iRc = nfIsPlaneCoordinated(adPair, pzSurface, adO, adU, adV, &iPlane))
        return iRc;
    if (iPlane == 0)
        return -1;
    // The axes need not have unit length: with an axis of length 2, an offset of 1 along it gives
    // 2 / 4 = 0.5. The negated comparisons reject NaN along with zero.
    const double dUU = Dot(adU, adU), dVV = Dot(adV, adV);
    if (!(dUU > 0.0) || !(dVV > 0.0))
        return -1;

    const size_t n = static_cast<size_t>(pzCurve->ncpnt);
    std::unique_ptr<double[]> pdPoint(new (std::nothrow) double[4 * n]);
    if (!pdPoint)
        return 2;
    for (size_t i = 0; i < n; ++i) {
        double adQ[4];
        nwGetXYZW(pzCurve, static_cast<int32_t>(i), adQ);
        const double w = pzCurve->ratflg == 0 ? 1.0 : adQ[3];
        // A weight at or below the tolerance is not divided out; such a point is mapped and stored
        // as it stands.
        const bool bWeighted = w > pzTol->undflw;
        double adP[3] = {adQ[0], adQ[1], adQ[2]};
        if (bWeighted)
            for (double& d : adP)
                d /= w;
        const double adD[3] = {adP[0] - adO[0], adP[1] - adO[1], adP[2] - adO[2]};
        double adUv[2] = {Dot(adD, adU) / dUU, Dot(adD, adV) / dVV};
        // Tests control points, not the curve, so a curve inside the square is refused too if one
        // of its control points lies outside.
        if (st_IsInUnitSquare(adUv) != 0)
            return -1;
        // Back to weighted coordinates, matching the weight stored beside them.
        if (bWeighted)
            adUv[0] *= w, adUv[1] *= w;
        double* pd = pdPoint.get() + 4 * i;
        pd[0] = adUv[0], pd[1] = adUv[1], pd[2] = 0.0, pd[3] = w;
    }

    // Settled before the flag is handed to the new curve; this can change the input curve, which
    // is why it is not const.
    if (pzCurve->ratflg == -1)
        if (const int iRc = nwStRatF(pzTol, pzCurve))
            return iRc;
    zbMarkChanged(&pzCurve->chghdr);
    return nwStNURB2(pzCurve->mord, pzCurve->ncpnt, pdPoint.get(), pzCurve->knot, 2, pzCurve->ratflg, ppzUv);
}
