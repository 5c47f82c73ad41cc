/*
 * Heals a body in up to three steps of fixed order: sliver faces merged, sliver faces removed,
 * inner seams removed. Bits of one switch turn the first two on, and a step that fails does not
 * keep the next from running. The model form runs the same body function as a callback.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"

#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { SMALL_FACE_REMOVE = 1, SMALL_FACE_MERGE = 2 };

}  // namespace

int ax_RemoveDegeneratedFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveDegeneratedFaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&] {
        // With no value written by the switch call this stays 0, and both optional steps are
        // skipped.
        int iSmallFace = 0;
        ax_GetSwitch(AX_SW_REMOVE_SMALL_FACE, &iSmallFace);
        if ((iSmallFace & SMALL_FACE_MERGE) != 0) {
            // The merge may change tolerances for its own work.
            vuq::KevAutoRestoreTolerance zTolerances(true);
            if (const int iRc = ax_MergeSliverFaceInBody(pzBody))
                ax_Warn(acName, iRc, "ax_MergeSliverFaceInBody");
        }
        // The bits are tested apart, so a value of 3 merges first and then removes. The tolerance
        // guard has already gone out of scope here.
        if ((iSmallFace & SMALL_FACE_REMOVE) != 0) {
            if (const int iRc = ax_RemoveSliverFaceInBody(pzBody))
                ax_Warn(acName, iRc, "ax_RemoveSliverFaceInBody");
        }
        if (const int iRc = ax_RemoveInnerSeamInBody(pzBody))
            ax_Warn(acName, iRc, "ax_RemoveInnerSeamInBody");
        return 0;
    });
}

int ax_RemoveDegeneratedFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDegeneratedFaceInBody, 0);
}
