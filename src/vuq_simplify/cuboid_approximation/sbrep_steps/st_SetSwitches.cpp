#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_SetSwitches.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

namespace {

// 185 degrees in radians, as the fillet recognition is given it.
constexpr double kMaxFilletAngle = 3.2288591161895095;
constexpr int kFilletConsistencyMode = 3;

} // namespace

// The environment keeps these fillet settings under the names of their
// first readers: the fillet deviation tolerance and its use are the limit
// the fillet face checks put on a face's distance from the sharp edge it
// rounds (FilletDisplacementLimit, SwitchToCheckFilletDisplacement), so a
// round is taken for a fillet only where the sharp edge that replaces it
// stays within the deviation tolerance; the largest fillet angle is
// FilletMaxSweepAngle, the connecting-fillet checks FilletRecheck, the skip
// of the final corner check FilletCornerRecheck and the consistency mode
// FilletCheckMode. Every value is inside its setter's range, so the
// results are not checked.
int st_SetSwitches(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_SetSwitches", 99, [&] {
        KXU_CHECK(pzOpt);
        sp_SetSwitchToCheckFilletDisplacement(1);
        sp_SetFilletDisplacementLimit(pzOpt->m_dTolDeviation);
        sp_SetFilletMaxAngle(kMaxFilletAngle);
        sp_SetFilletRecheck(1);
        if (!pzOpt->m_bHandleFillet)
            sp_SetFilletCornerRecheck(1);
        sp_SetFilletCheckMode(kFilletConsistencyMode);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, 1);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 3);
        return 0;
    });
}
