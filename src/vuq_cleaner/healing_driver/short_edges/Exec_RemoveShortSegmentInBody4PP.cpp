/*
 * Removes small segments, one edge at a time, from the edge list that a partial modification left
 * for post-processing. The switch, the tolerances and the list are obtained in that order, and
 * trouble with a single edge does not change the result.
 */
#include "vuq_cleaner/healing_driver/short_edges/Exec_RemoveShortSegmentInBody4PP.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/ax_RemoveSmallSegment.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_PostProcess4PartialModification.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_utility/ax_Memory.h"

int Exec_RemoveShortSegmentInBody4PP(AX_ELEMENT* pzBody)
{
    static const char* const acName = "Exec_RemoveShortSegmentInBody4PP";
    if (st_RepairSwitch(AX_SW_REMOVE_SEG_CRV) == 0)
        return 0;
    // Read before the list is fetched, so a failure here leaves no array to release.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (const int iRc = ax_GetAllEdgesForPostProcessOfPartialModification(pzBody, &nEdge, &apzEdge))
        return st_StepFail(acName, 2, iRc, "ax_GetAllEdgesForPostProcessOfPartialModification");
    for (int i = 0; i < nEdge; ++i) {
        if (const int iRc = ax_RemoveSmallSegment(adTol, apzEdge[i]))
            ax_ErrorClear(acName, iRc, "ax_RemoveSmallSegment", __FILE__, __LINE__);
    }
    // The array is released through a copy of the pointer, so apzEdge keeps its old address and
    // must not be used after this.
    void* pv = apzEdge;
    ax_free(&pv);
    return 0;
}
