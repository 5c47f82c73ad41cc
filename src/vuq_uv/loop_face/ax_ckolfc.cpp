/*
 * Judges the direction of a face's first outer loop from the sign of its UV area, leaving the loop
 * as it is.
 */
#include "vuq_uv/loop_face/ax_ckolfc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_ckolfc(AX_ELEMENT* pFace, int* pbWrong)
{
    static const char* const acName = "ax_ckolfc";
    if (pFace == nullptr || pbWrong == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pFace, &pLoop) != 0 || pLoop == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceFirstOuterLoop");
    double dArea = 0.0;
    // The code from ax_cllpar is passed on, and *pbWrong stays unwritten on this and the earlier
    // failures.
    if (const int iRc = ax_cllpar(2, pLoop, &dArea))
        return ax_Fail(acName, iRc, "ax_cllpar");
    *pbWrong = dArea > 0.0 ? 0 : 1;
    return 0;
}
