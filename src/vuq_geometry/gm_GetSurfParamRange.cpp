/*
 * Reads the usable parameter range of a surface or curve straight from its knot vectors. Both
 * entry points check order, count and knot pointer first, since the indexing relies on them.
 */
#include "vuq_geometry/gm_GetSurfParamRange.h"

#include "nurbs/zb/er_stack.h"

namespace {

bool st_Valid(int32_t iOrder, int32_t nPoint, const double* adKnot)
{
    // With order >= 1 and count >= order, the indices order - 1 and count both fall inside a knot
    // vector of order + count entries.
    return adKnot != nullptr && iOrder >= 1 && nPoint >= iOrder;
}

} // namespace

int gm_GetSurfParamRange(const NF_SURFACE* pzSurface, double* pdUStart, double* pdUEnd, double* pdVStart,
                         double* pdVEnd)
{
    if (pzSurface == nullptr || !st_Valid(pzSurface->uord, pzSurface->ucpnt, pzSurface->uknot) ||
        !st_Valid(pzSurface->vord, pzSurface->vcpnt, pzSurface->vknot)) {
        erPush("gm_GetSurfParamRange", 1, "illegal surface");
        return 1;
    }
    // Order 4 with 6 points has 10 knots, say 0 0 0 0 1 2 3 3 3 3; index 3 gives the start 0 and
    // index 6 the end 3.
    if (pdUStart != nullptr)
        *pdUStart = pzSurface->uknot[pzSurface->uord - 1];
    if (pdUEnd != nullptr)
        *pdUEnd = pzSurface->uknot[pzSurface->ucpnt];
    if (pdVStart != nullptr)
        *pdVStart = pzSurface->vknot[pzSurface->vord - 1];
    if (pdVEnd != nullptr)
        *pdVEnd = pzSurface->vknot[pzSurface->vcpnt];
    return 0;
}

int gm_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdStart, double* pdEnd)
{
    if (pzCurve == nullptr || !st_Valid(pzCurve->mord, pzCurve->ncpnt, pzCurve->knot)) {
        erPush("gm_GetCurveParamRange", 1, "illegal curve");
        return 1;
    }
    if (pdStart != nullptr)
        *pdStart = pzCurve->knot[pzCurve->mord - 1];
    if (pdEnd != nullptr)
        *pdEnd = pzCurve->knot[pzCurve->ncpnt];
    return 0;
}
