/*
 * Runs two passes over a body, reference-axis edges first and lines second, using the shared
 * conversion routines with 0 as their last argument so that nothing replaces what is deleted.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveReferenceAxisAndLineInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_ReferenceAxisLine.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

int ax_RemoveReferenceAxisAndLineInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveReferenceAxisAndLineInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        // A failure here returns 10 before the second pass, leaving the lines untouched; edges
        // already deleted are not restored.
        if (const int iRc = st_ModifyReferenceAxisToLineInBody(pzBody, 0))
            return st_StepFail(acName, 10, iRc, "st_ModifyReferenceAxisToLineInBody");
        if (const int iRc = st_ModifyLineToReferenceAxisInBody(pzBody, 0.0, 0))
            return st_StepFail(acName, 20, iRc, "st_ModifyLineToReferenceAxisInBody");
        return 0;
    });
}

int ax_RemoveReferenceAxisAndLineAll()
{
    return st_ForEachLoadedBody(ax_RemoveReferenceAxisAndLineInBody);
}
