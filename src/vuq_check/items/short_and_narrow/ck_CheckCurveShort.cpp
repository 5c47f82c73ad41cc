/*
 * Records the edges of a body whose curve is too short for a given limit. The body function walks
 * the edges and hands them to an adapter, which turns the walk's integer argument back into the
 * limit and calls the element test. That test narrows down in steps, from the selection through
 * the degenerate flag to the short-curve test, and measures the length just for an edge it is
 * about to record.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The test's own code goes up as it is: the walk logs it.
int st_CheckCurveShort(AX_ELEMENT* pzEdge, int64_t lLimit)
{
    // lLimit carries the address of the limit, not its value, so that double must stay alive for
    // the whole walk.
    const double* pdLimit = reinterpret_cast<const double*>(lLimit);
    int bFound = 0;
    const int iRc = ck_CheckCurveShort(pzEdge, *pdLimit, &bFound);
    if (iRc != 0)
        ax_ErrorPush("st_CheckCurveShort", iRc, "ck_CheckCurveShort", __FILE__, __LINE__);
    return iRc;
}

} // namespace

int ck_CheckCurveShort(AX_ELEMENT* pzEdge, double dLimit, int* pbFound)
{
    static const char* const NAME = "ck_CheckCurveShort";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_SHORT, 0, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDegenFlag");
    // A curve flagged as degenerate ends the test without a finding, however short it is.
    if (iDegen == 1)
        return 0;
    int bShort = 0;
    if (ax_CheckShortCurve2(dLimit, pzEdge, 1, &bShort) != 0)
        return ax_Fail(NAME, 12, "ax_CheckShortCurve2");
    if (bShort == 0)
        return 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 21, "ax_GetEdgeCurve");
    double dLength = 0.0;
    // The length is for the record alone; bShort has already settled the verdict.
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(NAME, 22, "ax_clcvln");
    if (ck_SetErrorCurveShort(pzEdge, dLength, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorCurveShort");
    *pbFound = 1;
    return 0;
}

int ck_CheckCurveShortInBody(AX_ELEMENT* pzBody, double dLimit)
{
    // The parameter's own address is passed on, which is good only until this function returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveShort, 0, reinterpret_cast<int64_t>(&dLimit),
                                 0, 100);
}
