/*
 * Gathers loose single-face shells of a body into one shell. qv_MergeSkinGroupOneShell goes
 * through the loaded bodies, and for each the volumes are walked with st_CheckOneVolume. The first
 * volume that qualifies keeps its shell, whose id is shared through the walk's data; later ones
 * hand their face use to that shell and are deleted. Three such volumes thus end as one volume
 * with a shell of three faces.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/qv_MergeSkinGroupOneShell.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"

namespace {

const int ST_SHELL_UNKNOWN = -1;
const int ST_SHELL_CLOSED = 1;

// Returns null both on failure and when the list does not hold exactly one element, so callers
// must test *piRc before the pointer.
AX_ELEMENT* st_Only(AX_ELEMENT* pzParent, int iList, int* piRc)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    *piRc = ax_GetAllElement(pzParent, iList, &n, z.Out());
    return *piRc == 0 && n == 1 ? z[0] : nullptr;
}

// A volume qualifies if it has no AX_ATTR_ORG_VOLUME mark, a single shell with a single face use,
// and that shell is not closed. Others are passed over with 0.
int st_CheckOneVolume(AX_ELEMENT* pzVolume, int64_t lFirstShellId)
{
    static const char* const acName = "st_CheckOneVolume";
    int32_t* piFirst = reinterpret_cast<int32_t*>(lFirstShellId);
    int nMark = 0;
    if (const int iRc = ax_GetElmRelatedAttribute(pzVolume, AX_ATTR_ORG_VOLUME, &nMark, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_GetElmRelatedAttribute");
    if (nMark > 0)
        return 0;
    int iRc = 0;
    AX_ELEMENT* pzShell = st_Only(pzVolume, AX_LIST_VOLUME_SHELL, &iRc);
    if (iRc != 0)
        return st_StepFail(acName, 12, iRc, "ax_GetAllElement");
    if (pzShell == nullptr)
        return 0;
    AX_ELEMENT* pzTFace = st_Only(pzShell, AX_LIST_SHELL_TFACE, &iRc);
    if (iRc != 0)
        return st_StepFail(acName, 12, iRc, "ax_GetAllElement");
    if (pzTFace == nullptr)
        return 0;
    // Drops the stored open or closed state before the flag is read, so an old value cannot decide
    // whether the shell is merged.
    if (const int iSet = ax_SetShellOpenClose(pzShell, ST_SHELL_UNKNOWN))
        return st_StepFail(acName, 13, iSet, "ax_SetShellOpenClose");
    int iClosed = 0;
    if (const int iGet = ax_GetShellFlag(pzShell, 1, &iClosed))
        return st_StepFail(acName, 14, iGet, "ax_GetShellFlag");
    if (iClosed == ST_SHELL_CLOSED)
        return 0;
    // A negative id means no shell has been chosen yet in this body; this one becomes the target
    // and its volume is kept.
    if (*piFirst < 0) {
        if (const int iId = ax_getidx(pzShell, piFirst))
            return st_StepFail(acName, 21, iId, "ax_getidx");
        // The target is about to take in more faces, so the state just read may no longer hold and
        // is set back to unknown.
        if (const int iSet = ax_SetShellOpenClose(pzShell, ST_SHELL_UNKNOWN))
            return st_StepFail(acName, 22, iSet, "ax_SetShellOpenClose");
        return 0;
    }
    // The first shell is looked up in this volume's body, not the current one.
    AX_ELEMENT* pzBody = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iBody = ax_GetVolBody(pzVolume, &pzBody))
        return st_StepFail(acName, 33, iBody, "ax_GetVolBody");
    if (const int iFind = ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), AX_TYPE_SHELL, *piFirst, &pzFirst);
        iFind != 0 || pzFirst == nullptr)
        return st_StepFail(acName, 33, iFind, "ax_SearchElementByIdInBody");
    AX_ELEMENT* pzFirstVolume = nullptr;
    if (const int iVol = ax_GetShellVolume(pzFirst, &pzFirstVolume))
        return st_StepFail(acName, 35, iVol, "ax_GetShellVolume");
    // The face use itself moves, with its direction: deleting the volume
    // afterwards takes only the emptied shell.
    int bEmpty = 0;
    // The face use must leave its old shell before the volume is deleted, or it would go with it.
    if (const int iMove = ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &bEmpty))
        return st_StepFail(acName, 36, iMove, "ax_RemoveFromList");
    if (const int iMove = ax_PushBack(pzTFace, pzFirst, AX_LIST_SHELL_TFACE)) {
        // Puts the face use back in its own shell, as it would otherwise belong to neither.
        ax_PushBack(pzTFace, pzShell, AX_LIST_SHELL_TFACE);
        return st_StepFail(acName, 36, iMove, "ax_PushBack");
    }
    // Needs both volumes, so it has to run before the deletion. A failure is only logged and the
    // merge goes on.
    if (ax_AddSurfaceAreaToMergeVolumes(pzFirstVolume, pzVolume) != 0)
        ax_Warn(acName, 0, "ax_AddSurfaceAreaToMergeVolumes");
    if (const int iDel = ax_delvlm(pzVolume))
        return st_StepFail(acName, 41, iDel, "ax_delvlm");
    return 0;
}

int st_MergeBody(AX_ELEMENT* pzBody)
{
    return qv_MergeSkinGroupOneShellInBody(pzBody);
}

}  // namespace

int qv_MergeSkinGroupOneShellInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "qv_MergeSkinGroupOneShellInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Starts at -1 for each body, so faces are not merged across bodies.
        int32_t iFirstShellId = -1;
        // st_CheckOneVolume may delete the very volume it is called with, so the walk used here
        // has to cope with volumes disappearing on the way.
        if (const int iRc = ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_VOLUME, st_CheckOneVolume, AX_WALK_GO_ON,
                                                         reinterpret_cast<int64_t>(&iFirstShellId),
                                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
            return st_StepFail(acName, 1, iRc, "ax_DoForAllWithDataByTablePB");
        return 0;
    });
}

int qv_MergeSkinGroupOneShell()
{
    return st_ForEachLoadedBody(st_MergeBody);
}
