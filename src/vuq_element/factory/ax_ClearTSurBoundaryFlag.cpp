/*
 * Resets the boundary flags face by face, walking a trimmed surface's face list with
 * ax_ClearFaceBoundaryFlag as the callback; the surface variant looks up the trimmed surface and
 * uses the same walk.
 */
#include "vuq_element/factory/ax_ClearTSurBoundaryFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_ClearTSurBoundaryFlag(AX_ELEMENT* pzTSur)
{
    // The first failing face ends the walk.
    const int iRc = ax_DoForAll(pzTSur, AX_LIST_TSUR_FACE, ax_ClearFaceBoundaryFlag, 1);
    // Only a positive result counts as failure and is passed on.
    return iRc > 0 ? ax_Fail("ax_ClearTSurBoundaryFlag", iRc, "ax_ClearFaceBoundaryFlag") : 0;
}

int ax_ClearSurfBoundaryFlag(AX_ELEMENT* pzSurface)
{
    static const char* const acName = "ax_ClearSurfBoundaryFlag";
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 1, "ax_GetSurfTSur");
    return ax_ClearTSurBoundaryFlag(pzTSur) == 0 ? 0 : ax_Fail(acName, 2, "ax_ClearTSurBoundaryFlag");
}
