/*
 * Runs the UV-curve generator on a single loop. The shortest entry fills in defaults and calls the
 * middle one, which calls the full one. There the generator prepares a command for the loop, the
 * command runs, and the generator takes the result back; a nonzero code from one stage ends the
 * run before the next.
 */
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"

#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_curve/UvCurveGeneratorForLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const NAME = "ax_SetPreciseUVCurveToLoop3";
const int RC_EXCEPTION = 99;

} // namespace

int ax_SetPreciseUVCurveToLoop3(const double adTol[3], double dLoopTol, int iContinue, int iKeepMode,
                                AX_ELEMENT* pLoop, int* pfChanged)
{
    // An element without a loop object behind it is refused with code 1, just like a null pointer.
    if (adTol == nullptr || st_uv::ObjectOf<mox::KxmBrepLoop>(pLoop).IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME, RC_EXCEPTION, [&] {
        UvCurveGeneratorForLoop zGenerator(adTol, iContinue, iKeepMode, 1);
        UvCurveGeneratorForLoop::ParallelCommand zCommand;
        uvc::UvcLoopItem zItem{pLoop, dLoopTol, 0};
        if (const int iRc = zGenerator.Prepare(zItem, zCommand))
            return ax_Fail(NAME, iRc, "UvCurveGeneratorForLoop::Prepare");
        if (const int iRc = zCommand.Execute())
            return ax_Fail(NAME, iRc, "UvcLoopJob::Execute");
        if (const int iRc = zGenerator.UpdateResult(zItem, zCommand))
            return ax_Fail(NAME, iRc, "UvCurveGeneratorForLoop::UpdateResult");
        // Written only on success, so after a failure the caller's variable keeps its old value.
        if (pfChanged != nullptr)
            *pfChanged = zGenerator.Changed(0) ? 1 : 0;
        return 0;
    });
}

int ax_SetPreciseUVCurveToLoop2(const double adTol[3], double dLoopTol, int iContinue, AX_ELEMENT* pLoop)
{
    return ax_SetPreciseUVCurveToLoop3(adTol, dLoopTol, iContinue, 0, pLoop, nullptr);
}

int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dLoopTol, AX_ELEMENT* pLoop)
{
    return ax_SetPreciseUVCurveToLoop2(adTol, dLoopTol, 1, pLoop);
}
