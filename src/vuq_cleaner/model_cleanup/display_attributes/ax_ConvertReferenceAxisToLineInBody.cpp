#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertReferenceAxisToLineInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_ReferenceAxisLine.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

int ax_ConvertReferenceAxisToLineInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ConvertReferenceAxisToLineInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        if (const int iRc = st_ModifyReferenceAxisToLineInBody(pzBody, 1))
            return st_StepFail(acName, 2, iRc, "st_ModifyReferenceAxisToLineInBody");
        return 0;
    });
}

int ax_ConvertReferenceAxisToLineAll()
{
    return st_ForEachLoadedBody(ax_ConvertReferenceAxisToLineInBody);
}
