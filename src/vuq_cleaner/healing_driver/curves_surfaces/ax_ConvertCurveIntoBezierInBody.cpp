/*
 * Runs the Bezier conversion over the edges of one body: the entry point puts the knot switch in a
 * local and passes its address through the walk's integer argument to the per-edge callback, which
 * reads the model tolerances, fetches the edge's curve and converts it.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ConvertCurveIntoBezierInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// One edge; lMode points at the reset flag.
int st_SetBezierNurbs(AX_ELEMENT* pzEdge, int64_t lMode)
{
    static const char* const acName = "st_SetBezierNurbs";
    const int* piMode = reinterpret_cast<const int*>(lMode);
    if (piMode == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    if (const int iRc = ax_ConvertCurveIntoBezier(adTol, *piMode, pzCurve))
        return ax_Fail(acName, iRc, "ax_ConvertCurveIntoBezier");
    return 0;
}

}  // namespace

int ax_ConvertCurveIntoBezierInBody(AX_ELEMENT* pzBody, int bResetKnot)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_ConvertCurveIntoBezierInBody", 1, "NULL input");
    // The walk carries only a 64-bit integer, so the switch travels as the address of this local.
    // That address is valid only until this function returns, so the callback may read it during
    // the walk but must not keep it.
    int iMode = bResetKnot;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_SetBezierNurbs, AX_WALK_GO_ON,
                                 reinterpret_cast<int64_t>(&iMode), 0, 100);
}
