/*
 * Reports edges whose curve begins and ends at one and the same vertex element. The body walk
 * hands edges to a small adapter, which calls the public element test; that test asks whether the
 * edge must be checked, skips curves with a degenerate flag, compares the two vertex pointers and
 * makes a record on a match. A finding travels through the record and *pbFound, while return codes
 * carry failures only.
 */
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeClosed(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    // The element test's own code goes to the error log and is then flattened to 11 for the walk.
    // bFound is dropped, since the record already holds the finding.
    if (const int iRc = ck_CheckEdgeClosed(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckEdgeClosed", iRc, "ck_CheckEdgeClosed", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckEdgeClosed(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeClosed";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 12, "ax_GetCurveDegenFlag");
    if (iDegen != 0)
        return 0;
    // Both start as null, and the test below asks for a non-null start, so an edge without
    // vertices, whose two nulls would compare equal, is not taken as closed.
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(NAME, 13, "ax_GetEdgeVertices");
    // The same vertex, not two that coincide in space.
    if (pzStart == nullptr || pzStart != pzEnd)
        return 0;
    if (ck_SetErrorEdgeClosed(pzEdge, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeClosed");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckEdgeClosedInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeClosed, 0, 0, 100);
}
