/*
 * Hands each face of a body to ax_RepairFaceBadAspect2 with the model's limit ratio and a knot
 * gate chosen by the caller's value. The value travels through the walk as packed step data and is
 * interpreted anew for each face.
 */
#include "vuq_cleaner/face_surface_repair/ax_RepairFaceBadRatioAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_division/ax_RepairFaceBadProportion2.h"

namespace {

int st_RepairFaceBadAspectOfFace(AX_ELEMENT* pzFace, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("st_RepairFaceBadAspectOfFace", 1, "NULL pointer");
    int bKnotGate = 0;
    switch (aiData[0]) {
    case 1:
    case 3:
        bKnotGate = 0;
        break;
    case 2:
        bKnotGate = 1;
        break;
    // Leaves before the limit is read, so a value such as 0 or 4 costs a walk but touches no face.
    default:
        return 0;
    }
    double dLimit = AX_FACE_LIMIT_ASPECT_RATIO_FALLBACK;
    if (ax_GetFaceLimitAspectRatio(ax_GetModel(), &dLimit) != 0) {
        // An unreadable limit is not the face's failure: the fallback serves.
        ax_ErrorClear("st_RepairFaceBadAspectOfFace", 0, "ax_GetFaceLimitAspectRatio", __FILE__, __LINE__);
        // Set again because the failed call may have written to dLimit.
        dLimit = AX_FACE_LIMIT_ASPECT_RATIO_FALLBACK;
    }
    return ax_RepairFaceBadAspect2(pzFace, dLimit, bKnotGate, nullptr, nullptr);
}

}  // namespace

int ax_RepairFaceBadAspectAll(int iValue)
{
    return st_ForEachLoadedBodyWith<ax_RepairFaceBadAspectInBody>(iValue);
}

int ax_RepairFaceBadAspectInBody(AX_ELEMENT* pzBody, int iValue)
{
    static const char* const acName = "ax_RepairFaceBadAspectInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The face steps read this array through the packed value, so it must stay alive until the
        // walk returns; as a local of the calling scope it does.
        const int32_t aiData[1] = {iValue};
        return st_WalkDone(acName, "ax_DoForAllWithDataByTablePB",
                           ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_FACE, st_RepairFaceBadAspectOfFace,
                                                        AX_WALK_GO_ON, st_PackStepData(aiData),
                                                        AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
