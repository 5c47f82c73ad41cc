/*
 * Records surface types for the faces of one body or of all loaded ones, when a bit in the model's
 * error info flags asks for it. It has to run ahead of steps that change surfaces, or the changed
 * type would be stored as the original.
 */
#include "vuq_cleaner/repair_steps/ax_StoreOriginalSurfaceTypeAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

// The bit of SwitchExtendErrorInfo that asks for the original types.
const int ST_EXTEND_ORIGINAL_SURFACE_TYPE = 256;

}  // namespace

int ax_StoreOriginalSurfaceTypeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_StoreOriginalSurfaceTypeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_WalkDone(acName, "ax_DoForAllPB",
                       ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, ax_StoreOriginalSurfaceTypeForFace, AX_WALK_GO_ON,
                                     AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
}

int ax_StoreOriginalSurfaceTypeAll()
{
    return st_ForEachLoadedBody(ax_StoreOriginalSurfaceTypeInBody);
}

int Exec_StoreOriginalSurfaceTypeAll(const HealStepTarget& zTarget)
{
    int32_t iFlags = 0;
    // Flags that cannot be read count as not set, so the step is then skipped without an error. A
    // value of 257 has the bit and runs, 255 does not.
    const bool bRun = ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iFlags) == 0 &&
                      (iFlags & ST_EXTEND_ORIGINAL_SURFACE_TYPE) != 0;
    return st_RunHealStep(zTarget, bRun, "Storing original surface type for faces", ax_StoreOriginalSurfaceTypeAll,
                          ax_StoreOriginalSurfaceTypeInBody);
}
