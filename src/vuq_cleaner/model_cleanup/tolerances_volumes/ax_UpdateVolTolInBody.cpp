/*
 * Runs st_UpdateEachVol over the volumes of a body with options gathered from the repair switches.
 * ax_UpdateVolTolAll calls ax_UpdateVolTolInBody for the loaded bodies, so the switches are read
 * again for each of them.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateVolTolInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_UpdateEachVol.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

namespace {

// UPDATE_VOL_TOL 2 measures the gaps at the vertices alone and cleans no
// faces.
const int ST_VERTEX_GAPS_ONLY = 2;

VolTolOptions st_ReadOptions()
{
    const int iUpdate = st_RepairSwitch(AX_SW_UPDATE_VOL_TOL);
    const int iDigits = st_RepairSwitch(AX_SW_NUM_ESSENTIAL_FIGURES_TO_ROUND_OUT);
    const int iSelfInt = st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE);
    const int iTouching = st_RepairSwitch(AX_SW_MODIFY_TOUCHING_LOOP);
    const bool bFaces = iUpdate != ST_VERTEX_GAPS_ONLY;
    VolTolOptions z{};
    // A switch value of 0 becomes -1; other values are passed on as the number of digits.
    z.roundOutDigits = iDigits != 0 ? iDigits : -1;
    z.gapMode = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0;
    z.curveGapFlag = bFaces ? 1 : 0;
    // With UPDATE_VOL_TOL at 2 both face levels are forced to 0, whatever their own switches say:
    // a self-intersection switch of 1 then still gives 0.
    z.selfIntLevel = bFaces && iSelfInt != 0 ? iSelfInt : 0;
    z.touchingLoopLevel = bFaces && iTouching != 0 ? iTouching : 0;
    return z;
}

}  // namespace

int ax_UpdateVolTolInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_UpdateVolTolInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const VolTolOptions zOptions = st_ReadOptions();
        // The walk carries the options as an integer holding their address, so zOptions must stay
        // alive until the walk has returned.
        return st_WalkDone(acName, "ax_DoForAllWithData",
                           ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, st_UpdateEachVol, AX_WALK_GO_ON,
                                               reinterpret_cast<int64_t>(&zOptions)));
    });
}

int ax_UpdateVolTolAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_UpdateVolTolInBody, AX_WALK_GO_ON);
}
