/*
 * Reads the geometry held by a surface element, works out its pole code in one direction and
 * writes that code into the geometry. Each step runs only when the one before it succeeded.
 */
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfSurface.h"

#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

int ax_CheckDgnOfSurface(const double adTol[3], int iDirection, AX_ELEMENT* pzSurface, int* piPole)
{
    static const char* const acName = "ax_CheckDgnOfSurface";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSurface == nullptr || piPole == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        NF_SURFACE* pzGeometry = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzGeometry))
            return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
        // The read can return 0 and still leave no geometry, so the pointer is tested apart from
        // the code.
        if (pzGeometry == nullptr)
            return ax_Fail(acName, 1, "ax_GetSurfGeometryPtr");
        const int iDir = iDirection == 0 ? 0 : 1;
        int iPole = 0;
        if (const int iRc = ax_CheckDgnOfNbf(adTol, iDir, pzGeometry, &iPole))
            return ax_Fail(acName, iRc, "ax_CheckDgnOfNbf");
        // The flag is stored before *piPole is set, so a failure at any step leaves the caller's
        // value as it was.
        if (const int iRc = ac_SetNbfPoleFlag(pzGeometry, iDir, iPole))
            return ax_Fail(acName, iRc, "ac_SetNbfPoleFlag");
        *piPole = iPole;
        return 0;
    });
}
