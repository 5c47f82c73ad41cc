/*
 * Deletes edges that have a curve with degenerate flag 1 and no uv-curve. The model form passes
 * the body form to a walk over loaded bodies, and the body form passes st_CheckAndRemoveEdge to a
 * walk over edges, where the tests and the deletion happen.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckAndRemoveEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckAndRemoveEdge";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    // Without a curve there is no degenerate flag to read, so the edge stays and counts as
    // success.
    if (pzCurve == nullptr)
        return 0;
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");
    if (iDegen != 1)
        return 0;
    AX_ELEMENT* pzUvc = nullptr;
    if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzUvc))
        return ax_Fail(acName, iRc, "ax_GetEdgeFirstUvc");
    // A first uv-curve already shows that the edge is in use, so the others need not be listed.
    if (pzUvc != nullptr)
        return 0;
    if (const int iRc = ax_deledg(&pzEdge))
        return ax_Fail(acName, iRc, "ax_deledg");
    return 0;
}

} // namespace

int ax_RemoveIsolatedDegenCurveInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveIsolatedDegenCurveInBody", 1, "NULL pointer");
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CheckAndRemoveEdge, 0, 0, 100);
}

int ax_RemoveIsolatedDegenCurve()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveIsolatedDegenCurveInBody, 0);
}
