/*
 * Sets the tolerances of bodies made only of edges and vertices. After a volume and a face have
 * been ruled out, a walk over the vertices raises one local value to the largest measured gap, a
 * positive forced tolerance may then replace it, and the result is stored for coincidence and
 * halved for fit.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UpdateWireTolInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

#include <algorithm>

namespace {

// The floor of the measured tolerance; a body without a measurable gap gets 1e-6, and 5e-7 for
// fit.
const double ST_MIN_TOL = 1e-6;

// Gaps that cannot be measured are passed over.
int st_RaiseToTerminalGap(AX_ELEMENT* pzVertex, int64_t lTol)
{
    // lTol carries the address of the caller's double through the walk's integer argument, so that
    // variable must outlive the walk.
    double dGap = 0.0;
    if (ax_GetMaxEdgeTerminalGap(pzVertex, &dGap, nullptr) == 0) {
        double* pdTol = reinterpret_cast<double*>(lTol);
        *pdTol = std::max(*pdTol, dGap);
    }
    return 0;
}

}  // namespace

int ax_UpdateWireTolInBody(AX_ELEMENT* pzBodyElement)
{
    static const char* const acName = "ax_UpdateWireTolInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBodyElement == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzBodyElement);
        AX_ELEMENT* pzFirst = nullptr;
        if (const int iRc = ax_GetBodyFirstVolume(pzBody, &pzFirst))
            return st_StepFail(acName, 11, iRc, "ax_GetBodyFirstVolume");
        if (pzFirst != nullptr)
            return 0;
        if (const int iRc = ax_GetBodyFirstFace(pzBody, &pzFirst))
            return st_StepFail(acName, 12, iRc, "ax_GetBodyFirstFace");
        if (pzFirst != nullptr)
            return 0;
        double dTol = ST_MIN_TOL;
        if (const int iRc = ax_DoForAllWithData(pzBodyElement, AX_LIST_BODY_VERTEX, st_RaiseToTerminalGap,
                                                AX_WALK_GO_ON, reinterpret_cast<int64_t>(&dTol)))
            return st_StepFail(acName, 13, iRc, "ax_DoForAllWithData");
        // A negative start means that the measured value stands if the getter stores nothing.
        double dForced = -1.0;
        ax_GetTolVolForced(ax_GetModel(), &dForced);
        // The forced value wins even when it is smaller than the measured gap or the floor.
        if (dForced > 0.0)
            dTol = dForced;
        if (const int iRc = ax_SetBodyTolCoinc(pzBody, dTol))
            return st_StepFail(acName, 21, iRc, "ax_SetBodyTolCoinc");
        // With a largest gap of 0.004, coincidence is 0.004 and fit 0.002. If this call fails, the
        // new coincidence is already stored.
        if (const int iRc = ax_SetBodyTolFit(pzBody, dTol / 2.0))
            return st_StepFail(acName, 22, iRc, "ax_SetBodyTolFit");
        return 0;
    });
}

int ax_UpdateWireTolAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_UpdateWireTolInBody, AX_WALK_GO_ON);
}
