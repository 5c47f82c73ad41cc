/*
 * Grows one face's surface in three steps that must run in order: the policy prepares a command
 * from the face, the command computes the new surface, and the policy brings the result back to
 * the face. The second entry point adds no step of its own; it fixes the test options and takes
 * the angle check from a switch.
 */
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"

#include "vuq_heal/primitives/extension_pole/GrgCalcExtendedSurface.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int BIT_ANGLE_CHECK = 0x2;

} // namespace

int hl_ExtendSurfWithEdgesNearBnd2(const double adTol[3], double dExtension, int bNearTest, int bOnBoundary,
                                   int bAngleCheck, AX_ELEMENT* pzFace, void* pUnused)
{
    static const char* const acName = "hl_ExtendSurfWithEdgesNearBnd2";
    (void)pUnused;
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        GrgCalcExtendedSurface zPolicy(adTol, dExtension, bNearTest, bOnBoundary, bAngleCheck);
        GrgCalcExtendedSurfaceCommand zCommand;  // frees its surface on every way out
        AX_ELEMENT* pzItem = pzFace;
        // A non-zero code skips the later steps and is returned as it came.
        if (const int iRc = zPolicy.Prepare(pzItem, zCommand))
            return ax_Fail(acName, iRc, "ExtendSurfCalculator::Prepare");
        if (const int iRc = zCommand.Execute())
            return ax_Fail(acName, iRc, "GrgCalcExtendedSurfaceCommand::Execute");
        if (const int iRc = zPolicy.UpdateResult(pzItem, zCommand))
            return ax_Fail(acName, iRc, "ExtendSurfCalculator::UpdateResult");
        return 0;
    });
}

int hl_ExtendSurfWithEdgesNearBnd(const double adTol[3], double dExtension, AX_ELEMENT* pzFace, void* pUnused)
{
    int iSwitch = 0;
    // iSwitch starts at 0, the angle check off. A value of 2 or 3 turns the check on; 1 or 4 does
    // not.
    ax_GetSwitch(AX_SW_EXTEND_SURF_NEAR_EDGE, &iSwitch);
    return hl_ExtendSurfWithEdgesNearBnd2(adTol, dExtension, 1, 0, (iSwitch & BIT_ANGLE_CHECK) != 0 ? 1 : 0, pzFace,
                                          pUnused);
}
