/*
 * Hands one body's surfaces to a single heal call that extends them where edges run close to their
 * boundaries. The body function gathers what that call needs from the switch, the global
 * tolerances and the current model; the second function applies it to the model's loaded bodies.
 * Steps run strictly in order, and the first one that fails ends the body with its own code.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfWithEdgesNearBndAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Compared with the model's destination id; for this one target the source tolerance may raise the
// extension.
enum : int32_t { ST_TARGET_CAD_WITH_SOURCE_TOLERANCE = 136 };

}  // namespace

int ax_ExtendSurfWithEdgesNearBndInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ExtendSurfWithEdgesNearBndInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The switch call's result is not checked, so 0 is the fallback: all three options off.
    int iSwitch = 0;
    ax_GetSwitch(AX_SW_EXTEND_SURF_NEAR_EDGE, &iSwitch);
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 11, iRc, "ax_GetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    double dExtension = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, 0, &dExtension))
        return st_StepFail(acName, 12, iRc, "ax_GetModelTolerance");
    int32_t iDst = 0;
    if (const int iRc = ax_GetModelDstCadId(pzModel, &iDst))
        return st_StepFail(acName, 101, iRc, "ax_GetModelDstCadId");
    if (iDst == ST_TARGET_CAD_WITH_SOURCE_TOLERANCE) {
        double dOrg = 0.0;
        if (const int iRc = ax_GetModelTolCoincOrg(pzModel, &dOrg))
            return st_StepFail(acName, 102, iRc, "ax_GetModelTolCoincOrg");
        // The source value can only raise the extension: 0.02 against 0.01 gives 0.02, while 0.005
        // leaves 0.01.
        if (dOrg > dExtension)
            dExtension = dOrg;
    }
    // The bits are passed in the order 1, 4, 2, not by size: a switch value of 5 gives true, true,
    // false.
    if (const int iRc = hl_ExtendSurfWithEdgesNearBndInBody(reinterpret_cast<_AX_BODY*>(pzBody), adTol, dExtension,
                                                            (iSwitch & 1) != 0, (iSwitch & 4) != 0, (iSwitch & 2) != 0))
        return st_StepFail(acName, 13, iRc, "hl_ExtendSurfWithEdgesNearBndInBody");
    return 0;
}

int ax_ExtendSurfWithEdgesNearBndAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ExtendSurfWithEdgesNearBndInBody, AX_WALK_GO_ON);
}
