/*
 * Records edges whose curve counts as a conic, by its carried form or by recognition, and has a
 * degree above the limit. The body entry point passes the address of the limit through the edge
 * walk to a callback, which runs the single-edge test. That test asks first whether the edge is to
 * be checked, then looks at the carried form, tries recognition where the form is -1 or 0, and
 * compares the degree last.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_geometry/interface/query/curve/ax_cvnbco.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

namespace {

enum : int { ST_FORM_LINE = 1, ST_FORM_POLYLINE = 2 };
// Ends of the range of recognition codes taken as conics: 2 to 5 inclusive go on to the degree
// test.
enum : int { ST_CONIC_PARABOLA = 2, ST_CONIC_ELLIPSE = 5 };

int st_CheckCurveHighDegreeConic(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveHighDegreeConic";
    const int32_t* pi = reinterpret_cast<const int32_t*>(lData);
    if (pi == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    int bFound = 0;
    if (ck_CheckCurveHighDegreeConic(pzEdge, *pi, &bFound) != 0) {
        ax_ErrorPush(acName, 11, "ck_CheckCurveHighDegreeConic", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

// pbFound may be null. A nonzero return does not prove that nothing was recorded, because a failed
// ax_GetTol is still returned after the record has been set.
int ck_CheckCurveHighDegreeConic(AX_ELEMENT* pzEdge, int iMaxDegree, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveHighDegreeConic";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    if (iMaxDegree <= 0)
        return ax_Fail(acName, 2, "invalid degree tolerance");
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_HIGH_DEGREE_CONIC, 0, &iMust) != 0)
        return ax_Fail(acName, 3, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    // Unreadable tolerances do not stop the test; they become its result.
    double adTol[3] = {0.0, 0.0, 0.0};
    const int iTolRc = ax_GetTol(adTol);
    if (iTolRc != 0)
        ax_ErrorPush(acName, iTolRc, "ax_GetTol", __FILE__, __LINE__);
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 5, "ax_GetEdgeGeometryPtr");
    int iForm = 0;
    if (ac_GetNbcType(pzCurve, &iForm) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcType");
    if (iForm == ST_FORM_LINE || iForm == ST_FORM_POLYLINE)
        return iTolRc;
    // Forms -1 and 0 do not settle the shape, so the geometry is examined; other forms go straight
    // to the degree test.
    if (iForm == -1 || iForm == 0) {
        int iConic = 0;
        if (ax_cvnbco(adTol, pzCurve, &iConic, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_cvnbco");
        if (iConic < ST_CONIC_PARABOLA || iConic > ST_CONIC_ELLIPSE)
            return iTolRc;
    }
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 22, "ac_GetNbcOrder");
    // The degree is the order less one: with a limit of 2, order 3 passes (2 <= 2) and order 4 is
    // recorded (3 > 2).
    if (iOrder - 1 <= iMaxDegree)
        return iTolRc;
    if (ck_SetErrorCurveHighDegreeConic(pzEdge, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorCurveHighDegreeConic");
    if (pbFound != nullptr)
        *pbFound = 1;
    return iTolRc;
}

int ck_CheckCurveHighDegreeConicInBody(AX_ELEMENT* pzBody, int32_t iMaxDegree)
{
    // The callback reads this address back as int32_t, so the parameter type must match, and the
    // address is valid only until this function returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveHighDegreeConic, 0,
                                 reinterpret_cast<int64_t>(&iMaxDegree), 0, 100);
}
