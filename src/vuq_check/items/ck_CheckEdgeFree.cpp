/*
 * Finds edges used by exactly one UV curve, as at an open border of a set of faces. The walk over
 * the body's edges reaches the element test through an adapter; the test leaves out edges that
 * need no check and degenerate curves, then decides on the UV curve count alone and makes the
 * record.
 */
#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeFree(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeFree(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckEdgeFree", iRc, "ck_CheckEdgeFree", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckEdgeFree(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeFree";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    // A missing curve is a failure here, code 91, whereas the over-used edge test logs it and
    // passes the edge over.
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 92, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int nUvc = 0;
    // Counts of 0 and of 2 or more both pass: an edge without any UV curve is not reported as
    // free.
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeNumUvc");
    // A seam has two UV curves in one face: not free.
    if (nUvc != 1)
        return 0;
    if (ck_SetErrorEdgeFree(pzEdge, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeFree");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckEdgeFreeInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeFree, 0, 0, 100);
}
