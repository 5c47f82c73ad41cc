/*
 * Records the edges of faces whose 3D curve has a form code other than 0 and -1. The body walk
 * calls a small adapter for each edge, which calls the element test. That test rules out wire,
 * unselected and degenerate edges first, and reads the geometry only for those left.
 */
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

namespace {

// Fits the test to the walk's one-argument element function. The test's own code goes to the error
// log, and the walk sees 11 for any failure.
int st_CheckEdgeAnalytic(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeAnalytic(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckEdgeAnalytic", iRc, "ck_CheckEdgeAnalytic", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckEdgeAnalytic(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeAnalytic";
    // Cleared before anything can return, so the early exits and the failures below all leave 0.
    if (pbFound != nullptr)
        *pbFound = 0;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeNumUvc");
    // A wire edge bounds no face.
    if (nUvc == 0)
        return 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 92, "ax_GetCurveDegenFlag");
    // Leaves before the geometry is fetched, because a null geometry pointer counts as an error
    // further down.
    if (iDegen == 1)
        return 0;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 11, "ax_GetCurveGeometryPtr");
    int iType = 0;
    if (ac_GetNbcType(pzGeometry, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcType");
    // For example, code 2 goes on to the record, while 0 and -1 end here as a success without a
    // finding.
    if (iType == 0 || iType == -1)
        return 0;
    if (ck_SetErrorEdgeAnalytic(pzEdge, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeAnalytic");
    // Set only after the record has been made, so a failed record (13) leaves the flag at 0.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckEdgeAnalyticInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeAnalytic, 0, 0, 100);
}
