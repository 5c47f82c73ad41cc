/*
 * Goes from body to face to loop to UV curve and strips the curves of faces lying on a plane. The
 * walks over bodies and faces go on after a failure, while those over loops and curves stop at the
 * first one. A face that fails may therefore be stripped in part.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_mntpln.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { AX_NBF_PLANE = 1, AX_NBF_INFINITE_PLANE = 8 };
// Any non-zero code ends the walk.
enum : int { AX_WALK_STOP = 1 };

int st_RemoveBoundaryInfoFromUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_RemoveBoundaryInfoFromUvc";
    // Only the return code counts: a curve whose status cannot be read is refused before anything
    // is removed from it.
    int iStatus = 0;
    if (const int iRc = ax_GetUvcGeomStatus(pzUvc, &iStatus))
        return ax_Fail(acName, iRc, "ax_GetUvcGeomStatus");
    // The geometry goes first, so a failure here leaves the boundary flag as it was.
    if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
        return ax_Fail(acName, iRc, "ax_RemoveUvc2DGeometry");
    if (const int iRc = ax_SetUvcBndFlag(pzUvc, 0))
        return ax_Fail(acName, iRc, "ax_SetUvcBndFlag");
    return 0;
}

int st_RemoveBoundaryInfoFromLoop(AX_ELEMENT* pzLoop)
{
    // Stopping at the first failing curve lets its code reach st_RemoveBoundaryInfo.
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_RemoveBoundaryInfoFromUvc, AX_WALK_STOP);
}

} // namespace

int st_RemoveBoundaryInfo(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveBoundaryInfo";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return ax_Fail(acName, iRc, "ac_GetNbfType");
    // Other surface types end with 0 before a loop is visited, so their curves keep geometry and
    // flags.
    if (iType != AX_NBF_PLANE && iType != AX_NBF_INFINITE_PLANE)
        return 0;
    if (const int iRc = ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_RemoveBoundaryInfoFromLoop, AX_WALK_STOP))
        return ax_Fail(acName, iRc, "st_RemoveBoundaryInfoFromLoop");
    return 0;
}

int ax_RemovePlaneBoundaryInfoInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_RemoveBoundaryInfo, 0, 0, 100);
}

int ax_mntpln()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemovePlaneBoundaryInfoInBody, 0);
}
