#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace st_mesh {

int SideOf(AX_ELEMENT* pzFace, int* piSide)
{
    static const char* const acName = "st_mesh::SideOf";
    *piSide = 1;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceFirstTFace");
    if (pzFirst == nullptr)
        return 0;
    int iDirection = 0;
    if (ax_GetTFaceDirection(pzFirst, &iDirection) != 0)
        return ax_Fail(acName, 1, "ax_GetTFaceDirection");
    *piSide = iDirection == -1 ? -1 : 1;
    return 0;
}

int DropWhenTurned(AX_ELEMENT* pzFace, int iSide)
{
    static const char* const acName = "st_mesh::DropWhenTurned";
    int iNow = 1;
    if (SideOf(pzFace, &iNow) != 0)
        return ax_Fail(acName, 1, "st_mesh::SideOf");
    if (iNow != iSide && ax_RemoveFaceMesh(pzFace) != 0)
        return ax_Fail(acName, 2, "ax_RemoveFaceMesh");
    return 0;
}

int DropOnSurface(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_mesh::DropOnSurface";
    if (ax_RemoveTSurMesh(pzTSur) != 0)
        return ax_Fail(acName, 1, "ax_RemoveTSurMesh");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetTSurAllFace(pzTSur, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 2, "ax_GetTSurAllFace");
    int iResult = 0;
    for (int i = 0; i < nFace && iResult == 0; ++i)
        if (ax_RemoveFaceMesh(apzFace[i]) != 0)
            iResult = ax_Fail(acName, 3, "ax_RemoveFaceMesh");
    void* pv = apzFace;
    ax_free(&pv);
    return iResult;
}

} // namespace st_mesh
