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
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, ax_StoreOriginalSurfaceTypeForFace, AX_WALK_GO_ON, 0, 100);
}

int ax_StoreOriginalSurfaceTypeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_StoreOriginalSurfaceTypeInBody, AX_WALK_GO_ON);
}

int Exec_StoreOriginalSurfaceTypeAll(const HealStepTarget& zTarget)
{
    int32_t iFlags = 0;
    const bool bRun = ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iFlags) == 0 &&
                      (iFlags & ST_EXTEND_ORIGINAL_SURFACE_TYPE) != 0;
    return st_RunHealStep(zTarget, bRun, "Storing original surface type for faces", ax_StoreOriginalSurfaceTypeAll,
                          ax_StoreOriginalSurfaceTypeInBody);
}
