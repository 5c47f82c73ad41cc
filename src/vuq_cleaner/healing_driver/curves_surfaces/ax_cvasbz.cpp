/*
 * Applies the surface approximation to the trimmed surfaces of one body or of the loaded bodies.
 * The two entries differ in where their settings come from: ax_ApproximateSurfInBody reads the
 * current tolerances and uses mode 0, ax_cvasbz takes both from its caller. Either way they end in
 * one AX_APX_STEP_DATA on the entry's stack, whose address passes as context through the walks to
 * st_ApproximateOneSrf.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvasbz.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_ApproximateOneSrfVisitor(void* pContext, AX_ELEMENT* pzTSur)
{
    return st_ApproximateOneSrf(pzTSur, static_cast<const AX_APX_STEP_DATA*>(pContext));
}

int st_ApproximateSrfOfBody(AX_APX_STEP_DATA* pzData, AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_ApproximateOneSrfVisitor, pzData, 0, 0,
                                            100);
}

// Turns any failure of the surface walk into 2 for the model walk, so the original code is not in
// the return value.
int st_ApproximateSrfOfBodyVisitor(void* pContext, AX_ELEMENT* pzBody)
{
    if (st_ApproximateSrfOfBody(static_cast<AX_APX_STEP_DATA*>(pContext), pzBody) != 0)
        return ax_Fail("ax_cvasbz", 2, "ax_DoForAllWithTolByTableCheckPB");
    return 0;
}

}  // namespace

int st_ApproximateOneSrf(AX_ELEMENT* pzTSur, const AX_APX_STEP_DATA* pzData)
{
    static const char* const acName = "st_ApproximateOneSrf";
    if (pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The switch is read again for each surface, so it needs no field in the step data and direct
    // callers of this function get it as well.
    const int bAvoidSelfInt = ax_GetSwitch(AX_SW_AVOID_SELFINT_SURF_CREATION_IN_APX, nullptr);
    const int iRc = ax_ApproximateSurface3(pzData->adTol, pzData->iMode, bAvoidSelfInt, pzTSur);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_ApproximateSurface");
    return 0;
}

int ax_ApproximateSurfInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ApproximateSurfInBody";
    AX_APX_STEP_DATA zData{0, {0, 0, 0}};
    // Fills the zeroed tolerances in place; on failure the body is left before a surface has been
    // visited.
    if (ax_GetTol(zData.adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    if (st_ApproximateSrfOfBody(&zData, pzBody) != 0)
        return ax_Fail(acName, 2, "ax_DoForAllWithTolByTableCheckPB");
    return 0;
}

int ax_cvasbz(const double* pdTol, int iMode)
{
    if (pdTol == nullptr)
        return ax_Fail("ax_cvasbz", 1, "NULL pointer");
    AX_APX_STEP_DATA zData{iMode, {pdTol[0], pdTol[1], pdTol[2]}};
    if (ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_ApproximateSrfOfBodyVisitor, &zData, 0) != 0)
        return ax_Fail("ax_cvasbz", 2, "ax_DoForAllLoadedBodyInModelWithTol");
    return 0;
}
