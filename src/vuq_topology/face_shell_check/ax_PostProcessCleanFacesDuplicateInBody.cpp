/*
 * Tidies a body after duplicate-face cleaning in three walks: degenerate edges and sliver faces go
 * first, then shells are separated into their islands, and the resulting shells are finally tested
 * for being too small. The order matters, as each walk works on what the one before has left.
 */
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInBody.h"

#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"
#include "vuq_topology/face_shell_check/st_RemoveSmallShell.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

// The face walk gets 0 as its data where the preprocessing passes the address of a counter, so
// removed faces are not counted. A raised error ends in 99.
int ax_PostProcessCleanFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2])
{
    static const char* const acName = "ax_PostProcessCleanFacesDuplicateInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody);
        AX_CHECK(adMeshTol);
        // Error mode 0: a face or shell that fails is logged and the walk
        // goes on; only a walk that could not run fails the step.
        if (const int iRc = ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE,
                                                            st_RemoveTempDegenEdgeAndSliverFaceWithCount, 0, 0)) {
            ax_ErrorPush(acName, iRc, "ax_DoForAllWithDataByTableCheck", __FILE__, __LINE__);
            AX_RAISE("ax_DoForAllWithDataByTableCheck");
        }
        if (const int iRc = ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_SHELL, st_SeparateShellIslands, 0)) {
            ax_ErrorPush(acName, iRc, "ax_DoForAllByTableCheck", __FILE__, __LINE__);
            AX_RAISE("ax_DoForAllByTableCheck");
        }
        // Lives on this stack frame, which is enough because the walk finishes before the return.
        KtpSmallShellRecord zSmallShell = {dTol, {adMeshTol[0], adMeshTol[1]}};
        if (ax_DoForAllWithTolByTableCheck(pzBody, AX_LIST_BODY_SHELL, st_RemoveSmallShell, &zSmallShell, 0) != 0)
            AX_RAISE("ax_DoForAllWithTolByTableCheck");
        return 0;
    });
}
