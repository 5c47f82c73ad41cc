/*
 * Deletes the trimmed surfaces of plane or infinite-plane form that no face uses. The model form
 * walks the loaded bodies, the body form walks a table of the body's surfaces, and
 * st_RemoveIsolatedPlane decides on each one. A surface that does not qualify is left alone with
 * code 0, so only a failed call is reported.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveIsolatedInfinitePlaneAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

int st_RemoveIsolatedPlane(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_RemoveIsolatedPlane";
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
        return st_StepFail(acName, 11, iRc, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
    // The decision rests on the form stored with the geometry. A flat surface stored under another
    // form, such as the general one, is kept.
    if (iType != NF_TYPE_PLANE && iType != NF_TYPE_INFINITE_PLANE)
        return 0;
    int nFace = 0;
    // Only the number of faces is wanted, so no list is asked for and none has to be freed.
    if (const int iRc = ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, &nFace, nullptr))
        return st_StepFail(acName, 13, iRc, "ax_GetAllElement");
    if (nFace > 0)
        return 0;
    if (const int iRc = ax_deltsr(pzTSur))
        return st_StepFail(acName, 14, iRc, "ax_deltsr");
    return 0;
}

int ax_RemoveIsolatedInfinitePlaneInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveIsolatedInfinitePlaneInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The table lets st_RemoveIsolatedPlane delete the surface being visited without upsetting
        // the walk.
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_RemoveIsolatedPlane, AX_WALK_GO_ON,
                                                AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_RemoveIsolatedInfinitePlaneAll()
{
    return st_ForEachLoadedBody(ax_RemoveIsolatedInfinitePlaneInBody);
}
