/*
 * Deletes trimmed surfaces by their reference status, provided no face uses them. The selection
 * mask goes from the model form to the body form, is packed into the walk's data word there and
 * unpacked again for each surface. st_RemoveSpecificPlane then tests the cheap conditions first
 * and deletes last.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveChosenPlaneAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/heal_helper/ax_HandleTSurReferenceStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

namespace {

// The selection bit of each reference status.
enum { ST_SELECT_STATUS_1 = 1, ST_SELECT_STATUS_2 = 2 };

}  // namespace

int st_RemoveSpecificPlane(AX_ELEMENT* pzTSur, int iSelection)
{
    static const char* const acName = "st_RemoveSpecificPlane";
    // With neither known bit set, as for 0 or 4, nothing can be selected, so the surface is not
    // even read.
    if ((iSelection & (ST_SELECT_STATUS_1 | ST_SELECT_STATUS_2)) == 0)
        return 0;
    int iStatus = 0;
    if (const int iRc = ax_GetTSurReferenceStatus(pzTSur, &iStatus))
        return st_StepFail(acName, 11, iRc, "ax_GetTSurReferenceStatus");
    // The status is a number and the selection a mask, so each status is paired with its own bit.
    // Selection 2 passes by a surface of status 1, selection 3 takes both, and a status other than
    // 1 or 2 never matches.
    const bool bSelected = (iStatus == 1 && (iSelection & ST_SELECT_STATUS_1) != 0) ||
                           (iStatus == 2 && (iSelection & ST_SELECT_STATUS_2) != 0);
    if (!bSelected)
        return 0;
    int nFace = 0;
    if (const int iRc = ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, &nFace, nullptr))
        return st_StepFail(acName, 12, iRc, "ax_GetAllElement");
    // A surface still in use by a face stays, whatever its status, since the face needs its
    // geometry.
    if (nFace > 0)
        return 0;
    if (const int iRc = ax_deltsr(pzTSur))
        return st_StepFail(acName, 13, iRc, "ax_deltsr");
    return 0;
}

int ax_RemoveSpecificPlaneInBody(AX_ELEMENT* pzBody, int iSelection)
{
    static const char* const acName = "ax_RemoveSpecificPlaneInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The packed form is an array of 32-bit values. It is declared here so that it outlives
        // the walk that uses it.
        const int32_t aiData[1] = {iSelection};
        // The walk goes by table because a visit may delete the surface it was given.
        return st_WalkDone(acName, "ax_DoForAllWithDataByTablePB",
                           ax_DoForAllWithDataByTablePB(
                               pzBody, AX_LIST_BODY_TSUR,
                               [](AX_ELEMENT* pzTSur, int64_t lData) {
                                   // Without data the selection becomes 0, which removes nothing.
                                   const int32_t* ai = st_UnpackStepData(lData);
                                   return st_RemoveSpecificPlane(pzTSur, ai != nullptr ? ai[0] : 0);
                               },
                               AX_WALK_GO_ON, st_PackStepData(aiData), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_RemoveSpecificPlaneAll(int iSelection)
{
    return st_ForEachLoadedBodyWith<ax_RemoveSpecificPlaneInBody>(iSelection);
}
