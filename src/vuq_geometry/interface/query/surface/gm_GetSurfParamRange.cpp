#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

namespace {

// The library readers index the knots by order and count without looking;
// a record whose numbers do not fit its knots is refused first.
bool st_Valid(int32_t iOrder, int32_t nPoint, const double* adKnot)
{
    return adKnot != nullptr && iOrder >= 1 && nPoint >= iOrder;
}

} // namespace

int gm_GetSurfParamRange(const NF_SURFACE* pzSurface, double* pdUStart, double* pdUEnd, double* pdVStart,
                         double* pdVEnd)
{
    if (pzSurface == nullptr)
        return gn_GetSurfParamRange(pzSurface, pdUStart, pdUEnd, pdVStart, pdVEnd);
    if (!st_Valid(pzSurface->uord, pzSurface->ucpnt, pzSurface->uknot) ||
        !st_Valid(pzSurface->vord, pzSurface->vcpnt, pzSurface->vknot)) {
        erPush("gm_GetSurfParamRange", 1, "illegal surface");
        return 1;
    }
    return gn_GetSurfParamRange(pzSurface, pdUStart, pdUEnd, pdVStart, pdVEnd);
}

int gm_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdStart, double* pdEnd)
{
    if (pzCurve != nullptr && !st_Valid(pzCurve->mord, pzCurve->ncpnt, pzCurve->knot)) {
        erPush("gm_GetCurveParamRange", 1, "illegal curve");
        return 1;
    }
    return ac_GetNbcParamRange(pzCurve, pdStart, pdEnd);
}
