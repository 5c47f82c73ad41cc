/*
 * Runs the high-curvature repair over the trimmed surfaces of one body or of each loaded body.
 * Both body entries share one routine and differ in a flag, 0 or 1, which travels with the switch
 * value through the walk to the per-surface callback. The entry for all loaded bodies takes the
 * variant with flag 0.
 */
#include "vuq_cleaner/face_surface_repair/ax_RecalcHighCurvatureSurfaceAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_division/ax_RecalcHighCurvatureSurface.h"

namespace {

// The option record: the switch value, then the flag that leaves out the
// trimming.
int st_RecalcHighCurvatureSurfaceOfTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("st_RecalcHighCurvatureSurfaceOfTSur", 1, "NULL pointer");
    return ax_RecalcHighCurvatureSurface2(pzTSur, static_cast<unsigned int>(aiData[0]), aiData[1]);
}

int st_RecalcHighCurvatureSurfaceInBody(const char* acName, AX_ELEMENT* pzBody, int bAfterExtension)
{
    // An exception inside the block becomes the return code AX_RC_INTERNAL, under the name of the
    // entry that was called.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The order must match the callback, which reads element 0 as the options and element 1 as
        // the flag; the array has to outlive the walk.
        const int32_t aiData[2] = {st_RepairSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF), bAfterExtension};
        return st_WalkDone(acName, "ax_DoForAllWithDataByTableCheck",
                           ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_TSUR,
                                                           st_RecalcHighCurvatureSurfaceOfTSur, AX_WALK_GO_ON,
                                                           st_PackStepData(aiData)));
    });
}

}  // namespace

int ax_RecalcHighCurvatureSurfaceAll()
{
    return st_ForEachLoadedBody(ax_RecalcHighCurvatureSurfaceInBody);
}

int ax_RecalcHighCurvatureSurfaceInBody(AX_ELEMENT* pzBody)
{
    return st_RecalcHighCurvatureSurfaceInBody("ax_RecalcHighCurvatureSurfaceInBody", pzBody, 0);
}

int ax_RecalcHighCurvatureSurfaceAfterExtensionInBody(AX_ELEMENT* pzBody)
{
    return st_RecalcHighCurvatureSurfaceInBody("ax_RecalcHighCurvatureSurfaceAfterExtensionInBody", pzBody, 1);
}
