/*
 * Hands the face and iMaintainFaceDir to ax_AdjustLoopDirection and passes a nonzero result on
 * through ax_Fail; iOption1 and iOption2 have no effect.
 */
#include "vuq_topology/ax_AlignLoopAndSurfaceDirection3.h"

#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_AlignLoopAndSurfaceDirection3(AX_ELEMENT* pzFace, int iMaintainFaceDir, int iOption1, int iOption2)
{
    const int iRc = ax_AdjustLoopDirection(pzFace, iMaintainFaceDir, nullptr);
    if (iRc != 0)
        return ax_Fail("ax_AlignLoopAndSurfaceDirection3", iRc, "ax_AdjustLoopDirection");
    return 0;
}
