/*
 * Runs a duplicate-surface check on a body and then thins out each group that the check recorded.
 * The check writes attribute records on the body, and a walk over the body's attributes hands them
 * one by one to a callback, which measures the surfaces, picks a survivor and deletes the others.
 * One repair switch steers both ends: it chooses the check and, read again in the callback, the
 * record type to act on, so it must not change between them. Surfaces are looked up again in the
 * body before deletion, because an earlier deletion may have taken them.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/ck_CheckSurfacesDuplicate.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// Read both when the check is chosen and when a record is filtered. Were the two to disagree, the
// callback would pass over the records just written.
bool st_NearCheck()
{
    return (st_RepairSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE) & AX_DUPLICATE_NEAR) != 0;
}

bool st_RemoveUsed()
{
    return (st_RepairSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE) & AX_DUPLICATE_IN_USE) != 0;
}

// The area of the trimmed surface's full mesh, -1 when it cannot be had;
// the mesh is released again.
double st_SurfaceArea(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_RemoveDuplicateSurface";
    // The value -1 lies below any real area, so a surface that cannot be measured ranks behind the
    // measured ones. A failure here is a warning, and the group is still handled.
    double dArea = -1.0;
    AX_MESH* pzMesh = nullptr;
    if (ax_PrepareMeshForSurface(g_adDuplicateMeshTol, pzTSur, nullptr) != 0)
        ax_Warn(acName, 0, "ax_PrepareMeshForSurface");
    else if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0 || pzMesh == nullptr)
        ax_Warn(acName, 0, "ax_GetTSurMesh");
    else if (gm_CalcAreaFromMesh(pzMesh, &dArea) != 0) {
        ax_Warn(acName, 0, "gm_CalcAreaFromMesh");
        // Set again because the failed call may already have written to dArea.
        dArea = -1.0;
    }
    // Reached on the failure paths as well, so a mesh that was built but could not be read or
    // measured does not stay on the surface.
    if (ax_UpdateTSurMesh(pzTSur, nullptr) != 0)
        ax_Warn(acName, 0, "ax_UpdateTSurMesh");
    return dArea;
}

// The surface with the faces on it; a surface without faces alone.
int st_DeleteSurface(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_RemoveDuplicateSurface";
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 31, "ax_GetTSurAllFace");
    // With no face to delete, nothing would take the surface along, so it is deleted directly.
    if (nFace == 0 || zFace.Get() == nullptr) {
        if (ax_deltsr(pzTSur) != 0)
            return ax_Fail(acName, 31, "ax_deltsr");
        return 0;
    }
    // The last face takes the surface with it.
    for (int i = 0; i < nFace; ++i)
        if (ax_dlfcal(0, zFace[static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 31, "ax_dlfcal");
    return 0;
}

int st_DeleteAllBut(AX_ELEMENT* pzBody, const StAreaById& m, int32_t iSurvivor)
{
    for (const auto& z : m) {
        if (z.first == iSurvivor)
            continue;
        // Deleting one surface can take others with it, so a member no longer found in the body is
        // passed over instead of being touched through its old pointer.
        AX_ELEMENT* pzTSur = st_FindMember(pzBody, AX_TYPE_TSUR, z);
        if (pzTSur == nullptr)
            continue;
        if (const int iRc = st_DeleteSurface(pzTSur))
            return iRc;
    }
    return 0;
}

// One duplicate record of the check that ran: the survivor kept, the others
// deleted.
int st_RemoveDuplicateSurface(AX_ELEMENT* pzAttr, int64_t lBody)
{
    static const char* const acName = "st_RemoveDuplicateSurface";
    // The walk passes a single 64-bit value to its callback, and here it carries the body pointer.
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(lBody);
    if (pzAttr == nullptr)
        return ax_Fail(acName, 201, "Internal error");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 202, "Internal error");
    const bool bNear = st_NearCheck();
    // The body's attribute list can hold records of other kinds, including those of the check that
    // was not chosen; they are passed over without an error.
    if (iType != (bNear ? AX_CHECK_SURFACES_DUPLICATE : AX_CHECK_SURFACES_DUPLICATE_EXACTLY))
        return 0;
    int nTSur = 0;
    KutAxBlock<AX_ELEMENT*> zTSur;
    const int iRead = bNear ? ck_GetErrorInfoSurfacesDuplicate(pzAttr, &nTSur, zTSur.Out())
                            : ck_GetErrorInfoSurfacesDuplicateExactly(pzAttr, &nTSur, zTSur.Out());
    if (iRead != 0)
        return ax_Fail(acName, 21, "ck_GetErrorInfoIsolatedSurfacesDuplicateExactly");
    if (nTSur < 2 || zTSur.Get() == nullptr)
        return 0;

    // Split by whether faces lie on the surface, since the two sets have different rules. Take
    // surface 5 with two faces and area 12, surface 8 without faces and area 15, and surface 9
    // with one face and area 11. Surface 5 survives although 8 is larger, 8 is deleted, and 9 goes
    // only when the switch allows surfaces in use.
    StAreaById mUsed, mUnused;
    for (int i = 0; i < nTSur; ++i) {
        AX_ELEMENT* pzTSur = zTSur[static_cast<size_t>(i)];
        const double dArea = st_SurfaceArea(pzTSur);
        int nFace = 0;
        int32_t iId = 0;
        // The null output asks for the count alone. A failure ends this record before anything of
        // its group has been deleted.
        if (ax_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0 || ax_getidx(pzTSur, &iId) != 0)
            return ax_Fail(acName, 99, "ax_GetTSurAllFace");
        (nFace > 0 ? mUsed : mUnused)[iId] = {dArea, pzTSur};
    }
    const StAreaById::value_type* pzSurvivor = st_Survivor(mUsed, mUnused);
    // The survivor must still be in the body before the first deletion, or the group could lose
    // its last copy.
    if (pzSurvivor == nullptr || st_FindMember(pzBody, AX_TYPE_TSUR, *pzSurvivor) == nullptr)
        return 0;
    if (const int iRc = st_DeleteAllBut(pzBody, mUnused, pzSurvivor->first))
        return iRc;
    // When an unused surface survives, mUsed is empty, because a surface with faces would have
    // been preferred; so this pass cannot strip every face-carrying member of a group.
    if (st_RemoveUsed())
        if (const int iRc = st_DeleteAllBut(pzBody, mUsed, pzSurvivor->first))
            return iRc;
    return 0;
}

int st_RemoveDuplicateSurfaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveDuplicateSurfaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
    double dDistance = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dDistance) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    // Faces are deleted with the edges and vertices found by id in the
    // current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");
    // The records written here are the sole input of the walk below, so the check has to finish
    // first.
    const int iCheck = st_NearCheck() ? ck_CheckSurfacesDuplicateInBody(pzBody, dDistance)
                                      : ck_CheckSurfacesDuplicateExactlyInBody(pzBody, dDistance);
    if (iCheck != 0)
        return ax_Fail(acName, 12, "ck_CheckSurfacesDuplicateExactlyInBody");
    // Deleting a surface may delete records of other groups: each is found
    // again before its turn.
    if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_ATTRIBUTE, st_RemoveDuplicateSurface, AX_WALK_GO_ON,
                                          reinterpret_cast<int64_t>(pzBody), 0, 100) != 0)
        return ax_Fail(acName, 13, "ax_DoForAllByTablePB");
    return 0;
}

} // namespace

int ax_RemoveDuplicateSurfaceInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveDuplicateSurfaceInBody", static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_RemoveDuplicateSurfaceInBody(pzBody); });
}

int ax_RemoveDuplicateSurfaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDuplicateSurfaceInBody, AX_WALK_GO_ON);
}
