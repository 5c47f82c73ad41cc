/*
 * Clamps a parameter pair in place into the surface's knot range, once the surface and both knot
 * arrays are known to exist; a periodic direction is clamped like any other.
 */
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>

extern "C" int uvAdjustParamBySurfParamRange(NF_SURFACE* pzSurface, double* pdU, double* pdV)
{
    if (pzSurface == nullptr || pzSurface->uknot == nullptr || pzSurface->vknot == nullptr) {
        erPush("uvAdjustParamBySurfParamRange", 1, "illegal inputs ( pzNbf == NULLL ).");
        return 1;
    }
    if (pdU != nullptr)
        *pdU = std::clamp(*pdU, pzSurface->uknot[pzSurface->uord - 1], pzSurface->uknot[pzSurface->ucpnt]);
    if (pdV != nullptr)
        *pdV = std::clamp(*pdV, pzSurface->vknot[pzSurface->vord - 1], pzSurface->vknot[pzSurface->vcpnt]);
    return 0;
}
