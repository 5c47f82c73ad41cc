#include "vuq_simplify/fillet_intersection/st_UpdateNbfOfAdjSrf4Uvc.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "mox_utility/base/KxuGuard.h"

int st_UpdateNbfOfAdjSrf4Uvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_UpdateNbfOfAdjSrf4Uvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUvc != 0);
        mox::KxmAttribute* pzAdj = nullptr;
        if (sp_GetFilletAdjacentSurfaceFromUvc(pzUvc, &pzAdj) != 0)
            AX_RAISE("sp_GetFilletAdjacentSurfaceFromUvc");
        if (pzAdj == nullptr)
            return 0;
        int iType = 0;
        if (sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, &iType, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletAdjacentSurfaceInfo");
        if (iType == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        if (sp_UpdateFilletAdjacentSurfaceGeometry(pzAdj, pzSurface) != 0)
            AX_RAISE("sp_UpdateFilletAdjacentSurfaceGeometry");
        return 0;
    });
}
