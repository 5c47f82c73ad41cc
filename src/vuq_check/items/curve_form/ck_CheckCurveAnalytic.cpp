/*
 * Records the edges whose curve carries an analytic form. The body function walks the edges
 * through the static wrapper, which calls the element test and drops its found flag; the element
 * test reads the form and makes the record.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

namespace {

int st_CheckCurveAnalytic(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    // The detailed code is pushed before it is reduced to 11, so the cause is still reported.
    if (const int iRc = ck_CheckCurveAnalytic(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckCurveAnalytic", iRc, "ck_CheckCurveAnalytic", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveAnalytic(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveAnalytic";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_ANALYTIC, 0, &iMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
        // An edge that is not to be checked leaves *pbFound as it was, so a caller should set it
        // beforehand.
        if (iMust == 0)
            return 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        int iForm = 0;
        if (ac_GetNbcType(pzCurve, &iForm) != 0)
            return ax_Fail(acName, 21, "ac_GetNbcType");
        // Other codes go on to be recorded, even one such as 9 that has no name in the log.
        if (iForm == -1 || iForm == 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorCurveAnalytic(pzEdge, iForm, nullptr) != 0)
            return ax_Fail(acName, 22, "ck_SetErrorCurveAnalytic");
        // Set after the record is made, so a failure with 22 leaves the flag unchanged.
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckCurveAnalyticInBody(AX_ELEMENT* pzBody, double)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveAnalytic, 0, 0, 100);
}
