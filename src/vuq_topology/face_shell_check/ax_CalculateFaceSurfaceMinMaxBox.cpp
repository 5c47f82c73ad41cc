#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <limits>

namespace {

const char* const NAME = "ax_CalculateFaceSurfaceMinMaxBox";
enum : int { AX_RC_INTERNAL = 99 };

int st_Box(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetFaceSurfGeometryPtr");
    const double dInf = std::numeric_limits<double>::infinity();
    double a[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
    for (int i = 0; i < pzSurface->ucpnt; ++i)
        for (int j = 0; j < pzSurface->vcpnt; ++j) {
            double C[3];
            if (ac_GetNbfCptOrd(adTol[1], pzSurface, i, j, C) != 0)
                return ax_Fail(NAME, 3, "ac_GetNbfCptOrd");
            for (int k = 0; k < 3; ++k) {
                a[k] = std::min(a[k], C[k]);
                a[3 + k] = std::max(a[3 + k], C[k]);
            }
        }
    if (!(a[0] <= a[3]))
        return ax_Fail(NAME, 3, "no control point");
    std::copy(a, a + 6, adBox);
    return 0;
}

} // namespace

int ax_CalculateFaceSurfaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr || adBox == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return st_Box(adTol, pzFace, adBox);
    });
}
