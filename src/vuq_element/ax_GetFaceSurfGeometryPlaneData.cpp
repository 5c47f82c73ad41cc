#include "vuq_element/ax_GetFaceSurfGeometryPlaneData.h"

#include "vuq_element/st_BrepEdit.h"
#include "vuq_element/st_FaceSurface.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { AX_PLANE_DATA_FAILED = 99 };

// The unit vector of a, false when it is shorter than the tolerance.
bool st_Unit(double dTol, const double a[3], double adOut[3])
{
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (d < std::max(dTol, 1e-15))
        return false;
    for (int k = 0; k < 3; ++k)
        adOut[k] = a[k] / d;
    return true;
}

} // namespace

int ax_GetFaceSurfGeometryPlaneData(const double adTol[3], AX_ELEMENT* pzFace, int bApproximate, int* pbIsPlane,
                                    double adOrigin[3], double adNormal[3])
{
    static const char* const acName = "ax_GetFaceSurfGeometryPlaneData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_PLANE_DATA_FAILED), [&] {
        if (adTol == nullptr)
            AX_RAISE("adTol");
        if (pbIsPlane != nullptr)
            *pbIsPlane = 1;
        NF_SURFACE* pzSurface = nullptr;
        if (vuq::st_FaceSurfaceOf(pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // The approximation by an analytic surface belongs to the geometry
        // layer; a surface of another type counts as none found.
        (void)bApproximate;
        double adO[3], adN[3];
        if (iType == NF_TYPE_PLANE) {
            const NF_PLANE* pzPlane = nullptr;
            if (ac_GetNbfConstPlane(pzSurface, &pzPlane) != 0 || pzPlane == nullptr ||
                ac_GetPlaneAll(pzPlane, adO, nullptr, nullptr, adN, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("gm_AttachAnalyticSurface");
        } else if (iType == NF_TYPE_INFINITE_PLANE) {
            const NF_INFINITE_PLANE* pzPlane = nullptr;
            if (ac_GetNbfConstInfinitePlane(pzSurface, &pzPlane) != 0 || pzPlane == nullptr ||
                ac_GetInfinitePlaneAll(pzPlane, adO, nullptr, nullptr, adN) != 0)
                AX_RAISE("gm_AttachAnalyticSurface");
        } else {
            if (pbIsPlane != nullptr)
                *pbIsPlane = 0;
            return 0;
        }
        if (adOrigin != nullptr)
            std::copy(adO, adO + 3, adOrigin);
        if (adNormal != nullptr && !st_Unit(adTol[1], adN, adNormal))
            AX_RAISE("hxVecUnt");
        return 0;
    });
}
