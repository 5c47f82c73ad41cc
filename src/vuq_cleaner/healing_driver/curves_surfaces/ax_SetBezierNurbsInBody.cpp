/*
 * Walks the edges of one body and hands each edge's curve to the Bezier conversion.
 * ax_SetBezierNurbsInBody sends the address of its own iValue through the walk's 64-bit data word
 * and the visitor reads the value back at each edge, so iValue has to stay alive until the walk
 * returns.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_SetBezierNurbsInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"

namespace {

// One edge; lValue points at the value. 0; 1 null value ("NULL
// pointer"); else the failing call's code.
int st_SetBezierNurbs(AX_ELEMENT* pzEdge, int64_t lValue)
{
    static const char* const acName = "SetBezierNurbs";
    // A zero data word turns into a null pointer here and is refused before it is dereferenced
    // below.
    const int* piValue = reinterpret_cast<const int*>(lValue);
    if (piValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    // The callee's code is given twice, as this step's own code and as the cause, so the walk
    // receives it unchanged.
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, iRc, iRc, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, iRc, iRc, "ax_GetEdgeCurve");
    if (const int iRc = ax_ConvertCurveIntoBezier(adTol, *piValue, pzCurve))
        return st_StepFail(acName, iRc, iRc, "ax_ConvertCurveIntoBezier");
    return 0;
}

}  // namespace

int ax_SetBezierNurbsInBody(AX_ELEMENT* pzBody, int iValue)
{
    static const char* const acName = "ax_SetBezierNurbsInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_SetBezierNurbs, AX_WALK_GO_ON,
                                     reinterpret_cast<int64_t>(&iValue), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    });
}
