/*
 * Turns spheres so that a pole sitting beside a face vertex lands on it, then cleans up what the
 * turn leaves in the face. The model entry hands the body entry to the walk over loaded bodies.
 * The body entry walks the faces with a small adapter as callback, and the adapter calls the
 * per-face repair, where the work is done.
 */
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_RemoveDegenEdge.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_heal/primitives/extension_pole/hl_AdjustSpherePoleToVertex.h"
#include "vuq_list/KliListType.h"

namespace {

// The repair may null the pointer it is given when it removes the face, so it gets the address of
// a local copy and the walk's own argument stays as it was.
int st_AdjustSpherePoleOfFace(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzRecord = pzFace;
    return ax_AdjustSpherePoleToVertexForFace(&pzRecord);
}

}  // namespace

int ax_AdjustSpherePoleAll()
{
    return st_ForEachLoadedBody(ax_AdjustSpherePoleInBody);
}

int ax_AdjustSpherePoleInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AdjustSpherePoleInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_AdjustSpherePoleOfFace,
                                                AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_AdjustSpherePoleToVertexForFace(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_AdjustSpherePoleToVertexForFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ppzFace == nullptr || *ppzFace == nullptr)
            return 0;
        int bAdjusted = 0;
        if (hl_AdjustSpherePoleToVertex(*ppzFace, &bAdjusted) != 0)
            return ax_Fail(acName, 1, "hl_AdjustSpherePoleToVertex");
        // Cleanup runs only after a real turn, so a face whose pole already fits its vertex is
        // left untouched.
        if (bAdjusted == 0)
            return 0;
        if (const int iRc = ax_RemoveDegenEdgeInFace(*ppzFace))
            return st_StepFail(acName, 2, iRc, "ax_RemoveDegenEdgeInFace");
        // Runs last and may remove the face, so *ppzFace must not be used after this call without
        // a null check.
        if (ax_RemoveSpikeUvcFromFace(ppzFace) != 0)
            return ax_Fail(acName, 3, "ax_RemoveSpikeUvcFromFace");
        return 0;
    });
}
