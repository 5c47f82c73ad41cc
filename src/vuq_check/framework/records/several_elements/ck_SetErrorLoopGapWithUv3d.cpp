/*
 * Writes the loop-gap record of one check kind by passing its layout row to the shared loop-gap
 * setter, whose code is returned unchanged.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorLoopGapWithUv3d(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2],
                               double dGap, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_GAP_WITH_UV3D);
    // Only logged: the call fails where the loop's face is read.
    if (pzLoop == nullptr)
        ax_Fail(zRow.acSetter, 1, "Null pointer");
    // A null loop therefore returns 9, or an earlier code if a vertex, an edge or the body fails
    // first.
    return st_SetLoopGapRecord(zRow, pzLoop, apzVertex, apzEdge, dGap, ppzAttr);
}
