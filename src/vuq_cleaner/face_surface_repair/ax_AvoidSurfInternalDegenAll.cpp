/*
 * Runs ax_BreakSurfaceAtInternalDegen over the trimmed surfaces of one body or of the loaded
 * bodies. The switch value travels as a one-element int32 array packed into the walk's 64-bit data
 * argument, and the callback unpacks it for each surface. A surface that fails does not stop the
 * walk.
 */
#include "vuq_cleaner/face_surface_repair/ax_AvoidSurfInternalDegenAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_division/ax_BreakSurfaceAtInternalDegen.h"

namespace {

int st_BreakSurfaceAtInternalDegenOfTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    // The break's three optional arguments are passed as null, so nothing but its return code
    // comes back to the walk.
    if (aiData == nullptr)
        return ax_Fail("st_BreakSurfaceAtInternalDegenOfTSur", 1, "NULL pointer");
    return ax_BreakSurfaceAtInternalDegen(pzTSur, aiData[0], nullptr, nullptr, nullptr);
}

}  // namespace

int ax_AvoidSurfInternalDegenAll(int iValue)
{
    return st_ForEachLoadedBodyWith<ax_AvoidSurfInternalDegenInBody>(iValue);
}

int ax_AvoidSurfInternalDegenInBody(AX_ELEMENT* pzBody, int iValue)
{
    static const char* const acName = "ax_AvoidSurfInternalDegenInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The callback reads this array through the packed value, so it has to stay in scope until
        // the walk has returned.
        const int32_t aiData[1] = {iValue};
        return st_WalkDone(acName, "ax_DoForAllWithDataByTablePB",
                           ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_TSUR,
                                                        st_BreakSurfaceAtInternalDegenOfTSur, AX_WALK_GO_ON,
                                                        st_PackStepData(aiData), AX_STEP_PROGRESS_FROM,
                                                        AX_STEP_PROGRESS_TO));
    });
}
