/*
 * Runs st_CreateRefPntOnFaceInfoFace on the faces of one body or of the loaded bodies. The mode
 * passes unchanged from the model form through the body form to each face.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CreateRefPntOnFaceInfoAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CreateRefPntOnFaceInfoFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"

int ax_CreateRefPntOnFaceInfoInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_CreateRefPntOnFaceInfoInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The mode travels as the walk's data word, and st_WalkDone turns the walk's result into
        // this method's code.
        return st_WalkDone(acName, "ax_DoForAllWithDataPB",
                           ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CreateRefPntOnFaceInfoFace,
                                                 AX_WALK_GO_ON, iMode, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_CreateRefPntOnFaceInfoAll(int iMode)
{
    // The body form is a template argument, so the mode can be handed over as the walk's data.
    return st_ForEachLoadedBodyWith<ax_CreateRefPntOnFaceInfoInBody>(iMode);
}
