#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvNoColorValueInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_NoColor.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

namespace {

const int ST_FACE_COLOR = 4;
const int ST_NO_COLOR = -1;

int st_ConvFace(AX_ELEMENT* pzFace, int64_t lCadId)
{
    int iColor = -1;
    if (const int iRc = ax_GetFaceDispAttr(pzFace, ST_FACE_COLOR, &iColor))
        return st_StepFail("st_ConvNoColorValueFace", 11, iRc, "ax_GetFaceDispAttr");
    // What the write answers is not looked at.
    if (st_IsNoColor(static_cast<int32_t>(lCadId), iColor) && iColor != ST_NO_COLOR)
        ax_SetFaceDispAttr(pzFace, ST_FACE_COLOR, ST_NO_COLOR);
    return 0;
}

}  // namespace

int ax_ConvNoColorValueInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ConvNoColorValueInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int32_t iCadId = 0;
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (const int iRc = ax_GetModelOrgCadId(ax_GetModel(), &iCadId))
            return st_StepFail(acName, 1, iRc, "ax_GetModelOrgCadId");
        if (const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_ConvFace, AX_WALK_GO_ON, iCadId))
            return st_StepFail(acName, 2, iRc, "ax_DoForAllWithData");
        return 0;
    });
}

int ax_ConvNoColorValueAll()
{
    return st_ForEachLoadedBody(ax_ConvNoColorValueInBody);
}
