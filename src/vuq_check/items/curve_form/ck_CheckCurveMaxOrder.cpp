/*
 * Records edges whose curve has an order above the limit, whatever its shape. The body entry point
 * walks the edges with the address of the limit, and the callback turns that address back into a
 * number for the single-edge check. No model tolerances are read, since the test compares two
 * integers.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

namespace {

int st_CheckCurveMaxOrder(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveMaxOrder";
    const int32_t* pi = reinterpret_cast<const int32_t*>(lData);
    if (pi == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    // The code from the check goes on the error stack, while the walk sees 11 for any failure.
    if (const int iRc = ck_CheckCurveMaxOrder(pzEdge, *pi, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckCurveMaxOrder", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveMaxOrder(AX_ELEMENT* pzEdge, int iMaxOrder, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveMaxOrder";
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_MAX_ORDER, 0, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcOrder");
    if (pbFound != nullptr)
        *pbFound = 0;
    // The limit is an order, not a degree: with a limit of 4, a cubic of order 4 passes and order
    // 5 is recorded.
    if (iOrder <= iMaxOrder)
        return 0;
    if (ck_SetErrorCurveMaxOrder(pzEdge, nullptr) != 0)
        return ax_Fail(acName, 13, "ck_SetErrorCurveMaxOrder");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckCurveMaxOrderInBody(AX_ELEMENT* pzBody, int32_t iMaxOrder)
{
    // The address of the by-value parameter is passed on, so it must not be used after this
    // function returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveMaxOrder, 0,
                                 reinterpret_cast<int64_t>(&iMaxOrder), 0, 100);
}
